// Connectors, sockets and small parts that several large pictures show close up, drawn in
// image pixels as seen from the front.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

namespace zetron::demo::parts {

// A boxed pin header (IDE, floppy, front panel): `columns` x `rows` pins in a shroud,
// leaving out pin `missing` (counted from 0 along the top row, then the bottom row; -1 for
// none), with the key notch in the middle of the top edge when `keyed`.
void pinHeader(QPainter& p, const QRectF& rect, int columns, int rows, const QColor& shroud, int missing = -1,
               bool keyed = true);

// Bare pins in a grid with jumper caps on some pairs; `caps` holds the column of each
// vertical pair that is capped.
void jumperBlock(QPainter& p, const QRectF& rect, int columns, const std::vector<int>& caps);

// The four-pin drive power socket with its two bevelled corners.
void drivePowerSocket(QPainter& p, const QRectF& rect);

// The four-pin drive power plug seen from the side, its wires running out to the right
// (yellow, black, black, red from the top); returns the tip that goes into the socket.
void drivePowerPlug(QPainter& p, const QRectF& rect);

// The small four-pin power socket of a floppy drive.
void floppyPowerSocket(QPainter& p, const QRectF& rect);

// A flat ribbon cable from `from` to `to` (its middle line), `width` wide, with the red
// stripe of wire 1 along the side that starts at `from`'s left.
void ribbon(QPainter& p, const QPointF& from, const QPointF& to, qreal width);

// The ATX power socket of a motherboard: 2 x `pairs` square holes with the latch on top.
void atxSocket(QPainter& p, const QRectF& rect, int pairs, const QColor& colour = QColor(240, 238, 230));

// The L-shaped seven-pin Serial ATA data socket and the wider fifteen-pin power socket.
void sataDataSocket(QPainter& p, const QRectF& rect, const QColor& colour = QColor(200, 40, 40));
void sataPowerSocket(QPainter& p, const QRectF& rect);

// USB sockets: type A (flat, the tongue above) and type B (nearly square, bevelled top).
void usbASocket(QPainter& p, const QRectF& rect);
void usbBSocket(QPainter& p, const QRectF& rect);

// The fifteen-pin D-Sub socket in its blue shell, with the two screw posts.
void dsubSocket(QPainter& p, const QRectF& rect, const QColor& colour = QColor(50, 90, 190));

// A round DIN-style socket: PS/2 (6 holes) or S-Video (4 holes) in its colour.
void roundSocket(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour, int holes);

// A round mini-jack socket with its coloured ring.
void jackSocket(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour);

// A key cap seen from above with its legend; `lit` paints it in the highlight colour.
void keyCap(QPainter& p, const QRectF& rect, const QString& legend, bool lit, bool dim = false,
            qreal legendPixels = 0);

// A capacitor seen from above: a disc in its colour with the silver vent cross.
void capacitorTop(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour);

// A chip with legs on all four sides and `name` printed on it.
void quadChip(QPainter& p, const QRectF& rect, const QString& name);

// A small screw head.
void screw(QPainter& p, const QPointF& centre, qreal radius);

// The trident symbol of USB, `size` high, pointing up.
void usbSymbol(QPainter& p, const QPointF& centre, qreal size, const QColor& colour);

} // namespace zetron::demo::parts
