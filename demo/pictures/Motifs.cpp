// The motif pictures, each drawn on the 200 x 150 canvas of MotifPainting.h. The phase runs
// once round a loop: moving parts use whole turns of it, so a film's last frame leads back
// into its first.
#include "Motifs.h"

#include "MotifPainting.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <cstddef>
#include <iterator>

namespace zetron::demo {

namespace {

using namespace paint;

// ---- the beginnings ----------------------------------------------------------------------

// One valve standing on its pins; `baseY` is the bottom of its socket.
void valve(QPainter& p, qreal cx, qreal baseY, qreal scale, qreal glow)
{
    p.save();
    p.translate(cx, baseY);
    p.scale(scale, scale);

    p.setPen(QPen(QColor(160, 160, 166), 2.2, Qt::SolidLine, Qt::RoundCap));
    for (qreal x : {-13.0, -5.0, 5.0, 13.0})
        p.drawLine(QPointF(x, -2), QPointF(x, 6));
    box(p, QRectF(-23, -22, 46, 22), 4, QColor(70, 46, 32));
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.drawLine(QPointF(-19, -17), QPointF(19, -17));

    QPainterPath envelope;
    envelope.moveTo(-20, -22);
    envelope.lineTo(-20, -88);
    envelope.arcTo(QRectF(-20, -108, 40, 40), 180, -180);
    envelope.lineTo(20, -22);
    envelope.closeSubpath();

    // what the glass shows: the hot cathode's glow, the plate and its supports
    QRadialGradient halo(QPointF(0, -58), 38);
    halo.setColorAt(0, QColor(255, 150, 50, int(170 * glow)));
    halo.setColorAt(0.5, QColor(255, 120, 40, int(70 * glow)));
    halo.setColorAt(1, QColor(255, 110, 30, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(0, -58), 38, 38);

    p.setPen(QPen(QColor(150, 150, 156), 1.1));
    for (qreal x : {-15.0, 15.0})
        p.drawLine(QPointF(x, -22), QPointF(x, -88));
    QRectF plate(-13, -82, 26, 48);
    box(p, plate, 1.5, QColor(110, 114, 122), 0.8);
    QRectF slot(-4, -76, 8, 36);
    QLinearGradient hot(slot.topLeft(), slot.topRight());
    hot.setColorAt(0, QColor(255, 120, 30, int(120 + 120 * glow)));
    hot.setColorAt(0.5, QColor(255, 230, 150, int(135 + 120 * glow)));
    hot.setColorAt(1, QColor(255, 120, 30, int(120 + 120 * glow)));
    p.setPen(Qt::NoPen);
    p.setBrush(hot);
    p.drawRect(slot);
    p.setPen(QPen(QColor(90, 80, 70), 0.6));
    for (qreal y = slot.top() + 3; y < slot.bottom(); y += 4)
        p.drawLine(QPointF(slot.left(), y), QPointF(slot.right(), y));
    ellipse(p, QPointF(0, -86), 17, 3.4, QColor(235, 235, 225, 200), 0.6);
    ellipse(p, QPointF(0, -30), 17, 3.4, QColor(235, 235, 225, 200), 0.6);

    // the glass with its silvered top
    QLinearGradient bulb(QPointF(-20, 0), QPointF(20, 0));
    bulb.setColorAt(0, QColor(190, 215, 235, 120));
    bulb.setColorAt(0.35, QColor(230, 240, 250, 30));
    bulb.setColorAt(1, QColor(170, 195, 220, 130));
    fillPath(p, envelope, bulb, 1.3);
    p.save();
    p.setClipPath(envelope);
    QRadialGradient getter(QPointF(0, -104), 20);
    getter.setColorAt(0, QColor(150, 150, 165, 230));
    getter.setColorAt(1, QColor(150, 150, 165, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(getter);
    p.drawEllipse(QPointF(0, -104), 20, 16);
    p.restore();
    p.setPen(inkPen(1.2));
    p.drawLine(QPointF(0, -108), QPointF(0, -112));
    p.setPen(QPen(QColor(255, 255, 255, 170), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-14, -34), QPointF(-14, -86));
    p.restore();
}

void drawVacuumTube(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 138), 80, 8);
    const qreal flicker = 0.78 + 0.16 * wave(phase) + 0.06 * wave(phase, 5);
    valve(p, 48, 134, 0.72, 0.85 - 0.1 * wave(phase, 2));
    valve(p, 152, 134, 0.72, 0.9 + 0.1 * wave(phase, 3));
    valve(p, 100, 137, 1.12, flicker);
}

void drawTransistor(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 140), 95, 8);
    // the board in perspective, with copper tracks
    polygon(p, {{28, 100}, {172, 100}, {192, 130}, {8, 130}}, shaded(QRectF(8, 100, 184, 30), QColor(40, 120, 70)));
    polygon(p, {{8, 130}, {192, 130}, {192, 135}, {8, 135}}, QColor(30, 80, 50));
    QPainterPath tracks[3];
    tracks[0].moveTo(12, 124);
    tracks[0].lineTo(46, 124);
    tracks[0].lineTo(58, 110);
    tracks[0].lineTo(100, 110);
    tracks[0].lineTo(112, 121);
    tracks[0].lineTo(188, 121);
    tracks[1].moveTo(30, 104);
    tracks[1].lineTo(96, 104);
    tracks[1].lineTo(104, 116);
    tracks[1].lineTo(170, 116);
    tracks[2].moveTo(20, 117);
    tracks[2].lineTo(140, 117);
    tracks[2].lineTo(150, 106);
    tracks[2].lineTo(176, 106);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 160, 70), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPainterPath& track : tracks)
        p.drawPath(track);
    for (int t = 0; t < 3; ++t) {
        for (int i = 0; i < 3; ++i) {
            const qreal at = std::fmod(phase + i / 3.0 + t * 0.17, 1.0);
            lamp(p, tracks[t].pointAtPercent(at), 1.3, QColor(255, 240, 120), true);
        }
    }

    // a metal can, a plastic one and a power transistor
    p.setPen(QPen(QColor(175, 175, 182), 1.8, Qt::SolidLine, Qt::RoundCap));
    for (qreal x : {38.0, 45.0, 52.0})
        p.drawLine(QPointF(x, 78), QPointF(x, 108));
    const QRectF can(29, 52, 32, 25);
    ellipse(p, QPointF(45, 77), 18, 4.5, QColor(150, 152, 160));
    p.setPen(inkPen(1));
    p.setBrush(shadedAcross(can, QColor(175, 178, 186)));
    p.drawRect(can);
    ellipse(p, QPointF(45, 52), 16, 4, QColor(205, 208, 214));

    p.setPen(QPen(QColor(175, 175, 182), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(89, 88), QPointF(84, 110));
    p.drawLine(QPointF(100, 88), QPointF(100, 114));
    p.drawLine(QPointF(111, 88), QPointF(116, 110));
    QPainterPath body;
    body.moveTo(80, 88);
    body.lineTo(80, 46);
    body.cubicTo(80, 36, 120, 36, 120, 46);
    body.lineTo(120, 88);
    body.closeSubpath();
    fillPath(p, body, shadedAcross(QRectF(80, 36, 40, 52), QColor(48, 50, 56)));
    label(p, QRectF(80, 56, 40, 10), QStringLiteral("BC547"), 7, QColor(210, 210, 215));

    p.setPen(QPen(QColor(175, 175, 182), 2.2, Qt::SolidLine, Qt::RoundCap));
    for (qreal x : {146.0, 155.0, 164.0})
        p.drawLine(QPointF(x, 88), QPointF(x, 106));
    QPainterPath tab;
    tab.addRoundedRect(QRectF(139, 28, 32, 30), 2, 2);
    QPainterPath hole;
    hole.addEllipse(QPointF(155, 38), 4.5, 4.5);
    fillPath(p, tab.subtracted(hole), shadedAcross(QRectF(139, 28, 32, 30), QColor(190, 192, 200)));
    box(p, QRectF(139, 52, 32, 37), 1.5, QColor(46, 48, 54));
}

// ---- home computers and consoles ---------------------------------------------------------

void keyRows(QPainter& p, const QRectF& area, int columns, int rows, const QColor& key, int pressed = -1)
{
    const qreal pitchX = area.width() / columns;
    const qreal pitchY = area.height() / rows;
    int index = 0;
    for (int row = 0; row < rows; ++row) {
        const qreal offset = (row % 2) * pitchX * 0.35;
        for (int column = 0; column < columns; ++column, ++index) {
            qreal width = pitchX * 0.82;
            qreal x = area.left() + offset + column * pitchX;
            if (row == rows - 1 && column >= columns / 4 && column < columns * 3 / 4) {
                // the space bar takes the middle of the last row
                if (column != columns / 4)
                    continue;
                width = pitchX * (columns / 2) - pitchX * 0.18;
            }
            if (x + width > area.right() + 0.01)
                continue;
            const QRectF cap(x, area.top() + row * pitchY, width, pitchY * 0.8);
            const bool down = index == pressed;
            box(p, down ? cap.translated(0, pitchY * 0.08) : cap, pitchY * 0.12,
                down ? key.darker(135) : key, 0.35);
        }
    }
}

void drawHomeComputer(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 138), 92, 8);
    // the television set that served as its screen
    box(p, QRectF(46, 6, 108, 84), 9, QColor(74, 70, 66));
    box(p, QRectF(88, 89, 24, 9), 2, QColor(60, 56, 52));
    QPainterPath screen;
    screen.addRoundedRect(QRectF(54, 13, 84, 65), 9, 9);
    fillPath(p, screen, QColor(134, 122, 222), 1.0);
    QRectF paper(61, 20, 70, 51);
    p.fillRect(paper, QColor(64, 49, 160));
    const QColor letters(160, 150, 240);
    label(p, QRectF(63, 21, 66, 7), QStringLiteral("** BASIC **"), 5.4, letters, true, Qt::AlignLeft);
    label(p, QRectF(63, 29, 66, 7), QStringLiteral("64 KB RAM"), 5.4, letters, true, Qt::AlignLeft);
    label(p, QRectF(63, 39, 66, 7), QStringLiteral("READY."), 5.4, letters, true, Qt::AlignLeft);
    if (std::fmod(phase * 4, 1.0) < 0.5)
        p.fillRect(QRectF(63, 47, 4, 5), letters);
    gloss(p, screen, 60);
    box(p, QRectF(140, 70, 8, 4), 1, QColor(120, 116, 110), 0.5);

    // the computer itself: the keyboard is the whole machine
    polygon(p, {{30, 98}, {170, 98}, {184, 124}, {16, 124}}, shaded(QRectF(16, 98, 168, 26), QColor(200, 188, 164)));
    polygon(p, {{16, 124}, {184, 124}, {184, 134}, {16, 134}}, shaded(QRectF(16, 124, 168, 10), QColor(170, 158, 136)));
    {
        Slant slant(p, QRectF(0, 0, 130, 24), QPolygonF{{40, 101}, {160, 101}, {170, 121}, {30, 121}});
        keyRows(p, QRectF(0, 0, 130, 24), 16, 5, QColor(92, 76, 66));
    }
    static const QColor stripes[] = {QColor(220, 60, 50), QColor(240, 150, 40), QColor(240, 210, 60), QColor(60, 160, 80)};
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRectF(150 + i * 5, 126, 5, 5), stripes[i]);
    lamp(p, QPointF(28, 129), 1.8, QColor(255, 60, 40), true);
}

// A game pad centred on `centre`, about 80 x 36 units at `scale` 1. With `sticks` it has the
// two thumb sticks of the later pads.
void gamepad(QPainter& p, const QPointF& centre, qreal scale, qreal phase, bool sticks)
{
    p.save();
    p.translate(centre);
    p.scale(scale, scale);
    QPainterPath leftGrip;
    leftGrip.addEllipse(QRectF(-40, -11, 30, 34));
    QPainterPath rightGrip;
    rightGrip.addEllipse(QRectF(10, -11, 30, 34));
    QPainterPath middle;
    middle.addRoundedRect(QRectF(-28, -13, 56, 26), 10, 10);
    const QPainterPath pad = middle.united(leftGrip).united(rightGrip);
    fillPath(p, pad, shaded(pad.boundingRect(), QColor(196, 198, 206)));
    gloss(p, pad, 70);
    // direction pad, pressed towards the side the game needs
    const int pressed = int(phase * 4) % 4;
    p.save();
    p.translate(-22, 0);
    for (int arm = 0; arm < 4; ++arm) {
        box(p, QRectF(-2.8, -10, 5.6, 8), 1, arm == pressed ? QColor(30, 30, 34) : QColor(60, 62, 68), 0.5);
        p.rotate(90);
    }
    box(p, QRectF(-2.8, -2.8, 5.6, 5.6), 0.5, QColor(60, 62, 68), 0);
    p.restore();
    static const QColor buttons[] = {QColor(220, 60, 60), QColor(60, 170, 80), QColor(60, 110, 220), QColor(235, 190, 40)};
    static const QPointF places[] = {{22, -7}, {30, 0}, {22, 7}, {14, 0}};
    const int lit = int(phase * 8) % 4;
    for (int i = 0; i < 4; ++i)
        lamp(p, places[i], 3.2, buttons[i], i == lit);
    if (sticks) {
        for (const int side : {-1, 1}) {
            const QPointF base(side * 9, 11);
            const QPointF tilt = QPointF(2.2 * wave(phase, side > 0 ? 1 : 2), 1.6 * wave(phase + 0.25)) * side;
            ellipse(p, base, 6.5, 6.5, QColor(60, 62, 70), 0.6);
            QRadialGradient knob(base + tilt - QPointF(1.5, 1.5), 6);
            knob.setColorAt(0, QColor(120, 122, 132));
            knob.setColorAt(1, QColor(40, 42, 48));
            ellipse(p, base + tilt, 4.8, 4.8, knob, 0.6);
        }
    } else {
        box(p, QRectF(-6, 0, 8, 3), 1.2, QColor(90, 92, 100), 0.5);
    }
    p.restore();
}

void drawGameConsole(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 138), 95, 9);
    // console box with its disc lid
    polygon(p, {{42, 54}, {148, 54}, {170, 82}, {18, 82}}, shaded(QRectF(18, 54, 152, 28), QColor(86, 88, 98)));
    polygon(p, {{18, 82}, {170, 82}, {170, 100}, {18, 100}}, shaded(QRectF(18, 82, 152, 18), QColor(60, 62, 70)));
    ellipse(p, QPointF(82, 67), 30, 8.5, shaded(QRectF(52, 58, 60, 17), QColor(120, 122, 134)));
    ellipse(p, QPointF(82, 67), 6, 1.8, QColor(60, 62, 70), 0.6);
    ellipse(p, QPointF(138, 64), 6, 2, QColor(150, 152, 160), 0.8);
    ellipse(p, QPointF(150, 72), 5, 1.8, QColor(200, 60, 60), 0.8);
    for (int i = 0; i < 2; ++i)
        box(p, QRectF(32 + i * 20, 87, 14, 7), 1.5, QColor(40, 42, 48), 0.6);
    lamp(p, QPointF(160, 91), 1.8, QColor(80, 230, 90), true);

    // the pad, joined by its cord
    QPainterPath cord;
    cord.moveTo(39, 94);
    cord.cubicTo(40, 122, 90, 140, 118, 118);
    p.setPen(QPen(QColor(40, 42, 48), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cord);
    gamepad(p, QPointF(152, 113), 1.0, phase, false);
}

void drawMainframe(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 136), 98, 8);
    const QColor cabinet(196, 200, 208);
    for (qreal left : {12.0, 136.0}) {
        box(p, QRectF(left, 16, 52, 118), 2, cabinet);
        box(p, QRectF(left + 5, 22, 42, 78), 2, QColor(60, 66, 76), 0.8);
        for (int reel = 0; reel < 2; ++reel) {
            const QPointF centre(left + 26, 42 + reel * 38);
            const qreal angle = (reel == 0 ? 1 : -1) * phase * 360 * 2;
            ellipse(p, centre, 16, 16, QColor(40, 42, 48), 0.8);
            ellipse(p, centre, 14, 14, QColor(120, 80, 50), 0);
            p.save();
            p.translate(centre);
            p.rotate(angle);
            for (int hole = 0; hole < 3; ++hole) {
                ellipse(p, QPointF(0, -7.5), 3.4, 3.4, QColor(215, 218, 224), 0.5);
                p.rotate(120);
            }
            ellipse(p, QPointF(0, 0), 3.5, 3.5, QColor(215, 218, 224), 0.6);
            p.restore();
        }
        p.setPen(QPen(QColor(90, 60, 40), 1.2));
        p.drawLine(QPointF(left + 10, 42), QPointF(left + 10, 80));
        for (int slot = 0; slot < 4; ++slot)
            p.fillRect(QRectF(left + 8, 108 + slot * 5, 36, 2), QColor(140, 146, 156));
    }
    box(p, QRectF(68, 10, 64, 124), 2, cabinet);
    box(p, QRectF(73, 16, 54, 46), 2, QColor(48, 52, 60), 0.8);
    static const QColor colours[] = {QColor(255, 80, 60), QColor(255, 200, 60), QColor(90, 230, 110), QColor(255, 255, 220)};
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 6; ++column)
            lamp(p, QPointF(80 + column * 8, 23 + row * 8.2), 2, colours[(row + column) % 4],
                 blinking(row * 6 + column, phase, 16));
    for (int i = 0; i < 8; ++i) {
        const qreal x = 77 + i * 6.5;
        box(p, QRectF(x, 70, 4, 8), 1, QColor(230, 230, 232), 0.5);
        box(p, QRectF(x + 0.5, blinking(i + 40, phase, 4) ? 70.5 : 73.5, 3, 4), 0.5, QColor(200, 60, 50), 0.3);
    }
    box(p, QRectF(76, 88, 48, 38), 1.5, QColor(172, 178, 188), 0.8);
    p.setPen(QPen(QColor(130, 136, 146), 1));
    for (qreal y = 94; y < 124; y += 5)
        p.drawLine(QPointF(80, y), QPointF(120, y));
}

// ---- whole computers ---------------------------------------------------------------------

void drawLaptop(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 138), 98, 8);
    // lid and screen
    box(p, QRectF(34, 10, 132, 92), 6, QColor(60, 64, 72));
    desktop(p, QRectF(41, 16, 118, 80), phase);
    QPainterPath screen;
    screen.addRect(QRectF(41, 16, 118, 80));
    gloss(p, screen, 45);
    lamp(p, QPointF(100, 13), 0.9, QColor(80, 200, 90), false);
    // deck with keys and the touch pad
    polygon(p, {{34, 102}, {166, 102}, {188, 130}, {12, 130}}, shaded(QRectF(12, 102, 176, 28), QColor(190, 194, 202)));
    polygon(p, {{12, 130}, {188, 130}, {186, 136}, {14, 136}}, QColor(140, 144, 152));
    {
        Slant slant(p, QRectF(0, 0, 150, 30), QPolygonF{{44, 104}, {156, 104}, {166, 119}, {34, 119}});
        keyRows(p, QRectF(0, 0, 150, 30), 15, 5, QColor(50, 52, 58));
    }
    polygon(p, {{89, 121}, {111, 121}, {113, 128}, {87, 128}}, QColor(170, 174, 182), 0.6);
    lamp(p, QPointF(170, 126), 1.1, QColor(90, 220, 110), blinking(7, phase, 6));
}

void drawServer(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(104, 138), 70, 8);
    polygon(p, {{148, 8}, {164, 16}, {164, 130}, {148, 136}}, shaded(QRectF(148, 8, 16, 128), QColor(40, 42, 48)));
    box(p, QRectF(52, 8, 96, 128), 2, QColor(34, 36, 42));
    struct Unit {
        qreal top;
        qreal height;
        int bays;
    };
    static const Unit units[] = {{14, 12, 0}, {28, 22, 6}, {52, 12, 0}, {66, 22, 6}, {90, 12, 4}, {104, 26, 0}};
    int seed = 0;
    for (const Unit& unit : units) {
        const QRectF front(58, unit.top, 84, unit.height);
        box(p, front, 1, QColor(168, 172, 182), 0.7);
        if (unit.bays > 0) {
            const qreal width = (front.width() - 14) / unit.bays;
            for (int bay = 0; bay < unit.bays; ++bay) {
                const QRectF drive(front.left() + 4 + bay * width, front.top() + 3, width - 2, front.height() - 6);
                box(p, drive, 1, QColor(80, 84, 94), 0.5);
                p.setPen(QPen(QColor(50, 52, 60), 0.5));
                for (qreal y = drive.top() + 3; y < drive.bottom() - 5; y += 2)
                    p.drawLine(QPointF(drive.left() + 2, y), QPointF(drive.right() - 2, y));
                lamp(p, QPointF(drive.center().x(), drive.bottom() - 2.5), 1.1, QColor(90, 230, 100),
                     blinking(++seed, phase, 20));
            }
            lamp(p, QPointF(front.right() - 5, front.top() + 5), 1.3, QColor(80, 160, 255), true);
        } else {
            p.setPen(QPen(QColor(110, 114, 124), 1));
            for (qreal x = front.left() + 6; x < front.right() - 24; x += 3)
                p.drawLine(QPointF(x, front.top() + 3), QPointF(x, front.bottom() - 3));
            lamp(p, QPointF(front.right() - 12, front.center().y()), 1.3, QColor(90, 230, 100), true);
            lamp(p, QPointF(front.right() - 6, front.center().y()), 1.3, QColor(255, 170, 40),
                 blinking(++seed, phase, 12));
        }
    }
}

void drawCrtFront(QPainter& p, const QRectF& body, qreal phase, bool beam)
{
    box(p, body, body.width() * 0.08, QColor(220, 214, 198));
    const QRectF face = body.adjusted(body.width() * 0.09, body.height() * 0.09, -body.width() * 0.09,
                                      -body.height() * 0.2);
    QPainterPath screen;
    screen.addRoundedRect(face, face.width() * 0.09, face.width() * 0.09);
    fillPath(p, screen, QColor(20, 24, 30), 1.0);
    p.save();
    p.setClipPath(screen);
    desktop(p, face.adjusted(2, 2, -2, -2), phase);
    if (beam) {
        // the electron beam's line running down the picture
        const qreal y = face.top() + face.height() * std::fmod(phase * 2, 1.0);
        QLinearGradient trail(QPointF(0, y - 14), QPointF(0, y));
        trail.setColorAt(0, QColor(255, 255, 255, 0));
        trail.setColorAt(1, QColor(255, 255, 255, 70));
        p.fillRect(QRectF(face.left(), y - 14, face.width(), 14), trail);
        p.fillRect(QRectF(face.left(), y - 0.6, face.width(), 1.2), QColor(255, 255, 255, 150));
    }
    p.restore();
    QRadialGradient bulge(face.center() - QPointF(face.width() * 0.2, face.height() * 0.25), face.width() * 0.7);
    bulge.setColorAt(0, QColor(255, 255, 255, 60));
    bulge.setColorAt(0.5, QColor(255, 255, 255, 10));
    bulge.setColorAt(1, QColor(0, 0, 0, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(bulge);
    p.drawPath(screen);
    const qreal buttonsY = body.bottom() - body.height() * 0.1;
    for (int i = 0; i < 4; ++i)
        box(p, QRectF(body.center().x() + i * body.width() * 0.07, buttonsY - 1.5, body.width() * 0.05, 3), 1,
            QColor(180, 174, 160), 0.4);
    lamp(p, QPointF(body.right() - body.width() * 0.1, buttonsY), body.width() * 0.018, QColor(80, 230, 90), true);
}

void drawDesktopPc(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 137), 98, 8);
    // the tower on the right
    polygon(p, {{138, 24}, {146, 18}, {186, 18}, {178, 24}}, QColor(236, 232, 220));
    polygon(p, {{178, 24}, {186, 18}, {186, 126}, {178, 134}}, shaded(QRectF(178, 18, 8, 116), QColor(190, 184, 168)));
    box(p, QRectF(138, 24, 40, 110), 2, QColor(226, 220, 204));
    for (int bay = 0; bay < 2; ++bay)
        box(p, QRectF(142, 30 + bay * 12, 32, 10), 1, QColor(210, 204, 188), 0.6);
    p.fillRect(QRectF(148, 35, 20, 1.4), QColor(60, 60, 60));
    box(p, QRectF(148, 56, 20, 6), 1, QColor(210, 204, 188), 0.6);
    p.fillRect(QRectF(151, 58.5, 14, 1.2), QColor(50, 50, 50));
    ellipse(p, QPointF(158, 84), 5, 5, shaded(QRectF(153, 79, 10, 10), QColor(200, 194, 178)), 0.8);
    lamp(p, QPointF(150, 98), 1.4, QColor(80, 230, 90), true);
    lamp(p, QPointF(166, 98), 1.4, QColor(255, 160, 40), blinking(3, phase, 10));
    p.setPen(QPen(QColor(190, 184, 168), 1));
    for (qreal y = 108; y < 128; y += 3)
        p.drawLine(QPointF(144, y), QPointF(172, y));

    // the monitor and the keyboard
    box(p, QRectF(62, 96, 28, 6), 2, QColor(200, 194, 178));
    ellipse(p, QPointF(76, 104), 24, 4, shaded(QRectF(52, 100, 48, 8), QColor(210, 204, 188)));
    drawCrtFront(p, QRectF(18, 12, 116, 86), phase, false);
    polygon(p, {{22, 112}, {128, 112}, {134, 132}, {16, 132}}, shaded(QRectF(16, 112, 118, 20), QColor(220, 214, 198)));
    {
        Slant slant(p, QRectF(0, 0, 110, 20), QPolygonF{{26, 114}, {124, 114}, {129, 129}, {21, 129}});
        keyRows(p, QRectF(0, 0, 110, 20), 18, 5, QColor(236, 232, 222), int(phase * 12) * 7 % 80);
    }
}

// ---- the interior of the PC --------------------------------------------------------------

void slot(QPainter& p, const QRectF& rect, const QColor& colour)
{
    box(p, rect, 0.8, colour, 0.6);
    p.fillRect(rect.adjusted(1.5, rect.height() * 0.38, -1.5, -rect.height() * 0.38), colour.darker(220));
}

void drawMotherboard(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 140), 90, 7);
    const QRectF board(18, 8, 164, 130);
    box(p, board, 3, QColor(34, 112, 72));
    for (const QPointF hole : {QPointF(24, 14), QPointF(176, 14), QPointF(24, 132), QPointF(176, 132), QPointF(120, 72)})
        ellipse(p, hole, 2.2, 2.2, QColor(210, 200, 150), 0.5);

    // the copper tracks, with data running along them
    QPainterPath tracks[4];
    tracks[0].moveTo(86, 46);
    tracks[0].lineTo(100, 46);
    tracks[0].lineTo(104, 50);
    tracks[0].lineTo(104, 96);
    tracks[1].moveTo(62, 72);
    tracks[1].lineTo(62, 84);
    tracks[2].moveTo(72, 94);
    tracks[2].lineTo(140, 94);
    tracks[2].lineTo(150, 84);
    tracks[2].lineTo(150, 60);
    tracks[3].moveTo(56, 102);
    tracks[3].lineTo(56, 120);
    tracks[3].lineTo(30, 120);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 170, 110), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPainterPath& track : tracks)
        p.drawPath(track);
    p.setPen(QPen(QColor(70, 150, 95), 0.6));
    for (int i = 0; i < 6; ++i) {
        p.drawLine(QPointF(88, 30 + i * 2.5), QPointF(150, 30 + i * 2.5));
        p.drawLine(QPointF(40 + i * 2.5, 74), QPointF(40 + i * 2.5, 100));
    }

    // the I/O ports along the back edge
    static const QColor ports[] = {QColor(150, 90, 190), QColor(90, 170, 80), QColor(40, 40, 44), QColor(40, 40, 44),
                                   QColor(230, 110, 150), QColor(60, 110, 200)};
    for (int i = 0; i < 6; ++i)
        box(p, QRectF(20, 14 + i * 9, 9, 7), 1, ports[i], 0.5);

    // processor socket and its chip
    box(p, QRectF(38, 18, 46, 46), 2, QColor(228, 224, 214));
    p.setPen(QPen(QColor(160, 156, 146), 1.5));
    p.drawLine(QPointF(86, 20), QPointF(86, 62));
    box(p, QRectF(45, 25, 32, 32), 2, QColor(190, 194, 204));
    label(p, QRectF(45, 34, 32, 14), QStringLiteral("CPU"), 8, QColor(90, 96, 110));
    // memory slots
    for (int i = 0; i < 3; ++i) {
        slot(p, QRectF(96 + i * 8, 16, 5, 60), i == 1 ? QColor(50, 90, 200) : QColor(40, 42, 48));
        p.fillRect(QRectF(96 + i * 8, 14, 5, 3), QColor(240, 240, 240));
        p.fillRect(QRectF(96 + i * 8, 75, 5, 3), QColor(240, 240, 240));
    }
    // chipset under its cooler
    box(p, QRectF(44, 74, 24, 22), 1.5, QColor(170, 176, 188));
    p.setPen(QPen(QColor(120, 126, 138), 1));
    for (qreal x = 47; x < 67; x += 3.2)
        p.drawLine(QPointF(x, 76), QPointF(x, 94));
    // expansion slots
    slot(p, QRectF(36, 102, 86, 5), QColor(150, 90, 50));
    for (int i = 0; i < 3; ++i)
        slot(p, QRectF(36, 112 + i * 8, 86, 5), QColor(236, 234, 228));
    // power connector, drive sockets, battery, BIOS chip
    box(p, QRectF(156, 18, 20, 14), 1, QColor(238, 236, 230), 0.7);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 5; ++column)
            p.fillRect(QRectF(158 + column * 3.6, 20.5 + row * 5.5, 2, 3.5), QColor(120, 118, 110));
    for (int i = 0; i < 2; ++i) {
        box(p, QRectF(160, 44 + i * 26, 14, 22), 1, QColor(46, 48, 54), 0.7);
        p.fillRect(QRectF(164, 47 + i * 26, 6, 16), QColor(80, 82, 90));
    }
    ellipse(p, QPointF(146, 116), 9, 9, shadedAcross(QRectF(137, 107, 18, 18), QColor(200, 202, 210)));
    chip(p, QRectF(130, 100, 12, 7));
    chip(p, QRectF(160, 104, 14, 10));
    chip(p, QRectF(160, 122, 10, 8));
    for (int i = 0; i < 5; ++i)
        capacitor(p, QPointF(34 + i * 1.2, 72 + i * 5.5), 5, 5, QColor(40, 60, 150));
    for (int i = 0; i < 4; ++i)
        capacitor(p, QPointF(90 + (i % 2) * 6, 60 + (i / 2) * 8), 5, 6, QColor(30, 30, 36));

    for (int t = 0; t < 4; ++t) {
        const qreal at = std::fmod(phase * 2 + t * 0.27, 1.0);
        lamp(p, tracks[t].pointAtPercent(at), 1.4, QColor(190, 255, 150), true);
    }
}

void drawProcessor(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 126), 86, 14);
    // pins and the edge of the package, then its top, seen at a slant
    const QPolygonF top{{100, 28}, {170, 68}, {100, 108}, {30, 68}};
    polygon(p, {{30, 68}, {100, 108}, {100, 115}, {30, 75}}, QColor(30, 90, 60));
    polygon(p, {{100, 108}, {170, 68}, {170, 75}, {100, 115}}, QColor(24, 74, 50));
    p.setPen(QPen(QColor(222, 184, 80), 1));
    for (int i = 1; i < 16; ++i) {
        const qreal t = i / 16.0;
        const QPointF a = QPointF(30, 75) + t * QPointF(70, 40);
        const QPointF b = QPointF(100, 115) + t * QPointF(70, -40);
        p.drawLine(a, a + QPointF(0, 3.5));
        p.drawLine(b, b + QPointF(0, 3.5));
    }
    {
        Slant slant(p, QRectF(0, 0, 100, 100), top);
        box(p, QRectF(0, 0, 100, 100), 3, QColor(40, 130, 80), 1.4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(220, 180, 80));
        for (int i = 0; i < 12; ++i) {
            p.drawRect(QRectF(8 + i * 7.2, 4, 3, 4));
            p.drawRect(QRectF(8 + i * 7.2, 92, 3, 4));
        }
        for (int i = 0; i < 6; ++i) {
            p.fillRect(QRectF(10, 30 + i * 7, 5, 3), QColor(150, 120, 60));
            p.fillRect(QRectF(85, 30 + i * 7, 5, 3), QColor(150, 120, 60));
        }
        // the metal lid with a shimmer passing over it
        const QRectF lid(18, 18, 64, 64);
        QPainterPath lidShape;
        lidShape.addRoundedRect(lid, 4, 4);
        fillPath(p, lidShape, shadedAcross(lid, QColor(196, 200, 210)), 1.0);
        const qreal sweep = -40 + 180 * std::fmod(phase, 1.0);
        QLinearGradient shimmer(QPointF(sweep - 20, sweep - 20), QPointF(sweep + 20, sweep + 20));
        shimmer.setColorAt(0, QColor(255, 255, 255, 0));
        shimmer.setColorAt(0.5, QColor(255, 255, 255, 150));
        shimmer.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(shimmer);
        p.drawPath(lidShape);
        label(p, QRectF(18, 36, 64, 18), QStringLiteral("CPU"), 16, QColor(80, 86, 100));
        label(p, QRectF(18, 54, 64, 10), QStringLiteral("3.0 GHz"), 8, QColor(100, 106, 120));
        polygon(p, {{4, 4}, {12, 4}, {4, 12}}, QColor(230, 200, 90), 0);
    }
}

void memoryStick(QPainter& p, const QPointF& at, qreal angle, qreal phase, const QColor& board)
{
    p.save();
    p.translate(at);
    p.rotate(angle);
    const QRectF pcb(0, 0, 150, 38);
    QPainterPath shape;
    shape.addRoundedRect(pcb, 2, 2);
    QPainterPath notch;
    notch.addRoundedRect(QRectF(62, 34, 4, 8), 1.5, 1.5);
    QPainterPath sides;
    sides.addEllipse(QPointF(0, 22), 2.6, 3);
    sides.addEllipse(QPointF(150, 22), 2.6, 3);
    shape = shape.subtracted(notch).subtracted(sides);
    fillPath(p, shape, shaded(pcb, board));
    p.save();
    p.setClipPath(shape);
    contactFingers(p, QRectF(3, 31, 144, 7), 2.6);
    p.restore();
    for (int i = 0; i < 8; ++i)
        chip(p, QRectF(6 + i * 17.6 + (i >= 4 ? 2 : 0), 6, 14, 18), false);
    chip(p, QRectF(120, 26, 6, 4), false);
    p.setPen(QPen(QColor(255, 255, 255, 90), 0.6));
    p.drawLine(QPointF(4, 3), QPointF(146, 3));
    // a glint travels along the chips
    const qreal x = -30 + 210 * phase;
    QLinearGradient glint(QPointF(x - 14, 0), QPointF(x + 14, 0));
    glint.setColorAt(0, QColor(255, 255, 255, 0));
    glint.setColorAt(0.5, QColor(255, 255, 255, 110));
    glint.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glint);
    p.drawPath(shape);
    p.restore();
}

void drawMemoryModule(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 132), 90, 10);
    memoryStick(p, QPointF(36, 26), -6, std::fmod(phase + 0.5, 1.0), QColor(30, 90, 60));
    memoryStick(p, QPointF(18, 68), -6, phase, QColor(36, 120, 76));
}

// A card seen from its component side, its bracket on the left.
void expansionCard(QPainter& p, const QRectF& pcb, const QColor& board, qreal fingersFrom, qreal fingersTo)
{
    // the bracket goes behind the board's end and reaches below it
    polygon(p, {{pcb.left() - 8, pcb.top() - 14}, {pcb.left() + 2, pcb.top() - 14}, {pcb.left() + 2, pcb.bottom() + 14},
                {pcb.left() - 4, pcb.bottom() + 22}, {pcb.left() - 8, pcb.bottom() + 14}},
            shadedAcross(QRectF(pcb.left() - 8, 0, 10, 1), QColor(200, 204, 212)));
    QPainterPath shape;
    shape.addRoundedRect(pcb, 2, 2);
    fillPath(p, shape, shaded(pcb, board));
    const QRectF fingers(fingersFrom, pcb.bottom() - 0.5, fingersTo - fingersFrom, 7);
    polygon(p, {{fingers.left() - 2, pcb.bottom() - 1}, {fingers.right() + 2, pcb.bottom() - 1},
                {fingers.right(), fingers.bottom()}, {fingers.left(), fingers.bottom()}},
            shaded(fingers, board), 0.8);
    contactFingers(p, fingers.adjusted(1, 0, -1, -0.5), 2.4);
}

void drawGraphicsCard(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 140), 90, 7);
    const QRectF pcb(32, 42, 150, 72);
    expansionCard(p, pcb, QColor(30, 56, 130), 56, 150);
    // ports on the bracket: the blue analogue one and the white digital one
    box(p, QRectF(21, 46, 9, 18), 1.5, QColor(50, 90, 200), 0.7);
    box(p, QRectF(21, 70, 9, 24), 1.5, QColor(236, 236, 236), 0.7);
    ellipse(p, QPointF(25.5, 103), 3.2, 3.2, QColor(240, 220, 80), 0.6);
    // memory chips, the cooler and its fan
    for (int i = 0; i < 4; ++i)
        chip(p, QRectF(44 + i * 34, 46, 14, 8), false);
    box(p, QRectF(168, 46, 12, 10), 1, QColor(240, 240, 240), 0.6);
    const QRectF shroud(58, 56, 100, 52);
    box(p, shroud, 8, QColor(60, 64, 72));
    p.setPen(QPen(QColor(220, 80, 60), 2.2));
    p.drawLine(QPointF(66, 62), QPointF(84, 62));
    fan(p, QPointF(108, 82), 23, phase * 360 * 3, QColor(110, 116, 130), 9);
    ellipse(p, QPointF(108, 82), 24, 24, Qt::NoBrush, 1.2);
    capacitor(p, QPointF(168, 78), 6, 8, QColor(40, 40, 46));
    capacitor(p, QPointF(168, 96), 6, 8, QColor(40, 40, 46));
}

void drawSoundCard(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(96, 140), 80, 7);
    const QRectF pcb(24, 50, 122, 58);
    expansionCard(p, pcb, QColor(34, 110, 66), 40, 120);
    // the jacks on the bracket, and the sound going out of them
    static const QColor jacks[] = {QColor(240, 150, 180), QColor(120, 200, 100), QColor(90, 150, 230)};
    for (int i = 0; i < 3; ++i) {
        ellipse(p, QPointF(19.5, 52 + i * 12), 4, 4, jacks[i], 0.7);
        ellipse(p, QPointF(19.5, 52 + i * 12), 1.5, 1.5, QColor(30, 30, 30), 0);
    }
    box(p, QRectF(15, 90, 9, 18), 1.5, QColor(230, 190, 70), 0.7);
    chip(p, QRectF(58, 62, 30, 30));
    label(p, QRectF(58, 70, 30, 14), QStringLiteral("AUDIO"), 6, QColor(200, 200, 206));
    chip(p, QRectF(98, 60, 16, 10));
    chip(p, QRectF(98, 80, 16, 10));
    chip(p, QRectF(32, 60, 14, 8));
    box(p, QRectF(122, 60, 14, 6), 2, QColor(200, 200, 210), 0.6);
    for (int i = 0; i < 3; ++i)
        capacitor(p, QPointF(124 + i * 7, 100), 5, 8, QColor(40, 60, 150));
    capacitor(p, QPointF(40, 102), 6, 9, QColor(40, 40, 46));
    soundWaves(p, QPointF(150, 70), 0, 80, 14, 46, phase, QColor(240, 150, 60, 220));
    for (int i = 0; i < 2; ++i) {
        const qreal t = std::fmod(phase + i * 0.5, 1.0);
        p.save();
        p.setOpacity(std::sin(t * kTau / 2));
        musicNote(p, QPointF(160 + i * 18, 46 - t * 30), 12, QColor(60, 70, 110));
        p.restore();
    }
}

void drawNetworkCard(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 140), 90, 7);
    const QRectF pcb(40, 52, 104, 56);
    expansionCard(p, pcb, QColor(34, 110, 66), 60, 120);
    chip(p, QRectF(72, 62, 26, 26));
    label(p, QRectF(72, 68, 26, 14), QStringLiteral("LAN"), 7, QColor(200, 200, 206));
    chip(p, QRectF(108, 64, 12, 8));
    box(p, QRectF(108, 82, 12, 6), 2.5, QColor(200, 200, 210), 0.6);
    chip(p, QRectF(50, 88, 10, 8));
    capacitor(p, QPointF(130, 100), 5, 7, QColor(40, 40, 46));
    // the socket on the bracket, its lamps, and a cable plugged into it
    box(p, QRectF(26, 66, 12, 14), 1, QColor(60, 62, 70), 0.8);
    p.fillRect(QRectF(28, 68, 8, 9), QColor(20, 20, 24));
    lamp(p, QPointF(29, 61), 1.4, QColor(90, 230, 100), true);
    lamp(p, QPointF(35, 61), 1.4, QColor(255, 180, 40), blinking(11, phase, 16));
    QPainterPath cable;
    cable.moveTo(14, 73);
    cable.cubicTo(-10, 73, 0, 128, 60, 128);
    cable.cubicTo(110, 128, 150, 126, 198, 118);
    p.setPen(QPen(QColor(60, 120, 210), 3.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cable);
    box(p, QRectF(12, 68, 16, 10), 1.5, QColor(220, 230, 240, 200), 0.8);
    for (int i = 0; i < 4; ++i) {
        const qreal at = std::fmod(phase + i / 4.0, 1.0);
        const QPointF point = cable.pointAtPercent(at);
        box(p, QRectF(point.x() - 2.5, point.y() - 2.5, 5, 5), 1, i % 2 ? QColor(255, 210, 80) : QColor(120, 230, 130),
            0.5);
    }
}

// ---- drives and the case -----------------------------------------------------------------

// A compact disc, its rainbow turned by `angle` degrees.
void disc(QPainter& p, const QPointF& centre, qreal rx, qreal ry, qreal angle, bool gold = false)
{
    p.save();
    p.translate(centre);
    p.scale(1, ry / rx);
    QPainterPath shape;
    shape.addEllipse(QPointF(0, 0), rx, rx);
    QPainterPath hole;
    hole.addEllipse(QPointF(0, 0), rx * 0.12, rx * 0.12);
    shape = shape.subtracted(hole);
    const QColor base = gold ? QColor(222, 200, 150) : QColor(206, 212, 222);
    QConicalGradient rainbow(QPointF(0, 0), angle);
    rainbow.setColorAt(0.00, base);
    rainbow.setColorAt(0.08, QColor(250, 200, 230));
    rainbow.setColorAt(0.14, QColor(170, 220, 250));
    rainbow.setColorAt(0.20, QColor(200, 250, 190));
    rainbow.setColorAt(0.30, base.lighter(108));
    rainbow.setColorAt(0.50, base.darker(108));
    rainbow.setColorAt(0.58, QColor(250, 230, 170));
    rainbow.setColorAt(0.64, QColor(190, 170, 250));
    rainbow.setColorAt(0.70, QColor(170, 240, 240));
    rainbow.setColorAt(0.80, base.lighter(110));
    rainbow.setColorAt(1.00, base);
    fillPath(p, shape, rainbow, 1.0 * rx / ry > 3 ? 0.6 : 1.0);
    ellipse(p, QPointF(0, 0), rx * 0.34, rx * 0.34, QColor(240, 244, 248, 150), 0.4);
    ellipse(p, QPointF(0, 0), rx * 0.12, rx * 0.12, Qt::NoBrush, 0.6);
    p.restore();
}

void drawDiskDrive(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 128), 96, 10);
    polygon(p, {{34, 34}, {166, 34}, {182, 52}, {18, 52}}, shaded(QRectF(18, 34, 164, 18), QColor(178, 182, 190)));
    p.setPen(QPen(QColor(150, 154, 162), 0.8));
    for (qreal x = 50; x < 160; x += 12)
        p.drawLine(QPointF(x, 37), QPointF(x - 6 * (100 - x) / 100, 50));
    box(p, QRectF(18, 52, 164, 42), 2, QColor(52, 54, 62));
    label(p, QRectF(26, 56, 60, 9), QStringLiteral("CD-ROM"), 7, QColor(200, 204, 212), true, Qt::AlignLeft);
    box(p, QRectF(150, 82, 22, 6), 1.5, QColor(80, 82, 92), 0.6);
    ellipse(p, QPointF(36, 85), 2.6, 2.6, QColor(30, 30, 34), 0.5);
    // the tray comes out towards us, then goes back in
    const qreal out = 40 * swing(phase);
    lamp(p, QPointF(140, 85), 1.4, QColor(255, 170, 40), out > 1 && blinking(5, phase, 24));
    p.fillRect(QRectF(34, 66, 132, 3), QColor(20, 20, 24));
    if (out > 0.5) {
        const QPolygonF tray{{34, 67}, {166, 67}, {166 + out * 0.25, 67 + out}, {34 - out * 0.25, 67 + out}};
        QPainterPath trayShape;
        trayShape.addPolygon(tray);
        trayShape.closeSubpath();
        fillPath(p, trayShape, shaded(tray.boundingRect(), QColor(44, 46, 52)));
        p.save();
        p.setClipPath(trayShape);
        disc(p, QPointF(100, 67 + out * 0.5 + 6), 52, 14, phase * 360);
        p.restore();
        polygon(p, {{34 - out * 0.25, 67 + out}, {166 + out * 0.25, 67 + out}, {166 + out * 0.25, 72 + out},
                    {34 - out * 0.25, 72 + out}},
                QColor(52, 54, 62));
        box(p, QRectF(150 + out * 0.2, 68 + out, 12, 3), 1, QColor(90, 92, 100), 0.4);
    }
}

void drawPowerSupply(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(104, 130), 84, 9);
    // the cables first: they leave the far side of the box
    static const QColor wires[] = {QColor(230, 60, 50), QColor(240, 200, 50), QColor(40, 40, 44), QColor(240, 140, 40)};
    for (int i = 0; i < 4; ++i) {
        QPainterPath wire;
        wire.moveTo(150, 92 + i * 2);
        wire.cubicTo(176, 98 + i * 3, 170, 124, 150 + i * 2.5, 128);
        p.setPen(QPen(wires[i], 2.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(wire);
    }
    box(p, QRectF(140, 124, 24, 10), 1.5, QColor(236, 234, 226), 0.8);
    polygon(p, {{36, 36}, {76, 18}, {176, 18}, {136, 36}}, shaded(QRectF(36, 18, 140, 18), QColor(196, 200, 208)));
    polygon(p, {{136, 36}, {176, 18}, {176, 100}, {136, 122}}, shaded(QRectF(136, 18, 40, 104), QColor(150, 154, 164)));
    box(p, QRectF(36, 36, 100, 86), 1.5, QColor(178, 182, 192));
    for (const QPointF screw : {QPointF(41, 41), QPointF(131, 41), QPointF(41, 117), QPointF(131, 117)})
        ellipse(p, screw, 1.8, 1.8, QColor(210, 212, 218), 0.5);
    // the fan behind its grille
    const QPointF centre(76, 80);
    fan(p, centre, 30, phase * 360 * 4, QColor(60, 62, 70), 7);
    p.setPen(QPen(QColor(200, 204, 212), 1.4));
    p.setBrush(Qt::NoBrush);
    for (qreal r : {10.0, 18.0, 26.0})
        p.drawEllipse(centre, r, r);
    p.drawLine(centre - QPointF(30, 0), centre + QPointF(30, 0));
    p.drawLine(centre - QPointF(0, 30), centre + QPointF(0, 30));
    ellipse(p, centre, 31, 31, Qt::NoBrush, 1.2);
    // mains socket and switch
    box(p, QRectF(112, 44, 18, 14), 2, QColor(40, 42, 46));
    for (qreal x : {116.0, 121.0, 126.0})
        p.fillRect(QRectF(x - 0.8, 48, 1.6, 6), QColor(200, 200, 204));
    box(p, QRectF(115, 98, 12, 14), 1.5, QColor(40, 42, 46));
    box(p, QRectF(117, 100, 8, 6), 1, QColor(210, 50, 40), 0.5);
    label(p, QRectF(108, 66, 26, 20), QStringLiteral("ATX\n300 W"), 5.5, QColor(70, 74, 84));
}

void drawPcCase(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(104, 138), 70, 7);
    // the side panel is off: the inside of the tower
    box(p, QRectF(44, 8, 112, 128), 3, QColor(70, 74, 84));
    box(p, QRectF(50, 14, 100, 116), 1.5, QColor(176, 180, 190), 0.8);
    box(p, QRectF(54, 40, 62, 80), 1.5, QColor(36, 110, 70));
    for (int i = 0; i < 3; ++i)
        box(p, QRectF(88 + i * 5, 46, 3, 30), 0.5, QColor(40, 42, 48), 0.4);
    fan(p, QPointF(72, 58), 11, phase * 360 * 4, QColor(90, 94, 104), 7);
    box(p, QRectF(56, 82, 58, 8), 1, QColor(40, 70, 150), 0.7);
    box(p, QRectF(56, 96, 50, 5), 1, QColor(40, 120, 70), 0.6);
    box(p, QRectF(56, 106, 40, 5), 1, QColor(40, 120, 70), 0.6);
    // power supply at the top, drive cage at the front
    box(p, QRectF(54, 17, 52, 20), 1.5, QColor(196, 200, 208));
    fan(p, QPointF(68, 27), 8, -phase * 360 * 3, QColor(90, 94, 104), 6);
    for (int i = 0; i < 3; ++i)
        box(p, QRectF(120, 20 + i * 14, 28, 11), 1, QColor(206, 210, 216), 0.6);
    for (int i = 0; i < 2; ++i)
        box(p, QRectF(122, 70 + i * 12, 24, 9), 1, QColor(150, 154, 164), 0.6);
    QPainterPath ribbon;
    ribbon.moveTo(122, 26);
    ribbon.cubicTo(112, 30, 118, 60, 112, 64);
    p.setPen(QPen(QColor(200, 200, 196), 3.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ribbon);
    QPainterPath power;
    power.moveTo(100, 37);
    power.cubicTo(112, 50, 100, 70, 116, 72);
    p.setPen(QPen(QColor(230, 170, 40), 2));
    p.drawPath(power);
    // the front panel
    box(p, QRectF(150, 8, 14, 128), 3, QColor(210, 212, 220));
    ellipse(p, QPointF(157, 104), 3.5, 3.5, shaded(QRectF(153, 100, 8, 8), QColor(180, 184, 192)));
    lamp(p, QPointF(157, 114), 1.3, QColor(80, 160, 255), true);
    lamp(p, QPointF(157, 120), 1.3, QColor(255, 170, 40), blinking(4, phase, 10));
}

// ---- keyboard and mouse ------------------------------------------------------------------

void drawKeyboard(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 132), 100, 10);
    QPainterPath cord;
    cord.moveTo(100, 52);
    cord.cubicTo(100, 30, 140, 30, 150, 6);
    p.setPen(QPen(QColor(60, 62, 70), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cord);
    polygon(p, {{4, 128}, {196, 128}, {196, 134}, {4, 134}}, QColor(170, 172, 180));
    const QPolygonF deck{{22, 52}, {178, 52}, {196, 128}, {4, 128}};
    const QRectF flat(0, 0, 200, 80);
    Slant slant(p, flat, deck);
    box(p, flat, 4, QColor(226, 228, 234), 1.4);
    const QColor key(250, 250, 252);
    const int typed = int(phase * 10);
    // function row, typing block, arrows and the number pad
    for (int i = 0; i < 13; ++i)
        box(p, QRectF(5 + i * 11 + (i > 0 ? 5 : 0) + (i > 4 ? 3 : 0) + (i > 8 ? 3 : 0), 4, 9.4, 8), 1.2,
            i == 0 ? QColor(236, 236, 240) : key, 0.45);
    const qreal widths[5][15] = {
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2},
        {1.5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1.5},
        {1.8, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2.2},
        {2.3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2.7},
        {1.4, 1.4, 1.4, 6.3, 1.4, 1.4, 1.4, 1.4},
    };
    int index = 0;
    for (int row = 0; row < 5; ++row) {
        qreal x = 5;
        for (int column = 0; column < 15 && widths[row][column] > 0; ++column, ++index) {
            const qreal width = widths[row][column] * 9.8;
            QRectF cap(x, 16 + row * 12, width - 1.2, 10.4);
            const bool down = (index * 7 + 3) % 63 == (typed * 13) % 63;
            if (down)
                cap.translate(0, 0.9);
            box(p, cap, 1.4, down ? QColor(200, 206, 220) : key, 0.45);
            x += width;
        }
    }
    for (int i = 0; i < 6; ++i)
        box(p, QRectF(148 + (i % 3) * 10, 16 + (i / 3) * 12, 8.8, 10.4), 1.4, key, 0.45);
    box(p, QRectF(158, 52, 8.8, 10.4), 1.4, key, 0.45);
    for (int i = 0; i < 3; ++i)
        box(p, QRectF(148 + i * 10, 64, 8.8, 10.4), 1.4, key, 0.45);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            box(p, QRectF(182 + column * 4.2, 16 + row * 12, 3.6, 10.4), 0.8, key, 0.35);
    for (int i = 0; i < 3; ++i)
        lamp(p, QPointF(184 + i * 5, 6.5), 1.1, QColor(90, 230, 100), i == 0 || (i == 1 && typed % 5 < 2));
}

QPainterPath mouseShape(const QRectF& r)
{
    QPainterPath shape;
    shape.moveTo(r.center().x(), r.top());
    shape.cubicTo(r.right(), r.top(), r.right() + r.width() * 0.04, r.top() + r.height() * 0.6,
                  r.center().x() + r.width() * 0.38, r.bottom() - r.height() * 0.05);
    shape.cubicTo(r.center().x() + r.width() * 0.2, r.bottom() + r.height() * 0.03,
                  r.center().x() - r.width() * 0.2, r.bottom() + r.height() * 0.03,
                  r.center().x() - r.width() * 0.38, r.bottom() - r.height() * 0.05);
    shape.cubicTo(r.left() - r.width() * 0.04, r.top() + r.height() * 0.6, r.left(), r.top(), r.center().x(), r.top());
    return shape;
}

void mouseBody(QPainter& p, const QRectF& r, const QColor& colour, bool wheel)
{
    const QPainterPath shape = mouseShape(r);
    QRadialGradient light(r.center() - QPointF(r.width() * 0.2, r.height() * 0.2), r.height() * 0.9);
    light.setColorAt(0, colour.lighter(125));
    light.setColorAt(1, colour.darker(125));
    fillPath(p, shape, light, 1.2);
    p.setPen(inkPen(0.8));
    const qreal split = r.top() + r.height() * 0.42;
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), split));
    QPainterPath seam;
    seam.moveTo(r.left() + r.width() * 0.04, split + 2);
    seam.quadTo(r.center().x(), split - 4, r.right() - r.width() * 0.04, split + 2);
    p.setBrush(Qt::NoBrush);
    p.drawPath(seam);
    if (wheel)
        box(p, QRectF(r.center().x() - 3, r.top() + r.height() * 0.12, 6, r.height() * 0.2), 3, QColor(70, 72, 80),
            0.6);
    gloss(p, shape, 70);
}

void drawMouse(QPainter& p, qreal phase)
{
    // the mat, then the mouse gliding over it; the pointer on the screen follows
    polygon(p, {{30, 78}, {170, 78}, {190, 136}, {10, 136}}, shaded(QRectF(10, 78, 180, 58), QColor(60, 110, 170)));
    const QPointF shift(26 * wave(phase), 6 * wave(phase, 2));
    const QRectF body(80 + shift.x(), 58 + shift.y(), 40, 62);
    floorShadow(p, body.center() + QPointF(6, 26), 28, 7);
    QPainterPath cord;
    cord.moveTo(body.center().x(), body.top() + 1);
    cord.cubicTo(body.center().x(), 30, 100, 50, 104, 6);
    p.setPen(QPen(QColor(60, 62, 70), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cord);
    mouseBody(p, body, QColor(226, 228, 234), true);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.6, Qt::SolidLine, Qt::RoundCap));
    const qreal trail = wave(phase + 0.25) > 0 ? -1 : 1;
    for (int i = 0; i < 3; ++i) {
        const qreal y = body.top() + 20 + i * 10;
        const qreal x = trail < 0 ? body.left() - 6 : body.right() + 6;
        p.drawLine(QPointF(x, y), QPointF(x + trail * (10 - i * 2), y));
    }
    box(p, QRectF(134, 10, 56, 40), 3, QColor(50, 54, 62));
    desktop(p, QRectF(138, 14, 48, 32), phase);
}

// A desk device's rounded base, from `left` to `right` on the floor line `bottom`, rising
// through `shoulder` to a flat crown at `top`, filled and returned for the gloss.
QPainterPath domedBase(QPainter& p, qreal left, qreal right, qreal top, qreal shoulder, qreal bottom,
                       const QColor& colour)
{
    QPainterPath base;
    base.moveTo(left, bottom);
    base.cubicTo(left - 4, shoulder, 60, top, 100, top);
    base.cubicTo(140, top, right + 4, shoulder, right, bottom);
    base.closeSubpath();
    fillPath(p, base, shaded(QRectF(left - 4, top, right - left + 8, bottom - top), colour), 1.3);
    return base;
}

void drawTrackball(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 130), 80, 10);
    const QPainterPath base = domedBase(p, 30, 170, 60, 80, 122, QColor(70, 74, 86));
    gloss(p, base, 50);
    polygon(p, {{30, 122}, {170, 122}, {168, 128}, {32, 128}}, QColor(40, 42, 50));
    QPainterPath left;
    left.moveTo(36, 114);
    left.cubicTo(36, 92, 50, 80, 64, 76);
    left.lineTo(70, 100);
    left.quadTo(52, 104, 48, 116);
    left.closeSubpath();
    fillPath(p, left, shaded(left.boundingRect(), QColor(190, 194, 204)), 0.8);
    QTransform mirror;
    mirror.translate(200, 0);
    mirror.scale(-1, 1);
    const QPainterPath right = mirror.map(left);
    fillPath(p, right, shaded(right.boundingRect(), QColor(190, 194, 204)), 0.8);
    // the ball: its speckles roll by as it turns
    const QPointF centre(100, 78);
    const qreal radius = 30;
    ellipse(p, centre + QPointF(0, 4), radius + 3, radius + 1, QColor(30, 30, 36), 0.8);
    QPainterPath ball;
    ball.addEllipse(centre, radius, radius);
    QRadialGradient shade(centre - QPointF(10, 12), radius * 1.3);
    shade.setColorAt(0, QColor(240, 80, 70));
    shade.setColorAt(0.7, QColor(170, 30, 30));
    shade.setColorAt(1, QColor(90, 10, 16));
    fillPath(p, ball, shade, 1.2);
    p.save();
    p.setClipPath(ball);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 10, 14, 150));
    for (int i = 0; i < 14; ++i) {
        const qreal longitude = std::fmod(i * 0.37 + phase, 1.0) * kTau / 2;
        const qreal latitude = (i % 5 - 2) * 0.32;
        const qreal x = -std::cos(longitude) * std::cos(latitude);
        const qreal y = std::sin(latitude);
        const qreal size = 2.6 * std::sin(longitude);
        p.drawEllipse(centre + QPointF(x * radius, y * radius), size, 2.6);
    }
    p.restore();
    QRadialGradient spot(centre - QPointF(11, 13), 10);
    spot.setColorAt(0, QColor(255, 255, 255, 200));
    spot.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(spot);
    p.drawEllipse(centre - QPointF(11, 13), 10, 10);
}

// ---- cables, disks and cards -------------------------------------------------------------

void drawCable(QPainter& p, qreal phase)
{
    // the back panel of a computer with three sockets and the plugs that go into them
    box(p, QRectF(8, 14, 52, 122), 2, QColor(170, 176, 188));
    p.setPen(QPen(QColor(140, 146, 158), 1));
    for (qreal y = 20; y < 130; y += 4)
        p.drawLine(QPointF(14, y), QPointF(24, y));
    ellipse(p, QPointF(46, 38), 8, 8, QColor(150, 90, 190), 0.9);
    ellipse(p, QPointF(46, 38), 5, 5, QColor(30, 30, 34), 0);
    box(p, QRectF(38, 68, 16, 8), 0.8, QColor(200, 204, 212), 0.8);
    p.fillRect(QRectF(40, 70, 12, 4), QColor(30, 30, 36));
    polygon(p, {{38, 100}, {56, 100}, {54, 114}, {40, 114}}, QColor(50, 90, 200), 0.9);
    const qreal gap = 22 * swing(phase);
    lamp(p, QPointF(30, 72), 1.8, QColor(90, 230, 100), gap < 2);

    struct Plug {
        qreal y;
        qreal gap;
        QColor colour;
    };
    const Plug plugs[] = {{38, 4, QColor(150, 90, 190)}, {72, gap + 1, QColor(60, 62, 70)}, {107, 3, QColor(50, 90, 200)}};
    for (const Plug& plug : plugs) {
        QPainterPath wire;
        const qreal x = 62 + plug.gap + 26;
        wire.moveTo(x, plug.y);
        wire.cubicTo(x + 40, plug.y, 150, plug.y + 30, 198, plug.y + 6);
        p.setPen(QPen(plug.colour.darker(130), 5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(wire);
    }
    // the round keyboard plug, the flat USB one that goes in and out, the screen's D plug
    box(p, QRectF(58 + 4, 30, 28, 16), 6, QColor(150, 90, 190));
    box(p, QRectF(62 + gap - 8, 69, 12, 6), 0.5, QColor(210, 214, 222), 0.8);
    box(p, QRectF(62 + gap, 66, 26, 12), 2.5, QColor(60, 62, 70));
    label(p, QRectF(62 + gap, 66, 26, 12), QStringLiteral("USB"), 5.5, QColor(220, 220, 226));
    box(p, QRectF(60 + 3, 98, 26, 18), 2, QColor(50, 90, 200));
    for (qreal y : {101.0, 113.0})
        ellipse(p, QPointF(63 + 20, y), 1.8, 1.8, QColor(220, 222, 228), 0.5);
}

void floppyDisk(QPainter& p, const QPointF& centre, qreal angle, const QColor& colour, qreal shutter)
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    QPainterPath body;
    body.moveTo(-45, -48);
    body.lineTo(39, -48);
    body.lineTo(45, -42);
    body.lineTo(45, 48);
    body.lineTo(-45, 48);
    body.closeSubpath();
    fillPath(p, body, shaded(QRectF(-45, -48, 90, 96), colour), 1.3);
    // the metal shutter: sliding it lines its hole up with the window onto the disk
    p.fillRect(QRectF(-7, -45, 14, 26), QColor(120, 80, 50));
    const QRectF plateRect(-30 + shutter, -48, 52, 32);
    QPainterPath plate;
    plate.addRoundedRect(plateRect, 1, 1);
    QPainterPath hole;
    hole.addRect(QRectF(plateRect.left() + 3, -45, 14, 26));
    fillPath(p, plate.subtracted(hole), shaded(plateRect, QColor(200, 204, 212)), 1.0);
    // the label and the write-protect hole
    box(p, QRectF(-36, -6, 72, 50), 2, QColor(246, 246, 240), 0.9);
    p.setPen(QPen(QColor(150, 170, 210), 0.7));
    for (qreal y = 8; y < 42; y += 7)
        p.drawLine(QPointF(-30, y), QPointF(30, y));
    label(p, QRectF(-32, -3, 64, 9), QStringLiteral("1.44 MB"), 6.5, QColor(60, 70, 90));
    box(p, QRectF(36, 36, 6, 7), 0.5, QColor(20, 20, 24), 0.4);
    p.restore();
}

void drawFloppy(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 136), 90, 8);
    floppyDisk(p, QPointF(134, 72), 12, QColor(190, 50, 50), 0);
    floppyDisk(p, QPointF(84, 76), -8, QColor(40, 70, 150), 20 * swing(phase));
}

void drawHardDisk(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 140), 80, 8);
    // the open drive from above: platter, spindle, the head's arm and its magnet
    const QRectF casing(36, 8, 128, 130);
    QPainterPath shape;
    shape.addRoundedRect(casing, 8, 8);
    QLinearGradient metal(casing.topLeft(), casing.bottomRight());
    metal.setColorAt(0, QColor(214, 218, 226));
    metal.setColorAt(1, QColor(150, 156, 168));
    fillPath(p, shape, metal, 1.4);
    for (const QPointF screw : {QPointF(44, 16), QPointF(156, 16), QPointF(44, 130), QPointF(156, 130)})
        ellipse(p, screw, 2.6, 2.6, QColor(120, 124, 132), 0.6);
    box(p, QRectF(60, 134, 80, 6), 1, QColor(40, 110, 70), 0.8);

    const QPointF spindle(96, 66);
    ellipse(p, spindle, 54, 54, QColor(120, 124, 134), 1.0);
    QConicalGradient mirror(spindle, phase * 360 * 2);
    for (int i = 0; i <= 8; ++i)
        mirror.setColorAt(i / 8.0, i % 2 ? QColor(248, 250, 252) : QColor(150, 156, 168));
    ellipse(p, spindle, 51, 51, mirror, 0.8);
    ellipse(p, spindle, 14, 14, QColor(200, 204, 212), 0.8);
    p.save();
    p.translate(spindle);
    p.rotate(phase * 360 * 2);
    for (int i = 0; i < 6; ++i) {
        ellipse(p, QPointF(0, -9), 1.6, 1.6, QColor(90, 94, 104), 0.4);
        p.rotate(60);
    }
    p.restore();
    ellipse(p, spindle, 4.5, 4.5, QColor(160, 164, 172), 0.6);

    QPainterPath magnet;
    magnet.moveTo(128, 104);
    magnet.cubicTo(150, 94, 166, 112, 160, 128);
    magnet.lineTo(132, 132);
    magnet.closeSubpath();
    fillPath(p, magnet, shaded(magnet.boundingRect(), QColor(70, 74, 84)));
    const QPointF pivot(146, 114);
    p.save();
    p.translate(pivot);
    p.rotate(-6 - 22 * swing(phase, 2));
    QPainterPath arm;
    arm.moveTo(-6, -6);
    arm.lineTo(-70, -46);
    arm.lineTo(-74, -40);
    arm.lineTo(-6, 6);
    arm.closeSubpath();
    fillPath(p, arm, shaded(arm.boundingRect(), QColor(190, 194, 204)));
    box(p, QRectF(-78, -47, 8, 6), 1, QColor(110, 80, 50), 0.6);
    ellipse(p, QPointF(0, 0), 9, 9, shaded(QRectF(-9, -9, 18, 18), QColor(170, 174, 184)));
    ellipse(p, QPointF(0, 0), 3, 3, QColor(110, 114, 124), 0.5);
    p.restore();
}

void drawZipDisk(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 138), 86, 7);
    // the cartridge drops into the drive and comes out again
    const qreal drop = 26 * swing(phase);
    p.save();
    p.setClipRect(QRectF(0, 0, 200, 108));
    const QRectF cartridge(54, 8 + drop, 92, 98);
    QPainterPath body;
    body.addRoundedRect(cartridge, 6, 6);
    fillPath(p, body, shaded(cartridge, QColor(70, 94, 140)), 1.3);
    p.setPen(QPen(QColor(50, 70, 110), 1.2));
    for (qreal y = cartridge.top() + 6; y < cartridge.top() + 22; y += 3.2)
        p.drawLine(QPointF(cartridge.left() + 8, y), QPointF(cartridge.right() - 8, y));
    box(p, QRectF(cartridge.left() + 12, cartridge.top() + 28, 68, 40), 2, QColor(236, 238, 242), 0.8);
    label(p, QRectF(cartridge.left() + 12, cartridge.top() + 30, 68, 24), QStringLiteral("Z"), 22, QColor(50, 80, 150));
    label(p, QRectF(cartridge.left() + 12, cartridge.top() + 54, 68, 12), QStringLiteral("100 MB"), 7, QColor(60, 70, 90));
    box(p, QRectF(cartridge.left() + 30, cartridge.bottom() - 22, 32, 20), 1, QColor(196, 200, 210), 0.8);
    p.restore();
    // the drive: translucent blue top, the slot, the busy lamp
    polygon(p, {{36, 104}, {164, 104}, {182, 118}, {18, 118}}, shaded(QRectF(18, 104, 164, 14), QColor(70, 100, 170)));
    p.fillRect(QRectF(52, 106, 96, 3), QColor(20, 24, 34));
    box(p, QRectF(18, 118, 164, 16), 3, QColor(50, 76, 140));
    lamp(p, QPointF(160, 126), 1.6, QColor(120, 240, 120), drop > 20 && blinking(8, phase, 24));
    label(p, QRectF(26, 120, 40, 12), QStringLiteral("zip"), 9, QColor(220, 230, 250), true, Qt::AlignLeft | Qt::AlignVCenter);
}

void drawOpticalDisc(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(104, 136), 90, 7);
    disc(p, QPointF(140, 86), 48, 48, -phase * 360, true);
    disc(p, QPointF(84, 70), 62, 62, phase * 360);
    // a glint on the spinning surface
    QRadialGradient glint(QPointF(62, 48), 22);
    glint.setColorAt(0, QColor(255, 255, 255, 160));
    glint.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glint);
    p.drawEllipse(QPointF(62, 48), 22, 22);
}

void sdCard(QPainter& p, const QPointF& at, qreal angle, const QColor& colour, const QString& capacity)
{
    p.save();
    p.translate(at);
    p.rotate(angle);
    QPainterPath body;
    body.moveTo(0, 0);
    body.lineTo(36, 0);
    body.lineTo(44, 8);
    body.lineTo(44, 54);
    body.lineTo(0, 54);
    body.closeSubpath();
    fillPath(p, body, shaded(QRectF(0, 0, 44, 54), colour), 1.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 172, 60));
    for (int i = 0; i < 8; ++i)
        p.drawRoundedRect(QRectF(3 + i * 4.6, 2, 3, 8), 0.8, 0.8);
    box(p, QRectF(4, 16, 36, 32), 2, QColor(244, 244, 246), 0.6);
    label(p, QRectF(4, 18, 36, 12), QStringLiteral("SD"), 10, colour.darker(130));
    label(p, QRectF(4, 32, 36, 10), capacity, 6.5, QColor(70, 76, 90));
    box(p, QRectF(-2, 24, 3, 8), 0.5, QColor(230, 230, 232), 0.5);
    p.restore();
}

void drawMemoryCard(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 138), 90, 7);
    // a flat card and a memory stick lie by a reader; an SD card goes in and out of it
    p.save();
    p.translate(140, 30);
    p.rotate(14);
    box(p, QRectF(0, 0, 46, 50), 2, QColor(40, 42, 48));
    box(p, QRectF(4, 6, 38, 38), 2, QColor(200, 204, 212), 0.6);
    label(p, QRectF(4, 12, 38, 12), QStringLiteral("CF"), 10, QColor(50, 56, 70));
    label(p, QRectF(4, 26, 38, 10), QStringLiteral("512 MB"), 6.5, QColor(50, 56, 70));
    p.restore();
    p.save();
    p.translate(14, 26);
    p.rotate(-12);
    box(p, QRectF(0, 0, 22, 52), 2, QColor(60, 70, 160));
    p.fillRect(QRectF(3, 42, 16, 6), QColor(214, 172, 60));
    label(p, QRectF(0, 8, 22, 20), QStringLiteral("MS"), 8, QColor(220, 225, 245));
    p.restore();

    const qreal in = 30 * swing(phase);
    p.save();
    p.setClipRect(QRectF(0, 0, 200, 96));
    sdCard(p, QPointF(78, 18 + in), 0, QColor(50, 90, 190), QStringLiteral("1 GB"));
    p.restore();
    polygon(p, {{56, 96}, {144, 96}, {154, 108}, {46, 108}}, shaded(QRectF(46, 96, 108, 12), QColor(80, 84, 96)));
    p.fillRect(QRectF(74, 97.5, 52, 3), QColor(20, 20, 24));
    box(p, QRectF(46, 108, 108, 20), 3, QColor(60, 64, 74));
    lamp(p, QPointF(140, 118), 1.6, QColor(255, 80, 60), in > 26 && blinking(9, phase, 24));
    box(p, QRectF(154, 112, 14, 10), 1, QColor(200, 204, 212), 0.7);
}

void drawFlashDrive(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(104, 110), 84, 14);
    p.save();
    p.translate(100, 76);
    p.rotate(-24);
    // the cap lies aside; the plug points at the port it is about to enter
    box(p, QRectF(-78, 26, 34, 22), 6, QColor(230, 120, 40));
    p.setBrush(shadedAcross(QRectF(-70, -13, 24, 26), QColor(200, 204, 212)));
    p.setPen(inkPen(1));
    p.drawRect(QRectF(-70, -13, 24, 26));
    p.fillRect(QRectF(-66, -8, 5, 4), QColor(40, 40, 44));
    p.fillRect(QRectF(-66, 4, 5, 4), QColor(40, 40, 44));
    QPainterPath body;
    body.addRoundedRect(QRectF(-48, -19, 116, 38), 10, 10);
    fillPath(p, body, shaded(QRectF(-48, -19, 116, 38), QColor(50, 110, 200)), 1.3);
    gloss(p, body, 90);
    box(p, QRectF(-30, -10, 64, 20), 3, QColor(240, 242, 246), 0.7);
    label(p, QRectF(-30, -10, 64, 20), QStringLiteral("USB 2.0"), 9, QColor(50, 80, 150));
    lamp(p, QPointF(52, 0), 2.4, QColor(255, 80, 60), blinking(6, phase, 20));
    ellipse(p, QPointF(62, 0), 3, 3, QColor(30, 50, 90), 0.6);
    p.restore();
    // data flowing out of the plug
    for (int i = 0; i < 4; ++i) {
        const qreal t = std::fmod(phase + i / 4.0, 1.0);
        const QPointF at = QPointF(36, 94) + t * QPointF(-30, -14);
        p.setOpacity(std::sin(t * kTau / 2));
        label(p, QRectF(at.x() - 6, at.y() - 6, 12, 12), i % 2 ? QStringLiteral("1") : QStringLiteral("0"), 9,
              QColor(40, 90, 170));
    }
    p.setOpacity(1);
}

// ---- software ----------------------------------------------------------------------------

void window(QPainter& p, const QRectF& frame, const QString& title, bool active, int lines)
{
    QPainterPath shape;
    shape.addRoundedRect(frame, 2.5, 2.5);
    p.save();
    p.translate(2.5, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawPath(shape);
    p.restore();
    fillPath(p, shape, QColor(236, 233, 224), 0.9);
    const QRectF bar(frame.left(), frame.top(), frame.width(), 11);
    QLinearGradient title_(bar.topLeft(), bar.topRight());
    title_.setColorAt(0, active ? QColor(20, 70, 200) : QColor(120, 130, 150));
    title_.setColorAt(1, active ? QColor(90, 150, 240) : QColor(170, 176, 190));
    QPainterPath barShape;
    barShape.addRoundedRect(bar, 2.5, 2.5);
    fillPath(p, barShape, title_, 0.9);
    label(p, bar.adjusted(3, 1, -30, -1), title, 6.5, Qt::white, true, Qt::AlignLeft | Qt::AlignVCenter);
    for (int i = 0; i < 3; ++i)
        box(p, QRectF(bar.right() - 9 - i * 8.5, bar.top() + 2, 7, 7), 1.2,
            i == 0 ? QColor(220, 80, 60) : QColor(80, 130, 230), 0.5);
    const QRectF menu(frame.left() + 1, bar.bottom() + 1, frame.width() - 2, 6);
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRectF(menu.left() + 3 + i * 14, menu.top() + 2, 10, 2), QColor(110, 110, 110));
    const QRectF page = frame.adjusted(3, 20, -3, -3);
    p.fillRect(page, Qt::white);
    for (int line = 0; line < lines; ++line) {
        const qreal width = page.width() * (line % 4 == 3 ? 0.5 : 0.86);
        p.fillRect(QRectF(page.left() + 4, page.top() + 4 + line * 5.5, width - 6, 2.2), QColor(150, 160, 176));
    }
}

void drawOperatingSystemWindow(QPainter& p, qreal phase)
{
    // a monitor-less desktop: icons, two windows, the task bar and a busy pointer
    const QRectF screen(8, 6, 184, 138);
    QPainterPath frame;
    frame.addRoundedRect(screen, 3, 3);
    QLinearGradient wallpaper(screen.topLeft(), screen.bottomLeft());
    wallpaper.setColorAt(0, QColor(70, 140, 220));
    wallpaper.setColorAt(0.65, QColor(110, 180, 235));
    wallpaper.setColorAt(0.66, QColor(100, 170, 80));
    wallpaper.setColorAt(1, QColor(60, 130, 50));
    fillPath(p, frame, wallpaper, 1.4);
    p.save();
    p.setClipPath(frame);
    static const QColor icons[] = {QColor(250, 214, 90), QColor(236, 238, 242), QColor(120, 200, 120), QColor(90, 150, 230)};
    for (int i = 0; i < 4; ++i) {
        box(p, QRectF(16, 14 + i * 26, 14, 12), 1.5, icons[i], 0.6);
        p.fillRect(QRectF(13, 29 + i * 26, 20, 2.4), QColor(255, 255, 255, 220));
    }
    window(p, QRectF(44, 16, 96, 70), QStringLiteral("Mój komputer"), false, 7);
    // the front window is dragged a little to and fro
    const QPointF drag(10 * wave(phase), 4 * wave(phase, 2));
    window(p, QRectF(88, 44, 92, 72).translated(drag), QStringLiteral("Dokument - Notatnik"), true, 8);
    const QRectF bar(screen.left(), screen.bottom() - 13, screen.width(), 13);
    p.fillRect(bar, shaded(bar, QColor(40, 90, 210)));
    QPainterPath start;
    start.addRoundedRect(QRectF(bar.left(), bar.top(), 34, bar.height()), 5, 5);
    fillPath(p, start, shaded(bar, QColor(60, 160, 70)), 0);
    label(p, QRectF(bar.left() + 4, bar.top(), 30, bar.height()), QStringLiteral("Start"), 7.5, Qt::white, true,
          Qt::AlignLeft | Qt::AlignVCenter);
    p.fillRect(QRectF(bar.left() + 40, bar.top() + 2, 34, bar.height() - 4), QColor(70, 120, 230));
    p.fillRect(QRectF(bar.left() + 78, bar.top() + 2, 34, bar.height() - 4), QColor(30, 70, 180));
    p.fillRect(QRectF(bar.right() - 30, bar.top(), 30, bar.height()), QColor(20, 120, 220));
    label(p, QRectF(bar.right() - 30, bar.top(), 30, bar.height()), QStringLiteral("12:00"), 6.5, Qt::white);
    pointer(p, QPointF(120, 50) + drag, 14);
    p.restore();
}

// ---- printer and scanner -----------------------------------------------------------------

void drawPrinter(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 134), 94, 8);
    // paper waiting at the back
    polygon(p, {{62, 10}, {136, 10}, {140, 52}, {58, 52}}, QColor(250, 250, 248), 0.9);
    polygon(p, {{44, 46}, {156, 46}, {178, 64}, {22, 64}}, shaded(QRectF(22, 46, 156, 18), QColor(206, 208, 214)));
    box(p, QRectF(22, 64, 156, 50), 5, QColor(226, 228, 234));
    // the carriage runs along its rail behind the window
    const QRectF slotWindow(36, 68, 128, 16);
    box(p, slotWindow, 2, QColor(50, 54, 62), 0.8);
    p.setPen(QPen(QColor(140, 144, 152), 1.2));
    p.drawLine(QPointF(38, 78), QPointF(162, 78));
    const qreal head = 40 + 96 * swing(phase, 3);
    box(p, QRectF(head, 70, 24, 12), 1.5, QColor(90, 94, 104), 0.6);
    static const QColor inks[] = {QColor(0, 170, 230), QColor(220, 0, 140), QColor(250, 220, 0), QColor(30, 30, 30)};
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRectF(head + 2 + i * 5.5, 72, 4.5, 5), inks[i]);
    // the sheet coming out, its lines appearing as it feeds
    const qreal fed = std::fmod(phase, 1.0);
    const qreal length = 8 + 28 * fed;
    polygon(p, {{50, 94}, {150, 94}, {158, 94 + length}, {42, 94 + length}}, QColor(252, 252, 250), 0.8);
    p.save();
    p.setClipRect(QRectF(40, 94, 120, length));
    for (int line = 0; line < 8; ++line) {
        const qreal y = 94 + length - 4 - line * 4;
        p.fillRect(QRectF(58, y, line % 3 == 1 ? 50 : 82, 1.8), QColor(60, 70, 90));
    }
    p.restore();
    polygon(p, {{36, 100}, {164, 100}, {172, 124}, {28, 124}}, QColor(200, 204, 212, 150), 0.8);
    box(p, QRectF(36, 92, 128, 8), 2, QColor(200, 202, 208), 0.8);
    box(p, QRectF(150, 86, 10, 4), 1, QColor(180, 184, 192), 0.5);
    lamp(p, QPointF(30, 88), 1.6, QColor(90, 230, 100), true);
}

void drawScanner(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 134), 100, 8);
    // the lid stands open behind the glass
    polygon(p, {{26, 76}, {174, 76}, {166, 16}, {34, 16}}, shaded(QRectF(26, 16, 148, 60), QColor(214, 216, 222)));
    polygon(p, {{36, 70}, {164, 70}, {158, 24}, {42, 24}}, QColor(244, 244, 246), 0.6);
    polygon(p, {{6, 116}, {194, 116}, {194, 130}, {6, 130}}, shaded(QRectF(6, 116, 188, 14), QColor(170, 174, 184)));
    const QPolygonF top{{26, 76}, {174, 76}, {194, 116}, {6, 116}};
    {
        Slant slant(p, QRectF(0, 0, 200, 100), top);
        box(p, QRectF(0, 0, 200, 100), 3, QColor(206, 210, 218), 1.4);
        const QRectF glassArea(14, 10, 172, 80);
        p.fillRect(glassArea, QColor(40, 56, 74));
        // a photograph lies face down on the glass
        box(p, QRectF(22, 16, 70, 50), 1, QColor(250, 250, 250), 0.5);
        QLinearGradient sky(QPointF(0, 18), QPointF(0, 64));
        sky.setColorAt(0, QColor(120, 180, 240));
        sky.setColorAt(1, QColor(80, 150, 80));
        p.fillRect(QRectF(25, 19, 64, 44), sky);
        // the scanning lamp glides from back to front and returns
        const qreal y = glassArea.top() + glassArea.height() * swing(phase);
        QLinearGradient light(QPointF(0, y - 12), QPointF(0, y + 12));
        light.setColorAt(0, QColor(190, 255, 220, 0));
        light.setColorAt(0.5, QColor(210, 255, 230, 210));
        light.setColorAt(1, QColor(190, 255, 220, 0));
        p.fillRect(QRectF(glassArea.left(), y - 12, glassArea.width(), 24), light);
        p.fillRect(QRectF(glassArea.left(), y - 1, glassArea.width(), 2), QColor(255, 255, 255, 230));
        p.fillRect(QRectF(14, 10, 172, 80), QColor(255, 255, 255, 18));
    }
    lamp(p, QPointF(176, 123), 1.6, QColor(90, 230, 100), true);
    box(p, QRectF(150, 120, 18, 6), 2, QColor(120, 124, 134), 0.5);
}

// ---- monitors ----------------------------------------------------------------------------

void drawCrtMonitor(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 134), 86, 8);
    // the deep back of the tube housing, then the front
    QPainterPath back;
    back.moveTo(140, 18);
    back.cubicTo(176, 26, 184, 40, 184, 60);
    back.cubicTo(184, 82, 170, 92, 140, 104);
    back.closeSubpath();
    fillPath(p, back, shaded(back.boundingRect(), QColor(196, 190, 172)));
    p.setPen(QPen(QColor(160, 154, 138), 1));
    for (qreal y = 40; y < 80; y += 5)
        p.drawLine(QPointF(160, y), QPointF(176, y + 2));
    box(p, QRectF(72, 104, 56, 10), 3, QColor(200, 194, 178));
    ellipse(p, QPointF(100, 120), 46, 8, shaded(QRectF(54, 112, 92, 16), QColor(214, 208, 192)));
    drawCrtFront(p, QRectF(20, 8, 140, 104), phase, true);
}

void drawLcdMonitor(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 134), 70, 7);
    box(p, QRectF(92, 100, 16, 24), 2, QColor(160, 164, 174));
    ellipse(p, QPointF(100, 126), 44, 7, shaded(QRectF(56, 119, 88, 14), QColor(190, 194, 204)));
    const QRectF panel(16, 8, 168, 102);
    box(p, panel, 4, QColor(44, 46, 54), 1.4);
    const QRectF screen = panel.adjusted(6, 6, -6, -12);
    p.save();
    p.setClipRect(screen);
    // a bright landscape, the kind shown off on flat panels
    QLinearGradient sky(screen.topLeft(), screen.bottomLeft());
    sky.setColorAt(0, QColor(60, 130, 220));
    sky.setColorAt(1, QColor(190, 225, 250));
    p.fillRect(screen, sky);
    QRadialGradient sun(QPointF(140, 34), 22);
    sun.setColorAt(0, QColor(255, 250, 200));
    sun.setColorAt(0.3, QColor(255, 230, 120));
    sun.setColorAt(1, QColor(255, 230, 120, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(140, 34), 22, 22);
    for (int i = 0; i < 2; ++i) {
        const qreal x = screen.left() - 30 + std::fmod(phase + i * 0.5, 1.0) * (screen.width() + 60);
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawEllipse(QPointF(x, 28 + i * 12), 12, 5);
        p.drawEllipse(QPointF(x + 8, 25 + i * 12), 8, 5);
    }
    QPainterPath far;
    far.moveTo(screen.left(), 70);
    far.cubicTo(60, 52, 90, 66, 120, 58);
    far.cubicTo(150, 50, 170, 64, screen.right(), 60);
    far.lineTo(screen.bottomRight());
    far.lineTo(screen.bottomLeft());
    p.setBrush(QColor(80, 150, 90));
    p.drawPath(far);
    QPainterPath near;
    near.moveTo(screen.left(), 84);
    near.cubicTo(70, 70, 110, 86, screen.right(), 76);
    near.lineTo(screen.bottomRight());
    near.lineTo(screen.bottomLeft());
    p.setBrush(QColor(50, 120, 60));
    p.drawPath(near);
    p.restore();
    QPainterPath glassShape;
    glassShape.addRect(screen);
    gloss(p, glassShape, 40);
    for (int i = 0; i < 4; ++i)
        box(p, QRectF(130 + i * 9, 101, 6, 3), 1, QColor(80, 84, 94), 0.4);
    lamp(p, QPointF(172, 102.5), 1.3, QColor(80, 160, 255), true);
}

// ---- multimedia --------------------------------------------------------------------------

void drawJoystick(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 134), 80, 9);
    const QPainterPath base = domedBase(p, 34, 166, 90, 100, 128, QColor(54, 56, 64));
    gloss(p, base, 50);
    const bool fire = std::fmod(phase * 2, 1.0) < 0.25;
    lamp(p, QPointF(56, 108), 5, QColor(230, 50, 40), fire);
    lamp(p, QPointF(146, 108), 5, QColor(240, 190, 40), !fire && std::fmod(phase * 2, 1.0) < 0.5);
    // the stick tilts about its pivot in the rubber boot
    const QPointF pivot(100, 100);
    ellipse(p, pivot, 16, 6, QColor(30, 30, 34), 1.0);
    p.save();
    p.translate(pivot);
    p.rotate(20 * wave(phase));
    QPainterPath shaft;
    shaft.addRoundedRect(QRectF(-4, -62, 8, 62), 3, 3);
    fillPath(p, shaft, shadedAcross(QRectF(-4, 0, 8, 1), QColor(170, 174, 184)), 1.0);
    QPainterPath grip;
    grip.moveTo(-11, -56);
    grip.cubicTo(-14, -80, -12, -96, 0, -98);
    grip.cubicTo(13, -96, 14, -80, 11, -56);
    grip.closeSubpath();
    fillPath(p, grip, shadedAcross(QRectF(-14, 0, 28, 1), QColor(60, 62, 72)), 1.2);
    ellipse(p, QPointF(0, -95), 7, 3, QColor(220, 50, 40), 0.8);
    p.setPen(inkPen(0.8));
    for (qreal y = -78; y < -58; y += 5)
        p.drawLine(QPointF(-8, y), QPointF(-3, y));
    p.restore();
    QPainterPath boot;
    boot.moveTo(86, 100);
    boot.cubicTo(88, 90, 112, 90, 114, 100);
    boot.closeSubpath();
    fillPath(p, boot, QColor(40, 40, 46), 0.8);
}

void drawSpeaker(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 138), 60, 7);
    soundWaves(p, QPointF(100, 86), 0, 70, 50, 94, phase, QColor(240, 140, 60, 220));
    soundWaves(p, QPointF(100, 86), 180, 70, 50, 94, phase, QColor(240, 140, 60, 220));
    // side of the cabinet, then its front with the two drivers
    polygon(p, {{136, 14}, {146, 20}, {146, 132}, {136, 136}}, shaded(QRectF(136, 14, 10, 122), QColor(70, 50, 36)));
    box(p, QRectF(60, 14, 76, 122), 4, QColor(96, 70, 50));
    box(p, QRectF(64, 18, 68, 114), 3, QColor(46, 46, 52), 0.8);
    const QPointF tweeter(98, 40);
    ellipse(p, tweeter, 13, 13, QColor(70, 72, 80));
    QRadialGradient dome(tweeter - QPointF(3, 3), 9);
    dome.setColorAt(0, QColor(230, 230, 236));
    dome.setColorAt(1, QColor(110, 112, 120));
    ellipse(p, tweeter, 7, 7, dome, 0.8);
    const QPointF woofer(98, 92);
    const qreal beat = 1 + 0.05 * swing(phase, 8);
    ellipse(p, woofer, 31, 31, QColor(70, 72, 80));
    ellipse(p, woofer, 27 * beat, 27 * beat, QColor(40, 40, 46), 0.8);
    QRadialGradient cone(woofer - QPointF(6, 6) * beat, 24 * beat);
    cone.setColorAt(0, QColor(110, 112, 122));
    cone.setColorAt(0.6, QColor(60, 62, 70));
    cone.setColorAt(1, QColor(30, 30, 36));
    ellipse(p, woofer, 23 * beat, 23 * beat, cone, 0.8);
    QRadialGradient cap(woofer - QPointF(2, 2), 8 * beat);
    cap.setColorAt(0, QColor(150, 152, 160));
    cap.setColorAt(1, QColor(50, 52, 60));
    ellipse(p, woofer, 7 * beat, 7 * beat, cap, 0.8);
    for (const QPointF screw : {QPointF(70, 24), QPointF(126, 24), QPointF(70, 126), QPointF(126, 126)})
        ellipse(p, screw, 1.6, 1.6, QColor(150, 150, 156), 0.4);
}

void drawHeadphones(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 136), 76, 7);
    for (int i = 0; i < 3; ++i) {
        const qreal t = std::fmod(phase + i / 3.0, 1.0);
        p.save();
        p.setOpacity(std::sin(t * kTau / 2));
        musicNote(p, QPointF(84 + i * 14 + 6 * wave(t), 110 - t * 70), 14, QColor(70, 60, 140));
        p.restore();
    }
    QPainterPath band;
    band.moveTo(42, 86);
    band.cubicTo(36, 20, 164, 20, 158, 86);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink(), 11, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(band);
    p.setPen(QPen(QColor(70, 72, 84), 8.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(band);
    p.setPen(QPen(QColor(150, 154, 170), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(band.translated(0, -1.6));
    QPainterPath cord;
    cord.moveTo(36, 120);
    cord.cubicTo(30, 140, 70, 146, 96, 140);
    p.setPen(QPen(QColor(40, 40, 46), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cord);
    for (const int side : {-1, 1}) {
        const QPointF centre(100 + side * 60, 100);
        box(p, QRectF(centre.x() - 4, 74, 8, 14), 2, QColor(150, 154, 166), 0.8);
        ellipse(p, centre + QPointF(side * 4, 0), 20, 28, shaded(QRectF(0, 72, 1, 56), QColor(60, 62, 74)));
        ellipse(p, centre - QPointF(side * 6, 0), 16, 25, shaded(QRectF(0, 75, 1, 50), QColor(120, 40, 50)), 1.0);
        ellipse(p, centre + QPointF(side * 6, 0), 9, 14, QColor(200, 60, 70), 0.6);
    }
}

void drawMicrophone(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(84, 136), 46, 6);
    soundWaves(p, QPointF(20, 44), 0, 60, 8, 40, phase, QColor(90, 120, 220, 220));
    // a level meter that follows the voice
    for (int i = 0; i < 6; ++i) {
        const qreal level = 0.35 + 0.6 * std::abs(std::sin(kTau * phase * (2 + i % 3) + i));
        const qreal height = 70 * level;
        QLinearGradient bar(QPointF(0, 126), QPointF(0, 56));
        bar.setColorAt(0, QColor(80, 200, 90));
        bar.setColorAt(0.7, QColor(240, 210, 60));
        bar.setColorAt(1, QColor(230, 70, 50));
        p.setPen(Qt::NoPen);
        p.setBrush(bar);
        p.drawRoundedRect(QRectF(136 + i * 9, 126 - height, 6, height), 1.5, 1.5);
    }
    // stand, holder, body and the grille of the capsule
    ellipse(p, QPointF(84, 130), 34, 6, shaded(QRectF(50, 124, 68, 12), QColor(60, 62, 70)));
    box(p, QRectF(81, 86, 6, 44), 2, QColor(160, 164, 174), 0.9);
    QPainterPath yoke;
    yoke.moveTo(64, 60);
    yoke.cubicTo(64, 96, 104, 96, 104, 60);
    p.setPen(QPen(ink(), 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(yoke);
    p.setPen(QPen(QColor(150, 154, 164), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(yoke);
    box(p, QRectF(70, 56, 28, 30), 4, QColor(50, 52, 60));
    QPainterPath capsule;
    capsule.addRoundedRect(QRectF(66, 10, 36, 52), 18, 18);
    QRadialGradient metal(QPointF(76, 26), 40);
    metal.setColorAt(0, QColor(240, 242, 246));
    metal.setColorAt(1, QColor(120, 124, 134));
    fillPath(p, capsule, metal, 1.3);
    p.save();
    p.setClipPath(capsule);
    p.setPen(QPen(QColor(90, 94, 104, 160), 0.7));
    for (qreal d = -60; d < 60; d += 3.4) {
        p.drawLine(QPointF(66 + d, 10), QPointF(66 + d + 52, 62));
        p.drawLine(QPointF(102 - d, 10), QPointF(102 - d - 52, 62));
    }
    p.restore();
    box(p, QRectF(66, 34, 36, 5), 1, QColor(200, 204, 212), 0.8);
}

// ---- further pictures for the later topics -------------------------------------------------

void drawAllInOneComputer(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 136), 86, 8);
    // one beige box holding tube, drive and electronics, with its keyboard in front
    polygon(p, {{142, 12}, {156, 20}, {156, 112}, {142, 120}}, shaded(QRectF(142, 12, 14, 108), QColor(196, 190, 172)));
    box(p, QRectF(54, 6, 88, 114), 7, QColor(230, 224, 206));
    box(p, QRectF(62, 14, 72, 60), 5, QColor(200, 194, 176), 0.8);
    const QRectF screen(68, 19, 60, 49);
    QPainterPath screenShape;
    screenShape.addRoundedRect(screen, 5, 5);
    fillPath(p, screenShape, QColor(232, 234, 230), 0.8);
    p.save();
    p.setClipPath(screenShape);
    p.fillRect(QRectF(screen.left(), screen.top(), screen.width(), 5), Qt::white);
    p.fillRect(QRectF(screen.left(), screen.top() + 5, screen.width(), 0.6), Qt::black);
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRectF(screen.left() + 6 + i * 10, screen.top() + 1.6, 7, 1.8), QColor(40, 40, 40));
    const QRectF window(screen.left() + 8, screen.top() + 11, 36, 28);
    p.setPen(QPen(Qt::black, 0.6));
    p.setBrush(Qt::white);
    p.drawRect(window);
    for (qreal y = window.top() + 1; y < window.top() + 5; y += 1.2)
        p.fillRect(QRectF(window.left() + 1, y, window.width() - 2, 0.5), QColor(60, 60, 60));
    p.fillRect(QRectF(screen.right() - 12, screen.top() + 10, 7, 6), QColor(90, 90, 90));
    p.fillRect(QRectF(screen.right() - 12, screen.top() + 22, 7, 6), QColor(90, 90, 90));
    pointer(p, QPointF(screen.left() + 30 + 14 * wave(phase), screen.top() + 24 + 8 * wave(phase, 2)), 9);
    p.restore();
    gloss(p, screenShape, 60);
    box(p, QRectF(96, 86, 32, 4), 1, QColor(60, 58, 52), 0.6);
    p.setPen(QPen(QColor(200, 194, 176), 1));
    for (qreal y = 100; y < 114; y += 3)
        p.drawLine(QPointF(64, y), QPointF(86, y));
    lamp(p, QPointF(130, 100), 1.2, QColor(90, 230, 100), true);
    polygon(p, {{42, 118}, {158, 118}, {166, 134}, {34, 134}}, shaded(QRectF(34, 118, 132, 16), QColor(226, 220, 204)));
    {
        Slant slant(p, QRectF(0, 0, 110, 16), QPolygonF{{47, 120}, {153, 120}, {159, 132}, {41, 132}});
        keyRows(p, QRectF(0, 0, 110, 16), 15, 4, QColor(244, 240, 232));
    }
}

void drawCpuCooler(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 134), 80, 8);
    // copper base and heat pipes, aluminium fins, and the fan in front of them
    for (const int side : {-1, 1}) {
        QPainterPath pipe;
        pipe.moveTo(100 + side * 30, 122);
        pipe.cubicTo(100 + side * 58, 122, 100 + side * 56, 100, 100 + side * 56, 20);
        p.setPen(QPen(ink(), 6.4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(pipe);
        p.setPen(QPen(QColor(210, 130, 70), 4.4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(pipe);
    }
    for (int fin = 0; fin < 22; ++fin) {
        const qreal y = 18 + fin * 4.4;
        box(p, QRectF(40, y, 120, 2.2), 0.6, QColor(200, 204, 214), 0.4);
    }
    box(p, QRectF(56, 114, 88, 14), 2, QColor(200, 120, 60));
    const QRectF frame(58, 22, 84, 84);
    QPainterPath shape;
    shape.addRoundedRect(frame, 8, 8);
    QPainterPath opening;
    opening.addEllipse(frame.center(), 39, 39);
    fillPath(p, shape.subtracted(opening), shaded(frame, QColor(50, 52, 60)));
    for (const QPointF corner : {frame.topLeft() + QPointF(6, 6), frame.topRight() + QPointF(-6, 6),
                                 frame.bottomLeft() + QPointF(6, -6), frame.bottomRight() + QPointF(-6, -6)})
        ellipse(p, corner, 2.4, 2.4, QColor(20, 20, 24), 0.5);
    fan(p, frame.center(), 38, phase * 360 * 3, QColor(70, 130, 210), 9);
    // the air it pushes through the fins
    p.setPen(QPen(QColor(120, 180, 240, 160), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const qreal t = std::fmod(phase * 2 + i / 3.0, 1.0);
        const qreal x = 162 + t * 26;
        p.setOpacity(std::sin(t * kTau / 2));
        p.drawLine(QPointF(x, 40 + i * 24), QPointF(x + 10, 40 + i * 24));
    }
    p.setOpacity(1);
    QPainterPath wire;
    wire.moveTo(142, 96);
    wire.cubicTo(168, 100, 160, 128, 176, 130);
    p.setPen(QPen(QColor(40, 40, 44), 1.8));
    p.drawPath(wire);
    box(p, QRectF(174, 126, 10, 7), 1, QColor(240, 240, 236), 0.6);
}

void fileIcon(QPainter& p, const QPointF& at, bool folder, qreal size)
{
    if (folder) {
        polygon(p, {at, at + QPointF(size * 0.4, 0), at + QPointF(size * 0.5, size * 0.14),
                    at + QPointF(size, size * 0.14), at + QPointF(size, size * 0.8), at + QPointF(0, size * 0.8)},
                shaded(QRectF(at, QSizeF(size, size * 0.8)), QColor(246, 206, 90)), 0.5);
    } else {
        polygon(p, {at + QPointF(size * 0.15, 0), at + QPointF(size * 0.62, 0), at + QPointF(size * 0.85, size * 0.23),
                    at + QPointF(size * 0.85, size), at + QPointF(size * 0.15, size)},
                QColor(250, 250, 252), 0.5);
        p.setPen(QPen(QColor(90, 130, 210), size * 0.05));
        for (int line = 0; line < 3; ++line)
            p.drawLine(at + QPointF(size * 0.28, size * (0.45 + line * 0.15)),
                       at + QPointF(size * 0.72, size * (0.45 + line * 0.15)));
    }
}

void drawFileExplorer(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 140), 92, 6);
    window(p, QRectF(10, 8, 180, 130), QStringLiteral("Eksplorator - Moje dokumenty"), true, 0);
    // folder tree on the left, the folder's contents on the right
    const QRectF tree(13, 28, 52, 107);
    p.fillRect(tree, QColor(246, 246, 248));
    p.setPen(QPen(QColor(150, 150, 160), 0.5, Qt::DotLine));
    p.drawLine(QPointF(19, 40), QPointF(19, 122));
    for (int i = 0; i < 7; ++i) {
        const qreal indent = i == 0 ? 0 : (i == 3 || i == 4 ? 12 : 6);
        const QPointF at(17 + indent, 32 + i * 14);
        p.setPen(QPen(QColor(150, 150, 160), 0.5, Qt::DotLine));
        p.drawLine(QPointF(19, at.y() + 4), at + QPointF(0, 4));
        fileIcon(p, at, true, 8);
        p.fillRect(QRectF(at.x() + 10, at.y() + 2.6, 22 - indent, 2.2), i == 3 ? QColor(40, 90, 200) : QColor(110, 110, 118));
    }
    for (int i = 0; i < 12; ++i) {
        const QPointF at(74 + (i % 4) * 28, 34 + (i / 4) * 30);
        if (i == 5)
            p.fillRect(QRectF(at - QPointF(3, 2), QSizeF(22, 26)), QColor(190, 210, 245));
        fileIcon(p, at, i < 3, 16);
        p.fillRect(QRectF(at.x() - 1, at.y() + 18, 18, 2), QColor(110, 110, 118));
    }
    // a file is dragged to a folder of the tree and comes back
    const qreal t = swing(phase);
    const QPointF from(102, 64);
    const QPointF to(34, 74);
    const QPointF at = from + (to - from) * t;
    p.setOpacity(0.65);
    fileIcon(p, at, false, 16);
    p.setOpacity(1);
    pointer(p, at + QPointF(10, 10), 14);
}

void drawStartMenu(QPainter& p, qreal phase)
{
    const QRectF screen(8, 6, 184, 138);
    QPainterPath frame;
    frame.addRoundedRect(screen, 3, 3);
    QLinearGradient wallpaper(screen.topLeft(), screen.bottomRight());
    wallpaper.setColorAt(0, QColor(60, 120, 200));
    wallpaper.setColorAt(1, QColor(30, 70, 150));
    fillPath(p, frame, wallpaper, 1.4);
    p.save();
    p.setClipPath(frame);
    for (int i = 0; i < 3; ++i) {
        box(p, QRectF(166, 14 + i * 26, 14, 12), 1.5, QColor(236, 238, 242), 0.6);
        p.fillRect(QRectF(163, 29 + i * 26, 20, 2.4), QColor(255, 255, 255, 220));
    }
    const QRectF bar(screen.left(), screen.bottom() - 13, screen.width(), 13);
    p.fillRect(bar, shaded(bar, QColor(40, 90, 210)));
    QPainterPath start;
    start.addRoundedRect(QRectF(bar.left(), bar.top(), 34, bar.height()), 5, 5);
    fillPath(p, start, shaded(bar, QColor(60, 160, 70)), 0);
    label(p, QRectF(bar.left() + 4, bar.top(), 30, bar.height()), QStringLiteral("Start"), 7.5, Qt::white, true,
          Qt::AlignLeft | Qt::AlignVCenter);
    p.fillRect(QRectF(bar.right() - 30, bar.top(), 30, bar.height()), QColor(20, 120, 220));
    label(p, QRectF(bar.right() - 30, bar.top(), 30, bar.height()), QStringLiteral("12:00"), 6.5, Qt::white);

    // the open menu: programs on the left, places on the right; the highlight walks down
    const QRectF menu(screen.left(), 14, 118, bar.top() - 14);
    QPainterPath menuShape;
    menuShape.addRoundedRect(menu, 4, 4);
    fillPath(p, menuShape, QColor(250, 250, 252), 1.0);
    const QRectF head(menu.left(), menu.top(), menu.width(), 16);
    p.fillRect(head.adjusted(0.5, 0.5, -0.5, 0), shaded(head, QColor(40, 100, 220)));
    ellipse(p, QPointF(head.left() + 9, head.center().y()), 5, 5, QColor(240, 190, 90), 0.6);
    label(p, QRectF(head.left() + 17, head.top(), 80, head.height()), QStringLiteral("Użytkownik"), 7, Qt::white,
          true, Qt::AlignLeft | Qt::AlignVCenter);
    const QRectF places(menu.center().x() + 2, head.bottom(), menu.width() / 2 - 2.5, menu.bottom() - head.bottom() - 0.5);
    p.fillRect(places, QColor(214, 228, 248));
    const int items = 7;
    const int hover = int(phase * items) % items;
    static const QColor colours[] = {QColor(220, 80, 60), QColor(60, 160, 80), QColor(240, 190, 60),
                                     QColor(80, 130, 220), QColor(150, 90, 190), QColor(60, 170, 200),
                                     QColor(230, 130, 50)};
    for (int i = 0; i < items; ++i) {
        const QRectF row(menu.left() + 2, head.bottom() + 3 + i * 13, menu.width() / 2 - 4, 12);
        if (i == hover)
            p.fillRect(row, QColor(60, 120, 220));
        box(p, QRectF(row.left() + 2, row.top() + 2, 8, 8), 1.2, colours[i], 0.4);
        p.fillRect(QRectF(row.left() + 13, row.top() + 5, 30 - (i % 3) * 5, 2.2),
                   i == hover ? QColor(255, 255, 255) : QColor(80, 80, 90));
        fileIcon(p, QPointF(places.left() + 3, places.top() + 3 + i * 13), i % 2 == 0, 8);
        p.fillRect(QRectF(places.left() + 14, places.top() + 6 + i * 13, 30 - (i % 2) * 6, 2.2), QColor(40, 60, 110));
    }
    pointer(p, QPointF(menu.left() + 40, head.bottom() + 9 + hover * 13), 13);
    p.restore();
}

void drawControlPanel(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 140), 92, 6);
    window(p, QRectF(8, 6, 132, 110), QStringLiteral("Panel sterowania"), false, 0);
    // a grid of settings, each a small picture
    static const QColor colours[] = {QColor(70, 130, 220), QColor(230, 230, 236), QColor(240, 190, 60),
                                     QColor(60, 160, 90), QColor(220, 90, 70), QColor(150, 100, 200),
                                     QColor(60, 170, 200), QColor(200, 200, 208), QColor(230, 130, 50)};
    const int lit = int(phase * 9) % 9;
    for (int i = 0; i < 9; ++i) {
        const QPointF at(20 + (i % 3) * 40, 32 + (i / 3) * 27);
        if (i == lit)
            p.fillRect(QRectF(at - QPointF(4, 3), QSizeF(32, 26)), QColor(200, 218, 246));
        box(p, QRectF(at, QSizeF(16, 14)), 2, colours[i], 0.6);
        p.fillRect(QRectF(at.x() + 3, at.y() + 4, 10, 1.6), QColor(255, 255, 255, 200));
        p.fillRect(QRectF(at.x() + 3, at.y() + 8, 7, 1.6), QColor(255, 255, 255, 160));
        p.fillRect(QRectF(at.x() - 2, at.y() + 17, 22, 2), QColor(90, 90, 100));
    }
    // and one setting's dialog in front, its slider being moved
    const QRectF dialog(86, 52, 104, 86);
    window(p, dialog, QStringLiteral("Właściwości"), true, 0);
    box(p, QRectF(dialog.left() + 12, dialog.top() + 26, 80, 30), 2, QColor(60, 120, 190), 0.6);
    p.fillRect(QRectF(dialog.left() + 16, dialog.top() + 30, 72, 20), QColor(80, 150, 210));
    p.fillRect(QRectF(dialog.left() + 16, dialog.top() + 42, 72, 8), QColor(70, 140, 80));
    const QRectF track(dialog.left() + 14, dialog.top() + 64, 76, 3);
    box(p, track, 1, QColor(190, 194, 204), 0.5);
    const qreal knob = track.left() + 6 + (track.width() - 12) * swing(phase);
    box(p, QRectF(knob - 3.5, track.top() - 5, 7, 13), 1.5, QColor(220, 224, 232), 0.7);
    for (int i = 0; i < 2; ++i)
        box(p, QRectF(dialog.right() - 56 + i * 26, dialog.bottom() - 11, 22, 8), 1.5, QColor(226, 228, 234), 0.6);
    pointer(p, QPointF(knob, track.top() + 4), 13);
}

void drawDotMatrixPrinter(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 134), 98, 8);
    // continuous paper with its sprocket holes, fed up and out at the back
    const qreal feed = std::fmod(phase * 2, 1.0) * 8;
    const QRectF sheet(44, 4, 112, 66);
    p.save();
    p.setClipRect(sheet);
    p.fillRect(sheet, QColor(252, 252, 248));
    for (qreal y = sheet.top() - 16 + std::fmod(feed * 2, 16.0); y < sheet.bottom(); y += 16)
        p.fillRect(QRectF(sheet.left() + 10, y, sheet.width() - 20, 8), QColor(210, 236, 214));
    for (qreal y = sheet.top() - 8 + feed; y < sheet.bottom(); y += 8) {
        ellipse(p, QPointF(sheet.left() + 4.5, y), 1.6, 1.6, QColor(200, 200, 196), 0.3);
        ellipse(p, QPointF(sheet.right() - 4.5, y), 1.6, 1.6, QColor(200, 200, 196), 0.3);
    }
    p.setPen(QPen(QColor(60, 60, 70), 1.2, Qt::DotLine));
    for (qreal y = sheet.top() + 4 + feed; y < sheet.bottom() - 2; y += 8)
        p.drawLine(QPointF(sheet.left() + 14, y), QPointF(sheet.left() + 14 + (int(y) % 3 + 2) * 22, y));
    p.restore();
    p.setPen(inkPen(0.8));
    p.setBrush(Qt::NoBrush);
    p.drawLine(sheet.topLeft(), sheet.bottomLeft());
    p.drawLine(sheet.topRight(), sheet.bottomRight());
    // the wide beige body with its platen knob and the head racing along
    polygon(p, {{28, 62}, {172, 62}, {186, 80}, {14, 80}}, shaded(QRectF(14, 62, 172, 18), QColor(210, 204, 186)));
    box(p, QRectF(14, 80, 172, 44), 4, QColor(226, 220, 202));
    box(p, QRectF(186, 74, 8, 16), 3, QColor(70, 70, 74));
    box(p, QRectF(30, 66, 140, 10), 2, QColor(60, 62, 70), 0.8);
    const qreal head = 34 + 116 * swing(phase, 2);
    box(p, QRectF(head, 64, 16, 13), 1.5, QColor(110, 114, 124), 0.7);
    p.setPen(QPen(QColor(80, 82, 90), 0.6));
    for (qreal x = head + 3; x < head + 14; x += 2.5)
        p.drawLine(QPointF(x, 66), QPointF(x, 75));
    box(p, QRectF(140, 96, 34, 12), 2, QColor(200, 194, 176), 0.6);
    lamp(p, QPointF(146, 102), 1.4, QColor(90, 230, 100), true);
    lamp(p, QPointF(154, 102), 1.4, QColor(255, 170, 40), blinking(2, phase, 8));
    label(p, QRectF(24, 96, 60, 10), QStringLiteral("24 IGŁY"), 7, QColor(120, 114, 100), true, Qt::AlignLeft);
}

void drawLaserPrinter(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 134), 90, 8);
    // a tall box: paper cassette below, toner door in front, the output tray on top
    polygon(p, {{40, 30}, {160, 30}, {174, 46}, {26, 46}}, shaded(QRectF(26, 30, 148, 16), QColor(210, 212, 218)));
    polygon(p, {{52, 34}, {148, 34}, {154, 42}, {46, 42}}, QColor(120, 124, 134), 0.8);
    box(p, QRectF(26, 46, 148, 84), 4, QColor(230, 232, 236));
    p.setPen(QPen(QColor(190, 192, 200), 1));
    p.drawLine(QPointF(30, 92), QPointF(170, 92));
    box(p, QRectF(34, 104, 132, 20), 2, QColor(214, 216, 222), 0.8);
    box(p, QRectF(86, 110, 28, 5), 2, QColor(160, 164, 172), 0.6);
    box(p, QRectF(128, 54, 38, 30), 2, QColor(200, 204, 212), 0.7);
    box(p, QRectF(132, 58, 30, 10), 1, QColor(130, 170, 110), 0.6);
    label(p, QRectF(132, 58, 30, 10), QStringLiteral("GOTOWA"), 5.5, QColor(30, 50, 30));
    lamp(p, QPointF(137, 76), 1.6, QColor(90, 230, 100), true);
    lamp(p, QPointF(146, 76), 1.6, QColor(255, 170, 40), blinking(1, phase, 12));
    // the printed sheet slides out onto the tray
    const qreal out = 30 * swing(phase);
    p.save();
    p.setClipRect(QRectF(0, 0, 200, 40));
    polygon(p, {{62, 40 - out}, {138, 40 - out}, {142, 40}, {58, 40}}, QColor(252, 252, 250), 0.7);
    for (int line = 0; line < 6; ++line) {
        const qreal y = 40 - out + 4 + line * 4.5;
        if (y < 38)
            p.fillRect(QRectF(70, y, line % 3 == 2 ? 34 : 58, 1.6), QColor(60, 70, 90));
    }
    p.restore();
    label(p, QRectF(34, 54, 70, 14), QStringLiteral("LASER"), 10, QColor(140, 146, 160), true, Qt::AlignLeft);
}

void drawInkCartridge(QPainter& p, qreal phase)
{
    // two cartridges above a sheet; the head fires droplets that land as dots
    polygon(p, {{20, 116}, {180, 116}, {194, 140}, {6, 140}}, QColor(252, 252, 250), 1.0);
    static const QColor inks[] = {QColor(0, 170, 230), QColor(220, 0, 140), QColor(250, 210, 0), QColor(30, 30, 36)};
    for (int i = 0; i < 24; ++i) {
        const qreal x = 30 + i * 6;
        p.setPen(Qt::NoPen);
        p.setBrush(inks[i % 4]);
        p.drawEllipse(QPointF(x, 124 + (i % 3) * 4), 1.6, 1.2);
    }
    for (int c = 0; c < 2; ++c) {
        const qreal left = 36 + c * 70;
        const QColor body = c == 0 ? QColor(50, 52, 60) : QColor(230, 232, 236);
        box(p, QRectF(left, 14, 58, 66), 4, body);
        box(p, QRectF(left + 6, 20, 46, 26), 2, c == 0 ? QColor(240, 240, 244) : QColor(60, 120, 200), 0.6);
        label(p, QRectF(left + 6, 20, 46, 26), c == 0 ? QStringLiteral("BLACK") : QStringLiteral("COLOR"), 8,
              c == 0 ? QColor(40, 40, 50) : Qt::white);
        if (c == 1) {
            for (int k = 0; k < 3; ++k)
                ellipse(p, QPointF(left + 14 + k * 15, 60), 5, 5, inks[k], 0.6);
        } else {
            ellipse(p, QPointF(left + 29, 60), 6, 6, inks[3], 0.6);
        }
        polygon(p, {{left + 8, 80}, {left + 50, 80}, {left + 46, 90}, {left + 12, 90}}, QColor(120, 124, 134));
        box(p, QRectF(left + 16, 86, 26, 4), 1, QColor(214, 172, 60), 0.5);
        for (int d = 0; d < 3; ++d) {
            const qreal t = std::fmod(phase * 3 + d / 3.0 + c * 0.17, 1.0);
            const QColor colour = c == 0 ? inks[3] : inks[d];
            const QPointF drop(left + 20 + d * 9, 92 + t * 28);
            QPainterPath shape;
            shape.moveTo(drop + QPointF(0, -3.4));
            shape.quadTo(drop + QPointF(2.2, 0), drop + QPointF(0, 1.6));
            shape.quadTo(drop + QPointF(-2.2, 0), drop + QPointF(0, -3.4));
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawPath(shape);
        }
    }
}

void drawSlideScanner(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(110, 134), 86, 8);
    // a strip of negatives lies in front; a framed slide goes into the scanner and returns
    p.save();
    p.translate(30, 118);
    p.rotate(-6);
    box(p, QRectF(0, 0, 110, 18), 0.5, QColor(170, 100, 50), 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 240, 220));
    for (qreal x = 3; x < 108; x += 5) {
        p.drawRect(QRectF(x, 1.5, 2.4, 2));
        p.drawRect(QRectF(x, 14.5, 2.4, 2));
    }
    for (int frame = 0; frame < 4; ++frame)
        p.fillRect(QRectF(4 + frame * 26, 5, 22, 8), QColor(90, 60, 40));
    p.restore();
    polygon(p, {{98, 40}, {172, 40}, {186, 52}, {112, 52}}, shaded(QRectF(98, 40, 88, 12), QColor(90, 94, 104)));
    polygon(p, {{172, 40}, {186, 52}, {186, 112}, {172, 100}}, QColor(50, 52, 60));
    box(p, QRectF(98, 52, 88, 60), 3, QColor(70, 74, 84));
    p.fillRect(QRectF(100, 64, 6, 26), QColor(20, 20, 24));
    lamp(p, QPointF(176, 104), 1.6, QColor(90, 230, 100), true);
    label(p, QRectF(112, 92, 60, 10), QStringLiteral("FILM SCAN"), 6.5, QColor(190, 194, 204));
    const qreal in = 44 * swing(phase);
    p.save();
    p.setClipRect(QRectF(0, 0, 104, 150));
    const QRectF mount(30 + in, 52, 40, 40);
    box(p, mount, 3, QColor(248, 248, 246));
    const QRectF picture = mount.adjusted(8, 11, -8, -11);
    QLinearGradient sky(picture.topLeft(), picture.bottomLeft());
    sky.setColorAt(0, QColor(110, 170, 235));
    sky.setColorAt(0.6, QColor(200, 225, 245));
    sky.setColorAt(0.61, QColor(80, 150, 80));
    sky.setColorAt(1, QColor(60, 120, 60));
    p.fillRect(picture, sky);
    p.restore();
}

void drawGamepad(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 124), 84, 10);
    QPainterPath cord;
    cord.moveTo(100, 66);
    cord.cubicTo(100, 30, 140, 40, 150, 4);
    p.setPen(QPen(QColor(40, 42, 48), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cord);
    // shoulder buttons peek out behind the pad
    for (const int side : {-1, 1}) {
        const bool pressed = side > 0 && swing(phase, 2) > 0.7;
        box(p, QRectF(100 + side * 50 - 17, pressed ? 52 : 49, 34, 14), 5, QColor(120, 122, 132));
    }
    gamepad(p, QPointF(100, 86), 2.1, phase, true);
}

void drawSteeringWheel(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 138), 90, 7);
    // pedals on the floor, one pressed after the other
    box(p, QRectF(116, 118, 66, 18), 3, QColor(60, 62, 70));
    for (int i = 0; i < 2; ++i) {
        const bool down = (std::fmod(phase * 2, 1.0) < 0.5) == (i == 0);
        const qreal lift = down ? 2 : 8;
        const qreal x = 124 + i * 30.0;
        polygon(p, {{x, 126 - lift}, {x + 24, 126 - lift}, {x + 22, 132}, {x + 2, 132}},
                shaded(QRectF(124, 112, 24, 20), QColor(150, 154, 164)), 0.8);
    }
    // the base clamped to the desk, then the wheel turning
    box(p, QRectF(66, 96, 68, 22), 6, QColor(54, 56, 64));
    box(p, QRectF(70, 112, 60, 8), 2, QColor(40, 42, 48));
    box(p, QRectF(92, 84, 16, 16), 3, QColor(70, 72, 80));
    p.save();
    p.translate(100, 58);
    p.rotate(30 * wave(phase));
    QPainterPath rim;
    rim.addEllipse(QPointF(0, 0), 46, 46);
    QPainterPath inner;
    inner.addEllipse(QPointF(0, 0), 37, 37);
    fillPath(p, rim.subtracted(inner), shaded(QRectF(-46, -46, 92, 92), QColor(60, 62, 72)), 1.2);
    for (const qreal angle : {90.0, 210.0, 330.0}) {
        p.save();
        p.rotate(angle);
        box(p, QRectF(-5, 8, 10, 31), 2, QColor(150, 154, 166), 0.9);
        p.restore();
    }
    ellipse(p, QPointF(0, 0), 13, 13, shaded(QRectF(-13, -13, 26, 26), QColor(80, 82, 92)));
    lamp(p, QPointF(-6, -2), 2.2, QColor(230, 60, 50), std::fmod(phase * 4, 1.0) < 0.5);
    lamp(p, QPointF(6, -2), 2.2, QColor(60, 110, 220), std::fmod(phase * 4, 1.0) >= 0.5);
    box(p, QRectF(-4, -46, 8, 9), 1.5, QColor(230, 80, 60), 0.6);
    p.restore();
}

void speakerBox(QPainter& p, const QRectF& front, qreal beat, bool tweeter)
{
    box(p, front, 3, QColor(60, 62, 70));
    const qreal r = std::min(front.width(), front.height()) * 0.36;
    const QPointF centre(front.center().x(), tweeter ? front.bottom() - r - front.width() * 0.14 : front.center().y());
    ellipse(p, centre, r * 1.1, r * 1.1, QColor(80, 82, 92), 0.8);
    QRadialGradient cone(centre - QPointF(r, r) * 0.25, r * beat);
    cone.setColorAt(0, QColor(120, 122, 132));
    cone.setColorAt(1, QColor(30, 30, 36));
    ellipse(p, centre, r * 0.9 * beat, r * 0.9 * beat, cone, 0.7);
    ellipse(p, centre, r * 0.3 * beat, r * 0.3 * beat, QColor(150, 152, 160), 0.5);
    if (tweeter)
        ellipse(p, QPointF(front.center().x(), front.top() + front.width() * 0.3), front.width() * 0.16,
                front.width() * 0.16, QColor(200, 202, 210), 0.6);
}

void drawSpeakerSet(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 138), 96, 7);
    const qreal beat = 1 + 0.06 * swing(phase, 6);
    soundWaves(p, QPointF(100, 100), 90, 80, 40, 80, phase, QColor(240, 140, 60, 200));
    // the bass box in the middle, two small satellites beside it
    polygon(p, {{136, 64}, {148, 70}, {148, 132}, {136, 136}}, QColor(40, 42, 48));
    speakerBox(p, QRectF(64, 64, 72, 72), beat, false);
    for (const qreal left : {10.0, 160.0}) {
        polygon(p, {{left + 30, 52}, {left + 34, 56}, {left + 34, 130}, {left + 30, 134}}, QColor(40, 42, 48));
        speakerBox(p, QRectF(left, 52, 30, 82), 1 + 0.03 * swing(phase, 12), true);
    }
    label(p, QRectF(64, 126, 72, 8), QStringLiteral("SUBWOOFER"), 5.5, QColor(170, 172, 182));
}

void drawPictureTube(QPainter& p, qreal phase)
{
    floorShadow(p, QPointF(100, 140), 90, 6);
    // the tube cut open from the side: the gun in the neck, the yoke, the funnel, the screen
    QPainterPath tube;
    tube.moveTo(14, 66);
    tube.lineTo(62, 66);
    tube.cubicTo(92, 62, 130, 20, 170, 12);
    tube.quadTo(182, 75, 170, 138);
    tube.cubicTo(130, 130, 92, 88, 62, 84);
    tube.lineTo(14, 84);
    tube.closeSubpath();
    QLinearGradient glass(QPointF(0, 12), QPointF(0, 138));
    glass.setColorAt(0, QColor(200, 214, 228, 200));
    glass.setColorAt(0.5, QColor(150, 166, 184, 200));
    glass.setColorAt(1, QColor(110, 124, 142, 200));
    fillPath(p, tube, glass, 1.4);
    // phosphor screen and the mask just behind it
    QPainterPath screen;
    screen.moveTo(170, 12);
    screen.quadTo(182, 75, 170, 138);
    screen.quadTo(176, 75, 170, 12);
    p.setPen(QPen(QColor(90, 230, 140), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(screen);
    p.setPen(QPen(QColor(80, 80, 90), 1.4, Qt::DashLine));
    QPainterPath mask;
    mask.moveTo(164, 18);
    mask.quadTo(175, 75, 164, 132);
    p.drawPath(mask);
    box(p, QRectF(18, 69, 30, 12), 2, QColor(120, 124, 134), 0.8);
    for (int i = 0; i < 3; ++i)
        p.fillRect(QRectF(46, 70.5 + i * 3.5, 5, 2), QColor(60, 62, 70));
    p.setPen(QPen(QColor(200, 200, 206), 1.4));
    for (qreal x = 16; x < 46; x += 6)
        p.drawLine(QPointF(x, 84), QPointF(x, 90));
    // the three beams sweep down the screen together
    const qreal target = 24 + 102 * std::fmod(phase * 2, 1.0);
    static const QColor beams[] = {QColor(255, 70, 60), QColor(80, 230, 100), QColor(80, 140, 255)};
    for (int i = 0; i < 3; ++i) {
        QPainterPath beam;
        beam.moveTo(51, 71.5 + i * 3.5);
        beam.quadTo(78, 75, 168, target + (i - 1) * 1.5);
        p.setPen(QPen(beams[i], 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(beam);
    }
    lamp(p, QPointF(171, target), 2.4, QColor(255, 255, 230), true);
    // the deflection yoke round the neck
    for (int i = 0; i < 5; ++i)
        box(p, QRectF(58 + i * 4, 58 - i * 2.4, 3.4, 34 + i * 4.8), 1.5, QColor(200, 120, 60), 0.6);
}

// One row per motif, in the order of the enum, so that a motif is its row's index.
struct MotifDrawing {
    Motif motif;
    void (*draw)(QPainter& p, qreal phase);
};

constexpr MotifDrawing kMotifDrawings[] = {
    {Motif::VacuumTube, drawVacuumTube},
    {Motif::Transistor, drawTransistor},
    {Motif::HomeComputer, drawHomeComputer},
    {Motif::GameConsole, drawGameConsole},
    {Motif::Mainframe, drawMainframe},
    {Motif::Laptop, drawLaptop},
    {Motif::Server, drawServer},
    {Motif::DesktopPc, drawDesktopPc},
    {Motif::Motherboard, drawMotherboard},
    {Motif::Processor, drawProcessor},
    {Motif::MemoryModule, drawMemoryModule},
    {Motif::GraphicsCard, drawGraphicsCard},
    {Motif::SoundCard, drawSoundCard},
    {Motif::NetworkCard, drawNetworkCard},
    {Motif::DiskDrive, drawDiskDrive},
    {Motif::PowerSupply, drawPowerSupply},
    {Motif::PcCase, drawPcCase},
    {Motif::Keyboard, drawKeyboard},
    {Motif::Mouse, drawMouse},
    {Motif::Trackball, drawTrackball},
    {Motif::Cable, drawCable},
    {Motif::Floppy, drawFloppy},
    {Motif::HardDisk, drawHardDisk},
    {Motif::ZipDisk, drawZipDisk},
    {Motif::OpticalDisc, drawOpticalDisc},
    {Motif::MemoryCard, drawMemoryCard},
    {Motif::FlashDrive, drawFlashDrive},
    {Motif::OperatingSystemWindow, drawOperatingSystemWindow},
    {Motif::Printer, drawPrinter},
    {Motif::Scanner, drawScanner},
    {Motif::CrtMonitor, drawCrtMonitor},
    {Motif::LcdMonitor, drawLcdMonitor},
    {Motif::Joystick, drawJoystick},
    {Motif::Speaker, drawSpeaker},
    {Motif::Headphones, drawHeadphones},
    {Motif::Microphone, drawMicrophone},
    {Motif::AllInOneComputer, drawAllInOneComputer},
    {Motif::CpuCooler, drawCpuCooler},
    {Motif::FileExplorer, drawFileExplorer},
    {Motif::StartMenu, drawStartMenu},
    {Motif::ControlPanel, drawControlPanel},
    {Motif::DotMatrixPrinter, drawDotMatrixPrinter},
    {Motif::LaserPrinter, drawLaserPrinter},
    {Motif::InkCartridge, drawInkCartridge},
    {Motif::SlideScanner, drawSlideScanner},
    {Motif::Gamepad, drawGamepad},
    {Motif::SteeringWheel, drawSteeringWheel},
    {Motif::SpeakerSet, drawSpeakerSet},
    {Motif::PictureTube, drawPictureTube},
};

constexpr bool rowsFollowTheEnum()
{
    for (std::size_t i = 0; i < std::size(kMotifDrawings); ++i) {
        if (kMotifDrawings[i].motif != Motif(i))
            return false;
    }
    return std::size(kMotifDrawings) == std::size_t(Motif::PictureTube) + 1;
}
static_assert(rowsFollowTheEnum(), "kMotifDrawings needs one row per motif, in the order of the enum");

} // namespace

void drawMotif(QPainter& painter, const QRectF& area, Motif motif, qreal phase)
{
    if (area.width() <= 0 || area.height() <= 0)
        return;
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const qreal scale = std::min(area.width() / paint::kCanvas.width(), area.height() / paint::kCanvas.height());
    painter.translate(area.center());
    painter.scale(scale, scale);
    painter.translate(-paint::kCanvas.center());
    kMotifDrawings[std::size_t(motif)].draw(painter, phase - std::floor(phase));
    painter.restore();
}

} // namespace zetron::demo
