// The small drawing kit the motifs are made of: one outline colour, one light from above,
// soft shading. Shared by the motif pictures so that they look like one set.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

#include <initializer_list>

namespace zetron::demo::paint {

inline constexpr qreal kTau = 6.283185307179586;

// Every motif is drawn on this canvas; drawMotif scales it into the caller's area.
inline constexpr QRectF kCanvas{0, 0, 200, 150};

const QColor& ink();
QPen inkPen(qreal width = 1.2);

// 0 -> 1 -> 0 once per `times` of the loop, smooth at the ends so films loop cleanly.
qreal swing(qreal phase, int times = 1);
// sin over `times` whole turns of the loop.
qreal wave(qreal phase, int times = 1);
// A lamp that is on for about half of `steps` moments of the loop, differently per `seed`.
bool blinking(int seed, qreal phase, int steps);

// A brush lit from above: lighter at the top edge of `rect`, darker at the bottom.
QBrush shaded(const QRectF& rect, const QColor& base, int light = 122, int dark = 112);
// Lit from the left: metal cylinders and rims.
QBrush shadedAcross(const QRectF& rect, const QColor& base);

void fillPath(QPainter& p, const QPainterPath& path, const QBrush& brush, qreal pen = 1.2);
void box(QPainter& p, const QRectF& rect, qreal radius, const QColor& base, qreal pen = 1.2);
void polygon(QPainter& p, std::initializer_list<QPointF> points, const QBrush& brush, qreal pen = 1.2);
void ellipse(QPainter& p, const QPointF& centre, qreal rx, qreal ry, const QBrush& brush, qreal pen = 1.2);

// A soft shadow on the floor under an object.
void floorShadow(QPainter& p, const QPointF& centre, qreal rx, qreal ry);
// A white sheen over the upper part of a shape.
void gloss(QPainter& p, const QPainterPath& shape, int alpha = 90);
// A pilot lamp; lit ones glow.
void lamp(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour, bool on);
// Fan blades turned by `angle` degrees inside a hub ring.
void fan(QPainter& p, const QPointF& centre, qreal radius, qreal angle, const QColor& colour, int blades = 7);
// A dark glass panel with a diagonal reflection.
void glass(QPainter& p, const QRectF& rect, qreal radius);
// A small desktop with a task bar, one window and a pointer that wanders with `phase`.
void desktop(QPainter& p, const QRectF& rect, qreal phase);
// The arrow pointer with its tip at `tip`; `size` is its height.
void pointer(QPainter& p, const QPointF& tip, qreal size);
// A black chip with silver legs along its long sides.
void chip(QPainter& p, const QRectF& rect, bool legs = true);
// Gold contact fingers along the bottom edge of a card.
void contactFingers(QPainter& p, const QRectF& rect, qreal pitch);
// An upright capacitor seen from the front.
void capacitor(QPainter& p, const QPointF& bottomCentre, qreal width, qreal height, const QColor& colour);
// Text in Liberation Sans, `pixels` canvas units high.
void label(QPainter& p, const QRectF& rect, const QString& text, qreal pixels, const QColor& colour,
           bool bold = true, Qt::Alignment align = Qt::AlignCenter);
// Arcs of sound spreading from `origin` towards `direction` degrees, moving with `phase`.
void soundWaves(QPainter& p, const QPointF& origin, qreal direction, qreal span, qreal from, qreal to,
                qreal phase, const QColor& colour);
// A quaver, its head centred on `head`.
void musicNote(QPainter& p, const QPointF& head, qreal size, const QColor& colour);

// Draws on a flat rectangle as if it lay on `quad` (top-left, top-right, bottom-right,
// bottom-left): keyboards and lids seen at a slant.
class Slant {
public:
    Slant(QPainter& p, const QRectF& flat, const QPolygonF& quad);
    ~Slant();
    Slant(const Slant&) = delete;
    Slant& operator=(const Slant&) = delete;

private:
    QPainter& m_painter;
};

} // namespace zetron::demo::paint
