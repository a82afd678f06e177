// Form6: the index table and the picture window.
#pragma once

#include "Window.h"

namespace zetron {

class TForm6 : public Window {
    Q_OBJECT
public:
    explicit TForm6(Services& services);
};

} // namespace zetron
