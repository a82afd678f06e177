// What every window of the guide shares.
#include "Window.h"

#include <QGuiApplication>
#include <QScreen>

namespace zetron {

Window::Window(Services& services, const WindowStyle& style)
    : QWidget(nullptr)
    , m_services(services)
{
    Qt::WindowFlags flags = Qt::Window;
    if (style.frame == WindowStyle::Frame::None)
        flags |= Qt::FramelessWindowHint;
    else
        flags |= Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (style.stayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    setObjectName(style.name);
    setWindowTitle(style.title.isEmpty() ? QStringLiteral("ZETRON") : style.title);
    if (style.clientSize.isValid())
        setFixedSize(style.clientSize);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, style.background);
    setPalette(palette);
    setAutoFillBackground(true);
    // The windows take no keyboard focus in their controls, so every key reaches the
    // window itself first.
    setFocusPolicy(Qt::StrongFocus);
}

void Window::showWindow()
{
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    show();
    raise();
    activateWindow();
}

void Window::showEvent(QShowEvent* event)
{
    if (!m_placed && !(windowState() & Qt::WindowMaximized)) {
        m_placed = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->geometry().center());
            move(frame.topLeft());
        }
    }
    QWidget::showEvent(event);
}

} // namespace zetron
