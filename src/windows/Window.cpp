// What every window of the guide shares.
#include "Window.h"

#include "platform/CuePlayer.h"

#include <QEvent>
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
    if (!isVisible())
        show();
    raise();
    activateWindow();
}

void Window::closeWindow()
{
    hide();
}

void Window::setHoverRules(std::vector<HoverRule> rules, CueLatch* latch)
{
    m_hoverRules = std::move(rules);
    m_latch = latch;
    for (const HoverRule& rule : m_hoverRules) {
        // A spot that is the window itself tracks the pointer over the window's own area.
        rule.spot->setMouseTracking(true);
        rule.spot->installEventFilter(this);
    }
}

bool Window::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        for (const HoverRule& rule : m_hoverRules) {
            if (rule.spot == watched)
                applyHover(rule);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Window::applyHover(const HoverRule& rule)
{
    if (rule.appliesWhen && !rule.appliesWhen())
        return;
    for (const PutOut& putOut : rule.putsOut) {
        if (!putOut.when || putOut.when())
            setShown(putOut.picture, false);
    }
    if (rule.lights && (!rule.lightsWhen || rule.lightsWhen()))
        setShown(rule.lights, true);
    if (rule.clearsLatch && m_latch)
        m_latch->clear();
    if (rule.then)
        rule.then();
}

void Window::openHelp()
{
    m_services.help->showContents(QStringLiteral("zetron.hlp"));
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

void setShown(QWidget* widget, bool shown)
{
    if (widget->isVisibleTo(widget->parentWidget()) != shown)
        widget->setVisible(shown);
}

} // namespace zetron
