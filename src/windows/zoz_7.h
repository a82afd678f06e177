// Form7: the about box.
#pragma once

#include "Window.h"

namespace zetron {

class Picture;

class TForm7 : public Window {
    Q_OBJECT
public:
    explicit TForm7(Services& services);

protected:
    // Esc or Enter closes the box, as its close button does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    Picture* Image1; // the about picture, stretched over the client area
};

} // namespace zetron
