#include "MotifPainting.h"

#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace zetron::demo::paint {

const QColor& ink()
{
    static const QColor colour(36, 40, 50);
    return colour;
}

QPen inkPen(qreal width)
{
    return QPen(ink(), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

qreal swing(qreal phase, int times)
{
    return 0.5 - 0.5 * std::cos(kTau * phase * times);
}

qreal wave(qreal phase, int times)
{
    return std::sin(kTau * phase * times);
}

bool blinking(int seed, qreal phase, int steps)
{
    const int step = std::clamp(int(phase * steps), 0, steps - 1);
    quint32 h = quint32(seed) * 2654435761u ^ quint32(step + 1) * 40503u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h & 3) != 0;
}

QBrush shaded(const QRectF& rect, const QColor& base, int light, int dark)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, base.lighter(light));
    gradient.setColorAt(1, base.darker(dark));
    return gradient;
}

QBrush shadedAcross(const QRectF& rect, const QColor& base)
{
    QLinearGradient gradient(rect.topLeft(), rect.topRight());
    gradient.setColorAt(0, base.darker(115));
    gradient.setColorAt(0.3, base.lighter(135));
    gradient.setColorAt(0.7, base);
    gradient.setColorAt(1, base.darker(140));
    return gradient;
}

void fillPath(QPainter& p, const QPainterPath& path, const QBrush& brush, qreal pen)
{
    p.setPen(pen > 0 ? inkPen(pen) : QPen(Qt::NoPen));
    p.setBrush(brush);
    p.drawPath(path);
}

void box(QPainter& p, const QRectF& rect, qreal radius, const QColor& base, qreal pen)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    fillPath(p, path, shaded(rect, base), pen);
}

void polygon(QPainter& p, std::initializer_list<QPointF> points, const QBrush& brush, qreal pen)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    fillPath(p, path, brush, pen);
}

void ellipse(QPainter& p, const QPointF& centre, qreal rx, qreal ry, const QBrush& brush, qreal pen)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    fillPath(p, path, brush, pen);
}

void floorShadow(QPainter& p, const QPointF& centre, qreal rx, qreal ry)
{
    p.save();
    p.translate(centre);
    p.scale(1, ry / rx);
    QRadialGradient gradient(QPointF(0, 0), rx);
    gradient.setColorAt(0, QColor(0, 0, 0, 80));
    gradient.setColorAt(0.6, QColor(0, 0, 0, 40));
    gradient.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawEllipse(QPointF(0, 0), rx, rx);
    p.restore();
}

void gloss(QPainter& p, const QPainterPath& shape, int alpha)
{
    const QRectF bounds = shape.boundingRect();
    QLinearGradient gradient(bounds.topLeft(), QPointF(bounds.left(), bounds.center().y()));
    gradient.setColorAt(0, QColor(255, 255, 255, alpha));
    gradient.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawPath(shape);
}

void lamp(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour, bool on)
{
    if (on) {
        QRadialGradient halo(centre, radius * 3.2);
        QColor inner = colour;
        inner.setAlpha(150);
        QColor outer = colour;
        outer.setAlpha(0);
        halo.setColorAt(0, inner);
        halo.setColorAt(1, outer);
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(centre, radius * 3.2, radius * 3.2);
    }
    QRadialGradient body(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
    body.setColorAt(0, on ? colour.lighter(170) : colour.darker(170));
    body.setColorAt(1, on ? colour : colour.darker(300));
    p.setPen(inkPen(0.5));
    p.setBrush(body);
    p.drawEllipse(centre, radius, radius);
}

void fan(QPainter& p, const QPointF& centre, qreal radius, qreal angle, const QColor& colour, int blades)
{
    p.save();
    p.translate(centre);
    ellipse(p, QPointF(0, 0), radius, radius, QColor(30, 32, 38), 1.0);
    p.rotate(angle);
    QPainterPath blade;
    blade.moveTo(radius * 0.25, 0);
    blade.cubicTo(radius * 0.5, -radius * 0.35, radius * 0.95, -radius * 0.2, radius * 0.92, radius * 0.12);
    blade.cubicTo(radius * 0.7, radius * 0.05, radius * 0.45, radius * 0.12, radius * 0.25, 0);
    for (int i = 0; i < blades; ++i) {
        fillPath(p, blade, shaded(blade.boundingRect(), colour), 0.5);
        p.rotate(360.0 / blades);
    }
    QRadialGradient hub(QPointF(-radius * 0.1, -radius * 0.1), radius * 0.35);
    hub.setColorAt(0, colour.lighter(150));
    hub.setColorAt(1, colour.darker(130));
    ellipse(p, QPointF(0, 0), radius * 0.28, radius * 0.28, hub, 0.6);
    p.restore();
}

void glass(QPainter& p, const QRectF& rect, qreal radius)
{
    QPainterPath shape;
    shape.addRoundedRect(rect, radius, radius);
    QLinearGradient dark(rect.topLeft(), rect.bottomRight());
    dark.setColorAt(0, QColor(52, 62, 74));
    dark.setColorAt(1, QColor(18, 22, 28));
    fillPath(p, shape, dark, 0.8);
    p.save();
    p.setClipPath(shape);
    QPainterPath sheen;
    sheen.moveTo(rect.topLeft());
    sheen.lineTo(rect.left() + rect.width() * 0.55, rect.top());
    sheen.lineTo(rect.left() + rect.width() * 0.25, rect.bottom());
    sheen.lineTo(rect.left(), rect.bottom());
    sheen.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 22));
    p.drawPath(sheen);
    p.restore();
}

void pointer(QPainter& p, const QPointF& tip, qreal size)
{
    const qreal s = size / 16.0;
    QPainterPath arrow;
    arrow.moveTo(tip);
    arrow.lineTo(tip + QPointF(0, 14 * s));
    arrow.lineTo(tip + QPointF(3.5 * s, 10.8 * s));
    arrow.lineTo(tip + QPointF(6 * s, 16 * s));
    arrow.lineTo(tip + QPointF(8 * s, 15 * s));
    arrow.lineTo(tip + QPointF(5.5 * s, 10 * s));
    arrow.lineTo(tip + QPointF(10 * s, 10 * s));
    arrow.closeSubpath();
    p.setPen(QPen(Qt::black, 0.45 * s + 0.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
}

void desktop(QPainter& p, const QRectF& r, qreal phase)
{
    p.save();
    p.setClipRect(r);
    QLinearGradient wallpaper(r.topLeft(), r.bottomRight());
    wallpaper.setColorAt(0, QColor(58, 132, 190));
    wallpaper.setColorAt(1, QColor(34, 86, 150));
    p.fillRect(r, wallpaper);
    const qreal u = r.width() / 100.0; // desktop units: 100 across

    // icons down the left edge
    for (int i = 0; i < 3; ++i) {
        const QRectF icon(r.left() + 4 * u, r.top() + (5 + i * 15) * u, 7 * u, 6 * u);
        static const QColor colours[] = {QColor(250, 214, 90), QColor(235, 238, 242), QColor(120, 200, 120)};
        p.setPen(QPen(QColor(20, 30, 50), 0.3 * u));
        p.setBrush(colours[i]);
        p.drawRoundedRect(icon, 0.8 * u, 0.8 * u);
        p.fillRect(QRectF(icon.left() - u, icon.bottom() + 1.5 * u, 9 * u, 1.6 * u), QColor(255, 255, 255, 200));
    }

    // a window
    const QRectF window(r.left() + 22 * u, r.top() + 8 * u, 62 * u, r.height() - 26 * u);
    p.setPen(QPen(QColor(20, 30, 60), 0.4 * u));
    p.setBrush(QColor(236, 233, 224));
    p.drawRect(window);
    QLinearGradient title(window.topLeft(), window.topRight());
    title.setColorAt(0, QColor(10, 36, 120));
    title.setColorAt(1, QColor(80, 130, 210));
    const QRectF titleBar(window.left(), window.top(), window.width(), 6 * u);
    p.fillRect(titleBar, title);
    for (int i = 0; i < 3; ++i) {
        const QRectF button(window.right() - (5.5 + i * 5) * u, window.top() + 1.2 * u, 4 * u, 3.6 * u);
        p.setPen(QPen(QColor(20, 30, 60), 0.25 * u));
        p.setBrush(i == 0 ? QColor(220, 80, 60) : QColor(230, 230, 230));
        p.drawRect(button);
    }
    const QRectF page = window.adjusted(3 * u, 9 * u, -3 * u, -3 * u);
    p.fillRect(page, Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 160, 175));
    for (int line = 0; line * 4 * u + 3 * u < page.height(); ++line) {
        const qreal width = page.width() * (line % 3 == 2 ? 0.55 : 0.85);
        p.drawRect(QRectF(page.left() + 2 * u, page.top() + 2 * u + line * 4 * u, width, 1.6 * u));
    }

    // task bar with its start button and clock
    const QRectF bar(r.left(), r.bottom() - 8 * u, r.width(), 8 * u);
    p.fillRect(bar, shaded(bar, QColor(40, 80, 190)));
    QRectF start(bar.left(), bar.top(), 18 * u, bar.height());
    QPainterPath startShape;
    startShape.addRoundedRect(start, 3 * u, 3 * u);
    p.setPen(Qt::NoPen);
    p.setBrush(shaded(start, QColor(60, 160, 70)));
    p.drawPath(startShape);
    p.fillRect(QRectF(start.left() + 4 * u, start.top() + 3.2 * u, 10 * u, 1.6 * u), QColor(255, 255, 255, 220));
    p.fillRect(QRectF(bar.right() - 14 * u, bar.top() + 1 * u, 14 * u, bar.height() - 1 * u), QColor(20, 120, 210));

    // the pointer wanders in a loop over the window
    const QPointF tip(r.left() + (55 + 22 * wave(phase)) * u,
                      r.top() + r.height() * 0.45 + 10 * u * wave(phase, 2));
    pointer(p, tip, 11 * u);
    p.restore();
}

void chip(QPainter& p, const QRectF& rect, bool legs)
{
    if (legs) {
        p.setPen(QPen(QColor(190, 192, 198), std::max<qreal>(0.6, rect.width() / 30)));
        const int count = std::max(2, int(rect.width() / 3.2));
        for (int i = 0; i < count; ++i) {
            const qreal x = rect.left() + rect.width() * (i + 0.5) / count;
            p.drawLine(QPointF(x, rect.top() - 1.4), QPointF(x, rect.top()));
            p.drawLine(QPointF(x, rect.bottom()), QPointF(x, rect.bottom() + 1.4));
        }
    }
    box(p, rect, 0.8, QColor(38, 40, 46), 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawEllipse(QPointF(rect.left() + 2, rect.top() + 2), 0.8, 0.8);
}

void contactFingers(QPainter& p, const QRectF& rect, qreal pitch)
{
    p.setPen(Qt::NoPen);
    p.setBrush(shaded(rect, QColor(214, 172, 60), 130, 110));
    for (qreal x = rect.left(); x + pitch * 0.6 <= rect.right(); x += pitch)
        p.drawRect(QRectF(x, rect.top(), pitch * 0.6, rect.height()));
}

void capacitor(QPainter& p, const QPointF& bottomCentre, qreal width, qreal height, const QColor& colour)
{
    const QRectF body(bottomCentre.x() - width / 2, bottomCentre.y() - height, width, height);
    QPainterPath path;
    path.addRoundedRect(body, width * 0.2, width * 0.2);
    fillPath(p, path, shadedAcross(body, colour), 0.6);
    ellipse(p, QPointF(body.center().x(), body.top() + width * 0.12), width / 2 - 0.4, width * 0.12,
            QColor(200, 204, 210), 0.4);
}

void label(QPainter& p, const QRectF& rect, const QString& text, qreal pixels, const QColor& colour, bool bold,
           Qt::Alignment align)
{
    // Fonts are laid out at a comfortable size and scaled, so tiny canvas sizes stay crisp.
    constexpr qreal kLayoutPixels = 40;
    const qreal factor = pixels / kLayoutPixels;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(int(kLayoutPixels));
    font.setBold(bold);
    p.save();
    p.translate(rect.topLeft());
    p.scale(factor, factor);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRectF(0, 0, rect.width() / factor, rect.height() / factor), int(align), text);
    p.restore();
}

void soundWaves(QPainter& p, const QPointF& origin, qreal direction, qreal span, qreal from, qreal to, qreal phase,
                const QColor& colour)
{
    constexpr int kWaves = 3;
    for (int i = 0; i < kWaves; ++i) {
        const qreal t = std::fmod(phase * 2 + qreal(i) / kWaves, 1.0);
        const qreal radius = from + (to - from) * t;
        QColor c = colour;
        c.setAlphaF(colour.alphaF() * std::sin(t * kTau / 2));
        p.setPen(QPen(c, 2.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(origin.x() - radius, origin.y() - radius, 2 * radius, 2 * radius),
                  int((direction - span / 2) * 16), int(span * 16));
    }
}

void musicNote(QPainter& p, const QPointF& head, qreal size, const QColor& colour)
{
    p.save();
    p.translate(head);
    p.rotate(-20);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QPointF(0, 0), size * 0.32, size * 0.22);
    p.restore();
    p.setPen(QPen(colour, size * 0.09, Qt::SolidLine, Qt::RoundCap));
    const QPointF stemTop = head + QPointF(size * 0.28, -size);
    p.drawLine(head + QPointF(size * 0.28, -size * 0.05), stemTop);
    QPainterPath flag;
    flag.moveTo(stemTop);
    flag.cubicTo(stemTop + QPointF(size * 0.1, size * 0.3), stemTop + QPointF(size * 0.5, size * 0.3),
                 stemTop + QPointF(size * 0.35, size * 0.65));
    p.setBrush(Qt::NoBrush);
    p.drawPath(flag);
}

Slant::Slant(QPainter& p, const QRectF& flat, const QPolygonF& quad) : m_painter(p)
{
    m_painter.save();
    const QPolygonF from{flat.topLeft(), flat.topRight(), flat.bottomRight(), flat.bottomLeft()};
    QTransform transform;
    if (QTransform::quadToQuad(from, quad, transform))
        m_painter.setTransform(transform, true);
}

Slant::~Slant()
{
    m_painter.restore();
}

} // namespace zetron::demo::paint
