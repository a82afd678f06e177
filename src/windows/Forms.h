// The seven windows of the guide, created once at start in this order, and reached by the
// other windows through these instances.
#pragma once

namespace zetron {

class TForm1; // start window
class TForm2; // intro film, then the grey backdrop
class TForm3; // main menu
class TForm4; // chapter viewer
class TForm5; // dictionary and quiz
class TForm6; // index and picture window
class TForm7; // about box

extern TForm1* Form1;
extern TForm2* Form2;
extern TForm3* Form3;
extern TForm4* Form4;
extern TForm5* Form5;
extern TForm6* Form6;
extern TForm7* Form7;

} // namespace zetron
