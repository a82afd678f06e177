// Form6: the index table and the picture window.
#pragma once

#include "Window.h"

namespace zetron {

class TForm6 : public Window {
    Q_OBJECT
public:
    explicit TForm6(Services& services);

    // The main menu's way in; the index fills them.
    void Start_Indeks(int mode) { Q_UNUSED(mode); } // index view with the menu's film mode
    void Odswierz_Tabele1() {}                       // fills the index table
};

} // namespace zetron
