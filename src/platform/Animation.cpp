// A looping animation.
#include "Animation.h"

#include <QLinearGradient>
#include <QPainter>

namespace zetron {

namespace {

// How far the strip fades in from the control's left edge.
constexpr int kFadeWidth = 72;

} // namespace

Animation::Animation(QWidget* parent, const QRect& geometry, const QImage& strip, int frameMilliseconds)
    : QWidget(parent)
    , m_strip(strip)
    , m_timer(new QTimer(this))
{
    setGeometry(geometry);
    setFocusPolicy(Qt::NoFocus);
    m_timer->setObjectName(QStringLiteral("frames"));
    m_timer->setInterval(frameMilliseconds);
    connect(m_timer, &QTimer::timeout, this, &Animation::advance);
}

void Animation::advance()
{
    if (m_strip.width() == 0)
        return;
    m_offset = (m_offset + 1) % m_strip.width();
    update();
}

void Animation::paintEvent(QPaintEvent*)
{
    if (m_strip.isNull())
        return;
    QImage frame(size(), QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    QPainter layer(&frame);
    for (int x = -m_offset; x < width(); x += m_strip.width())
        layer.drawImage(QPoint(x, 0), m_strip);
    QLinearGradient fade(0, 0, kFadeWidth, 0);
    fade.setColorAt(0.0, QColor(0, 0, 0, 0));
    fade.setColorAt(1.0, QColor(0, 0, 0, 255));
    layer.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    layer.fillRect(QRect(0, 0, kFadeWidth, height()), fade);
    layer.end();
    QPainter(this).drawImage(QPoint(0, 0), frame);
}

void Animation::showEvent(QShowEvent* event)
{
    m_timer->start();
    QWidget::showEvent(event);
}

void Animation::hideEvent(QHideEvent* event)
{
    m_timer->stop();
    QWidget::hideEvent(event);
}

} // namespace zetron
