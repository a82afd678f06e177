// Large pictures of storage hardware: disks, drives, their connectors and jumpers, and the
// vacuum tubes and headphones that are drawn the same way.
#include "LargePlates.h"

#include "MotifPainting.h"
#include "PlateKit.h"
#include "PlateParts.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>
#include <vector>

namespace zetron::demo::plates {

using namespace plate;
using paint::box;
using paint::ellipse;
using paint::shaded;

namespace {

struct Part {
    QPointF anchor;
    QString text;
};

// Labels down a column at `x`, one per part, spaced evenly from `top` by `step`.
void labelColumn(QPainter& p, const std::vector<Part>& list, qreal x, qreal top, qreal step)
{
    for (size_t i = 0; i < list.size(); ++i)
        callout(p, list[i].anchor, QPointF(x, top + step * qreal(i)), list[i].text);
}

QPointF at(const QRectF& r, qreal x, qreal y)
{
    return QPointF(r.left() + r.width() * x, r.top() + r.height() * y);
}

// The back edge of a drive: its metal end, the circuit board under it and what is mounted
// there, each named below it: a floppy drive's ribbon and power sockets, or a disk's IDE
// socket, jumpers and power socket.
void driveBack(QPainter& p, const QRectF& area, bool floppy)
{
    const QRectF metal(area.left(), area.top() + 4, area.width(), 18);
    block(p, metal, QColor(190, 194, 204), 2);
    block(p, QRectF(area.left() + 6, metal.bottom(), area.width() - 12, 8), QColor(40, 110, 70), 1, 0.8);
    const qreal y = metal.bottom() + 18;
    const QColor note(90, 96, 110);
    if (floppy) {
        parts::pinHeader(p, QRectF(area.left() + 20, y, 190, 32), 17, 2, QColor(40, 42, 48), -1, true);
        parts::floppyPowerSocket(p, QRectF(area.left() + 250, y + 5, 60, 22));
        text(p, QRectF(area.left() + 20, y + 38, 220, 18), QStringLiteral("złącze taśmy: 34 styki"), 12,
             textColour(), true);
        text(p, QRectF(area.left() + 236, y + 38, 220, 18), QStringLiteral("zasilanie: mała wtyczka"), 12,
             textColour(), true);
        return;
    }
    parts::pinHeader(p, QRectF(area.left() + 16, y, 210, 32), 20, 2, QColor(40, 42, 48), 19, true);
    parts::jumperBlock(p, QRectF(area.left() + 250, y + 4, 52, 24), 4, {0});
    parts::drivePowerSocket(p, QRectF(area.left() + 330, y + 1, 124, 30));
    text(p, QRectF(area.left() + 16, y + 38, 220, 18), QStringLiteral("złącze IDE: 40 styków"), 12, textColour(),
         true);
    text(p, QRectF(area.left() + 236, y + 38, 80, 18), QStringLiteral("zworki"), 12, textColour(), true,
         Qt::AlignHCenter | Qt::AlignTop);
    text(p, QRectF(area.left() + 330, y + 38, 120, 18), QStringLiteral("zasilanie"), 12, textColour(), true);
    static const char* const kPower[] = {"12 V", "masa", "masa", "5 V"};
    for (int i = 0; i < 4; ++i) {
        text(p, QRectF(area.left() + 330 + 124 * (0.14 + i * 0.24) - 20, y + 54, 40, 14),
             QString::fromUtf8(kPower[i]), 10, note, false, Qt::AlignCenter);
    }
    text(p, QRectF(area.left() + 16, y + 54, 240, 14), QStringLiteral("brak styku 20 – wtyk wejdzie tylko tak"), 10,
         note);
}

// A 3.5-inch diskette (about 90 x 94) seen from its label side or from below. From the label
// side the shutter is at the top, the bevelled corner top right, the write-protect window
// bottom left and the high-density hole bottom right; from below all of it is mirrored and
// the metal hub shows.
void diskette(QPainter& p, const QRectF& r, bool underside, bool protectOpen)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(r.topLeft());
    if (underside) {
        p.translate(r.width(), 0);
        p.scale(-1, 1);
    }
    const qreal w = r.width();
    const qreal h = r.height();
    const qreal bevel = w * 0.05;
    QPainterPath body;
    body.moveTo(0, 0);
    body.lineTo(w - bevel, 0);
    body.lineTo(w, bevel);
    body.lineTo(w, h);
    body.lineTo(0, h);
    body.closeSubpath();
    paint::fillPath(p, body, shaded(QRectF(0, 0, w, h), QColor(52, 58, 78)), 1.6);
    // the recess the shutter slides in, the shutter and the window onto the disk
    p.fillRect(QRectF(w * 0.18, 0, w * 0.64, h * 0.36), QColor(44, 48, 64));
    const QRectF shutter(w * 0.26, 0, w * 0.5, h * 0.33);
    QPainterPath plateShape;
    plateShape.addRoundedRect(shutter, 2, 2);
    paint::fillPath(p, plateShape, paint::shadedAcross(shutter, QColor(200, 204, 212)), 1.2);
    box(p, QRectF(w * 0.44, h * 0.04, w * 0.14, h * 0.24), 2, QColor(110, 80, 50), 0.8);
    p.setPen(QPen(QColor(150, 154, 164), 1));
    p.drawLine(QPointF(shutter.left() + 6, shutter.bottom() - 6), QPointF(shutter.right() - 6, shutter.bottom() - 6));
    const QRectF protect(w * 0.05, h * 0.84, w * 0.07, h * 0.09);
    const QRectF density(w * 0.88, h * 0.84, w * 0.07, h * 0.09);
    p.fillRect(protect, protectOpen ? QColor(240, 240, 236) : QColor(24, 26, 32));
    p.fillRect(density, QColor(240, 240, 236));
    p.setPen(QPen(QColor(20, 20, 26), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(protect);
    p.drawRect(density);
    if (!underside) {
        const QRectF sticker(w * 0.16, h * 0.42, w * 0.68, h * 0.54);
        box(p, sticker, 3, QColor(248, 248, 242), 1.0);
        p.setPen(QPen(QColor(150, 170, 210), 1));
        for (qreal y = sticker.top() + h * 0.24; y < sticker.bottom() - 6; y += h * 0.07)
            p.drawLine(QPointF(sticker.left() + 10, y), QPointF(sticker.right() - 10, y));
        text(p, QRectF(sticker.left(), sticker.top() + 4, sticker.width(), h * 0.1), QStringLiteral("HD  1,44 MB"),
             h * 0.07, QColor(40, 60, 110), true, Qt::AlignCenter);
        text(p, QRectF(sticker.left() + 12, sticker.top() + h * 0.13, sticker.width() - 20, h * 0.1),
             QStringLiteral("Referat – wersja 2"), h * 0.06, QColor(30, 60, 160), false, Qt::AlignLeft);
    } else {
        const QPointF hub(w * 0.5, h * 0.6);
        ellipse(p, hub, w * 0.2, w * 0.2, QColor(44, 48, 64), 1.0);
        ellipse(p, hub, w * 0.15, w * 0.15,
                paint::shadedAcross(QRectF(hub.x() - w * 0.15, hub.y() - w * 0.15, w * 0.3, w * 0.3),
                                    QColor(200, 204, 212)),
                1.2);
        p.fillRect(QRectF(hub.x() - w * 0.035, hub.y() - w * 0.035, w * 0.07, w * 0.07), QColor(24, 26, 32));
        p.fillRect(QRectF(hub.x() + w * 0.05, hub.y() - w * 0.1, w * 0.05, w * 0.035), QColor(24, 26, 32));
        // the write-protect slider in its track
        const QRectF track(w * 0.05, h * 0.8, w * 0.07, h * 0.16);
        p.fillRect(track, QColor(30, 32, 40));
        box(p, QRectF(track.left(), protectOpen ? track.center().y() : track.top(), track.width(), track.height() / 2), 1,
            QColor(230, 230, 224), 0.8);
    }
    p.restore();
}

// The front of a 5.25-inch optical drive in `r` (about 146 x 41): the tray with its logo,
// the lamp, the eject button, the emergency hole and, on older drives, the headphone socket
// with its volume wheel. Returns where each of those is, for the labels.
struct OpticalFront {
    QPointF tray, lamp, eject, hole, phones, volume;
};

OpticalFront opticalFront(QPainter& p, const QRectF& r)
{
    block(p, r, QColor(48, 50, 58), 4, 1.4);
    const QRectF tray(r.left() + r.width() * 0.04, r.top() + r.height() * 0.14, r.width() * 0.92, r.height() * 0.36);
    block(p, tray, QColor(62, 64, 74), 3, 1.0);
    p.setPen(QPen(QColor(30, 30, 34), 1.2));
    p.drawLine(QPointF(tray.left() + 4, tray.bottom() + 3), QPointF(tray.right() - 4, tray.bottom() + 3));
    text(p, tray.adjusted(12, 0, 0, 0), QStringLiteral("CD-ROM   52x"), tray.height() * 0.42, QColor(210, 214, 222),
         true, Qt::AlignLeft | Qt::AlignVCenter);
    // the disc logo drawn beside the name: two arcs round a centre
    const QPointF logo(tray.right() - tray.height() * 1.2, tray.center().y());
    ellipse(p, logo, tray.height() * 0.34, tray.height() * 0.34, QColor(190, 194, 204), 0.8);
    ellipse(p, logo, tray.height() * 0.09, tray.height() * 0.09, QColor(62, 64, 74), 0.5);
    const qreal row = r.top() + r.height() * 0.74;
    OpticalFront where;
    where.tray = QPointF(tray.center().x() - tray.width() * 0.1, tray.top() + 4);
    where.phones = QPointF(r.left() + r.width() * 0.08, row);
    parts::jackSocket(p, where.phones, r.height() * 0.09, QColor(150, 154, 164));
    const QRectF wheel(r.left() + r.width() * 0.14, row - r.height() * 0.08, r.width() * 0.08, r.height() * 0.16);
    block(p, wheel, QColor(120, 124, 134), 3, 0.8);
    p.setPen(QPen(QColor(80, 84, 94), 1));
    for (qreal x = wheel.left() + 4; x < wheel.right() - 2; x += 4)
        p.drawLine(QPointF(x, wheel.top() + 2), QPointF(x, wheel.bottom() - 2));
    where.volume = wheel.center();
    where.lamp = QPointF(r.left() + r.width() * 0.62, row);
    paint::lamp(p, where.lamp, r.height() * 0.05, QColor(255, 170, 40), true);
    where.hole = QPointF(r.left() + r.width() * 0.7, row);
    ellipse(p, where.hole, r.height() * 0.03, r.height() * 0.03, QColor(10, 10, 12), 0.6);
    const QRectF eject(r.left() + r.width() * 0.78, row - r.height() * 0.07, r.width() * 0.14, r.height() * 0.14);
    block(p, eject, QColor(90, 92, 102), 3, 1.0);
    where.eject = eject.center();
    return where;
}

} // namespace

void hardDiskParts(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts)
{
    const QRectF hero(whole.left() + 20, body.top() + 12, 460, 345);
    motif(p, hero, Motif::HardDisk, 0.0);

    // the head sits where the motif's arm puts it at the start of its swing
    QTransform arm;
    arm.translate(146, 114);
    arm.rotate(-6);
    const qreal column = hero.right() + 56;
    labelColumn(p,
                {
                    {onMotif(hero, QPointF(158, 28)), texts.label()},
                    {onMotif(hero, QPointF(124, 40)), texts.label()},
                    {onMotif(hero, QPointF(96, 66)), texts.label()},
                    {onMotif(hero, arm.map(QPointF(-74, -44))), texts.label()},
                    {onMotif(hero, arm.map(QPointF(-40, -22))), texts.label()},
                    {onMotif(hero, QPointF(150, 121)), texts.label()},
                    {onMotif(hero, QPointF(118, 137)), texts.label()},
                },
                column, body.top() + 34, 46);

    dimension(p, QPointF(onMotif(hero, QPointF(36, 0)).x(), hero.bottom() + 14),
              QPointF(onMotif(hero, QPointF(164, 0)).x(), hero.bottom() + 14), texts.dimension());

    const QRectF back = view(p, QRectF(whole.left() + 16, hero.bottom() + 36, 500, whole.bottom() - hero.bottom() - 46),
                             texts.view());
    driveBack(p, back, false);

    notePanel(p, QRectF(column - 10, body.top() + 362, whole.right() - column - 2, whole.bottom() - body.top() - 372),
              texts.note());
}

void floppyDiskParts(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts)
{
    const QRectF frontFrame(whole.left() + 22, body.top() + 26, 262, 292);
    const QRectF backFrame(frontFrame.right() + 24, frontFrame.top(), 262, 292);
    const QRectF front = view(p, frontFrame, texts.view()).adjusted(12, 10, -12, -4);
    const QRectF back = view(p, backFrame, texts.view()).adjusted(12, 10, -12, -4);
    const QRectF a(front.left(), front.top(), front.height() * 0.957, front.height());
    const QRectF b(back.left(), back.top(), back.height() * 0.957, back.height());
    diskette(p, a, false, false);
    diskette(p, b, true, false);

    pin(p, at(a, 0.36, 0.16), at(a, 0.36, 0.16) + QPointF(-40, 0), 1);
    pin(p, at(b, 0.5, 0.6), at(b, 0.5, 0.6) + QPointF(36, 46), 2);
    pin(p, at(b, 0.915, 0.88), at(b, 0.915, 0.88) + QPointF(-30, -40), 3);
    pin(p, at(a, 0.085, 0.885), at(a, 0.085, 0.885) + QPointF(26, -42), 3);
    pin(p, at(a, 0.915, 0.885), at(a, 0.915, 0.885) + QPointF(-26, -42), 4);
    pin(p, at(a, 0.985, 0.02), at(a, 0.985, 0.02) + QPointF(-26, 26), 5);
    pin(p, at(a, 0.5, 0.72), at(a, 0.5, 0.72), 6);
    pin(p, at(b, 0.49, 0.16), at(b, 0.49, 0.16) + QPointF(-52, 26), 7);

    const qreal column = backFrame.right() + 18;
    legend(p, QRectF(column, frontFrame.top() - 8, whole.right() - column - 10, 300), texts.legend(), 1, 12);

    // how the slider protects the contents, and where 1,44 MB comes from
    const qreal y = frontFrame.bottom() + 22;
    const QRectF states = view(p, QRectF(frontFrame.left(), y, 410, whole.bottom() - y - 10), texts.view());
    for (int i = 0; i < 2; ++i) {
        const QRectF track(states.left() + 16 + i * 200, states.top() + 6, 22, 46);
        p.fillRect(track, QColor(30, 32, 40));
        box(p, QRectF(track.left(), i == 0 ? track.top() : track.center().y(), track.width(), track.height() / 2), 1,
            QColor(230, 230, 224), 0.8);
        if (i == 1)
            p.fillRect(track.adjusted(4, 4, -4, -track.height() / 2 - 4), QColor(250, 250, 246));
        text(p, QRectF(track.right() + 10, track.top(), 160, track.height()),
             i == 0 ? QStringLiteral("okienko zamknięte:\nzapis możliwy")
                    : QStringLiteral("okienko otwarte:\nzapis zablokowany"),
             12, textColour(), false, Qt::AlignLeft | Qt::AlignVCenter);
    }
    notePanel(p, QRectF(states.right() + 34, y - 8, whole.right() - states.right() - 44, whole.bottom() - y),
              texts.note(), 12);
}

void floppyDrive(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts)
{
    const QRectF frontFrame(whole.left() + 20, body.top() + 24, 440, 126);
    const QRectF inner = view(p, frontFrame, texts.view());
    const QRectF bezel(inner.left() + 6, inner.top() + 4, inner.width() - 12, 94);
    block(p, bezel, QColor(226, 222, 206), 4, 1.4);
    const QRectF slot(bezel.left() + 50, bezel.top() + 20, bezel.width() - 110, 22);
    box(p, slot, 4, QColor(40, 42, 48), 1.2);
    box(p, slot.adjusted(4, 3, -4, -9), 2, QColor(76, 78, 86), 0.6);
    const QRectF eject(bezel.right() - 90, bezel.bottom() - 30, 44, 16);
    block(p, eject, QColor(210, 206, 190), 4, 1.0);
    const QPointF lamp(bezel.left() + 56, bezel.bottom() - 22);
    paint::lamp(p, lamp, 5, QColor(90, 230, 100), true);
    text(p, QRectF(bezel.left() + 72, bezel.bottom() - 30, 120, 16), QStringLiteral("1.44 MB"), 11,
         QColor(110, 106, 96), true, Qt::AlignLeft | Qt::AlignVCenter);
    const qreal column = frontFrame.right() + 28;
    callout(p, QPointF(slot.center().x() + 80, slot.top() + 4), QPointF(column, frontFrame.top() + 12), texts.label());
    callout(p, eject.center(), QPointF(column, frontFrame.top() + 64), texts.label());
    callout(p, lamp, QPointF(column, frontFrame.top() + 108), texts.label());

    const QRectF backFrame(frontFrame.left(), frontFrame.bottom() + 24, 440, 112);
    driveBack(p, view(p, backFrame, texts.view()), true);

    // the data ribbon with its twisted wires: the drive past the twist becomes A:
    const QRectF cableFrame(column - 8, backFrame.top(), whole.right() - column - 4, backFrame.height());
    const QRectF cable = view(p, cableFrame, texts.view());
    const qreal cy = cable.top() + 22;
    const qreal band = 18;
    const qreal twistAt = cable.left() + cable.width() * 0.5;
    const auto strip = [&](qreal from, qreal to) {
        p.fillRect(QRectF(from, cy - band / 2, to - from, band), QColor(206, 208, 214));
        p.fillRect(QRectF(from, cy - band / 2, to - from, 2.5), QColor(210, 40, 40));
    };
    strip(cable.left() + 10, twistAt);
    strip(twistAt + 26, cable.right() - 10);
    p.setPen(QPen(QColor(160, 162, 170), 1.6));
    for (int i = 0; i < 7; ++i)
        p.drawLine(QPointF(twistAt, cy - band / 2 + 3 + i * 2), QPointF(twistAt + 26, cy + band / 2 - 3 - i * 2));
    for (const qreal x : {cable.left() + 4, twistAt - 44, cable.right() - 26})
        block(p, QRectF(x, cy - 14, 20, 28), QColor(50, 52, 60), 2, 1);
    text(p, QRectF(cable.left() - 6, cy + 16, 60, 16), texts.caption(), 11, textColour(), true, Qt::AlignCenter);
    text(p, QRectF(twistAt - 64, cy + 16, 60, 16), QStringLiteral("B:"), 12, textColour(), true, Qt::AlignCenter);
    text(p, QRectF(cable.right() - 46, cy + 16, 60, 16), QStringLiteral("A:"), 13, marker().darker(130), true,
         Qt::AlignCenter);
    text(p, QRectF(cable.left(), cy + 34, cable.width(), 34), texts.caption(), 11, textColour());

    notePanel(p,
              QRectF(whole.left() + 20, backFrame.bottom() + 16, whole.width() - 40,
                     whole.bottom() - backFrame.bottom() - 24),
              texts.note(), 12);
}

void cdRomDrive(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts)
{
    const QRectF frontFrame(whole.left() + 20, body.top() + 56, 480, 156);
    const QRectF inner = view(p, frontFrame, texts.view());
    const QRectF face(inner.left() + 4, inner.top() + 2, inner.width() - 8, (inner.width() - 8) / 3.55);
    const OpticalFront where = opticalFront(p, face);
    // labels above and below the front, none of them crossing another
    const qreal top = body.top() + 26;
    callout(p, where.tray, QPointF(where.tray.x() - 18, top), texts.label());
    callout(p, where.eject, QPointF(where.eject.x() - 10, top), texts.label());
    const qreal below = frontFrame.bottom() + 26;
    callout(p, where.phones, QPointF(where.phones.x() + 14, below + 40), texts.label());
    callout(p, where.volume, QPointF(where.volume.x() + 40, below), texts.label());
    callout(p, where.lamp, QPointF(where.lamp.x() + 10, below + 40), texts.label());
    callout(p, where.hole, QPointF(where.hole.x() + 20, below), texts.label());

    // the back: audio output, jumpers, IDE socket, power socket
    const QRectF backFrame(frontFrame.left(), below + 76, 480, whole.bottom() - below - 86);
    const QRectF back = view(p, backFrame, texts.view());
    block(p, QRectF(back.left(), back.top() + 2, back.width(), 14), QColor(190, 194, 204), 2);
    const qreal y = back.top() + 24;
    parts::pinHeader(p, QRectF(back.left() + 4, y + 4, 40, 20), 4, 1, QColor(236, 234, 226), -1, false);
    parts::jumperBlock(p, QRectF(back.left() + 58, y + 4, 36, 20), 3, {1});
    parts::pinHeader(p, QRectF(back.left() + 108, y, 216, 28), 20, 2, QColor(40, 42, 48), 19, true);
    parts::drivePowerSocket(p, QRectF(back.left() + 336, y, 120, 28));
    text(p, QRectF(back.left() - 8, y + 32, 60, 30), texts.caption(), 11, textColour(), true,
         Qt::AlignHCenter | Qt::AlignTop);
    text(p, QRectF(back.left() + 46, y + 32, 60, 30), texts.caption(), 11, textColour(), true,
         Qt::AlignHCenter | Qt::AlignTop);
    text(p, QRectF(back.left() + 108, y + 32, 216, 18), texts.caption(), 11, textColour(), true,
         Qt::AlignHCenter | Qt::AlignTop);
    text(p, QRectF(back.left() + 336, y + 32, 120, 18), texts.caption(), 11, textColour(), true,
         Qt::AlignHCenter | Qt::AlignTop);

    // speed, the tray out with a disc on it, and the spare hole's use
    const qreal column = frontFrame.right() + 22;
    const qreal used = notePanel(p, QRectF(column, body.top() + 16, whole.right() - column - 12, 200), texts.note(),
                                 12);
    const QRectF open = view(p, QRectF(column, body.top() + used + 40, whole.right() - column - 12, 176), texts.view());
    motif(p, open, Motif::DiskDrive, 0.5);
    notePanel(p,
              QRectF(column, body.top() + used + 232, whole.right() - column - 12,
                     whole.bottom() - body.top() - used - 240),
              texts.note(), 12);
}

void zipDisk(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts)
{
    const QRectF hero(whole.left() + 10, body.top() + 8, 360, 270);
    motif(p, hero, Motif::ZipDisk, 0.0);
    const qreal column = hero.right() + 10;
    labelColumn(p,
                {
                    {onMotif(hero, QPointF(100, 18)), texts.label()},
                    {onMotif(hero, QPointF(110, 92)), texts.label()},
                    {onMotif(hero, QPointF(100, 107)), texts.label()},
                    {onMotif(hero, QPointF(40, 126)), texts.label()},
                },
                column + 30, body.top() + 34, 60);

    // one ZIP disk against the diskettes it replaces
    const QRectF compare = view(p,
                                QRectF(whole.left() + 16, hero.bottom() + 14, whole.width() - 32,
                                       whole.bottom() - hero.bottom() - 22),
                                texts.view());
    const qreal cell = 15;
    for (int i = 0; i < 70; ++i) {
        const QRectF d(compare.left() + 6 + (i % 14) * (cell + 4), compare.top() + 4 + (i / 14) * (cell + 3), cell,
                       cell * 0.96);
        block(p, d, QColor(52, 58, 78), 1.5, 0.7);
        p.fillRect(QRectF(d.left() + d.width() * 0.3, d.top(), d.width() * 0.4, d.height() * 0.32),
                   QColor(200, 204, 212));
    }
    const qreal x = compare.left() + 6 + 14 * (cell + 4) + 10;
    text(p, QRectF(x, compare.top() + 28, 30, 30), QStringLiteral("="), 26, accent(), true, Qt::AlignCenter);
    const QRectF zip(x + 40, compare.top(), 78, 86);
    block(p, zip, QColor(70, 94, 140), 6, 1.3);
    block(p, QRectF(zip.left() + 10, zip.top() + 18, 58, 36), QColor(236, 238, 242), 2, 0.8);
    text(p, QRectF(zip.left() + 10, zip.top() + 16, 58, 24), QStringLiteral("Z"), 19, QColor(50, 80, 150), true,
         Qt::AlignCenter);
    text(p, QRectF(zip.left() + 10, zip.top() + 38, 58, 14), QStringLiteral("100 MB"), 10, QColor(60, 70, 90), true,
         Qt::AlignCenter);
    block(p, QRectF(zip.left() + 24, zip.bottom() - 20, 30, 17), QColor(196, 200, 210), 1, 0.8);
    const QStringList sizes = {QStringLiteral("100 MB – pierwsza, najpopularniejsza wersja"),
                               QStringLiteral("250 MB – druga generacja"), QStringLiteral("750 MB – ostatnia wersja")};
    for (int i = 0; i < 3; ++i) {
        badge(p, QPointF(zip.right() + 34, compare.top() + 12 + i * 28), QString::number(i + 1), accent(), 9);
        text(p, QRectF(zip.right() + 50, compare.top() + 2 + i * 28, compare.right() - zip.right() - 50, 20), sizes.at(i),
             12, textColour(), i == 0, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void memoryCardAdapter(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts)
{
    const qreal unit = 5.2; // pixels per millimetre
    // the long card's outline, with the short card sliding into it
    const QRectF adapterFrame(whole.left() + 16, body.top() + 26, 400, 210);
    const QRectF area = view(p, adapterFrame, texts.view());
    const QRectF adapter(area.left() + 100, area.top() + 28, 50 * unit, 21.5 * unit);
    block(p, adapter, QColor(40, 44, 56), 6, 1.4);
    p.fillRect(QRectF(adapter.right() - 8 * unit, adapter.top() + 3 * unit, 6 * unit, adapter.height() - 6 * unit),
               QColor(214, 172, 60));
    const QRectF pocket(adapter.left() + 4, adapter.top() + 4, 32 * unit, adapter.height() - 8);
    p.fillRect(pocket, QColor(22, 24, 30));
    const QRectF duo(pocket.left() - 70, pocket.top() + 4, 31 * unit, 20 * unit - 10);
    block(p, duo, QColor(60, 70, 160), 4, 1.3);
    text(p, duo.adjusted(10, 0, 0, 0), QStringLiteral("Duo"), 18, QColor(220, 225, 245), true,
         Qt::AlignLeft | Qt::AlignVCenter);
    p.setPen(QPen(marker(), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(duo.left() + 10, duo.top() - 12), QPointF(duo.left() + 80, duo.top() - 12));
    p.drawLine(QPointF(duo.left() + 80, duo.top() - 12), QPointF(duo.left() + 72, duo.top() - 17));
    p.drawLine(QPointF(duo.left() + 80, duo.top() - 12), QPointF(duo.left() + 72, duo.top() - 7));
    dimension(p, QPointF(adapter.left(), adapter.bottom() + 24), QPointF(adapter.right(), adapter.bottom() + 24),
              texts.dimension());
    callout(p, QPointF(adapter.right() - 5 * unit, adapter.top() + 8),
            QPointF(adapterFrame.right() + 20, adapterFrame.top() + 30), texts.label());
    callout(p, duo.center() + QPointF(10, 10), QPointF(adapterFrame.right() + 20, adapterFrame.top() + 100),
            texts.label());
    callout(p, QPointF(pocket.right() - 10, pocket.bottom() - 6),
            QPointF(adapterFrame.right() + 20, adapterFrame.top() + 168), texts.label());

    // microSD into an SD card shell
    const QRectF sdFrame(whole.left() + 16, adapterFrame.bottom() + 28, 400, whole.bottom() - adapterFrame.bottom() - 38);
    const QRectF sdArea = view(p, sdFrame, texts.view());
    const qreal s = 3.3;
    const QRectF sd(sdArea.left() + 130, sdArea.top() + 2, 24 * s, 32 * s * 0.9);
    QPainterPath sdShape;
    sdShape.moveTo(sd.topLeft());
    sdShape.lineTo(sd.right() - 4 * s, sd.top());
    sdShape.lineTo(sd.right(), sd.top() + 4 * s);
    sdShape.lineTo(sd.bottomRight());
    sdShape.lineTo(sd.bottomLeft());
    sdShape.closeSubpath();
    paint::fillPath(p, sdShape, shaded(sd, QColor(60, 62, 72)), 1.3);
    for (int i = 0; i < 8; ++i)
        p.fillRect(QRectF(sd.left() + 3 + i * 2.6 * s, sd.top() + 3, 1.6 * s, 5 * s), QColor(214, 172, 60));
    p.fillRect(QRectF(sd.left() - 3, sd.top() + 12 * s * 0.86, 4, 4 * s), QColor(236, 236, 236));
    text(p, QRectF(sd.left(), sd.bottom() - 34, sd.width(), 28), QStringLiteral("SD"), 20, QColor(200, 204, 214), true,
         Qt::AlignCenter);
    const QRectF micro(sdArea.left() + 16, sdArea.top() + 22, 11 * s * 1.3, 15 * s * 1.3);
    block(p, micro, QColor(40, 42, 50), 3, 1.2);
    text(p, micro, QStringLiteral("micro\nSD"), 11, QColor(220, 224, 232), true, Qt::AlignCenter);
    p.setPen(QPen(marker(), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(micro.right() + 10, micro.center().y()), QPointF(sd.left() - 14, micro.center().y()));
    p.drawLine(QPointF(sd.left() - 14, micro.center().y()), QPointF(sd.left() - 22, micro.center().y() - 6));
    p.drawLine(QPointF(sd.left() - 14, micro.center().y()), QPointF(sd.left() - 22, micro.center().y() + 6));
    text(p, QRectF(sd.right() + 20, sd.top(), sdArea.right() - sd.right() - 24, sd.height()), texts.caption(), 12,
         textColour(), false, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);

    const qreal column = adapterFrame.right() + 20;
    notePanel(p, QRectF(column, sdFrame.top(), whole.right() - column - 12, sdFrame.height()), texts.note(), 12);
}

void driveJumpers(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts)
{
    // the disk's back close up: the end of the IDE socket, the jumper pins, the power socket
    const QRectF closeFrame(whole.left() + 18, body.top() + 26, 470, 190);
    const QRectF close = view(p, closeFrame, texts.view());
    block(p, QRectF(close.left(), close.top() + 2, close.width(), 22), QColor(190, 194, 204), 2);
    parts::pinHeader(p, QRectF(close.left() + 4, close.top() + 44, 150, 56), 8, 2, QColor(40, 42, 48), -1, false);
    const QRectF pins(close.left() + 170, close.top() + 50, 132, 48);
    parts::jumperBlock(p, pins, 4, {0});
    parts::drivePowerSocket(p, QRectF(close.left() + 330, close.top() + 44, 120, 54));
    static const char* const kNames[] = {"MA", "SL", "CS", "–"};
    for (int i = 0; i < 4; ++i) {
        text(p, QRectF(pins.left() + i * 33, pins.bottom() + 8, 33, 16), QString::fromUtf8(kNames[i]), 12,
             textColour(), true, Qt::AlignCenter);
    }
    callout(p, QPointF(pins.left() + 16, pins.top() - 2), QPointF(closeFrame.right() + 30, closeFrame.top() + 30),
            texts.label());
    callout(p, QPointF(pins.left() + 82, pins.center().y()), QPointF(closeFrame.right() + 30, closeFrame.top() + 96),
            texts.label());
    callout(p, QPointF(close.left() + 60, close.top() + 72), QPointF(closeFrame.right() + 30, closeFrame.top() + 160),
            texts.label());

    // the three settings side by side
    const qreal y = closeFrame.bottom() + 24;
    const QStringList names = {QStringLiteral("MASTER"), QStringLiteral("SLAVE"), QStringLiteral("CABLE SELECT")};
    const QStringList notes = {QStringLiteral("urządzenie główne na taśmie – dysk z systemem"),
                               QStringLiteral("drugie urządzenie na tej samej taśmie"),
                               QStringLiteral("rolę wyznacza miejsce na taśmie")};
    const qreal width = (whole.width() - 36 - 2 * 16) / 3;
    for (int i = 0; i < 3; ++i) {
        const QRectF frame(whole.left() + 18 + i * (width + 16), y, width, whole.bottom() - y - 10);
        const QRectF inner = view(p, frame, names.at(i));
        parts::jumperBlock(p, QRectF(inner.left() + 10, inner.top() + 14, 88, 32), 4, {i});
        for (int j = 0; j < 4; ++j) {
            text(p, QRectF(inner.left() + 10 + j * 22, inner.top() + 50, 22, 14), QString::fromUtf8(kNames[j]), 10,
                 j == i ? marker().darker(130) : QColor(110, 114, 124), true, Qt::AlignCenter);
        }
        text(p, QRectF(inner.left() + 108, inner.top() + 8, inner.width() - 112, 58), notes.at(i), 12, textColour(),
             false, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
        if (i == 2) {
            text(p, QRectF(inner.left(), inner.top() + 74, inner.width(), 40),
                 QStringLiteral("na końcu taśmy (czarny wtyk) – master, pośrodku (szary) – slave"), 11,
                 QColor(90, 96, 110));
        } else {
            text(p, QRectF(inner.left(), inner.top() + 74, inner.width(), 40),
                 i == 0 ? QStringLiteral("dwa mastery na jednej taśmie: komputer nie wykryje żadnego")
                        : QStringLiteral("przestawiamy zworkę tylko przy wyłączonym komputerze"),
                 11, QColor(90, 96, 110));
        }
    }
}

void headphones(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts)
{
    const QRectF hero(whole.left() + 4, body.top() + 6, 280, 210);
    motif(p, hero, Motif::Headphones, 0.0);
    const qreal column = hero.right() + 30;
    labelColumn(p,
                {
                    {onMotif(hero, QPointF(100, 37)), texts.label()},
                    {onMotif(hero, QPointF(180, 88)), texts.label()},
                    {onMotif(hero, QPointF(146, 112)), texts.label()},
                    {onMotif(hero, QPointF(52, 139)), texts.label()},
                },
                column, body.top() + 30, 46);
    // the four kinds, in a row along the bottom
    const QStringList kinds = {QStringLiteral("douszne"), QStringLiteral("dokanałowe"), QStringLiteral("nauszne"),
                               QStringLiteral("wokółuszne")};
    const qreal y = hero.bottom() + 10;
    const qreal width = (whole.width() - 20) / 4;
    for (int i = 0; i < 4; ++i) {
        const QPointF c(whole.left() + 10 + width * (i + 0.5) - 28, y + 36);
        // an ear, and the piece that sits in it or on it
        QPainterPath ear;
        ear.moveTo(c + QPointF(-6, -26));
        ear.cubicTo(c + QPointF(22, -34), c + QPointF(26, 8), c + QPointF(4, 26));
        ear.cubicTo(c + QPointF(-4, 30), c + QPointF(-10, 16), c + QPointF(-4, 8));
        paint::fillPath(p, ear, QColor(240, 200, 170), 1.2);
        switch (i) {
        case 0: ellipse(p, c + QPointF(4, 0), 9, 9, QColor(240, 242, 246), 1.2); break;
        case 1:
            ellipse(p, c + QPointF(0, 2), 6, 6, QColor(60, 64, 76), 1.2);
            ellipse(p, c + QPointF(8, 2), 6, 7, QColor(230, 120, 60), 1.0);
            break;
        case 2: ellipse(p, c + QPointF(8, 0), 16, 20, QColor(200, 60, 60), 1.2); break;
        default: ellipse(p, c + QPointF(6, 0), 19, 27, QColor(60, 64, 76), 1.2); break;
        }
        text(p, QRectF(c.x() + 32, c.y() - 10, width - 70, 20), kinds.at(i), 12, textColour(), true,
             Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void vacuumTubes(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts)
{
    const QRectF hero(whole.left() + 10, body.top() + 10, 440, 330);
    motif(p, hero, Motif::VacuumTube, 0.1);
    // the big valve stands at x 100 on the canvas, its socket's bottom at 137, 1.12 times
    // the size of the small ones
    const auto valvePoint = [&](qreal x, qreal y) { return onMotif(hero, QPointF(100 + x * 1.12, 137 + y * 1.12)); };
    const qreal column = hero.right() + 24;
    labelColumn(p,
                {
                    {valvePoint(16, -92), texts.label()},
                    {valvePoint(10, -48), texts.label()},
                    {valvePoint(0, -70), texts.label()},
                    {valvePoint(-2, -44), texts.label()},
                    {valvePoint(-16, -10), texts.label()},
                    {valvePoint(-13, 4), texts.label()},
                },
                column, body.top() + 30, 50);

    // the valve as a switch: the grid's voltage decides whether current flows
    const qreal y = hero.bottom() + 14;
    const QRectF frame(whole.left() + 16, y, 440, whole.bottom() - y - 10);
    const QRectF inner = view(p, frame, texts.view());
    for (int i = 0; i < 2; ++i) {
        const QPointF c(inner.left() + 60 + i * 210, inner.top() + 64);
        ellipse(p, c, 42, 52, QColor(230, 236, 244, 200), 1.3);
        p.setPen(QPen(textColour(), 3));
        p.drawLine(c + QPointF(-22, -34), c + QPointF(22, -34));  // anode
        p.setPen(QPen(textColour(), 2, Qt::DashLine));
        p.drawLine(c + QPointF(-24, 2), c + QPointF(24, 2));      // grid
        p.setPen(QPen(QColor(230, 110, 40), 3));
        p.drawLine(c + QPointF(-18, 34), c + QPointF(18, 34));    // cathode
        if (i == 1) {
            p.setPen(QPen(QColor(40, 120, 220), 2, Qt::SolidLine, Qt::RoundCap));
            for (int k = -1; k <= 1; ++k) {
                p.drawLine(c + QPointF(k * 10, 28), c + QPointF(k * 10, -28));
                p.drawLine(c + QPointF(k * 10, -28), c + QPointF(k * 10 - 4, -20));
                p.drawLine(c + QPointF(k * 10, -28), c + QPointF(k * 10 + 4, -20));
            }
        } else {
            p.setPen(QPen(QColor(200, 40, 40), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(c + QPointF(-8, 12), c + QPointF(8, 24));
            p.drawLine(c + QPointF(-8, 24), c + QPointF(8, 12));
        }
        text(p, QRectF(c.x() + 50, c.y() - 40, 110, 80),
             i == 0 ? QStringLiteral("siatka ujemna:\nprąd nie płynie\n= 0") : QStringLiteral("siatka dodatnia:\nprąd płynie\n= 1"),
             12, textColour(), false, Qt::AlignLeft | Qt::AlignVCenter);
    }

    notePanel(p, QRectF(column - 6, y - 6, whole.right() - column - 6, whole.bottom() - y), texts.note(), 12);
}

} // namespace zetron::demo::plates
