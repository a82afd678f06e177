// The seven window instances. They belong to the windows' layer, which calls them; the
// application fills them in when it makes the windows and empties them at the end of the run.
#include "windows/Forms.h"

namespace zetron {

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;
TForm4* Form4 = nullptr;
TForm5* Form5 = nullptr;
TForm6* Form6 = nullptr;
TForm7* Form7 = nullptr;

} // namespace zetron
