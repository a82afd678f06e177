// Form2: the intro film window, afterwards the grey full-screen backdrop.
#pragma once

#include "Window.h"

namespace zetron {

class TForm2 : public Window {
    Q_OBJECT
public:
    explicit TForm2(Services& services);

    QString IntroFilm; // the intro film's relative path, set when the intro starts

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormResize();
};

} // namespace zetron
