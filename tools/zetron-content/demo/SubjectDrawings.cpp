// The subject drawings. Like the page motifs they are lit from above, outlined in one ink and
// stand on a soft floor shadow, so a dictionary picture and a page illustration of the same
// thing look like one set.
#include "SubjectDrawings.h"

#include "MotifPainting.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>

namespace zetron::demo::subject {

namespace {

using namespace paint;

// A box seen from the front and a little from above and the right: its front face, then the
// top and the right side receding by `depth` (x to the right, y up as a negative number).
void solid(QPainter& p, const QRectF& front, const QPointF& depth, const QColor& colour, qreal radius = 2)
{
    // The receding faces hang on the front's edges, so depth has to point right and up. For
    // drawModem, front (18, 80, 134, 38) and depth (22, -24) put the lid's far edge at y 56, from
    // x 40 to 174. The rectangle given to shaded runs from that far left corner to
    // front.topRight() and would get a negative size if depth pointed down or were wider than the
    // front.
    polygon(p, {front.topLeft(), front.topLeft() + depth, front.topRight() + depth, front.topRight()},
            shaded(QRectF(front.topLeft() + depth, front.topRight()), colour.lighter(125), 110, 100), 1.1);
    // This rectangle ends at bottomRight() + depth, so its height is positive only while the front
    // is taller than the rise of depth. The modem has 38 against 24, which leaves 14.
    polygon(p, {front.topRight(), front.topRight() + depth, front.bottomRight() + depth, front.bottomRight()},
            shaded(QRectF(front.topRight(), front.bottomRight() + depth), colour.darker(135), 110, 115), 1.1);
    // Painted last, so the front covers the inner halves of the outlines that the lid and the side
    // leave along the shared edges.
    box(p, front, radius, colour, 1.2);
}

// A socket for a network plug seen from the front: a frame, the dark opening and the notch
// that takes the plug's latch.
void rj45Socket(QPainter& p, const QRectF& r)
{
    box(p, r, 0.8, QColor(196, 198, 204), 0.6);
    // The margins are fractions of r, with more room below for the notch: a 12 x 12 socket gets a
    // hole 8.64 wide and 6.48 high that ends 3.6 above the frame's lower edge.
    const QRectF hole = r.adjusted(r.width() * 0.14, r.height() * 0.16, -r.width() * 0.14, -r.height() * 0.3);
    p.fillRect(hole, QColor(22, 24, 28));
    // The notch starts exactly at the hole's lower edge, in the same colour and without an
    // outline, so the two read as one opening. In a 12 x 12 socket it is 1.92 high and stops 1.68
    // short of the frame's edge.
    p.fillRect(QRectF(hole.center().x() - hole.width() * 0.22, hole.bottom(), hole.width() * 0.44, r.height() * 0.16),
               QColor(22, 24, 28));
    p.setPen(QPen(QColor(214, 172, 60), 0.5));
    for (int i = 0; i < 8; ++i) {
        // Adding 0.5 puts the contacts in the middle of eight equal slots, clear of the hole's
        // sides. The pen keeps its width of 0.5 whatever the socket size: the switch has slots of
        // 1.08, so the lines stay apart, but in a socket about 5.6 wide they would run together.
        const qreal x = hole.left() + hole.width() * (i + 0.5) / 8;
        p.drawLine(QPointF(x, hole.top() + 0.4), QPointF(x, hole.top() + hole.height() * 0.35));
    }
}

// A coiled telephone or power cord along `path`: a dark line with light turns across it.
void coiledCord(QPainter& p, const QPainterPath& path, const QColor& colour, qreal width)
{
    // The path is an open curve, and drawPath would fill the area between its ends if the caller's
    // brush were still set.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour.darker(160), width + 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    // Qt counts dash lengths in pen widths. For the modem's width of 2.6 this pen is 2.34 wide, so
    // a turn is about 0.8 long with a gap of 1.3. The cap has to be flat: a round or square one
    // adds half a pen width at both ends of a dash, more than the gap of 0.55 can hold.
    QPen turns(colour.lighter(150), width * 0.9, Qt::CustomDashLine, Qt::FlatCap);
    turns.setDashPattern({0.35, 0.55});
    p.setPen(turns);
    p.drawPath(path);
}

// A cable along `path` with a lighter line along its top, so it reads as round.
void cable(QPainter& p, const QPainterPath& path, const QColor& colour, qreal width)
{
    p.setBrush(Qt::NoBrush);
    // The same curve is stroked from wide to narrow. The ink shows 0.7 on both sides of the
    // coloured line whatever the width; in the reverse order it would bury the colour.
    p.setPen(QPen(ink(), width + 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.setPen(QPen(colour.lighter(150), width * 0.3, Qt::SolidLine, Qt::RoundCap));
    // The highlight stays inside the cable in whatever direction it runs: the shift is about 0.27
    // of the width and half of the highlight is 0.15, together 0.42, less than the 0.5 from the
    // middle to the edge.
    p.drawPath(path.translated(-width * 0.15, -width * 0.22));
}

// Arcs of a radio signal above `origin`, fainter as they spread.
void radioWaves(QPainter& p, const QPointF& origin, qreal first, qreal step, const QColor& colour)
{
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        QColor c = colour;
        // The opacities are 0.95, 0.70 and 0.45. setAlphaF needs a value from 0 to 1, so a fourth
        // arc would still work with 0.20, but a fifth would come out at -0.05.
        c.setAlphaF(0.95f - 0.25f * float(i));
        p.setPen(QPen(c, 3.2, Qt::SolidLine, Qt::RoundCap));
        const qreal r = first + step * i;
        // Qt measures arcs in sixteenths of a degree, counterclockwise from three o'clock, so this
        // one goes from 50 to 130 degrees and is centred on straight up. drawRouter passes 14 and
        // 11, which gives radii of 14, 25 and 36.
        p.drawArc(QRectF(origin.x() - r, origin.y() - r, 2 * r, 2 * r), 50 * 16, 80 * 16);
    }
    ellipse(p, origin, 2.6, 2.6, colour, 0);
}

// The USB trident: a shaft from a round foot, with a circle, an arrow and a square at the
// ends of its three branches. `size` is its height.
void usbTrident(QPainter& p, const QPointF& foot, qreal size, const QColor& colour)
{
    // The sign is drawn in its own units, with the foot's centre at (0, 0) and the arrow's tip at
    // y -19.5, and then scaled. A size of 12 gives 0.6, so the tip stands 11.7 above the foot and
    // the pen of 1.3 shrinks to 0.78 with the rest.
    const qreal s = size / 20.0;
    p.save();
    p.translate(foot);
    p.scale(s, s);
    p.setPen(QPen(colour, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawEllipse(QPointF(0, 0), 1.8, 1.8);
    p.drawLine(QPointF(0, 0), QPointF(0, -15));
    p.drawPolygon(QPolygonF({QPointF(-2.2, -15), QPointF(2.2, -15), QPointF(0, -19.5)}));
    // The two bent branches are open paths, and with the brush left on drawPath would fill the
    // corner they enclose. It comes back for the circle and the square.
    p.setBrush(Qt::NoBrush);
    QPainterPath left;
    left.moveTo(0, -5);
    left.lineTo(-5, -9);
    left.lineTo(-5, -12);
    p.drawPath(left);
    QPainterPath right;
    right.moveTo(0, -7.5);
    right.lineTo(5, -10.5);
    right.lineTo(5, -12.5);
    p.drawPath(right);
    p.setBrush(colour);
    p.drawEllipse(QPointF(-5, -13.2), 1.5, 1.5);
    p.drawRect(QRectF(3.6, -15.4, 2.8, 2.8));
    p.restore();
}

// A soft round light of `colour` around `centre`, strongest in the middle.
void glowSpot(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour, int alpha)
{
    QRadialGradient glow(centre, radius);
    QColor inner = colour;
    inner.setAlpha(alpha);
    QColor outer = colour;
    // The hue stays the same and the opacity alone falls, from alpha (0 to 255) in the middle to 0
    // at radius, so the light fades into whatever was painted before. The pen is turned off below
    // because it would draw a rim there.
    outer.setAlpha(0);
    glow.setColorAt(0, inner);
    glow.setColorAt(1, outer);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, radius, radius);
}

// A small screen picture: sky, sun, hills.
void landscape(QPainter& p, const QRectF& r)
{
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(70, 150, 230));
    sky.setColorAt(1, QColor(190, 225, 250));
    p.fillRect(r, sky);
    p.save();
    // setClipRect replaces the clip in force instead of narrowing it, so a caller's own clip is
    // out of effect until restore() brings it back.
    p.setClipRect(r);
    // Both radii come from the height, so the sun stays round in a wide strip: drawWebcam's
    // picture of 172 x 32 gets 3.84 in both directions, while a radius taken from the width would
    // be 20.6.
    ellipse(p, QPointF(r.right() - r.width() * 0.22, r.top() + r.height() * 0.28), r.height() * 0.12,
            r.height() * 0.12, QColor(255, 220, 90), 0);
    QPainterPath hills;
    hills.moveTo(r.left(), r.bottom());
    hills.lineTo(r.left(), r.top() + r.height() * 0.7);
    hills.cubicTo(r.left() + r.width() * 0.3, r.top() + r.height() * 0.45, r.left() + r.width() * 0.55,
                  r.top() + r.height() * 0.8, r.right(), r.top() + r.height() * 0.62);
    hills.lineTo(r.right(), r.bottom());
    hills.closeSubpath();
    fillPath(p, hills, shaded(r, QColor(70, 160, 80)), 0);
    p.restore();
}

} // namespace

// ---- network and communication -----------------------------------------------------------

void drawModem(QPainter& p)
{
    floorShadow(p, QPointF(96, 124), 84, 10);
    // the telephone cord runs from the modem's side to a wall socket
    QPainterPath cord;
    // The cord is drawn before the modem and the wall socket because they hide its ends: it starts
    // at (170, 88), under the modem's right side, and stops at (188, 104), under the socket's
    // plate.
    cord.moveTo(170, 88);
    cord.cubicTo(184, 96, 168, 118, 182, 126);
    cord.cubicTo(190, 130, 192, 112, 188, 104);
    coiledCord(p, cord, QColor(230, 228, 220), 2.6);
    box(p, QRectF(178, 88, 18, 22), 2, QColor(244, 242, 236), 0.9);
    p.fillRect(QRectF(183, 96, 8, 6), QColor(40, 40, 44));

    const QRectF front(18, 80, 134, 38);
    solid(p, front, QPointF(22, -24), QColor(62, 66, 78), 3);
    // cooling slots in the lid
    p.setPen(QPen(QColor(30, 32, 40), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 7; ++i) {
        const qreal t = 0.3 + i * 0.07;
        // Both ends take the same fraction of the depth (22, -24) in x and y, 0.35 and 0.75, so
        // the slots run parallel to the lid's receding edges and keep clear of its front and back.
        // The first goes from (54.5, 71.6) to (63.3, 62).
        p.drawLine(QPointF(front.left() + 96 * t + 22 * 0.35, front.top() - 24 * 0.35),
                   QPointF(front.left() + 96 * t + 22 * 0.75, front.top() - 24 * 0.75));
    }
    // the front: the speed, the panel of lamps and their names
    box(p, QRectF(26, 90, 30, 16), 2, QColor(38, 40, 48), 0.7);
    label(p, QRectF(26, 90, 30, 16), QStringLiteral("56K"), 10, QColor(250, 200, 70));
    static const char* const kLamps[] = {"HS", "AA", "CD", "OH", "RD", "SD", "TR", "MR"};
    static const bool kLit[] = {true, true, true, true, false, true, true, true};
    // The count has to match both tables, whose lengths come from their initialisers; with an
    // entry missing, the loop would read past the end. The lamps run from x 66 to 138.8, the first
    // two amber and the rest green, with RD left dark.
    for (int i = 0; i < 8; ++i) {
        const qreal x = 66 + i * 10.4;
        label(p, QRectF(x - 6, 86, 12, 7), QString::fromLatin1(kLamps[i]), 5, QColor(210, 212, 220));
        lamp(p, QPointF(x, 99), 2.1, i < 2 ? QColor(255, 190, 60) : QColor(90, 230, 100), kLit[i]);
    }
    p.setPen(QPen(QColor(255, 255, 255, 50), 1));
    p.drawLine(QPointF(front.left() + 4, front.bottom() - 5), QPointF(front.right() - 4, front.bottom() - 5));
}

void drawNetworkSwitch(QPainter& p)
{
    floorShadow(p, QPointF(100, 118), 92, 8);
    const QRectF front(10, 64, 168, 36);
    solid(p, front, QPointF(12, -16), QColor(214, 218, 226), 2.5);
    label(p, QRectF(16, 70, 36, 9), QStringLiteral("SWITCH"), 7, QColor(40, 70, 140));
    label(p, QRectF(16, 79, 36, 8), QStringLiteral("10/100"), 6, QColor(80, 90, 110), false);
    lamp(p, QPointF(22, 93), 1.8, QColor(90, 230, 100), true);
    static const bool kLinked[] = {true, true, false, true, false, true, false, false};
    for (int i = 0; i < 8; ++i) {
        // Eight ports at a pitch of 14.6 reach from x 58 to 172.2, inside the front's right edge
        // at 178. The loop that draws the cables repeats this expression, so the two have to
        // change together.
        const qreal x = 58 + i * 14.6;
        lamp(p, QPointF(x + 6, 71), 1.5, QColor(90, 230, 100), kLinked[i]);
        rj45Socket(p, QRectF(x, 76, 12, 12));
        label(p, QRectF(x, 89, 12, 7), QString::number(i + 1), 5, QColor(70, 76, 90));
    }
    // the plugged cables hang down to the floor and away
    static const QColor kColours[] = {QColor(60, 120, 210), QColor(240, 200, 60), QColor(230, 90, 70),
                                      QColor(120, 190, 90)};
    // Counts the cables apart from the ports, because kColours has four entries for the four
    // linked ports 0, 1, 3 and 5. Linking a fifth port needs a fifth colour, or the index runs
    // past the table.
    int cableIndex = 0;
    for (int i = 0; i < 8; ++i) {
        if (!kLinked[i])
            continue;
        const qreal x = 58 + i * 14.6 + 6;
        QPainterPath path;
        path.moveTo(x, 86);
        // The growing cableIndex fans the cables out so that they do not cross: starting at x 64,
        // 78.6, 107.8 and 137, they leave the picture at 24, 64.6, 119.8 and 175.
        path.cubicTo(x, 120, x - 30 + cableIndex * 18, 126, x - 40 + cableIndex * 26, 150);
        cable(p, path, kColours[cableIndex], 3.2);
        box(p, QRectF(x - 5, 78, 10, 10), 1.2, QColor(225, 235, 245, 220), 0.7);
        ++cableIndex;
    }
}

void drawRouter(QPainter& p)
{
    floorShadow(p, QPointF(102, 124), 80, 9);
    // the antennas stand behind the box, leaning out a little
    for (const qreal side : {-1.0, 1.0}) {
        // An antenna is drawn upright with its foot at the origin, so the rotation turns it about
        // the foot. Eight degrees carry the tip of the rod, 62 long, about 8.6 outward, to the
        // left for side -1 and to the right for side 1. The feet at y 82 end up under the lid,
        // which is painted later.
        p.save();
        p.translate(100 + side * 50 + 10, 82);
        p.rotate(side * 8);
        QPainterPath antenna;
        antenna.addRoundedRect(QRectF(-4, -62, 8, 62), 4, 4);
        fillPath(p, antenna, shadedAcross(QRectF(-4, -62, 8, 62), QColor(50, 52, 60)), 1.1);
        box(p, QRectF(-5.5, -8, 11, 9), 2, QColor(70, 72, 80), 0.9);
        p.restore();
    }
    // The origin lies halfway between the antenna feet at x 60 and 160, so moving the antennas
    // means moving the waves as well.
    radioWaves(p, QPointF(110, 64), 14, 11, QColor(50, 140, 230));

    const QRectF front(36, 92, 124, 26);
    solid(p, front, QPointF(18, -16), QColor(236, 238, 242), 4);
    static const char* const kNames[] = {"PWR", "WLAN", "WAN", "1", "2", "3", "4"};
    static const bool kLit[] = {true, true, true, true, false, true, false};
    for (int i = 0; i < 7; ++i) {
        // The pitch of 16 equals the width of the label boxes, so neighbouring boxes touch but do
        // not overlap. A longer name than WLAN would need a wider pitch or a smaller size.
        const qreal x = 52 + i * 16;
        lamp(p, QPointF(x, 101), 1.8, QColor(60, 150, 240), kLit[i]);
        label(p, QRectF(x - 8, 106, 16, 7), QString::fromLatin1(kNames[i]), 4.2, QColor(90, 96, 110));
    }
}

// ---- power, light and projection ---------------------------------------------------------

void drawUps(QPainter& p)
{
    floorShadow(p, QPointF(104, 138), 58, 8);
    // the mains lead leaves from the side
    QPainterPath lead;
    // The lead starts at x 146, the far edge of the side face (the front's right edge at 124 plus
    // the depth of 22). It is drawn first so that the face covers the inner half of its rounded
    // end.
    lead.moveTo(146, 112);
    lead.cubicTo(170, 116, 160, 138, 186, 140);
    cable(p, lead, QColor(40, 40, 44), 2.8);

    const QRectF front(62, 36, 62, 100);
    solid(p, front, QPointF(22, -16), QColor(46, 48, 56), 3);
    box(p, front.adjusted(6, 8, -6, -50), 3, QColor(70, 74, 86), 0.8);
    // the display with the battery and the mains voltage
    const QRectF display(72, 50, 42, 22);
    p.setPen(inkPen(0.8));
    p.setBrush(QColor(150, 200, 170));
    p.drawRoundedRect(display, 1.5, 1.5);
    box(p, QRectF(77, 55, 16, 9), 1, QColor(60, 80, 70), 0.6);
    p.fillRect(QRectF(93, 57.5, 2, 4), QColor(60, 80, 70));
    // Three cells at a pitch of 4.6 fill the battery from x 79 to 91.6, inside its outline from 77
    // to 93. A fourth would start at 92.8 and stick out.
    for (int i = 0; i < 3; ++i)
        p.fillRect(QRectF(79 + i * 4.6, 57, 3.4, 5), QColor(170, 230, 190));
    label(p, QRectF(96, 53, 18, 12), QStringLiteral("230V"), 5.5, QColor(40, 60, 50));
    // the power button and the state lamps
    QRadialGradient button(QPointF(90, 91), 10);
    button.setColorAt(0, QColor(120, 124, 136));
    button.setColorAt(1, QColor(50, 52, 60));
    ellipse(p, QPointF(93, 94), 9, 9, button, 1);
    p.setPen(QPen(QColor(120, 230, 140), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The arc starts at 120 degrees and sweeps 300, so it ends at 60 and leaves a gap of 60
    // degrees centred on the top. The next stroke passes through that gap down to the button's
    // centre at (93, 94) and completes the power sign.
    p.drawArc(QRectF(88.5, 89.5, 9, 9), 120 * 16, 300 * 16);
    p.drawLine(QPointF(93, 88), QPointF(93, 94));
    lamp(p, QPointF(76, 112), 2, QColor(90, 230, 100), true);
    lamp(p, QPointF(76, 120), 2, QColor(255, 180, 40), false);
    label(p, QRectF(81, 108, 36, 8), QStringLiteral("ONLINE"), 5, QColor(200, 204, 214), false, Qt::AlignLeft | Qt::AlignVCenter);
    label(p, QRectF(81, 116, 36, 8), QStringLiteral("BATTERY"), 5, QColor(200, 204, 214), false, Qt::AlignLeft | Qt::AlignVCenter);
    label(p, QRectF(62, 124, 62, 9), QStringLiteral("UPS 650 VA"), 6, QColor(250, 200, 70));
    // a lightning bolt on the lid: it keeps the power on when the mains fails
    polygon(p, {{30, 22}, {46, 22}, {38, 40}, {48, 40}, {26, 70}, {32, 46}, {22, 46}}, QColor(255, 200, 50), 1.1);
}

// The order of painting carries the picture: the translucent beam has to lie over the finished
// screen, and the projector comes after the beam so that its front and lens hide the place where
// the light begins.
void drawProjector(QPainter& p)
{
    // the screen on the wall, lit by the beam
    const QRectF screen(96, 8, 96, 66);
    box(p, QRectF(screen.left() - 4, screen.top() - 5, screen.width() + 8, 6), 3, QColor(70, 72, 80), 0.9);
    p.setPen(inkPen(0.9));
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(screen);
    landscape(p, screen.adjusted(6, 6, -6, -6));

    const QPointF lens(38, 104);
    QPainterPath beam;
    beam.moveTo(lens + QPointF(2, -7));
    // Seen from a lens to the lower left, the top left and bottom right corners of the picture are
    // the outermost, about 55 and 14 degrees above the horizontal against 31 and 29 for the other
    // two, so the beam's edges go there.
    beam.lineTo(screen.topLeft() + QPointF(6, 6));
    beam.lineTo(screen.bottomRight() + QPointF(-6, -6));
    beam.lineTo(lens + QPointF(6, 6));
    beam.closeSubpath();
    QLinearGradient light(lens, screen.center());
    light.setColorAt(0, QColor(255, 250, 210, 190));
    light.setColorAt(1, QColor(255, 250, 210, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawPath(beam);

    floorShadow(p, QPointF(66, 134), 56, 7);
    const QRectF front(20, 94, 86, 34);
    solid(p, front, QPointF(20, -14), QColor(222, 224, 230), 5);
    // vents, the lens in its ring, and the lamps on the lid
    p.setPen(QPen(QColor(120, 124, 134), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(66 + i * 6, 102), QPointF(66 + i * 6, 120));
    // The shading rectangle is the ring's bounding box in plain numbers, 38 - 14 = 24 and 104 - 14
    // = 90, so it has to follow when lens moves.
    ellipse(p, lens, 14, 14, shaded(QRectF(24, 90, 28, 28), QColor(60, 62, 70)), 1.2);
    QRadialGradient glassBrush(lens - QPointF(3, 3), 11);
    glassBrush.setColorAt(0, QColor(120, 150, 210));
    glassBrush.setColorAt(0.6, QColor(30, 40, 70));
    glassBrush.setColorAt(1, QColor(10, 12, 20));
    ellipse(p, lens, 9, 9, glassBrush, 0.8);
    ellipse(p, lens + QPointF(-3, -3), 2.6, 2, QColor(255, 255, 255, 200), 0);
    lamp(p, QPointF(86, 87), 1.6, QColor(90, 230, 100), true);
    lamp(p, QPointF(94, 87), 1.6, QColor(255, 170, 40), false);
}

void drawPlotter(QPainter& p)
{
    floorShadow(p, QPointF(100, 142), 92, 6);
    // the stand
    for (const qreal x : {34.0, 166.0}) {
        box(p, QRectF(x - 4, 70, 8, 66), 1.5, QColor(70, 74, 84), 1);
        box(p, QRectF(x - 16, 134, 32, 5), 2, QColor(60, 62, 70), 0.9);
    }
    box(p, QRectF(34, 112, 132, 5), 2, QColor(80, 84, 94), 0.9);
    // the roll behind, the body, and the drawing that comes out in front
    box(p, QRectF(20, 30, 160, 12), 6, QColor(235, 235, 228), 1);
    // The sheet starts at y 62, while the body painted over it later reaches down to 66, so the
    // paper seems to come out from underneath. With the body drawn first, the paper's top edge
    // would lie across it.
    const QRectF sheet(40, 62, 120, 60);
    p.setPen(inkPen(0.8));
    p.setBrush(QColor(250, 252, 255));
    QPainterPath paper;
    paper.moveTo(sheet.topLeft());
    paper.lineTo(sheet.topRight());
    paper.lineTo(sheet.right(), sheet.bottom() - 4);
    paper.cubicTo(sheet.right() - 20, sheet.bottom() + 4, sheet.left() + 30, sheet.bottom() - 6, sheet.left(),
                  sheet.bottom());
    paper.closeSubpath();
    p.drawPath(paper);
    // a floor plan in blue
    p.setPen(QPen(QColor(40, 90, 190), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(52, 70, 60, 40));
    p.drawLine(QPointF(82, 70), QPointF(82, 92));
    p.drawLine(QPointF(52, 92), QPointF(72, 92));
    p.drawLine(QPointF(96, 92), QPointF(112, 92));
    p.drawArc(QRectF(72, 84, 16, 16), 0, 90 * 16);
    p.drawRect(QRectF(122, 72, 28, 20));
    // This dimension line belongs to the small room above it and has the room's width, x 122 to
    // 150, so a change to the room has to be made here too.
    p.drawLine(QPointF(122, 100), QPointF(150, 100));
    p.drawLine(QPointF(122, 97), QPointF(122, 103));
    p.drawLine(QPointF(150, 97), QPointF(150, 103));
    QPainterPath body;
    body.addRoundedRect(QRectF(12, 40, 176, 26), 5, 5);
    fillPath(p, body, shaded(QRectF(12, 40, 176, 26), QColor(222, 224, 230)), 1.2);
    for (const qreal x : {12.0, 160.0}) {
        QPainterPath cap;
        cap.addRoundedRect(QRectF(x, 40, 28, 26), 5, 5);
        fillPath(p, cap, shaded(QRectF(x, 40, 28, 26), QColor(60, 90, 160)), 1.2);
    }
    p.fillRect(QRectF(40, 60, 120, 3), QColor(40, 42, 50));
    // the pen carriage on its rail, and the panel
    box(p, QRectF(90, 52, 16, 12), 2, QColor(90, 94, 104), 0.9);
    // The carriage ends at y 64 and the body at 66, so a pen from 63 to 67 joins the one and just
    // reaches past the other onto the paper. It has the blue of the plan it draws.
    p.fillRect(QRectF(96, 63, 4, 4), QColor(40, 90, 190));
    box(p, QRectF(164, 45, 20, 8), 1, QColor(150, 200, 170), 0.6);
    lamp(p, QPointF(168, 59), 1.5, QColor(90, 230, 100), true);
    lamp(p, QPointF(174, 59), 1.5, QColor(255, 170, 40), false);
}

void drawTapeStreamer(QPainter& p)
{
    floorShadow(p, QPointF(100, 128), 90, 9);
    const QRectF front(40, 52, 140, 40);
    solid(p, front, QPointF(14, -14), QColor(216, 212, 200), 2);
    p.fillRect(QRectF(60, 66, 90, 9), QColor(30, 30, 34));
    p.fillRect(QRectF(60, 66, 90, 2), QColor(80, 80, 86));
    box(p, QRectF(156, 78, 16, 6), 1.5, QColor(200, 196, 184), 0.7);
    lamp(p, QPointF(50, 82), 1.6, QColor(90, 230, 100), true);
    lamp(p, QPointF(57, 82), 1.6, QColor(255, 170, 40), true);
    label(p, QRectF(60, 78, 60, 9), QStringLiteral("DAT"), 7, QColor(90, 90, 100));

    // a cassette in front of the drive, its reels behind a window
    p.save();
    // The cassette is laid out around (0, 0), so it turns about that point and its label, window
    // and reels turn with it. It comes after the drive because it overlaps the lower left of the
    // drive's front.
    p.translate(62, 108);
    p.rotate(-8);
    const QRectF cassette(-42, -24, 84, 46);
    QPainterPath shell;
    shell.addRoundedRect(cassette, 4, 4);
    fillPath(p, shell, shaded(cassette, QColor(44, 46, 54)), 1.2);
    gloss(p, shell, 50);
    box(p, QRectF(-36, -20, 72, 14), 1.5, QColor(240, 238, 230), 0.7);
    label(p, QRectF(-36, -20, 72, 14), QStringLiteral("DDS-4  40 GB"), 7, QColor(40, 60, 120));
    const QRectF window(-30, -2, 60, 18);
    p.setPen(inkPen(0.7));
    p.setBrush(QColor(150, 160, 175));
    p.drawRoundedRect(window, 3, 3);
    for (const qreal x : {-16.0, 16.0}) {
        // With their centres at y 7 and a radius of 8 the reels span -1 to 15, inside the window's
        // -2 to 16. The strip drawn after the loop runs from one centre to the other at y 14, so
        // it looks like tape passing along the bottom.
        ellipse(p, QPointF(x, 7), 8, 8, QColor(110, 70, 40), 0.6);
        ellipse(p, QPointF(x, 7), 3.2, 3.2, QColor(235, 235, 240), 0.6);
    }
    p.fillRect(QRectF(-16, 14, 32, 1.6), QColor(110, 70, 40));
    p.restore();
}

// Built from back to front: the monitor, the clip, the neck and then the head. The head reaches
// down to y 82 and so covers the top of the neck, which starts at 78; drawn earlier, it would have
// the neck standing on it.
void drawWebcam(QPainter& p)
{
    // the top edge of the monitor the camera is clipped to
    const QRectF bezel(0, 104, 200, 46);
    p.fillRect(bezel, shaded(bezel, QColor(48, 50, 58)));
    p.setPen(inkPen(1.2));
    p.drawLine(QPointF(0, 104), QPointF(200, 104));
    landscape(p, QRectF(14, 118, 172, 32));
    // the clip over the edge
    polygon(p, {{86, 96}, {114, 96}, {118, 106}, {118, 124}, {110, 124}, {110, 108}, {90, 108}, {90, 124}, {82, 124},
                {82, 106}},
            shaded(QRectF(82, 96, 36, 28), QColor(70, 72, 80)), 1);
    box(p, QRectF(94, 78, 12, 20), 3, QColor(90, 92, 100), 1);
    floorShadow(p, QPointF(100, 100), 30, 4);

    // the ball head with its lens
    const QPointF centre(100, 50);
    QRadialGradient shell(centre + QPointF(-12, -14), 44);
    shell.setColorAt(0, QColor(255, 255, 255));
    shell.setColorAt(0.6, QColor(212, 216, 224));
    shell.setColorAt(1, QColor(150, 156, 168));
    ellipse(p, centre, 34, 32, shell, 1.3);
    // The ring is centred 2 below centre, at (100, 52), and the shading rectangle is its bounding
    // box written out: 100 - 21 = 79 and 52 - 21 = 31. The glass and the pupil use the same
    // offset, so these have to be shifted together.
    ellipse(p, centre + QPointF(0, 2), 21, 21, shaded(QRectF(79, 31, 42, 42), QColor(40, 42, 50)), 1.1);
    QRadialGradient glassBrush(centre + QPointF(-4, -2), 16);
    glassBrush.setColorAt(0, QColor(90, 120, 200));
    glassBrush.setColorAt(0.5, QColor(24, 30, 60));
    glassBrush.setColorAt(1, QColor(6, 8, 14));
    ellipse(p, centre + QPointF(0, 2), 13, 13, glassBrush, 0.8);
    ellipse(p, centre + QPointF(0, 2), 5, 5, QColor(10, 10, 16), 0);
    ellipse(p, centre + QPointF(-5, -3), 3.2, 2.4, QColor(255, 255, 255, 210), 0);
    lamp(p, QPointF(124, 32), 2.2, QColor(60, 150, 240), true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 94, 104));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(94 + i * 6, 76), 1.1, 1.1);
}

void drawDigitalCamera(QPainter& p)
{
    floorShadow(p, QPointF(98, 134), 74, 8);
    const QRectF front(26, 52, 134, 78);
    // top face, the shutter button and the mode dial
    polygon(p, {front.topLeft() + QPointF(6, 0), front.topLeft() + QPointF(18, -12), front.topRight() + QPointF(10, -12),
                front.topRight() + QPointF(-4, 0)},
            shaded(QRectF(26, 40, 144, 12), QColor(220, 224, 232)), 1.1);
    ellipse(p, QPointF(130, 44), 10, 3.4, shaded(QRectF(120, 40, 20, 8), QColor(200, 170, 80)), 0.9);
    ellipse(p, QPointF(130, 42), 7, 2.4, QColor(230, 205, 120), 0.6);
    ellipse(p, QPointF(58, 46), 9, 3, QColor(80, 82, 90), 0.8);
    QPainterPath body;
    body.addRoundedRect(front, 10, 10);
    fillPath(p, body, shaded(front, QColor(196, 200, 210)), 1.3);
    gloss(p, body, 80);
    // the grip, the flash, the window of the finder
    QPainterPath grip;
    grip.addRoundedRect(QRectF(26, 56, 18, 70), 8, 8);
    fillPath(p, grip, shaded(QRectF(26, 56, 18, 70), QColor(70, 72, 80)), 0.9);
    box(p, QRectF(122, 60, 28, 12), 2, QColor(236, 238, 240), 0.8);
    p.setPen(QPen(QColor(190, 194, 200), 0.7));
    // Six lines, from x 126 to 146. Steps 0 and 7 are left out because x 122 and 150 are the
    // flash's own edges.
    for (int i = 1; i < 7; ++i)
        p.drawLine(QPointF(122 + i * 4, 61), QPointF(122 + i * 4, 71));
    box(p, QRectF(104, 60, 12, 8), 1.5, QColor(40, 50, 70), 0.7);
    lamp(p, QPointF(54, 64), 2, QColor(255, 120, 50), true);
    // the lens in its rings
    const QPointF lens(84, 94);
    // The rings go from large to small, with radii 32, 26, 21 and 15, since a later disc covers
    // the middle of the one before. The shading rectangles are bounding boxes around (84, 94) in
    // plain numbers, 52 = 84 - 32 and 58 = 84 - 26, and do not follow lens by themselves.
    ellipse(p, lens, 32, 32, shaded(QRectF(52, 62, 64, 64), QColor(150, 154, 164)), 1.2);
    ellipse(p, lens, 26, 26, shaded(QRectF(58, 68, 52, 52), QColor(60, 62, 70)), 1);
    ellipse(p, lens, 21, 21, QColor(34, 36, 42), 0.8);
    QRadialGradient glassBrush(lens + QPointF(-5, -5), 18);
    glassBrush.setColorAt(0, QColor(110, 140, 210));
    glassBrush.setColorAt(0.55, QColor(30, 40, 80));
    glassBrush.setColorAt(1, QColor(8, 10, 18));
    ellipse(p, lens, 15, 15, glassBrush, 0.8);
    ellipse(p, lens + QPointF(-6, -6), 4, 3, QColor(255, 255, 255, 200), 0);
    ellipse(p, lens + QPointF(5, 6), 1.8, 1.4, QColor(255, 255, 255, 110), 0);
    label(p, QRectF(118, 104, 38, 8), QStringLiteral("5.0 MEGA"), 5.5, QColor(60, 64, 74));
    label(p, QRectF(118, 111, 38, 8), QStringLiteral("PIXELS"), 5.5, QColor(60, 64, 74));
    label(p, QRectF(58, 66, 52, 7), QStringLiteral("ZOOM 3x"), 4.5, QColor(200, 204, 212), false);
}

// ---- pointing and drawing ----------------------------------------------------------------

void drawTouchpad(QPainter& p)
{
    // the palm rest of a laptop seen from the seat, with the lowest rows of keys at the top
    const QRectF flat(0, 0, 200, 150);
    // The corners go round from the top left to the bottom left. The far edge is 132 wide and the
    // near one 196 for the same 200 flat units, so a key of 14.6 would be about 9.6 wide at the
    // far edge and 14.3 at the near one. That difference gives the surface its depth.
    const QPolygonF quad{QPointF(34, 8), QPointF(166, 8), QPointF(198, 126), QPointF(2, 126)};
    // The front lip hangs from the quad's lower corners, (2, 126) and (198, 126). They are
    // repeated here as numbers, so the lip has to be changed along with quad.
    polygon(p, {{2, 126}, {198, 126}, {198, 134}, {2, 134}}, shaded(QRectF(2, 126, 196, 8), QColor(150, 154, 164)), 1.1);
    {
        const Slant slant(p, flat, quad);
        QPainterPath rest;
        rest.addRect(flat);
        fillPath(p, rest, shaded(flat, QColor(200, 204, 212), 112, 104), 1.2);
        for (int row = 0; row < 2; ++row) {
            for (int key = 0; key < 12; ++key) {
                const qreal width = (row == 1 && key == 5) ? 0 : 14.6;
                if (width == 0)
                    continue;
                box(p, QRectF(6 + key * 16, 2 + row * 18, width, 14), 2, QColor(46, 48, 56), 0.6);
            }
        }
        // The space bar is one wide key from slot 3 to slot 8: it starts at x 54 and ends at
        // 148.6, where slot 8 ends. It follows the loop so that it lies over the keys placed
        // there.
        box(p, QRectF(6 + 3 * 16, 20, 14.6 + 5 * 16, 14), 2, QColor(46, 48, 56), 0.6);
        const QRectF pad(56, 50, 88, 62);
        box(p, pad.adjusted(-2, -2, 2, 2), 5, QColor(170, 174, 184), 0.8);
        box(p, pad, 4, QColor(188, 192, 200), 0.6);
        // Two buttons of 43 and a gap of 2 add up to the pad's width of 88, so they line up with
        // its sides at x 56 and 144.
        box(p, QRectF(56, 117, 43, 17), 3, QColor(176, 180, 190), 0.8);
        box(p, QRectF(101, 117, 43, 17), 3, QColor(176, 180, 190), 0.8);
        // a finger's path across the pad, ending where it rests
        QPainterPath trail;
        trail.moveTo(70, 100);
        trail.cubicTo(84, 70, 110, 96, 126, 66);
        QPen dash(QColor(40, 110, 200), 1.6, Qt::DashLine, Qt::RoundCap);
        p.setPen(dash);
        p.setBrush(Qt::NoBrush);
        p.drawPath(trail);
        glowSpot(p, QPointF(126, 66), 10, QColor(40, 110, 200), 170);
        ellipse(p, QPointF(126, 66), 4, 4, QColor(40, 110, 200), 0.6);
    }
}

void drawGraphicsTablet(QPainter& p)
{
    const QRectF flat(0, 0, 200, 124);
    const QPolygonF quad{QPointF(28, 46), QPointF(176, 40), QPointF(196, 118), QPointF(6, 128)};
    QTransform toQuad;
    // The corners of flat have to be listed in the order used for quad, from the top left round to
    // the bottom left, or the mapping comes out twisted. The transform is kept here because the
    // pen is drawn upright after slant has ended and still needs the place of a point on the
    // slanted surface.
    QTransform::quadToQuad(QPolygonF{flat.topLeft(), flat.topRight(), flat.bottomRight(), flat.bottomLeft()}, quad,
                           toQuad);
    floorShadow(p, QPointF(100, 128), 96, 8);
    polygon(p, {{6, 128}, {196, 118}, {196, 122}, {6, 133}}, QColor(30, 32, 38), 1);
    // the line drawn so far ends under the pen's tip
    QPainterPath stroke;
    stroke.moveTo(52, 86);
    stroke.cubicTo(70, 30, 92, 110, 112, 60);
    stroke.cubicTo(124, 34, 140, 70, 150, 48);
    {
        const Slant slant(p, flat, quad);
        QPainterPath body;
        body.addRoundedRect(flat, 10, 10);
        fillPath(p, body, shaded(flat, QColor(52, 54, 62)), 1.2);
        gloss(p, body, 40);
        const QRectF area(36, 12, 152, 100);
        p.fillRect(area, QColor(40, 42, 50));
        p.setPen(QPen(QColor(140, 150, 170), 1.4));
        for (const QPointF& corner : {area.topLeft(), area.topRight(), area.bottomRight(), area.bottomLeft()}) {
            // The signs turn both strokes inward: the top right corner (188, 12) lies to the right
            // of the middle and above it, so it gets dx -6 and dy 6.
            const qreal dx = corner.x() < area.center().x() ? 6 : -6;
            const qreal dy = corner.y() < area.center().y() ? 6 : -6;
            p.drawLine(corner, corner + QPointF(dx, 0));
            p.drawLine(corner, corner + QPointF(0, dy));
        }
        for (int i = 0; i < 4; ++i)
            box(p, QRectF(10, 18 + i * 22, 16, 16), 3, QColor(80, 84, 94), 0.7);
        p.setPen(QPen(QColor(90, 170, 255), 3.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(stroke);
    }
    // the pen stands on the end of the line, tilted as a hand holds it
    const QPointF tip = toQuad.map(stroke.pointAtPercent(1));
    // pointAtPercent(1) is the last point of the stroke, (150, 48) in flat coordinates. Mapped
    // through toQuad, it becomes the origin of the pen's own system, so the nib still meets the
    // end of the line when quad or stroke is changed.
    p.save();
    p.translate(tip);
    // The pen is drawn along the positive x axis from its tip at (0, 0). A negative angle turns
    // counterclockwise on the screen, so the far end, about 96 away, comes to lie some 51 to the
    // right of the tip and 81 above it.
    p.rotate(-58);
    QPainterPath pen;
    pen.moveTo(0, 0);
    pen.lineTo(10, -3.2);
    pen.lineTo(92, -5.5);
    pen.quadTo(100, 0, 92, 5.5);
    pen.lineTo(10, 3.2);
    pen.closeSubpath();
    fillPath(p, pen, shaded(QRectF(0, -5.5, 100, 11), QColor(70, 74, 84), 140, 130), 1.1);
    QPainterPath grip;
    grip.addRoundedRect(QRectF(14, -4.6, 30, 9.2), 3, 3);
    fillPath(p, grip, shaded(QRectF(14, -4.6, 30, 9.2), QColor(40, 42, 48)), 0.7);
    box(p, QRectF(48, -4.2, 10, 3), 1, QColor(120, 124, 134), 0.5);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(48, -3.4), QPointF(90, -4));
    p.restore();
}

void drawOpticalFibre(QPainter& p)
{
    // a patch lead: its orange jacket ends in a fan of bare fibres, each carrying light
    static const QColor kLights[] = {QColor(40, 200, 255), QColor(90, 230, 120), QColor(255, 70, 190),
                                     QColor(255, 220, 60), QColor(120, 140, 255)};
    const QPointF start(84, 100);
    for (int i = 0; i < 19; ++i) {
        // Dividing by 18, one less than the count, makes t run from 0 to exactly 1, so the angles
        // cover -84 to 12 degrees in steps of 5.33. A change to the count has to be made here too.
        // y grows downward, so the negative angles point up.
        const qreal t = i / 18.0;
        const qreal angle = (-84 + t * 96) * kTau / 360;
        // The sine gives uneven lengths between 68 and 104 without random numbers, so the picture
        // comes out the same whenever it is drawn.
        const qreal length = 86 + 18 * std::sin(i * 2.3);
        const QPointF end = start + QPointF(std::cos(angle) * length, std::sin(angle) * length);
        QPainterPath fibre;
        fibre.moveTo(start + QPointF(0, (t - 0.5) * 10));
        // The second control point lies 36 short of the end on the fibre's own angle, so the fibre
        // arrives pointing straight outward. The first one lies 22 to the right of the start,
        // which makes the bundle leave the collar almost level before it spreads.
        fibre.cubicTo(start + QPointF(22, (t - 0.5) * 12), end - QPointF(std::cos(angle) * 36, std::sin(angle) * 36),
                      end);
        const QColor colour = kLights[i % 5];
        QLinearGradient glow(start, end);
        glow.setColorAt(0, QColor(170, 185, 200));
        glow.setColorAt(1, colour);
        p.setPen(QPen(QBrush(glow), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(fibre);
        glowSpot(p, end, 8, colour, 220);
        ellipse(p, end, 2, 2, Qt::white, 0);
    }
    floorShadow(p, QPointF(40, 138), 50, 6);
    QPainterPath jacket;
    // The jacket and its collar come after the fibres to hide their roots: these start at x 84
    // between y 95 and 105, and the collar covers x 74 to 88 and y 90 to 110.
    jacket.moveTo(-6, 132);
    jacket.cubicTo(30, 132, 52, 104, 84, 100);
    cable(p, jacket, QColor(240, 140, 40), 16);
    box(p, QRectF(74, 90, 14, 20), 3, QColor(200, 204, 212), 1.1);

    // the fibre cut across: the core that carries the light, the cladding that keeps it in,
    // and the coating
    const QPointF c(40, 42);
    ellipse(p, c, 30, 30, QColor(255, 255, 255), 1);
    // The discs have radii of 30, 24, 16 and 7 and go from the outside in, so the larger ones stay
    // visible as rings. The shading rectangle is this disc's bounding box around (40, 42): 40 - 24
    // = 16 and 42 - 24 = 18.
    ellipse(p, c, 24, 24, shaded(QRectF(16, 18, 48, 48), QColor(240, 140, 40)), 1.1);
    ellipse(p, c, 16, 16, QColor(236, 240, 246), 0.9);
    QRadialGradient core(c, 8);
    core.setColorAt(0, QColor(255, 255, 255));
    core.setColorAt(0.5, QColor(120, 230, 255));
    core.setColorAt(1, QColor(40, 170, 240));
    ellipse(p, c, 7, 7, core, 0.8);
    p.setPen(QPen(QColor(120, 124, 134), 1, Qt::DashLine));
    // The dashed line ties the cross-section to the cable: it begins at (68, 56), about 31 from c
    // and so just outside the white disc of 30, and ends inside the collar.
    p.drawLine(QPointF(68, 56), QPointF(80, 92));
}

// ---- plugs and sockets -------------------------------------------------------------------

void drawUsbPlug(QPainter& p)
{
    floorShadow(p, QPointF(112, 118), 84, 8);
    // the port in a strip of the computer's back panel
    const QRectF panel(4, 40, 40, 76);
    box(p, panel, 3, QColor(176, 180, 190), 1.1);
    for (const qreal y : {52.0, 82.0}) {
        box(p, QRectF(14, y, 22, 12), 1, QColor(150, 154, 164), 0.9);
        p.fillRect(QRectF(16, y + 2, 18, 8), QColor(24, 26, 32));
        p.fillRect(QRectF(17, y + 2, 16, 3.4), QColor(250, 250, 250));
    }
    // At size 12 the sign reaches 11.7 above its foot, to y 100.3, so it fits between the lower
    // port's edge at 94 and the panel's edge at 116.
    usbTrident(p, QPointF(25, 112), 12, QColor(60, 64, 74));

    // the plug, about to go in: the metal shell with its two windows, the moulded grip
    QPainterPath lead;
    lead.moveTo(170, 78);
    lead.cubicTo(190, 78, 182, 120, 204, 128);
    // The lead goes first, because the grip painted later covers its start at x 170. The grip also
    // begins at 106 and laps 2 over the shell's end at 108, so no gap shows between the metal and
    // the plastic.
    cable(p, lead, QColor(50, 52, 60), 7);
    polygon(p, {{52, 58}, {58, 52}, {114, 52}, {108, 58}}, shaded(QRectF(52, 52, 62, 6), QColor(226, 228, 234)), 1);
    const QRectF shell(52, 58, 56, 26);
    p.setPen(inkPen(1.1));
    QLinearGradient metal(shell.topLeft(), shell.bottomLeft());
    metal.setColorAt(0, QColor(240, 242, 246));
    metal.setColorAt(0.45, QColor(190, 194, 202));
    metal.setColorAt(1, QColor(140, 144, 152));
    p.setBrush(metal);
    p.drawRect(shell);
    for (const qreal x : {66.0, 86.0}) {
        polygon(p, {{x, 55.6}, {x + 8, 55.6}, {x + 7, 57.2}, {x - 1, 57.2}}, QColor(30, 32, 38), 0.5);
    }
    p.fillRect(QRectF(52, 66, 6, 10), QColor(24, 26, 32));
    p.fillRect(QRectF(53, 68, 5, 5), QColor(250, 250, 250));
    QPainterPath grip;
    grip.moveTo(106, 50);
    grip.lineTo(150, 54);
    grip.quadTo(172, 60, 172, 78);
    grip.quadTo(172, 94, 150, 98);
    grip.lineTo(106, 92);
    grip.closeSubpath();
    fillPath(p, grip, shaded(QRectF(106, 50, 66, 48), QColor(52, 54, 62)), 1.2);
    gloss(p, grip, 70);
    usbTrident(p, QPointF(138, 86), 24, QColor(210, 214, 222));
    // the way in
    p.setPen(QPen(QColor(40, 110, 200), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(86, 30), QPointF(56, 30));
    polygon(p, {{50, 30}, {58, 25}, {58, 35}}, QColor(40, 110, 200), 0);
}

// A round six-pin socket of the keyboard or mouse, in its colour.
void ps2Socket(QPainter& p, const QPointF& c, const QColor& colour)
{
    ellipse(p, c, 25, 25, shaded(QRectF(c.x() - 25, c.y() - 25, 50, 50), QColor(186, 190, 198)), 1.1);
    ellipse(p, c, 20, 20, shaded(QRectF(c.x() - 20, c.y() - 20, 40, 40), colour), 1);
    QRadialGradient hole(c, 14);
    hole.setColorAt(0, QColor(50, 52, 60));
    hole.setColorAt(1, QColor(20, 22, 26));
    ellipse(p, c, 13, 13, hole, 0.8);
    // The pins are offsets from c in mirrored pairs, about 7 to 9 away and so well within the
    // hole's radius of 13. The upper pair at -6 and 6 leaves room for the block drawn afterwards,
    // which spans x -2.5 to 2.5.
    static const QPointF kPins[] = {{-6, -3.5}, {6, -3.5}, {-8.5, 3.5}, {8.5, 3.5}, {-3.5, 8.5}, {3.5, 8.5}};
    for (const QPointF& pin : kPins)
        ellipse(p, c + pin, 1.5, 1.5, QColor(220, 190, 110), 0.4);
    p.fillRect(QRectF(c.x() - 2.5, c.y() - 9, 5, 5), colour.lighter(120));
    p.fillRect(QRectF(c.x() - 3, c.y() + 0.5, 6, 3), colour.lighter(120));
}

void drawPs2Connector(QPainter& p)
{
    floorShadow(p, QPointF(100, 132), 90, 7);
    const QRectF panel(12, 22, 176, 104);
    box(p, panel, 4, QColor(206, 210, 218), 1.2);
    p.setPen(QPen(QColor(170, 174, 184), 1));
    for (int i = 0; i < 9; ++i)
        p.drawLine(QPointF(24 + i * 19, 112), QPointF(28 + i * 19, 118));
    // A socket and the picture under it take their colour from the same variable, so they cannot
    // drift apart. Their positions can: the keyboard from x 46 to 78 is centred on 62 and the
    // mouse from 131 to 145 on 138, both in plain numbers.
    const QColor keyboard(134, 90, 190);
    const QColor mouse(70, 170, 90);
    ps2Socket(p, QPointF(62, 62), keyboard);
    ps2Socket(p, QPointF(138, 62), mouse);
    // the little pictures printed under the sockets
    box(p, QRectF(46, 94, 32, 12), 2, keyboard, 0.8);
    for (int row = 0; row < 2; ++row)
        for (int key = 0; key < 6; ++key)
            p.fillRect(QRectF(49 + key * 4.6, 96.5 + row * 4, 3.2, 2.6), QColor(240, 236, 250));
    QPainterPath body;
    body.addRoundedRect(QRectF(131, 91, 14, 18), 7, 7);
    fillPath(p, body, mouse, 0.8);
    p.setPen(QPen(QColor(240, 250, 240), 0.8));
    p.drawLine(QPointF(138, 91.5), QPointF(138, 98));
    p.drawLine(QPointF(131.5, 98), QPointF(144.5, 98));
}

// A D-shaped socket with `rows` rows of holes (the longest row first) in a metal shell
// between two screw posts, in the colour of its plastic.
void dSubSocket(QPainter& p, const QPointF& c, qreal width, const QList<int>& rows, const QColor& colour)
{
    // 7 is the spacing of the rows used further down and 10 is the margin, so three rows give a
    // height of 31 and two give 24.
    const qreal height = 10 + 7 * rows.size();
    for (const qreal side : {-1.0, 1.0}) {
        // The posts clear the shell by 1: their inner edge is at width / 2 + 9 - 5 and the shell
        // ends at width / 2 + 3. For a width of 52 that is 30 against 29.
        const QPointF post = c + QPointF(side * (width / 2 + 9), 0);
        ellipse(p, post, 5, 5, shaded(QRectF(post.x() - 5, post.y() - 5, 10, 10), QColor(200, 190, 150)), 0.8);
        ellipse(p, post, 2.2, 2.2, QColor(40, 40, 44), 0.4);
    }
    auto dShape = [&](qreal grow) {
        QPainterPath d;
        const qreal top = c.y() - height / 2 - grow, bottom = c.y() + height / 2 + grow;
        const qreal half = width / 2 + grow;
        d.moveTo(c.x() - half, top);
        d.lineTo(c.x() + half, top);
        // The lower edge is drawn in by a fifth of the height on both sides, 6.2 for three rows,
        // which gives the D its slanted sides. grow moves the outline outward: 3 makes the metal
        // shell, 0 the plastic inside it.
        d.lineTo(c.x() + half - height * 0.2, bottom);
        d.lineTo(c.x() - half + height * 0.2, bottom);
        d.closeSubpath();
        return d;
    };
    fillPath(p, dShape(3), shaded(dShape(3).boundingRect(), QColor(214, 216, 222)), 1);
    fillPath(p, dShape(0), shaded(dShape(0).boundingRect(), colour), 0.8);
    for (int row = 0; row < rows.size(); ++row) {
        const int holes = rows.at(row);
        // The rows are centred on c: three lie at -7, 0 and 7, two at -3.5 and 3.5.
        const qreal y = c.y() - (rows.size() - 1) * 3.5 + row * 7;
        const qreal pitch = (width - 10) / 5.0 * (rows.size() == 3 ? 1.0 : 1.0);
        for (int h = 0; h < holes; ++h) {
            // A row is centred whatever its length. At a width of 52 the pitch is 8.4, so five
            // holes run from -16.8 to 16.8 and four from -12.6 to 12.6, which puts the four
            // halfway between the five.
            const qreal x = c.x() + (h - (holes - 1) / 2.0) * pitch;
            ellipse(p, QPointF(x, y), 1.6, 1.6, QColor(20, 22, 26), 0);
        }
    }
}

void drawDSubConnector(QPainter& p)
{
    floorShadow(p, QPointF(100, 136), 90, 7);
    const QRectF panel(10, 16, 180, 114);
    box(p, panel, 4, QColor(196, 200, 208), 1.2);
    dSubSocket(p, QPointF(100, 46), 52, {5, 5, 5}, QColor(50, 100, 200));
    label(p, QRectF(40, 64, 120, 10), QStringLiteral("VGA"), 7, QColor(50, 100, 200));
    // The row of five goes first because rows are drawn from the top, where the D is widest.
    dSubSocket(p, QPointF(100, 96), 52, {5, 4}, QColor(40, 150, 150));
    label(p, QRectF(40, 110, 120, 10), QStringLiteral("COM1"), 7, QColor(30, 120, 120));
}

void drawSataConnector(QPainter& p)
{
    floorShadow(p, QPointF(100, 142), 96, 6);
    // the back edge of a hard disk with its power and data sockets
    const QRectF disk(6, 96, 188, 44);
    box(p, disk, 3, QColor(190, 194, 202), 1.2);
    p.fillRect(QRectF(8, 130, 184, 8), QColor(34, 110, 66));
    auto lSocket = [&](const QRectF& r, int pins) {
        box(p, r, 1.2, QColor(34, 36, 42), 1);
        const QRectF slot = r.adjusted(3, 4, -3, -4);
        p.fillRect(slot, QColor(12, 12, 16));
        p.fillRect(QRectF(slot.left(), slot.top(), slot.width(), slot.height() * 0.45), QColor(50, 52, 60));
        p.setPen(QPen(QColor(214, 172, 60), 1));
        for (int i = 0; i < pins; ++i) {
            // The pins keep 3 away from both ends of the slot and share the rest evenly: 38 / 7 =
            // 5.43 apart in the data socket and 68 / 15 = 4.53 in the power socket.
            const qreal x = slot.left() + 3 + (slot.width() - 6) * (i + 0.5) / pins;
            p.drawLine(QPointF(x, slot.top() + 1), QPointF(x, slot.top() + slot.height() * 0.4));
        }
        // This block has the body's colour, so it hides the lower right corner of the slot and
        // leaves an L-shaped opening. It has to follow the fill of the slot, which would cover it.
        p.fillRect(QRectF(slot.right() - 4, slot.bottom() - 3, 4, 3), QColor(34, 36, 42));
    };
    lSocket(QRectF(30, 108, 50, 16), 7);
    lSocket(QRectF(96, 108, 80, 16), 15);
    label(p, QRectF(30, 96, 50, 10), QStringLiteral("SATA"), 6, QColor(60, 64, 74));
    label(p, QRectF(96, 96, 80, 10), QStringLiteral("POWER"), 6, QColor(60, 64, 74));

    // the red data cable comes down to its socket
    QPainterPath lead;
    lead.moveTo(55, 48);
    lead.cubicTo(55, 20, 80, 10, 110, 8);
    cable(p, lead, QColor(210, 50, 50), 11);
    // The plug has the data socket's left edge and width, 30 and 50, so it hangs straight above
    // it. The cable starts at its middle, x 55, and is drawn first so that the plug hides that
    // end.
    const QRectF plug(30, 46, 50, 40);
    QPainterPath plugBody;
    plugBody.addRoundedRect(plug, 3, 3);
    fillPath(p, plugBody, shaded(plug, QColor(214, 48, 46)), 1.2);
    gloss(p, plugBody, 80);
    p.fillRect(QRectF(52, 50, 6, 14), QColor(180, 30, 30));
    polygon(p, {{34, 86}, {76, 86}, {76, 92}, {34, 92}}, QColor(170, 30, 30), 0.9);
    p.setPen(QPen(QColor(40, 110, 200), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(90, 62), QPointF(90, 86));
    polygon(p, {{90, 92}, {85, 84}, {95, 84}}, QColor(40, 110, 200), 0);
}

void drawRj45Plug(QPainter& p)
{
    floorShadow(p, QPointF(104, 120), 90, 8);
    p.save();
    // The plug is laid out in its own units with the tip toward negative x. After the scaling and
    // the turn, the middle of the tip at x -52 lands near (34, 82), just to the right of the
    // socket that is painted last at x 2 to 30.
    p.translate(98, 68);
    p.rotate(-12);
    p.scale(1.25, 1.25);
    // the cable and its boot
    QPainterPath lead;
    lead.moveTo(40, 0);
    lead.cubicTo(80, 0, 90, 40, 130, 50);
    cable(p, lead, QColor(60, 120, 210), 13);
    QPainterPath boot;
    boot.moveTo(22, -12);
    boot.lineTo(48, -8);
    boot.lineTo(48, 8);
    boot.lineTo(22, 12);
    boot.closeSubpath();
    fillPath(p, boot, shaded(QRectF(22, -12, 26, 24), QColor(70, 130, 215)), 1.1);
    // the clear body: the eight coloured wires inside, the gold blades at the tip
    const QRectF body(-52, -15, 76, 30);
    static const QColor kWires[] = {QColor(250, 200, 150), QColor(240, 130, 40), QColor(180, 230, 170), QColor(40, 90, 200),
                                    QColor(170, 200, 250), QColor(40, 150, 60), QColor(220, 190, 160), QColor(130, 80, 40)};
    for (int i = 0; i < 8; ++i) {
        const qreal y = body.top() + 3 + (body.height() - 6) * (i + 0.5) / 8;
        // At the tip the wires are 3 apart, from y -10.5 to 10.5. The dark stroke reaches 1.7 to a
        // side and so stops 1.3 from the middle of the wire before it, whose colour is 1.2 to a
        // side and stays whole there. The factor 0.7 gathers them to 7.35 at the cable's end.
        p.setPen(QPen(kWires[i].darker(130), 3.4, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(-44, y), QPointF(24, y * 0.7));
        p.setPen(QPen(kWires[i], 2.4, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(-44, y), QPointF(24, y * 0.7));
    }
    QPainterPath clear;
    clear.addRoundedRect(body, 3, 3);
    // An alpha of 90 lets the wires show through, so they have to be painted already. The blades
    // follow the body because under it they would look dulled.
    fillPath(p, clear, QColor(225, 238, 248, 90), 1.2);
    gloss(p, clear, 110);
    for (int i = 0; i < 8; ++i) {
        // The same formula as for the wires, so the blades lie in line with them; both have to
        // change together. A height of 2.2 at a pitch of 3 leaves 0.8 between blades.
        const qreal y = body.top() + 3 + (body.height() - 6) * (i + 0.5) / 8;
        p.fillRect(QRectF(-52, y - 1.1, 9, 2.2), QColor(214, 172, 60));
    }
    // the latch lever on top
    QPainterPath latch;
    latch.moveTo(-40, -15);
    latch.lineTo(6, -25);
    latch.lineTo(8, -21);
    latch.lineTo(-30, -15);
    latch.closeSubpath();
    fillPath(p, latch, QColor(215, 230, 242, 200), 1);
    p.restore();
    // the socket it goes into
    box(p, QRectF(2, 70, 28, 32), 2, QColor(190, 194, 202), 1);
    rj45Socket(p, QRectF(5, 76, 22, 22));
}

// ---- parts on the board ------------------------------------------------------------------

void drawCmosBattery(QPainter& p)
{
    floorShadow(p, QPointF(100, 134), 94, 8);
    // a corner of the board with its tracks
    polygon(p, {{20, 52}, {186, 52}, {198, 128}, {2, 128}}, shaded(QRectF(2, 52, 196, 76), QColor(34, 110, 66)), 1.1);
    polygon(p, {{2, 128}, {198, 128}, {198, 133}, {2, 133}}, QColor(22, 70, 42), 1);
    p.setPen(QPen(QColor(90, 170, 110), 1.4));
    // The tracks spread from a pitch of 9 at the back to 10 at the front, in keeping with a board
    // that widens toward the viewer.
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(26 + i * 9, 56), QPointF(8 + i * 10, 124));
    label(p, QRectF(150, 112, 44, 12), QStringLiteral("BAT1"), 8, QColor(230, 240, 230));
    // the black holder and the coin cell in it
    ellipse(p, QPointF(104, 94), 76, 28, QColor(30, 32, 38), 1.1);
    const QPointF cell(102, 84);
    const qreal rx = 64, ry = 23, thick = 11;
    QPainterPath side;
    side.moveTo(cell.x() - rx, cell.y());
    side.lineTo(cell.x() - rx, cell.y() + thick);
    // From 180 degrees a positive sweep of 180 goes counterclockwise through the bottom, so this
    // adds the near half of the lower rim and ends at (166, 95). The straight line that closes the
    // path across the top is hidden by the ellipse painted afterwards.
    side.arcTo(QRectF(cell.x() - rx, cell.y() + thick - ry, 2 * rx, 2 * ry), 180, 180);
    side.lineTo(cell.x() + rx, cell.y());
    side.closeSubpath();
    fillPath(p, side, shadedAcross(QRectF(cell.x() - rx, 0, 2 * rx, 1), QColor(186, 190, 198)), 1.2);
    QRadialGradient top(cell + QPointF(-24, -10), 80);
    top.setColorAt(0, QColor(252, 252, 254));
    top.setColorAt(1, QColor(168, 172, 182));
    ellipse(p, cell, rx, ry, top, 1.2);
    ellipse(p, cell, rx - 9, ry - 4, Qt::NoBrush, 0.6);
    label(p, QRectF(cell.x() - 40, cell.y() - 12, 80, 12), QStringLiteral("CR2032"), 11, QColor(60, 64, 74));
    label(p, QRectF(cell.x() - 40, cell.y() + 0, 80, 10), QStringLiteral("3V  +"), 8, QColor(60, 64, 74));
    // the spring clip that holds it down
    polygon(p, {{150, 70}, {184, 62}, {188, 72}, {156, 82}}, shaded(QRectF(150, 62, 38, 20), QColor(206, 208, 214)), 1);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.4));
    p.drawLine(QPointF(154, 72), QPointF(182, 65));
}

void drawJumper(QPainter& p)
{
    floorShadow(p, QPointF(100, 130), 92, 8);
    polygon(p, {{20, 66}, {180, 66}, {196, 124}, {4, 124}}, shaded(QRectF(4, 66, 192, 58), QColor(34, 110, 66)), 1.1);
    polygon(p, {{4, 124}, {196, 124}, {196, 129}, {4, 129}}, QColor(22, 70, 42), 1);
    label(p, QRectF(20, 70, 40, 10), QStringLiteral("JP1"), 7, QColor(230, 240, 230));
    label(p, QRectF(40, 108, 120, 10), QStringLiteral("1-2 NORMAL   2-3 CLEAR CMOS"), 5.5, QColor(230, 240, 230), false);
    // a row of three pins on a black base: the jumper cap closes pins 1 and 2
    const QRectF base(58, 86, 84, 16);
    polygon(p, {base.topLeft(), base.topLeft() + QPointF(4, -6), base.topRight() + QPointF(4, -6), base.topRight()},
            QColor(60, 62, 70), 0.9);
    box(p, base, 1, QColor(36, 38, 44), 1);
    for (int i = 0; i < 3; ++i) {
        const qreal x = 72 + i * 28;
        const QRectF pin(x - 3, 50, 6, 38);
        p.setPen(inkPen(0.8));
        p.setBrush(shadedAcross(pin, QColor(222, 184, 80)));
        p.drawRect(pin);
        polygon(p, {{x - 3, 50}, {x, 46}, {x + 3, 50}}, QColor(240, 210, 120), 0.6);
    }
    // The cap spans x 62 to 110, so it hides the tops of the pins at 72 and 100 and leaves the
    // third, at 128, bare. It ends at y 74, above the base, so the first two pins show again below
    // it. It has to come after the pins.
    const QRectF cap(62, 30, 48, 44);
    QPainterPath shell;
    shell.addRoundedRect(cap, 4, 4);
    fillPath(p, shell, shaded(cap, QColor(50, 100, 210)), 1.2);
    gloss(p, shell, 90);
    polygon(p, {cap.topLeft() + QPointF(2, 0), cap.topLeft() + QPointF(6, -6), cap.topRight() + QPointF(4, -6),
                cap.topRight()},
            QColor(110, 150, 230), 1);
    // a spare cap lies aside
    p.save();
    p.translate(160, 62);
    p.rotate(24);
    box(p, QRectF(-12, -8, 24, 16), 2.5, QColor(50, 100, 210), 1);
    p.fillRect(QRectF(-6, -3, 3, 6), QColor(20, 30, 60));
    p.fillRect(QRectF(3, -3, 3, 6), QColor(20, 30, 60));
    p.restore();
}

void drawLed(QPainter& p)
{
    floorShadow(p, QPointF(100, 136), 80, 7);
    struct Diode {
        qreal x;
        QColor colour;
        bool lit;
    };
    static const Diode kDiodes[] = {{50, QColor(240, 40, 40), true}, {100, QColor(60, 210, 80), true},
                                    {150, QColor(250, 190, 30), false}};
    for (const Diode& d : kDiodes) {
        // the legs: the longer one is the anode (+)
        p.setPen(QPen(QColor(170, 172, 180), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(d.x - 6, 96), QPointF(d.x - 6, 138));
        p.drawLine(QPointF(d.x + 6, 96), QPointF(d.x + 6, 128));
        if (d.lit)
            glowSpot(p, QPointF(d.x, 62), 46, d.colour, 120);
        QPainterPath dome;
        dome.moveTo(d.x - 14, 92);
        dome.lineTo(d.x - 14, 58);
        // A negative sweep goes clockwise, from the left over the top to the right. The circle is
        // centred on y 58, where the straight walls end, so the dome joins them without a kink.
        dome.arcTo(QRectF(d.x - 14, 44, 28, 28), 180, -180);
        dome.lineTo(d.x + 14, 92);
        dome.closeSubpath();
        QColor body = d.colour;
        // lighter() and darker() keep the alpha, so the stops made from body stay translucent. The
        // near-white stop of a lit diode is opaque and makes the bright core.
        body.setAlpha(d.lit ? 230 : 170);
        QLinearGradient across(QPointF(d.x - 14, 0), QPointF(d.x + 14, 0));
        across.setColorAt(0, d.lit ? body.lighter(120) : body.darker(110));
        across.setColorAt(0.4, d.lit ? QColor(255, 255, 240) : body.lighter(130));
        across.setColorAt(1, d.lit ? body : body.darker(150));
        fillPath(p, dome, across, 1.2);
        // The collar spans y 90 to 96, so it covers the dome's flat end at 92 and meets the tops
        // of the legs at 96. It therefore comes after both.
        box(p, QRectF(d.x - 17, 90, 34, 6), 1.5, d.colour.darker(d.lit ? 110 : 140), 1);
        p.setPen(QPen(QColor(255, 255, 255, 170), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(d.x - 8, 60), QPointF(d.x - 8, 84));
        // the tiny reflector cup inside
        polygon(p, {{d.x - 5, 84}, {d.x + 5, 84}, {d.x + 3, 78}, {d.x - 3, 78}}, QColor(120, 120, 128, 180), 0.5);
    }
}

void drawIntegratedCircuit(QPainter& p)
{
    floorShadow(p, QPointF(100, 124), 92, 9);
    polygon(p, {{22, 72}, {178, 72}, {196, 120}, {4, 120}}, shaded(QRectF(4, 72, 192, 48), QColor(34, 110, 66)), 1.1);
    polygon(p, {{4, 120}, {196, 120}, {196, 125}, {4, 125}}, QColor(22, 70, 42), 1);
    // a chip in a dual in-line package, its legs soldered into the board
    const QPointF a(44, 64), b(150, 64), c(164, 92), d(30, 92);  // top face corners
    const qreal thick = 9;
    for (int i = 0; i < 7; ++i) {
        // The same t on the front edge, d to c, and on the back edge, a to b, puts the legs in
        // matching pairs. The front ones are 134 / 7 = 19.1 apart and the back ones 106 / 7 =
        // 15.1, as the package narrows with distance.
        const qreal t = (i + 0.5) / 7;
        const QPointF front = d + (c - d) * t;
        p.setPen(QPen(ink(), 4.2, Qt::SolidLine, Qt::FlatCap));
        // A leg begins 2 above the lower edge of the front face, which is painted after the loop
        // and hides the join. The ink line is 1.2 wider than the metal drawn over it, so 0.6 stays
        // visible on both sides.
        p.drawLine(front + QPointF(0, thick - 2), front + QPointF(0, thick + 12));
        p.setPen(QPen(QColor(206, 208, 214), 3, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(front + QPointF(0, thick - 2), front + QPointF(0, thick + 12));
        ellipse(p, front + QPointF(0, thick + 13), 3.4, 1.4, QColor(200, 204, 210), 0.5);
        const QPointF back = a + (b - a) * t;
        p.setPen(QPen(QColor(170, 172, 180), 2.4, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(back, back + QPointF(0, -6));
    }
    polygon(p, {d, c, c + QPointF(0, thick), d + QPointF(0, thick)}, QColor(22, 24, 30), 1.1);
    polygon(p, {c, b, b + QPointF(0, thick), c + QPointF(0, thick)}, QColor(30, 32, 38), 1.1);
    polygon(p, {a, b, c, d}, shaded(QRectF(30, 64, 134, 28), QColor(54, 56, 64)), 1.2);
    {
        // The text and the mark are placed in a flat space of 120 x 28 whose corners go to a, b, c
        // and d, so they lean with the top face. The block ends slant before the lens, which is
        // drawn upright.
        const Slant slant(p, QRectF(0, 0, 120, 28), QPolygonF{a, b, c, d});
        ellipse(p, QPointF(6, 14), 3.4, 4.2, QColor(30, 32, 38), 0.5);
        label(p, QRectF(14, 3, 100, 12), QStringLiteral("SN74LS00N"), 9, QColor(220, 222, 228));
        label(p, QRectF(14, 14, 100, 10), QStringLiteral("0203  MALAYSIA"), 6.5, QColor(170, 172, 180), false);
    }
    // the silicon inside, as a lens would show it
    ellipse(p, QPointF(160, 36), 24, 24, QColor(250, 250, 252), 1.2);
    p.save();
    QPainterPath round;
    round.addEllipse(QPointF(160, 36), 22, 22);
    // The clip trims the square pattern to the lens. The rim is drawn after restore() because its
    // pen of 1.6 is centred on the clip's edge, and the outer half would be cut off.
    p.setClipPath(round);
    p.fillRect(QRectF(138, 14, 44, 44), QColor(120, 110, 150));
    p.setPen(QPen(QColor(230, 200, 120), 1.2));
    for (int i = 0; i < 6; ++i) {
        p.drawLine(QPointF(138, 18 + i * 7), QPointF(182, 18 + i * 7));
        p.drawLine(QPointF(142 + i * 7, 14), QPointF(142 + i * 7, 58));
    }
    p.fillRect(QRectF(150, 26, 10, 8), QColor(90, 200, 210));
    p.fillRect(QRectF(164, 40, 8, 10), QColor(220, 120, 160));
    p.restore();
    ellipse(p, QPointF(160, 36), 22, 22, Qt::NoBrush, 1.6);
    p.setPen(QPen(ink(), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(143, 52), QPointF(128, 66));
}

// ---- bits and icons ----------------------------------------------------------------------

void drawByte(QPainter& p)
{
    // the eight bits of the letter A, with the weight of each place above it
    static const int kBits[] = {0, 1, 0, 0, 0, 0, 0, 1};
    // The weights pair with kBits by position, highest place first, and those above a 1 add up to
    // 64 + 1 = 65. The captions at the end are plain text, so other bits need other captions.
    static const int kWeights[] = {128, 64, 32, 16, 8, 4, 2, 1};
    for (int i = 0; i < 8; ++i) {
        const QRectF cell(12 + i * 22.5, 48, 19, 30);
        label(p, QRectF(cell.left() - 4, 34, cell.width() + 8, 10), QString::number(kWeights[i]), 7,
              QColor(110, 116, 130), false);
        QPainterPath tile;
        tile.addRoundedRect(cell, 3.5, 3.5);
        fillPath(p, tile, shaded(cell, kBits[i] ? QColor(50, 120, 220) : QColor(226, 230, 236)), 1.1);
        gloss(p, tile, kBits[i] ? 90 : 120);
        label(p, cell, QString::number(kBits[i]), 18, kBits[i] ? QColor(255, 255, 255) : QColor(120, 126, 140));
    }
    // the brace under the row and what the byte means
    QPainterPath brace;
    // The brace is symmetrical about x 100, from 14 to 186 with its point at (100, 100), so a
    // change to one half needs its mirror in the other.
    brace.moveTo(14, 84);
    brace.quadTo(14, 92, 24, 92);
    brace.lineTo(88, 92);
    brace.quadTo(98, 92, 100, 100);
    brace.quadTo(102, 92, 112, 92);
    brace.lineTo(176, 92);
    brace.quadTo(186, 92, 186, 84);
    p.setPen(QPen(QColor(90, 96, 110), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(brace);
    label(p, QRectF(0, 102, 200, 14), QStringLiteral("1 bajt = 8 bitów"), 11, QColor(40, 46, 60));
    label(p, QRectF(0, 120, 200, 14), QStringLiteral("64 + 1 = 65 = „A”"), 10, QColor(50, 120, 220));
}

void drawFolder(QPainter& p)
{
    floorShadow(p, QPointF(100, 134), 80, 8);
    const QColor yellow(246, 200, 70);
    // the back with its tab
    QPainterPath back;
    back.moveTo(26, 40);
    back.lineTo(70, 40);
    back.lineTo(80, 30);
    back.lineTo(80, 30);
    back.lineTo(168, 30);
    back.quadTo(174, 30, 174, 36);
    back.lineTo(174, 124);
    back.lineTo(26, 124);
    back.closeSubpath();
    QPainterPath tab;
    tab.moveTo(26, 44);
    tab.quadTo(26, 22, 34, 22);
    tab.lineTo(66, 22);
    tab.quadTo(72, 22, 76, 30);
    tab.lineTo(78, 36);
    tab.lineTo(26, 44);
    // united() merges the tab and the back into one outline, so no ink line crosses the folder
    // where they overlap. The shading rectangle covers both, from the tab's top at y 22 to the
    // bottom at 124.
    fillPath(p, tab.united(back), shaded(QRectF(26, 22, 148, 102), yellow.darker(112)), 1.3);
    // the papers in it
    for (int i = 0; i < 3; ++i) {
        p.save();
        // i - 1 gives -1, 0 and 1, so the sheets stand 18 apart and are turned by -7, 0 and 7
        // degrees like a fan. They reach below y 62, where the flap painted afterwards hides them.
        p.translate(100 + (i - 1) * 18, 80);
        p.rotate((i - 1) * 7);
        const QRectF sheet(-34, -46, 68, 70);
        box(p, sheet, 1.5, QColor(252, 252, 250), 0.9);
        p.setPen(QPen(QColor(150, 160, 176), 1.8, Qt::SolidLine, Qt::RoundCap));
        // The fourth line stops at x 4 in place of 26, like the end of a paragraph.
        for (int line = 0; line < 4; ++line)
            p.drawLine(QPointF(-26, -36 + line * 7), QPointF(line == 3 ? 4 : 26, -36 + line * 7));
        p.restore();
    }
    // the front flap, leaning forward
    QPainterPath front;
    front.moveTo(22, 62);
    front.lineTo(178, 62);
    front.lineTo(170, 128);
    front.quadTo(169, 132, 164, 132);
    front.lineTo(36, 132);
    front.quadTo(31, 132, 30, 128);
    front.closeSubpath();
    fillPath(p, front, shaded(QRectF(22, 62, 156, 70), yellow, 125, 110), 1.3);
    gloss(p, front, 90);
}

void drawRecycleBin(QPainter& p)
{
    floorShadow(p, QPointF(100, 136), 54, 8);
    // crumpled papers above the rim
    for (const QPointF& at : {QPointF(80, 34), QPointF(118, 30), QPointF(100, 26)}) {
        QPainterPath ball;
        // Three curves return to the first point and close the lump. The balls are painted before
        // the tub, and the rim and the dark opening at y 40 cover their lower parts, so they seem
        // to lie inside.
        ball.moveTo(at + QPointF(-14, 2));
        ball.cubicTo(at + QPointF(-16, -12), at + QPointF(-2, -16), at + QPointF(6, -12));
        ball.cubicTo(at + QPointF(16, -12), at + QPointF(18, 2), at + QPointF(12, 8));
        ball.cubicTo(at + QPointF(4, 14), at + QPointF(-12, 12), at + QPointF(-14, 2));
        fillPath(p, ball, shaded(QRectF(at.x() - 16, at.y() - 16, 34, 30), QColor(250, 250, 246)), 1);
        p.setPen(QPen(QColor(180, 184, 190), 0.8));
        p.drawLine(at + QPointF(-6, -6), at + QPointF(4, 2));
        p.drawLine(at + QPointF(2, -8), at + QPointF(-2, 6));
    }
    // the bin: a tapering tub with ribs
    QPainterPath tub;
    tub.moveTo(52, 40);
    tub.lineTo(148, 40);
    tub.lineTo(134, 128);
    tub.quadTo(100, 138, 66, 128);
    tub.closeSubpath();
    QLinearGradient across(QPointF(52, 0), QPointF(148, 0));
    across.setColorAt(0, QColor(150, 170, 190));
    across.setColorAt(0.35, QColor(222, 232, 242));
    across.setColorAt(1, QColor(120, 140, 162));
    fillPath(p, tub, across, 1.3);
    p.setPen(QPen(QColor(110, 128, 150, 160), 1.4));
    for (int i = 1; i < 8; ++i) {
        const qreal t = i / 8.0;
        // The ribs divide the upper width of 96 and the lower width of 68 into eight equal parts,
        // so they lean with the sides: t 0.5 stands upright at x 100, while t 0.125 goes from 64
        // to 74.5. Steps 0 and 8 are left out because they would follow the sides themselves.
        p.drawLine(QPointF(52 + 96 * t, 46), QPointF(66 + 68 * t, 126));
    }
    ellipse(p, QPointF(100, 40), 50, 9, shaded(QRectF(50, 31, 100, 18), QColor(170, 188, 206)), 1.3);
    ellipse(p, QPointF(100, 40), 42, 6, QColor(90, 104, 122), 0.8);
    // the three arrows that chase one another
    const QPointF centre(100, 88);
    ellipse(p, centre, 24, 24, QColor(255, 255, 255, 200), 0);
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(centre);
        // Three arcs of 80 degrees set 120 apart leave gaps of 40, which give the arrowheads their
        // room.
        p.rotate(i * 120);
        p.setPen(QPen(QColor(50, 160, 80), 4.2, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(-16, -16, 32, 32), 100 * 16, 80 * 16);
        // The arc ends at 180 degrees, its leftmost point, where the cosine is -1 and the sine 0,
        // so end is (-16, 0). The minus sign is there because angles count upward and y grows
        // downward. A counterclockwise arc is heading down at that point, so the tip of the head
        // lies 7 below it.
        const QPointF end(16 * std::cos(kTau * 180 / 360), -16 * std::sin(kTau * 180 / 360));
        polygon(p, {end + QPointF(-6, -1), end + QPointF(6, -1), end + QPointF(0, 7)}, QColor(50, 160, 80), 0);
        p.restore();
    }
}

} // namespace zetron::demo::subject
