// Form1: the start window, the main window of the application.
#pragma once

#include "Window.h"

namespace zetron {

class TForm1 : public Window {
    Q_OBJECT
public:
    explicit TForm1(Services& services);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
};

} // namespace zetron
