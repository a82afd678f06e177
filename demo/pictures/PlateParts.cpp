#include "PlateParts.h"

#include "MotifPainting.h"
#include "PlateKit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace zetron::demo::parts {

using namespace paint;

namespace {

const QColor kGold(214, 172, 60);
const QColor kHole(24, 24, 28);

void goldPin(QPainter& p, const QPointF& centre, qreal half)
{
    p.setPen(QPen(QColor(150, 110, 30), 0.6));
    p.setBrush(shaded(QRectF(centre.x() - half, centre.y() - half, half * 2, half * 2), kGold, 140, 110));
    p.drawRect(QRectF(centre.x() - half, centre.y() - half, half * 2, half * 2));
}

} // namespace

void pinHeader(QPainter& p, const QRectF& rect, int columns, int rows, const QColor& shroud, int missing, bool keyed)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    box(p, rect, 2, shroud, 1.2);
    const QRectF well = rect.adjusted(4, 4, -4, -4);
    p.fillRect(well, shroud.darker(170));
    if (keyed) {
        const QRectF notch(rect.center().x() - rect.width() * 0.05, rect.top() - 0.5, rect.width() * 0.1, 4.5);
        p.fillRect(notch, shroud.darker(220));
    }
    const qreal pitchX = well.width() / columns;
    const qreal pitchY = well.height() / rows;
    const qreal half = std::min(pitchX, pitchY) * 0.22;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (row * columns + column == missing)
                continue;
            goldPin(p, QPointF(well.left() + pitchX * (column + 0.5), well.top() + pitchY * (row + 0.5)), half);
        }
    }
    p.restore();
}

void jumperBlock(QPainter& p, const QRectF& rect, int columns, const std::vector<int>& caps)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal pitch = rect.width() / columns;
    p.fillRect(rect, QColor(30, 30, 34));
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < 2; ++row)
            goldPin(p, QPointF(rect.left() + pitch * (column + 0.5), rect.top() + rect.height() * (0.25 + row * 0.5)),
                    pitch * 0.16);
    }
    for (const int column : caps) {
        const QRectF cap(rect.left() + pitch * column + pitch * 0.1, rect.top() - 3, pitch * 0.8, rect.height() + 6);
        box(p, cap, 2, QColor(36, 90, 180), 1.0);
        p.fillRect(QRectF(cap.center().x() - 1, cap.top() + 3, 2, cap.height() - 6), QColor(255, 255, 255, 60));
    }
    p.restore();
}

void drivePowerSocket(QPainter& p, const QRectF& rect)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal bevel = rect.height() * 0.3;
    QPainterPath shape;
    shape.moveTo(rect.left() + bevel, rect.top());
    shape.lineTo(rect.right() - bevel, rect.top());
    shape.lineTo(rect.right(), rect.top() + bevel);
    shape.lineTo(rect.right(), rect.bottom());
    shape.lineTo(rect.left(), rect.bottom());
    shape.lineTo(rect.left(), rect.top() + bevel);
    shape.closeSubpath();
    fillPath(p, shape, shaded(rect, QColor(238, 234, 220)), 1.2);
    for (int i = 0; i < 4; ++i) {
        const QPointF centre(rect.left() + rect.width() * (0.14 + i * 0.24), rect.center().y() + 1);
        ellipse(p, centre, rect.height() * 0.2, rect.height() * 0.2, kHole, 0.5);
        ellipse(p, centre, rect.height() * 0.08, rect.height() * 0.08, kGold, 0);
    }
    p.restore();
}

void drivePowerPlug(QPainter& p, const QRectF& rect)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    static const QColor wires[] = {QColor(240, 200, 40), QColor(30, 30, 32), QColor(30, 30, 32), QColor(220, 40, 40)};
    for (int i = 0; i < 4; ++i) {
        const qreal y = rect.top() + rect.height() * (0.17 + i * 0.22);
        QPainterPath wire;
        wire.moveTo(rect.right() - 4, y);
        wire.cubicTo(rect.right() + 40, y, rect.right() + 50, y + 30 + i * 6, rect.right() + 110, y + 40 + i * 4);
        p.setPen(QPen(wires[i].darker(115), 5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(wire);
        p.setPen(QPen(wires[i], 3, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(wire);
    }
    box(p, rect, 3, QColor(240, 238, 228), 1.2);
    p.setPen(QPen(QColor(200, 196, 180), 1));
    for (qreal x = rect.left() + 8; x < rect.right() - 4; x += 6)
        p.drawLine(QPointF(x, rect.top() + 3), QPointF(x, rect.bottom() - 3));
    p.restore();
}

void floppyPowerSocket(QPainter& p, const QRectF& rect)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    box(p, rect, 1.5, QColor(238, 234, 220), 1.1);
    for (int i = 0; i < 4; ++i)
        goldPin(p, QPointF(rect.left() + rect.width() * (0.16 + i * 0.227), rect.center().y()), rect.height() * 0.14);
    p.restore();
}

void ribbon(QPainter& p, const QPointF& from, const QPointF& to, qreal width)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(from);
    path.cubicTo(from + QPointF(0, (to.y() - from.y()) * 0.6), to - QPointF(0, (to.y() - from.y()) * 0.6), to);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 152, 160), width + 2, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(path);
    p.setPen(QPen(QColor(206, 208, 214), width, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(path);
    p.setPen(QPen(QColor(180, 182, 190), 0.6));
    for (int i = -3; i <= 3; ++i)
        p.drawPath(path.translated(i * width / 8, 0));
    p.setPen(QPen(QColor(210, 40, 40), width / 9, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(path.translated(-width / 2 + width / 18, 0));
    p.restore();
}

void atxSocket(QPainter& p, const QRectF& rect, int pairs, const QColor& colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    box(p, rect, 2, colour, 1.2);
    const QRectF latch(rect.center().x() - rect.width() * 0.08, rect.top() - 7, rect.width() * 0.16, 8);
    box(p, latch, 1.5, colour.darker(110), 1.0);
    const qreal pitch = rect.width() / pairs;
    const qreal cell = std::min(pitch, rect.height() / 2) * 0.66;
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < pairs; ++i) {
            const QPointF centre(rect.left() + pitch * (i + 0.5), rect.top() + rect.height() * (0.27 + row * 0.48));
            // square and rounded holes alternate so a plug fits only one way round
            QPainterPath hole;
            const QRectF r(centre.x() - cell / 2, centre.y() - cell / 2, cell, cell);
            if ((i + row) % 3 == 0)
                hole.addRoundedRect(r, cell * 0.45, cell * 0.45);
            else
                hole.addRoundedRect(r, 1, 1);
            p.fillPath(hole, kHole);
        }
    }
    p.restore();
}

void sataDataSocket(QPainter& p, const QRectF& rect, const QColor& colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(rect, 2, 2);
    fillPath(p, shape, shaded(rect, colour), 1.1);
    const QRectF slotRect = rect.adjusted(rect.width() * 0.1, rect.height() * 0.3, -rect.width() * 0.1,
                                          -rect.height() * 0.3);
    QPainterPath slot;
    slot.moveTo(slotRect.topLeft());
    slot.lineTo(slotRect.topRight());
    slot.lineTo(slotRect.bottomRight());
    slot.lineTo(slotRect.left() + slotRect.width() * 0.14, slotRect.bottom());
    slot.lineTo(slotRect.left() + slotRect.width() * 0.14, slotRect.center().y());
    slot.lineTo(slotRect.left(), slotRect.center().y());
    slot.closeSubpath();
    p.fillPath(slot, kHole);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    for (int i = 0; i < 7; ++i)
        p.drawRect(QRectF(slotRect.left() + slotRect.width() * (0.2 + i * 0.11), slotRect.top() + 1,
                          slotRect.width() * 0.05, slotRect.height() * 0.35));
    p.restore();
}

void sataPowerSocket(QPainter& p, const QRectF& rect)
{
    sataDataSocket(p, rect, QColor(40, 40, 44));
}

void usbASocket(QPainter& p, const QRectF& rect)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shell;
    shell.addRoundedRect(rect, 2, 2);
    fillPath(p, shell, shadedAcross(rect, QColor(200, 204, 212)), 1.2);
    const QRectF inside = rect.adjusted(3, 3, -3, -3);
    p.fillRect(inside, kHole);
    const QRectF tongue(inside.left() + 3, inside.top() + 2, inside.width() - 6, inside.height() * 0.42);
    box(p, tongue, 1, QColor(240, 240, 244), 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(tongue.left() + tongue.width() * (0.1 + i * 0.22), tongue.bottom() - 3,
                          tongue.width() * 0.12, 3));
    p.restore();
}

void usbBSocket(QPainter& p, const QRectF& rect)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal bevel = rect.width() * 0.18;
    auto shape = [bevel](const QRectF& r) {
        QPainterPath path;
        path.moveTo(r.left() + bevel, r.top());
        path.lineTo(r.right() - bevel, r.top());
        path.lineTo(r.right(), r.top() + bevel);
        path.lineTo(r.right(), r.bottom());
        path.lineTo(r.left(), r.bottom());
        path.lineTo(r.left(), r.top() + bevel);
        path.closeSubpath();
        return path;
    };
    fillPath(p, shape(rect), shadedAcross(rect, QColor(200, 204, 212)), 1.2);
    p.fillPath(shape(rect.adjusted(3, 3, -3, -3)), kHole);
    const QRectF core(rect.center().x() - rect.width() * 0.22, rect.top() + rect.height() * 0.28, rect.width() * 0.44,
                      rect.height() * 0.5);
    box(p, core, 1, QColor(240, 240, 244), 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(kGold);
    for (int i = 0; i < 2; ++i) {
        p.drawRect(QRectF(core.left() + core.width() * (0.2 + i * 0.45), core.top(), core.width() * 0.15, 3));
        p.drawRect(QRectF(core.left() + core.width() * (0.2 + i * 0.45), core.bottom() - 3, core.width() * 0.15, 3));
    }
    p.restore();
}

void dsubSocket(QPainter& p, const QRectF& rect, const QColor& colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // the metal flange with its two screw posts, then the trapezoid shell
    box(p, rect, 3, QColor(196, 200, 208), 1.1);
    const qreal post = rect.height() * 0.2;
    for (const qreal x : {rect.left() + rect.width() * 0.09, rect.right() - rect.width() * 0.09}) {
        ellipse(p, QPointF(x, rect.center().y()), post, post, QColor(170, 174, 182), 0.9);
        ellipse(p, QPointF(x, rect.center().y()), post * 0.45, post * 0.45, kHole, 0);
    }
    const QRectF shellBox(rect.left() + rect.width() * 0.22, rect.top() + rect.height() * 0.14, rect.width() * 0.56,
                          rect.height() * 0.72);
    const qreal slant = shellBox.width() * 0.08;
    QPainterPath shell;
    shell.moveTo(shellBox.topLeft());
    shell.lineTo(shellBox.topRight());
    shell.lineTo(shellBox.right() - slant, shellBox.bottom());
    shell.lineTo(shellBox.left() + slant, shellBox.bottom());
    shell.closeSubpath();
    fillPath(p, shell, shaded(shellBox, colour), 1.1);
    const int perRow[] = {5, 5, 5};
    for (int row = 0; row < 3; ++row) {
        const qreal inset = slant * (row + 0.5) / 3 + shellBox.width() * 0.1 + (row == 1 ? shellBox.width() * 0.03 : 0);
        const qreal y = shellBox.top() + shellBox.height() * (0.22 + row * 0.28);
        for (int i = 0; i < perRow[row]; ++i) {
            const qreal x = shellBox.left() + inset + (shellBox.width() - 2 * inset) * i / (perRow[row] - 1);
            ellipse(p, QPointF(x, y), shellBox.height() * 0.07, shellBox.height() * 0.07, kHole, 0);
        }
    }
    p.restore();
}

void roundSocket(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour, int holes)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    ellipse(p, centre, radius, radius, shaded(QRectF(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2),
                                              colour), 1.2);
    ellipse(p, centre, radius * 0.72, radius * 0.72, QColor(30, 30, 34), 0.8);
    p.fillRect(QRectF(centre.x() - radius * 0.14, centre.y() + radius * 0.2, radius * 0.28, radius * 0.34),
               colour.darker(120));
    for (int i = 0; i < holes; ++i) {
        const qreal angle = kTau * (0.5 + (i + 0.5) / holes * 0.9 - 0.45) - kTau / 4;
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * radius * 0.42;
        ellipse(p, at, radius * 0.07, radius * 0.07, kGold, 0);
    }
    p.restore();
}

void jackSocket(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    ellipse(p, centre, radius, radius, shaded(QRectF(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2),
                                              colour), 1.1);
    ellipse(p, centre, radius * 0.45, radius * 0.45, QColor(20, 20, 24), 0.6);
    p.restore();
}

void keyCap(QPainter& p, const QRectF& rect, const QString& legend, bool lit, bool dim, qreal legendPixels)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base = lit ? QColor(255, 196, 90) : (dim ? QColor(214, 216, 222) : QColor(246, 246, 248));
    QPainterPath outer;
    outer.addRoundedRect(rect, 4, 4);
    fillPath(p, outer, shaded(rect, base.darker(112)), lit ? 1.4 : 1.0);
    const QRectF top = rect.adjusted(3, 2, -3, -5);
    QPainterPath inner;
    inner.addRoundedRect(top, 3, 3);
    QLinearGradient face(top.topLeft(), top.bottomLeft());
    face.setColorAt(0, base.lighter(108));
    face.setColorAt(1, base);
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawPath(inner);
    if (!legend.isEmpty()) {
        qreal pixels = legendPixels > 0 ? legendPixels
                                        : std::clamp(std::min(top.height() * 0.42, top.width() * 0.36), 7.0, 14.0);
        // a long word on a narrow key gets a smaller size rather than being cut
        while (pixels > 6 && plate::textWidth(legend, pixels, lit) > top.width() - 5)
            pixels -= 0.5;
        plate::text(p, top.adjusted(3, 1, -2, -1), legend, pixels,
                    dim ? QColor(120, 124, 134) : QColor(40, 44, 54), lit,
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    }
    p.restore();
}

void capacitorTop(QPainter& p, const QPointF& c, qreal radius, const QColor& colour)
{
    ellipse(p, c, radius, radius, shaded(QRectF(c.x() - radius, c.y() - radius, radius * 2, radius * 2), colour), 0.8);
    p.setPen(QPen(QColor(200, 204, 212), 1));
    p.drawLine(c + QPointF(-radius * 0.5, 0), c + QPointF(radius * 0.5, 0));
    p.drawLine(c + QPointF(0, -radius * 0.5), c + QPointF(0, radius * 0.5));
}

void quadChip(QPainter& p, const QRectF& r, const QString& name)
{
    p.setPen(QPen(QColor(190, 192, 198), 1.2));
    for (int i = 1; i < 10; ++i) {
        const qreal fx = r.left() + r.width() * i / 10;
        const qreal fy = r.top() + r.height() * i / 10;
        p.drawLine(QPointF(fx, r.top() - 3), QPointF(fx, r.top()));
        p.drawLine(QPointF(fx, r.bottom()), QPointF(fx, r.bottom() + 3));
        p.drawLine(QPointF(r.left() - 3, fy), QPointF(r.left(), fy));
        p.drawLine(QPointF(r.right(), fy), QPointF(r.right() + 3, fy));
    }
    box(p, r, 1.5, QColor(44, 46, 54), 1.0);
    plate::text(p, r, name, std::min(11.0, r.width() / 5), QColor(200, 202, 210), true, Qt::AlignCenter);
}

void screw(QPainter& p, const QPointF& centre, qreal radius)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    ellipse(p, centre, radius, radius, shadedAcross(QRectF(centre.x() - radius, centre.y() - radius, radius * 2,
                                                           radius * 2), QColor(190, 194, 202)), 0.8);
    p.setPen(QPen(QColor(90, 94, 104), std::max<qreal>(1, radius * 0.25)));
    p.drawLine(centre + QPointF(-radius * 0.6, 0), centre + QPointF(radius * 0.6, 0));
    p.drawLine(centre + QPointF(0, -radius * 0.6), centre + QPointF(0, radius * 0.6));
    p.restore();
}

void usbSymbol(QPainter& p, const QPointF& centre, qreal size, const QColor& colour)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(centre);
    const qreal s = size / 20;
    p.setPen(QPen(colour, 1.6 * s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawLine(QPointF(0, 9 * s), QPointF(0, -7 * s));
    QPainterPath head;
    head.moveTo(0, -10 * s);
    head.lineTo(-2.5 * s, -6 * s);
    head.lineTo(2.5 * s, -6 * s);
    head.closeSubpath();
    p.drawPath(head);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF{QPointF(0, 4 * s), QPointF(-5 * s, 0), QPointF(-5 * s, -3 * s)});
    p.drawPolyline(QPolygonF{QPointF(0, 2 * s), QPointF(5 * s, -2 * s), QPointF(5 * s, -4 * s)});
    p.setBrush(colour);
    p.drawEllipse(QPointF(-5 * s, -4 * s), 1.6 * s, 1.6 * s);
    p.drawRect(QRectF(3.6 * s, -6.6 * s, 2.8 * s, 2.8 * s));
    p.drawEllipse(QPointF(0, 9.5 * s), 2.2 * s, 2.2 * s);
    p.restore();
}

} // namespace zetron::demo::parts
