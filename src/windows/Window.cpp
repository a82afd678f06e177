// What every window of the guide shares.
#include "Window.h"

#include "platform/Controls.h"
#include "platform/CuePlayer.h"
#include "platform/Fonts.h"

#include <QEvent>
#include <QKeyEvent>
#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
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
    setAccessibleName(style.role.isEmpty() ? windowTitle() : style.role);
    if (style.clientSize.isValid())
        setFixedSize(style.clientSize);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, style.background);
    setPalette(palette);
    setAutoFillBackground(true);
    // The window holds the focus until Tab moves it to a control; every key a control does
    // not use reaches the window.
    setFocusPolicy(Qt::StrongFocus);
}

void Window::buildControls(std::initializer_list<ControlRow> rows)
{
    for (const ControlRow& row : rows) {
        QWidget* control = nullptr;
        switch (row.kind) {
        case ControlKind::Picture:
        case ControlKind::StretchedPicture:
        case ControlKind::Highlight: {
            auto* picture = new Picture(this, row.place, row.kind != ControlKind::Picture);
            if (row.artwork)
                picture->setArtwork(QString::fromLatin1(row.artwork));
            if (row.group != 0)
                m_groups[row.group].push_back(picture);
            control = picture;
            break;
        }
        case ControlKind::HotSpot: {
            auto* spot = new HotSpot(this, row.place, row.toolTip);
            spot->setAccessibleName(row.label);
            spot->setAccessibleDescription(row.description);
            control = spot;
            break;
        }
        case ControlKind::Text:
        case ControlKind::PlainText: {
            auto* label = new TextLabel(this, row.place,
                                        pixelFont(QString::fromLatin1(row.text.family), row.text.pixels, row.text.bold),
                                        row.text.colour, row.text.wordWrap);
            if (row.kind == ControlKind::PlainText)
                label->setTextFormat(Qt::PlainText);
            control = label;
            break;
        }
        case ControlKind::Disc:
        case ControlKind::Rectangle:
            control = new Shape(this, row.place,
                                row.kind == ControlKind::Disc ? Shape::Kind::Disc : Shape::Kind::Rectangle,
                                row.fill, row.outline, row.outlineWidth);
            break;
        }
        control->setObjectName(QString::fromLatin1(row.name));
        if (row.hidden || row.kind == ControlKind::Highlight)
            control->hide();
    }
}

QWidget* Window::namedControl(const QString& name) const
{
    return findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

void Window::missingControl(const QString& name, const std::type_info& kind) const
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(kind.name(), nullptr, nullptr, &status);
    const QByteArray wanted = status == 0 ? QByteArray(demangled) : QByteArray(kind.name());
    std::free(demangled);
    const QWidget* found = findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    qFatal("%s: wanted the %s named %s from the layout table, found %s", metaObject()->className(),
           wanted.constData(), qPrintable(name), found ? found->metaObject()->className() : "nothing");
}

const std::vector<Picture*>& Window::group(int number) const
{
    static const std::vector<Picture*> none;
    const auto found = m_groups.find(number);
    return found == m_groups.end() ? none : found->second;
}

void Window::onClick(const char* name, std::function<void()> action)
{
    connect(control<HotSpot>(QString::fromLatin1(name)), &HotSpot::clicked, this,
            [this, action = std::move(action)] { guarded(action); });
}

void Window::onDoubleClick(const char* name, std::function<void()> action)
{
    connect(control<HotSpot>(QString::fromLatin1(name)), &HotSpot::doubleClicked, this,
            [this, action = std::move(action)] { guarded(action); });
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
        // The highlight a hot spot lights is its focus mark.
        if (auto* spot = qobject_cast<HotSpot*>(rule.spot); spot && rule.lights)
            spot->setFocusFrame(false);
    }
}

// The keyboard's focus reaching a hot spot does what the pointer over it does: the same
// highlight and the same cue. A page that takes the focus shows nothing of it.
bool Window::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove || (event->type() == QEvent::FocusIn && qobject_cast<HotSpot*>(watched)))
        hoverOver(watched);
    return QWidget::eventFilter(watched, event);
}

void Window::hoverOver(QObject* spot)
{
    for (const HoverRule& rule : m_hoverRules) {
        if (rule.spot == spot)
            applyHover(rule);
    }
}

QList<QWidget*> Window::keyboardControls() const
{
    QList<QWidget*> controls;
    for (QObject* child : children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget)
            continue;
        if (auto* spot = qobject_cast<HotSpot*>(widget)) {
            if (spot->isOffered() && !spot->accessibleName().isEmpty())
                controls << spot;
        } else if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(this) && widget->isEnabled()) {
            controls << widget;
        }
    }
    return controls;
}

int Window::groupLitBy(const QWidget* spot) const
{
    for (const HoverRule& rule : m_hoverRules) {
        if (rule.spot != spot || !rule.lights)
            continue;
        for (const auto& [number, pictures] : m_groups) {
            if (std::find(pictures.begin(), pictures.end(), rule.lights) != pictures.end())
                return number;
        }
    }
    return 0;
}

void Window::moveFocus(const QList<QWidget*>& controls, bool next)
{
    if (controls.isEmpty())
        return;
    QWidget* focused = focusWidget();
    qsizetype at = controls.indexOf(focused);
    if (at < 0)
        at = next ? controls.size() - 1 : 0;
    const qsizetype step = next ? 1 : controls.size() - 1;
    controls[(at + step) % controls.size()]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool Window::focusNextPrevChild(bool next)
{
    moveFocus(keyboardControls(), next);
    return true;
}

void Window::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    auto* spot = qobject_cast<HotSpot*>(focusWidget());
    const int group = spot ? groupLitBy(spot) : 0;
    if (group == 0 || !(key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right)) {
        QWidget::keyPressEvent(event);
        return;
    }
    QList<QWidget*> neighbours;
    for (QWidget* candidate : keyboardControls()) {
        if (groupLitBy(candidate) == group)
            neighbours << candidate;
    }
    moveFocus(neighbours, key == Qt::Key_Down || key == Qt::Key_Right);
    event->accept();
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
    // The window itself holds the focus when it comes up, not its first control (which Qt
    // would choose otherwise): nothing is lit until the pointer or Tab picks an item.
    if (!focusWidget())
        setFocus(Qt::OtherFocusReason);
    QWidget::showEvent(event);
}

void setShown(QWidget* widget, bool shown)
{
    if (widget->isVisibleTo(widget->parentWidget()) != shown)
        widget->setVisible(shown);
}

} // namespace zetron
