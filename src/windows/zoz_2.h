// Form2: the intro film window, afterwards the grey full-screen backdrop.
#pragma once

#include "Window.h"

namespace zetron {

class TForm2 : public Window {
    Q_OBJECT
public:
    explicit TForm2(Services& services);

    const QString& IntroFilm() const { return m_introFilm; } // the intro film, set when the intro starts

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormResize();

    QString m_introFilm;
};

} // namespace zetron
