// The controls the windows are built from.
#include "Controls.h"

#include "Artwork.h"

#include <QMouseEvent>
#include <QPainter>

namespace zetron {

HotSpot::HotSpot(QWidget* parent, const QRect& geometry, const QString& toolTip)
    : QWidget(parent)
{
    setGeometry(geometry);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    if (!toolTip.isEmpty())
        setToolTip(toolTip);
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
    setGeometry(geometry);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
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
