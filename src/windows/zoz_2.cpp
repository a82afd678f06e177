// Form2: the intro film window, afterwards the grey full-screen backdrop.
#include "zoz_2.h"

#include "Forms.h"
#include "platform/Artwork.h"
#include "platform/Controls.h"
#include "platform/DisplayChecks.h"
#include "zoz_3.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

#include <utility>

namespace zetron {

namespace {

constexpr QSize kFilmSize(420, 336);
constexpr QSize kStillSize(420, 338);
constexpr int kIntroMilliseconds = 35500;
const QColor kBackdropGrey(128, 128, 128);

} // namespace

TForm2::TForm2(Services& services)
    : Window(services, {.name = QStringLiteral("Form2"), .background = Qt::black,
                        .role = QStringLiteral("Wprowadzenie")})
    , Image1(named(new Picture(this, QRect(QPoint(0, 0), kStillSize), false), "Image1"))
    , MediaPlayer1(services.createMediaPlayer(QStringLiteral("Form2.MediaPlayer1"), this))
    , Timer1(named(new QTimer(this), "Timer1"))
{
    setAccessibleDescription(QStringLiteral("Naciśnij dowolny klawisz albo kliknij, by przejść do menu głównego."));
    // Drawn when first shown, at the intro's end: rendering it here held the start window up.
    Image1->setArtwork(QStringLiteral(":/intro/still.svg"));
    Image1->hide();
    Timer1->setSingleShot(true);
    Timer1->setInterval(kIntroMilliseconds);
    connect(Timer1, &QTimer::timeout, this, [this] { handOver(); });
    connect(MediaPlayer1, &MediaPlayer::notify, this, &TForm2::MediaPlayer1Notify);
    // Laid out at 676 x 459; maximised by prepare() or when first shown: asking for it here
    // made the window's native window at once, which held the start window up.
    resize(676, 459);
}

void TForm2::prepare()
{
    if (!std::exchange(m_maximisedOnce, true))
        setWindowState(windowState() | Qt::WindowMaximized);
    Image1->image();
}

void TForm2::setVisible(bool visible)
{
    if (visible && !std::exchange(m_maximisedOnce, true))
        setWindowState(windowState() | Qt::WindowMaximized);
    Window::setVisible(visible);
}

QPoint TForm2::origin(const QSize& client)
{
    return {client.width() / 2 - 210, client.height() / 2 - 169};
}

void TForm2::Start()
{
    Image1->hide();
    Timer1->start();
    m_introFilm = QStringLiteral("mov\\start.avi");
    m_phase = Phase::Playing;
}

// A desktop without a window manager does not maximise a window, so the intro covers the
// screen's available area itself; under a window manager that area is the maximised size.
void TForm2::showEvent(QShowEvent* event)
{
    Window::showEvent(event);
    if (const QScreen* display = screen(); display && (windowState() & Qt::WindowMaximized))
        setGeometry(display->availableGeometry());
}

void TForm2::resizeEvent(QResizeEvent* event)
{
    Window::resizeEvent(event);
    if (isVisible())
        FormResize();
}

// Every resize checks the screen. The film plays only while the intro does: a resize of
// the backdrop behind the menu must not start the opening titles again.
void TForm2::FormResize()
{
    if (screenTooSmall(services().display->maximisedSize())) {
        services().messages->show(this, kScreenMessage, kScreenCaption, MessageIcon::Error,
                                  MessageButtons::Ok);
        services().termination->request();
    }
    const QPoint at = origin(size());
    if (m_phase == Phase::Playing) {
        MediaPlayer1->open(folder(), m_introFilm);
        MediaPlayer1->setDisplay(this, QRect(at, kFilmSize));
        MediaPlayer1->play();
    } else if (m_phase == Phase::Still) {
        Image1->move(at);
    }
}

void TForm2::MediaPlayer1Notify()
{
    if (m_phase != Phase::Playing)
        return;
    m_phase = Phase::Still;
    Image1->move(origin(size()));
    Image1->show();
}

// The four ways the intro ends all come here; the backdrop takes no input, so it runs once.
void TForm2::handOver()
{
    if (m_phase != Phase::Playing && m_phase != Phase::Still)
        return;
    m_phase = Phase::Backdrop;
    Timer1->stop();
    services().cursor->show();
    MediaPlayer1->close();
    Image1->hide();
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kBackdropGrey);
    setPalette(palette);
    Form3->Start_2();
    Form3->showWindow();
}

void TForm2::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F4 && (event->modifiers() & Qt::AltModifier)) {
        event->accept();
        return;
    }
    // Keys that type a character end the intro (Esc and Enter among them); arrows, function
    // keys and modifiers alone do not.
    if (!event->text().isEmpty()) {
        event->accept();
        handOver();
        return;
    }
    event->ignore();
}

// A click anywhere: on the black window, on the film (which lets clicks through) or on the
// still picture (which passes them to the window).
void TForm2::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        event->accept();
        handOver();
    }
}

void TForm2::closeEvent(QCloseEvent* event)
{
    if (event->spontaneous())
        event->ignore();
}

} // namespace zetron
