// Form2: the intro film window, afterwards the grey full-screen backdrop.
#pragma once

#include "Window.h"

class QTimer;

namespace zetron {

class Picture;

class TForm2 : public Window {
    Q_OBJECT
public:
    explicit TForm2(Services& services);

    // Prepares the intro right before the start window shows it: the still picture hidden,
    // the 35.5 seconds counting, the film named.
    void Start();

    const QString& IntroFilm() const { return m_introFilm; } // the intro film, set by Start
    void setVisible(bool visible) override;
    // Makes the window ready to show without delay (its native window maximised, its still
    // drawn): for the time after the start window is on the screen.
    void prepare();

    // The film area and the still picture share this origin, taken from the window's size.
    static QPoint origin(const QSize& client);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Hidden until the start item, then the film, then the still picture after the film,
    // then the grey backdrop for the rest of the run.
    enum class Phase { Hidden, Playing, Still, Backdrop };

    void FormResize();
    void MediaPlayer1Notify();
    void handOver();

    QString m_introFilm;
    bool m_maximisedOnce = false;
    Phase m_phase = Phase::Hidden;

    // Controls.
    Picture* Image1;             // still picture: logo and subtitle over three discs
    MediaPlayer* MediaPlayer1;   // plays the film into the window
    QTimer* Timer1;              // ends the intro 35.5 seconds after Start
};

} // namespace zetron
