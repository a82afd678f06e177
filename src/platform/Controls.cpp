// The controls the windows are built from.
#include "Controls.h"

#include "Artwork.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTransform>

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
        state.checkable = spot()->isCheckable();
        state.checked = spot()->isChecked();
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

// A picture that shows a page: a read-only multi-line text, line by line as drawn, each
// character at its place on the screen, with a caret. Any other picture is a graphic.
class AccessiblePicture : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessiblePicture(Picture* picture)
        : QAccessibleWidget(picture, QAccessible::Graphic)
    {
    }

    Picture* picture() const { return static_cast<Picture*>(widget()); }
    const QString& content() const { return picture()->readableText(); }
    bool showsText() const { return !picture()->readableLines().isEmpty(); }

    QAccessible::Role role() const override
    {
        return showsText() ? QAccessible::EditableText : QAccessible::Graphic;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (showsText()) {
            state.readOnly = true;
            state.multiLine = true;
            state.selectableText = true;
        }
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && showsText())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The page is read, never edited or selected.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return picture()->caret(); }
    void setCursorPosition(int position) override { picture()->setCaret(position); }
    QString text(int startOffset, int endOffset) const override
    {
        const QString& all = content();
        startOffset = qBound(0, startOffset, int(all.size()));
        endOffset = qBound(startOffset, endOffset, int(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(content().size()); }

    // A line runs from its first character to the first of the next, its line end included,
    // as a screen reader reads lines; other units are Qt's.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
        return lineAround(offset, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset, endOffset);
        int start = 0;
        int end = 0;
        lineAround(offset, &start, &end);
        if (start == 0) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return lineAround(start - 1, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset, endOffset);
        int start = 0;
        int end = 0;
        lineAround(offset, &start, &end);
        if (end >= characterCount()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        return lineAround(end, startOffset, endOffset);
    }
    QString lineAround(int offset, int* startOffset, int* endOffset) const
    {
        const QString& all = content();
        offset = qBound(0, offset, int(all.size()));
        const qsizetype before = offset == 0 ? -1 : all.lastIndexOf(QLatin1Char('\n'), offset - 1);
        const qsizetype lineEnd = all.indexOf(QLatin1Char('\n'), offset);
        *startOffset = int(before + 1);
        *endOffset = lineEnd < 0 ? int(all.size()) : int(lineEnd + 1);
        return all.mid(*startOffset, *endOffset - *startOffset);
    }

    // Page pixels to the widget's: a stretched picture scales its page.
    QTransform pageToWidget() const
    {
        const QImage& image = picture()->image();
        if (image.isNull() || image.size() == picture()->size())
            return {};
        return QTransform::fromScale(qreal(picture()->width()) / image.width(),
                                     qreal(picture()->height()) / image.height());
    }

    QRect characterRect(int offset) const override
    {
        const QList<richtext::DrawnLine>& lines = picture()->readableLines();
        int start = 0;
        for (const richtext::DrawnLine& line : lines) {
            const int end = start + int(line.text.size());
            if (offset <= end) {
                QRect place;
                if (offset < end && offset - start < line.places.size()) {
                    place = line.places[offset - start];
                } else {
                    // The end of a line: just after its last character.
                    const int x = line.places.isEmpty() ? 0 : line.places.last().right() + 1;
                    place = QRect(x, line.y, 1, line.height);
                }
                if (offset < start)
                    return {};
                const QRect inWidget = pageToWidget().mapRect(place);
                return inWidget.translated(picture()->mapToGlobal(QPoint(0, 0)));
            }
            start = end + 1;
        }
        return {};
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        const QPointF onPage = pageToWidget().inverted().map(QPointF(picture()->mapFromGlobal(point)));
        const QList<richtext::DrawnLine>& lines = picture()->readableLines();
        int start = 0;
        for (const richtext::DrawnLine& line : lines) {
            if (onPage.y() >= line.y && onPage.y() < line.y + line.height) {
                for (int i = 0; i < line.places.size(); ++i) {
                    const QRect& place = line.places[i];
                    if (onPage.x() >= place.left() && onPage.x() <= place.right())
                        return start + i;
                }
                return -1;
            }
            start += int(line.text.size()) + 1;
        }
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    // The page is one run without attributes: a reader splitting it by runs reads it whole.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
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

void HotSpot::setChecked(bool checked)
{
    const bool changed = !m_checkable || m_checked != checked;
    m_checkable = true;
    m_checked = checked;
    if (changed && QAccessible::isActive()) {
        QAccessible::State state;
        state.checked = true;
        QAccessibleStateChangeEvent event(this, state);
        QAccessible::updateAccessibility(&event);
    }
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

void Picture::setReadableText(const QString& name, const QList<richtext::DrawnLine>& lines)
{
    QStringList texts;
    m_lineStarts.clear();
    int start = 0;
    for (const richtext::DrawnLine& line : lines) {
        texts << line.text;
        m_lineStarts << start;
        start += int(line.text.size()) + 1;
    }
    const QString text = texts.join(QLatin1Char('\n'));
    const QString old = std::exchange(m_readableText, text);
    m_lines = lines;
    m_caret = 0;
    setAccessibleName(name);
    // A page is reached with Tab; the focus on it shows nothing.
    setFocusPolicy(lines.isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    if (old != text && QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(this, 0, old, text);
        QAccessible::updateAccessibility(&event);
        QAccessibleTextCursorEvent caret(this, 0);
        QAccessible::updateAccessibility(&caret);
    }
}

int Picture::lineAt(int position) const
{
    int line = 0;
    while (line + 1 < m_lineStarts.size() && m_lineStarts[line + 1] <= position)
        ++line;
    return line;
}

void Picture::setCaret(int position)
{
    position = qBound(0, position, int(m_readableText.size()));
    if (position == m_caret)
        return;
    m_caret = position;
    if (QAccessible::isActive()) {
        QAccessibleTextCursorEvent event(this, position);
        QAccessible::updateAccessibility(&event);
    }
}

// A screen reader names an object by its identity, and announces only a change of object,
// never a change of text: the new page is a new object that takes the focus.
void Picture::presentPage()
{
    if (m_lines.isEmpty())
        return;
    // In a window not yet shown the page is the control that will have the focus.
    if (!window()->isVisible()) {
        setFocus(Qt::OtherFocusReason);
        return;
    }
    const bool focused = hasFocus();
    if (QAccessible::isActive()) {
        if (QAccessibleInterface* previous = QAccessible::queryAccessibleInterface(this))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(previous));
    }
    setFocus(Qt::OtherFocusReason);
    if (focused && QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

// Up and Down move the caret by a line, keeping its place in the line where they can; every
// other key is the window's.
void Picture::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (m_lines.isEmpty() || (key != Qt::Key_Up && key != Qt::Key_Down) || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int line = lineAt(m_caret);
    const int target = key == Qt::Key_Down ? std::min(line + 1, int(m_lines.size()) - 1) : std::max(line - 1, 0);
    const int column = std::min(m_caret - m_lineStarts[line], int(m_lines[target].text.size()));
    setCaret(m_lineStarts[target] + column);
    event->accept();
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
