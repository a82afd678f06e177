// The controls the windows are built from.
#include "Controls.h"

#include "Artwork.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <mutex>

namespace zetron {

namespace {

// What assistive technology sees of a hot spot: a push button with its label as name, its
// description, and a press action. One that the window does not offer is invisible.
class AccessibleHotSpot : public QAccessibleWidget {
public:
    explicit AccessibleHotSpot(HotSpot* spot)
        : QAccessibleWidget(spot, QAccessible::Button)
    {
    }

    HotSpot* spot() const { return static_cast<HotSpot*>(widget()); }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (!spot()->isOffered()) {
            state.invisible = true;
            state.focusable = false;
        }
        return state;
    }

    QStringList actionNames() const override
    {
        if (!spot()->isOffered())
            return {};
        return {pressAction(), setFocusAction()};
    }

    void doAction(const QString& name) override
    {
        if (!spot()->isOffered())
            return;
        if (name == pressAction())
            spot()->press();
        else if (name == setFocusAction())
            spot()->setFocus(Qt::OtherFocusReason);
    }
};

// A picture that shows a page: its text, line by line as drawn, for a screen reader.
class AccessiblePicture : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessiblePicture(Picture* picture)
        : QAccessibleWidget(picture, QAccessible::Graphic)
    {
    }

    const QString& content() const { return static_cast<Picture*>(widget())->readableText(); }

    QAccessible::Role role() const override
    {
        return content().isEmpty() ? QAccessible::Graphic : QAccessible::StaticText;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && !content().isEmpty())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The page is read, never edited or selected.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        const QString& all = content();
        startOffset = qBound(0, startOffset, int(all.size()));
        endOffset = qBound(startOffset, endOffset, int(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(content().size()); }
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }
};

QAccessibleInterface* accessibleControl(const QString& className, QObject* object)
{
    if (className == QLatin1String("zetron::HotSpot"))
        return new AccessibleHotSpot(static_cast<HotSpot*>(object));
    if (className == QLatin1String("zetron::Picture"))
        return new AccessiblePicture(static_cast<Picture*>(object));
    return nullptr;
}

void installAccessibleControls()
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(accessibleControl); });
}

} // namespace

HotSpot::HotSpot(QWidget* parent, const QRect& geometry, const QString& toolTip)
    : QWidget(parent)
{
    installAccessibleControls();
    setGeometry(geometry);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    if (!toolTip.isEmpty())
        setToolTip(toolTip);
}

bool HotSpot::isOffered() const
{
    const QWidget* window = this->window();
    if (!isVisibleTo(window) || !isEnabledTo(window) || !window->isEnabled())
        return false;
    // Not when a shape or a picture laid over it takes the clicks at its middle.
    return parentWidget()->childAt(geometry().center()) == this;
}

void HotSpot::setFocusFrame(bool drawn)
{
    m_focusFrame = drawn;
    update();
}

void HotSpot::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!event->isAutoRepeat())
            press();
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void HotSpot::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void HotSpot::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void HotSpot::paintEvent(QPaintEvent*)
{
    if (!m_focusFrame || !hasFocus())
        return;
    QPainter painter(this);
    QPen pen(Qt::black, 1, Qt::DotLine);
    painter.setPen(pen);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void HotSpot::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
}

void HotSpot::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool wasPressed = std::exchange(m_pressed, false);
    if (std::exchange(m_releaseEndsDoubleClick, false))
        return;
    if (wasPressed && rect().contains(event->position().toPoint()))
        emit clicked();
}

void HotSpot::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = false;
    m_releaseEndsDoubleClick = true;
    emit doubleClicked();
}

// A movement over a control ends there: it never reaches the window's own background.
void HotSpot::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

Picture::Picture(QWidget* parent, const QRect& geometry, bool stretch)
    : QWidget(parent)
    , m_stretch(stretch)
{
    installAccessibleControls();
    setGeometry(geometry);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void Picture::setReadableText(const QString& text)
{
    if (m_readableText == text)
        return;
    const QString old = std::exchange(m_readableText, text);
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(this, 0, old, text);
        QAccessible::updateAccessibility(&event);
    }
}

void Picture::setImage(const QImage& image)
{
    m_make = nullptr;
    m_image = image;
    update();
}

void Picture::setDeferredImage(std::function<QImage()> make)
{
    m_make = std::move(make);
    m_image = QImage();
    update();
}

void Picture::setArtwork(const QString& resource)
{
    setDeferredImage([resource, size = size()] { return artwork(resource, size); });
}

void Picture::makeImage() const
{
    if (!m_make)
        return;
    m_image = m_make();
    m_make = nullptr;
}

const QImage& Picture::image() const
{
    makeImage();
    return m_image;
}

QImage& Picture::surface()
{
    makeImage();
    return m_image;
}

void Picture::paintEvent(QPaintEvent*)
{
    makeImage();
    if (m_image.isNull())
        return;
    QPainter painter(this);
    if (m_stretch) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), m_image);
    } else {
        painter.drawImage(QPoint(0, 0), m_image);
    }
}

void Picture::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
}

Shape::Shape(QWidget* parent, const QRect& geometry, Kind kind, const QColor& fill,
             const QColor& outline, int outlineWidth)
    : QWidget(parent)
    , m_kind(kind)
    , m_fill(fill)
    , m_outline(outline)
    , m_outlineWidth(outlineWidth)
{
    setGeometry(geometry);
    setFocusPolicy(Qt::NoFocus);
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_outline, m_outlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(m_fill);
    const qreal half = m_outlineWidth / 2.0;
    const QRectF area = QRectF(rect()).adjusted(half, half, -half, -half);
    switch (m_kind) {
    case Kind::Disc: painter.drawEllipse(area); break;
    case Kind::Rectangle: painter.drawRect(area); break;
    case Kind::Line: painter.drawLine(area.topLeft(), area.bottomRight()); break;
    }
}

// Clicks that land on a shape end there.
void Shape::mousePressEvent(QMouseEvent* event) { event->accept(); }
void Shape::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void Shape::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

TextLabel::TextLabel(QWidget* parent, const QRect& geometry, const QFont& font,
                     const QColor& colour, bool wordWrap)
    : QLabel(parent)
{
    setGeometry(geometry);
    setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setWordWrap(wordWrap);
    // Texts come from tables and data files, never markup.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
}

} // namespace zetron
