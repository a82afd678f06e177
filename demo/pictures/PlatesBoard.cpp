// Large pictures of the motherboard, its power and USB connectors, the processor's fan and
// the graphics card with its outputs and power.
#include "LargePlates.h"

#include "MotifPainting.h"
#include "PlateKit.h"
#include "PlateParts.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <vector>

namespace zetron::demo::plates {

using namespace plate;
using paint::box;
using paint::ellipse;
using paint::shaded;

namespace {

const QColor kBoardGreen(36, 104, 64);
const QColor kSilk(236, 240, 232);

// A line of the white print on a circuit board.
void silk(QPainter& p, const QRectF& rect, const QString& value, qreal pixels = 9,
          int align = Qt::AlignLeft | Qt::AlignVCenter)
{
    text(p, rect, value, pixels, kSilk, true, align | Qt::TextDontClip);
}

// A bare circuit board with faint copper tracks and its mounting holes.
void circuitBoard(QPainter& p, const QRectF& r, const QColor& colour, const std::vector<QPointF>& holes)
{
    box(p, r, 4, colour, 1.6);
    p.save();
    p.setClipRect(r.adjusted(3, 3, -3, -3));
    p.setPen(QPen(colour.lighter(118), 1));
    // tracks run in bundles, turning at forty-five degrees like real ones
    for (int i = 0; i < 26; ++i) {
        const qreal y = r.top() + 14 + i * (r.height() - 20) / 26;
        const qreal x0 = r.left() + std::fmod(i * 37.0, r.width() * 0.5);
        QPainterPath track;
        track.moveTo(x0, y);
        track.lineTo(x0 + 40 + (i % 5) * 12, y);
        track.lineTo(x0 + 52 + (i % 5) * 12, y + 12);
        track.lineTo(x0 + 110 + (i % 7) * 20, y + 12);
        p.drawPath(track);
    }
    p.restore();
    for (const QPointF& hole : holes) {
        ellipse(p, hole, 6, 6, QColor(214, 200, 140), 0.8);
        ellipse(p, hole, 2.6, 2.6, QColor(250, 250, 246), 0.5);
    }
}

// An aluminium heat sink seen from above, its fins running across.
void heatSink(QPainter& p, const QRectF& r)
{
    box(p, r, 2, QColor(196, 200, 210), 1.1);
    p.setPen(QPen(QColor(150, 156, 168), 1.4));
    for (qreal x = r.left() + 5; x < r.right() - 3; x += 5)
        p.drawLine(QPointF(x, r.top() + 3), QPointF(x, r.bottom() - 3));
}

// A long expansion slot seen from above, with its key and, for the graphics slot, a latch.
void expansionSlot(QPainter& p, const QRectF& r, const QColor& colour, qreal keyAt)
{
    box(p, r, 1.5, colour, 1.0);
    p.fillRect(r.adjusted(4, r.height() * 0.38, -4, -r.height() * 0.38), colour.darker(240));
    p.fillRect(QRectF(r.left() + r.width() * keyAt, r.top() + 2, 4, r.height() - 4), colour);
}

// A memory slot standing up from the board, its clips at both ends.
void memorySlot(QPainter& p, const QRectF& r, const QColor& colour)
{
    box(p, r, 1.5, colour, 1.0);
    p.fillRect(r.adjusted(r.width() * 0.38, 6, -r.width() * 0.38, -6), colour.darker(240));
    p.fillRect(QRectF(r.left() + 2, r.top() + r.height() * 0.55, r.width() - 4, 4), colour);
    block(p, QRectF(r.left() - 1, r.top() - 6, r.width() + 2, 9), QColor(236, 236, 232), 2, 0.8);
    block(p, QRectF(r.left() - 1, r.bottom() - 3, r.width() + 2, 9), QColor(236, 236, 232), 2, 0.8);
}

// The processor socket: its pin field, the lever on the right and the triangle of pin 1.
void processorSocket(QPainter& p, const QRectF& r)
{
    box(p, r.adjusted(-10, -10, 10, 10), 4, QColor(40, 42, 48), 1.2);   // the cooler's frame
    box(p, r, 3, QColor(236, 232, 216), 1.2);
    const QRectF field = r.adjusted(12, 12, -12, -12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 164, 146));
    for (qreal y = field.top(); y < field.bottom(); y += 5)
        for (qreal x = field.left(); x < field.right(); x += 5) {
            if (std::abs(x - field.center().x()) < field.width() * 0.14 && std::abs(y - field.center().y()) < field.height() * 0.14)
                continue;
            p.drawRect(QRectF(x, y, 2, 2));
        }
    paint::polygon(p, {r.topLeft() + QPointF(4, 4), r.topLeft() + QPointF(16, 4), r.topLeft() + QPointF(4, 16)},
                   QColor(230, 190, 60), 0.6);
    p.setPen(QPen(QColor(200, 204, 212), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(r.right() + 5, r.bottom() - 4), QPointF(r.right() + 5, r.top() + 4));
    p.drawLine(QPointF(r.right() + 5, r.top() + 4), QPointF(r.right() - 8, r.top() + 4));
}

// Colours of the ATX power wires, for the pin plans.
struct PowerPin {
    const char* signal;
    QColor wire;
};

const PowerPin kOrange{"+3,3 V", QColor(240, 140, 40)};
const PowerPin kRed{"+5 V", QColor(220, 40, 40)};
const PowerPin kYellow{"+12 V", QColor(240, 200, 40)};
const PowerPin kBlack{"masa", QColor(30, 30, 32)};

// A pin plan: one coloured wire stub per pin with its number and signal beside it.
void pinPlan(QPainter& p, const QRectF& socket, const std::vector<PowerPin>& left, const std::vector<PowerPin>& right,
             int leftFirst, int rightFirst)
{
    const int rows = int(std::max(left.size(), right.size()));
    const qreal cell = socket.height() / rows;
    block(p, socket.adjusted(-6, -6, 6, 6), QColor(240, 238, 230), 4, 1.4);
    for (int column = 0; column < 2; ++column) {
        const std::vector<PowerPin>& pins = column == 0 ? left : right;
        for (int i = 0; i < int(pins.size()); ++i) {
            const QRectF hole(socket.left() + column * socket.width() / 2 + 5, socket.top() + i * cell + 4,
                              socket.width() / 2 - 10, cell - 8);
            box(p, hole, (i + column) % 3 == 0 ? 6 : 2, QColor(30, 30, 34), 0.6);
            p.setPen(QPen(QColor(230, 230, 230), 1.2));
            p.setBrush(pins[i].wire);
            p.drawEllipse(hole.center(), hole.height() * 0.28, hole.height() * 0.28);
            const QString number = QString::number((column == 0 ? leftFirst : rightFirst) + i);
            const QString name = QString::fromUtf8(pins[i].signal);
            if (column == 0) {
                text(p, QRectF(socket.left() - 160, hole.top(), 140, hole.height()), name + QStringLiteral("   ") + number,
                     12, textColour(), false, Qt::AlignRight | Qt::AlignVCenter);
            } else {
                text(p, QRectF(socket.right() + 20, hole.top(), 150, hole.height()), number + QStringLiteral("   ") + name,
                     12, textColour(), false, Qt::AlignLeft | Qt::AlignVCenter);
            }
        }
    }
}

} // namespace

void motherboardLayout(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts)
{
    const QRectF b(whole.left() + 22, body.top() + 22, 560, 448);
    const auto B = [&b](qreal x, qreal y) { return QPointF(b.left() + x, b.top() + y); };
    const auto R = [&b](qreal x, qreal y, qreal w, qreal h) { return QRectF(b.left() + x, b.top() + y, w, h); };
    circuitBoard(p, b, kBoardGreen,
                 {B(14, 14), B(300, 14), B(546, 14), B(14, 250), B(300, 250), B(546, 250), B(14, 434), B(300, 434),
                  B(546, 434)});

    // the back panel along the left edge: keyboard and mouse, ports, sound, network
    const QRectF io = R(4, 30, 58, 206);
    block(p, io, QColor(186, 190, 198), 3, 1.2);
    ellipse(p, B(22, 48), 11, 11, QColor(150, 90, 190), 1.0);
    ellipse(p, B(22, 74), 11, 11, QColor(90, 170, 80), 1.0);
    block(p, R(40, 38, 18, 44), QColor(70, 72, 80), 2, 0.8);
    block(p, R(10, 92, 46, 22), QColor(40, 160, 160), 2, 0.8);
    block(p, R(10, 120, 46, 44), QColor(210, 90, 160), 2, 0.8);
    for (int i = 0; i < 3; ++i)
        ellipse(p, B(20 + i * 14, 178), 6, 6, i == 0 ? QColor(90, 150, 230) : i == 1 ? QColor(120, 200, 100)
                                                                                     : QColor(240, 150, 180), 0.8);
    block(p, R(12, 194, 42, 36), QColor(70, 72, 80), 2, 0.8);
    silk(p, R(8, 236, 80, 12), QStringLiteral("I/O"), 9);

    // power: the processor's four pins and the main connector
    parts::atxSocket(p, R(80, 22, 40, 22), 2);
    silk(p, R(80, 46, 60, 12), QStringLiteral("ATX12V"));
    {
        // the 24-pin socket stands along the right edge: two columns of twelve
        const QRectF atx = R(512, 60, 36, 160);
        block(p, atx, QColor(240, 238, 230), 2, 1.2);
        for (int row = 0; row < 12; ++row)
            for (int column = 0; column < 2; ++column)
                p.fillRect(QRectF(atx.left() + 5 + column * 15, atx.top() + 5 + row * 12.8, 10, 9), QColor(30, 30, 34));
        silk(p, R(470, 222, 80, 12), QStringLiteral("ATXPWR"), 9, Qt::AlignRight | Qt::AlignVCenter);
    }

    // the processor socket with its voltage regulator around it
    for (int i = 0; i < 6; ++i)
        block(p, R(84 + i * 24, 62, 18, 18), QColor(90, 94, 104), 2, 0.8);
    for (int i = 0; i < 7; ++i) {
        parts::capacitorTop(p, B(86 + i * 22, 96), 8, QColor(40, 60, 150));
        parts::capacitorTop(p, B(86, 124 + i * 0), 8, QColor(40, 60, 150));
    }
    for (int i = 0; i < 4; ++i)
        parts::capacitorTop(p, B(86, 124 + i * 22), 8, QColor(30, 30, 36));
    processorSocket(p, R(130, 118, 120, 120));
    silk(p, R(130, 244, 120, 12), QStringLiteral("CPU SOCKET"), 9, Qt::AlignCenter);
    parts::pinHeader(p, R(262, 88, 30, 12), 3, 1, QColor(240, 238, 230), -1, false);
    silk(p, R(262, 74, 60, 12), QStringLiteral("CPU_FAN"));

    // four memory slotView, pairs in matching colours for dual channel
    for (int i = 0; i < 4; ++i) {
        memorySlot(p, R(330 + i * 30, 40, 16, 250), i % 2 == 0 ? QColor(50, 90, 200) : QColor(40, 42, 48));
        silk(p, R(318 + i * 30, 296, 40, 12), QStringLiteral("DIMM%1").arg(i + 1), 8, Qt::AlignCenter);
    }

    // the chipset: north bridge under its cooler, south bridge lower down
    heatSink(p, R(170, 270, 76, 62));
    parts::quadChip(p, R(330, 350, 54, 54), QStringLiteral("SB"));

    // expansion slotView: the graphics slot, then white PCI slotView
    expansionSlot(p, R(20, 348, 290, 16), QColor(40, 42, 48), 0.3);
    silk(p, R(20, 366, 100, 12), QStringLiteral("PCIEX16"));
    for (int i = 0; i < 2; ++i) {
        expansionSlot(p, R(20, 386 + i * 28, 250, 14), QColor(240, 240, 236), 0.72);
        silk(p, R(20, 401 + i * 28, 100, 12), QStringLiteral("PCI%1").arg(i + 1));
    }

    // drives: two IDE sockets and the floppy socket on the right edge, SATA by the south bridge
    parts::pinHeader(p, R(510, 250, 38, 96), 2, 20, QColor(40, 42, 48), 39, false);
    silk(p, R(510, 236, 40, 12), QStringLiteral("IDE1"));
    parts::pinHeader(p, R(468, 250, 34, 86), 2, 17, QColor(40, 42, 48), -1, false);
    silk(p, R(468, 338, 40, 12), QStringLiteral("FDD"));
    parts::pinHeader(p, R(510, 352, 38, 80), 2, 20, QColor(40, 42, 48), 39, false);
    silk(p, R(468, 392, 40, 12), QStringLiteral("IDE2"));
    for (int i = 0; i < 4; ++i) {
        parts::sataDataSocket(p, R(400 + (i % 2) * 34, 352 + (i / 2) * 26, 28, 16));
        silk(p, R(398 + (i % 2) * 34, 369 + (i / 2) * 26, 40, 10), QStringLiteral("SATA%1").arg(i + 1), 7);
    }

    // the BIOS chip, the battery and the jumper that clears the settings
    block(p, R(272, 370, 40, 40), QColor(44, 46, 54), 2, 1);
    block(p, R(276, 374, 32, 14), QColor(240, 240, 240), 1, 0.5);
    text(p, R(276, 374, 32, 14), QStringLiteral("BIOS"), 8, QColor(40, 44, 54), true, Qt::AlignCenter);
    const QPointF battery = B(282, 308);
    ellipse(p, battery, 22, 22, paint::shadedAcross(QRectF(battery.x() - 22, battery.y() - 22, 44, 44),
                                                    QColor(206, 208, 216)), 1.2);
    text(p, QRectF(battery.x() - 20, battery.y() - 8, 40, 16), QStringLiteral("CR2032"), 8, QColor(70, 74, 84), true,
         Qt::AlignCenter);
    parts::jumperBlock(p, R(250, 330, 18, 12), 2, {});
    silk(p, R(236, 344, 60, 10), QStringLiteral("CLR_CMOS"), 7);

    // front panel header in the corner, capacitors round the board
    parts::pinHeader(p, R(400, 420, 60, 20), 5, 2, QColor(240, 238, 230), 9, false);
    silk(p, R(464, 424, 60, 12), QStringLiteral("F_PANEL"));
    for (int i = 0; i < 5; ++i)
        parts::capacitorTop(p, B(430 + i * 18, 316), 7, QColor(30, 30, 36));

    // numbered markers and what they mean
    pin(p, B(190, 178), B(190, 178), 1);
    pin(p, B(383, 170), B(383, 170), 2);
    pin(p, B(208, 300), B(208, 300), 3);
    pin(p, B(357, 377), B(357, 377), 4);
    pin(p, B(150, 356), B(150, 356), 5);
    pin(p, B(150, 393), B(150, 407), 6);
    pin(p, B(529, 298), B(496, 240), 7);
    pin(p, B(417, 360), B(417, 344), 8);
    pin(p, B(292, 400), B(292, 428), 9);
    pin(p, battery + QPointF(0, -20), battery + QPointF(0, -36), 10);
    pin(p, B(530, 140), B(530, 140), 11);
    pin(p, B(100, 33), B(140, 33), 12);
    pin(p, B(33, 140), B(33, 140), 13);
    pin(p, B(430, 430), B(430, 412), 14);
    pin(p, B(174, 96), B(174, 96), 15);
    pin(p, B(277, 94), B(300, 112), 16);

    const qreal column = b.right() + 20;
    const qreal used = legend(p, QRectF(column, body.top() + 14, whole.right() - column - 10, 560), texts.legend(), 1,
                              12);
    notePanel(p,
              QRectF(column, body.top() + used + 30, whole.right() - column - 10,
                     whole.bottom() - body.top() - used - 38),
              texts.note(), 12);

    const qreal y = b.bottom() + 14;
    notePanel(p, QRectF(b.left(), y, 276, whole.bottom() - y - 8), texts.note(), 12);
    notePanel(p, QRectF(b.left() + 290, y, b.width() - 290, whole.bottom() - y - 8), texts.note(), 12);
}

void motherboardPower(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts)
{
    const QRectF frame(whole.left() + 16, body.top() + 24, 460, whole.bottom() - body.top() - 34);
    const QRectF inner = view(p, frame, texts.view());
    const QRectF socket(inner.center().x() - 32, inner.top() + 16, 64, inner.height() - 60);
    const PowerPin green{"PS_ON (włączanie)", QColor(40, 160, 60)};
    const PowerPin grey{"PWR_OK", QColor(150, 150, 150)};
    const PowerPin purple{"+5 V czuwania", QColor(140, 60, 170)};
    const PowerPin blue{"-12 V", QColor(40, 90, 200)};
    const PowerPin none{"nieużywany", QColor(230, 230, 230)};
    pinPlan(p, socket, {kOrange, blue, kBlack, green, kBlack, kBlack, kBlack, none, kRed, kRed, kRed, kBlack},
            {kOrange, kOrange, kBlack, kRed, kBlack, kRed, kBlack, grey, purple, kYellow, kYellow, kOrange}, 13, 1);
    text(p, QRectF(inner.left(), socket.bottom() + 14, inner.width(), 30), texts.caption(), 11, QColor(80, 86, 100),
         false, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap);

    // the processor's own four-pin connector
    const qreal column = frame.right() + 24;
    const QRectF small(column, body.top() + 24, whole.right() - column - 14, 150);
    const QRectF smallInner = view(p, small, texts.view());
    pinPlan(p, QRectF(smallInner.left() + 116, smallInner.top() + 14, 60, 56), {kBlack, kYellow}, {kBlack, kYellow}, 3, 1);
    text(p, QRectF(smallInner.left(), smallInner.top() + 84, smallInner.width(), 30), texts.caption(), 11,
         QColor(80, 86, 100), false, Qt::AlignHCenter | Qt::AlignTop);

    // where both connectors are on the board
    const QRectF where = view(p, QRectF(column, small.bottom() + 24, small.width(), 170), texts.view());
    const QRectF boardArea(where.left(), where.top(), where.width() * 0.62, where.height());
    motif(p, boardArea, Motif::Motherboard, 0.2);
    highlight(p, QRectF(onMotif(boardArea, QPointF(155, 17)), onMotif(boardArea, QPointF(177, 33))));
    text(p, QRectF(boardArea.right() + 4, where.top() + 10, where.width() - boardArea.width() - 4, where.height() - 20),
         texts.caption(), 11, textColour());

    notePanel(p, QRectF(column, small.bottom() + 214, small.width(), whole.bottom() - small.bottom() - 222),
              texts.note(), 12);
}

void usbPlugs(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts)
{
    const QRectF aFrame(whole.left() + 14, body.top() + 22, 230, 170);
    const QRectF a = view(p, aFrame, texts.view());
    const QRectF aSocket(a.left() + 30, a.top() + 10, 150, 58);
    parts::usbASocket(p, aSocket);
    // the outer contacts carry the power, the two inner ones the data
    const qreal contactsY = aSocket.top() + 26;
    p.setPen(QPen(accent(), 1.2));
    for (const qreal fraction : {0.14, 0.8}) {
        const qreal x = aSocket.left() + 9 + (aSocket.width() - 18) * fraction;
        p.drawLine(QPointF(x, contactsY), QPointF(x, a.top() + 84));
    }
    p.drawLine(QPointF(aSocket.center().x(), contactsY), QPointF(aSocket.center().x(), a.top() + 100));
    text(p, QRectF(a.left(), a.top() + 84, a.width(), 14), texts.caption(), 11, textColour(), false,
         Qt::AlignLeft | Qt::AlignVCenter);
    text(p, QRectF(a.left(), a.top() + 100, a.width(), 14), texts.caption(), 11, textColour(), false,
         Qt::AlignRight | Qt::AlignVCenter);
    parts::usbSymbol(p, QPointF(a.right() - 14, a.top() + 36), 30, accent());

    const QRectF bFrame(aFrame.right() + 16, aFrame.top(), 200, 170);
    const QRectF bb = view(p, bFrame, texts.view());
    parts::usbBSocket(p, QRectF(bb.left() + 50, bb.top() + 6, 76, 70));
    text(p, QRectF(bb.left(), bb.top() + 84, bb.width(), 40), texts.caption(), 11, textColour(), false,
         Qt::AlignHCenter | Qt::AlignTop);

    // the cable between them: the flat end to the computer, the square end to the printer
    const QRectF cable = view(p,
                              QRectF(whole.left() + 14, aFrame.bottom() + 22, bFrame.right() - aFrame.left(),
                                     whole.bottom() - aFrame.bottom() - 30),
                              texts.view());
    const qreal cy = cable.center().y() + 2;
    block(p, QRectF(cable.left() + 10, cy - 10, 34, 20), QColor(200, 204, 212), 2, 1.0);
    block(p, QRectF(cable.left() + 44, cy - 14, 60, 28), QColor(60, 62, 72), 5, 1.2);
    parts::usbSymbol(p, QPointF(cable.left() + 74, cy), 18, QColor(220, 224, 232));
    p.setPen(QPen(QColor(60, 62, 72), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cable.left() + 104, cy), QPointF(cable.right() - 104, cy));
    block(p, QRectF(cable.right() - 104, cy - 16, 60, 32), QColor(60, 62, 72), 5, 1.2);
    block(p, QRectF(cable.right() - 44, cy - 13, 30, 26), QColor(200, 204, 212), 3, 1.0);
    text(p, QRectF(cable.left() + 120, cy - 26, 200, 16), texts.caption(), 11, textColour(), true);
    text(p, QRectF(cable.right() - 320, cy - 26, 200, 16), texts.caption(), 11, textColour(), true,
         Qt::AlignRight | Qt::AlignVCenter);

    const qreal column = bFrame.right() + 16;
    notePanel(p, QRectF(column, aFrame.top() - 6, whole.right() - column - 10, whole.bottom() - aFrame.top() - 124),
              texts.note(), 12);
    // the small plug of cameras and players
    const QRectF mini = view(p, QRectF(column, whole.bottom() - 104, whole.right() - column - 10, 94), texts.view());
    QPainterPath face;
    const QRectF m(mini.left() + 14, mini.top() + 10, 64, 30);
    face.moveTo(m.topLeft());
    face.lineTo(m.topRight());
    face.lineTo(m.right(), m.bottom() - 10);
    face.lineTo(m.right() - 10, m.bottom());
    face.lineTo(m.left() + 10, m.bottom());
    face.lineTo(m.left(), m.bottom() - 10);
    face.closeSubpath();
    paint::fillPath(p, face, paint::shadedAcross(m, QColor(200, 204, 212)), 1.2);
    p.fillRect(m.adjusted(8, 8, -8, -12), QColor(30, 30, 34));
    text(p, QRectF(m.right() + 12, mini.top(), mini.right() - m.right() - 12, mini.height() - 10), texts.caption(), 11,
         textColour(), false, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
}

void cpuFanPower(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts)
{
    const QRectF hero(whole.left() + 10, body.top() + 10, 380, 285);
    motif(p, hero, Motif::CpuCooler, 0.0);
    callout(p, onMotif(hero, QPointF(52, 60)), QPointF(hero.left() + 12, hero.bottom() + 14), texts.label(), 13,
            Grow::Right);
    callout(p, onMotif(hero, QPointF(110, 50)), QPointF(hero.left() + 224, hero.bottom() + 14), texts.label(), 13,
            Grow::Right);

    // the fan's plug and the header it goes into, pin by pin
    const qreal column = hero.right() + 20;
    const QRectF frame(column, body.top() + 24, whole.right() - column - 12, 250);
    const QRectF inner = view(p, frame, texts.view());
    const QRectF header(inner.left() + 30, inner.top() + 120, 124, 30);
    block(p, QRectF(inner.left(), inner.top() + 98, inner.width(), 94), kBoardGreen, 3, 1.0);
    silk(p, QRectF(header.left(), header.bottom() + 6, 120, 12), QStringLiteral("CPU_FAN"), 10);
    parts::pinHeader(p, header, 4, 1, QColor(240, 238, 230), -1, false);
    static const QColor wires[] = {QColor(30, 30, 32), QColor(220, 40, 40), QColor(240, 200, 40), QColor(50, 100, 210)};
    static const char* const names[] = {"masa (czarny)", "+12 V (czerwony)", "obroty (żółty)", "sterowanie (niebieski)"};
    const QRectF plug(header.left(), inner.top() + 16, header.width(), 40);
    block(p, plug, QColor(240, 238, 230), 3, 1.2);
    p.fillRect(QRectF(plug.left() + 6, plug.bottom() - 4, plug.width() - 12, 4), QColor(220, 216, 206));
    for (int i = 0; i < 4; ++i) {
        const qreal x = plug.left() + plug.width() * (i + 0.5) / 4;
        p.setPen(QPen(wires[i], 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, plug.top()), QPointF(x, plug.top() - 14));
        text(p, QRectF(x - 10, header.bottom() + 20, 20, 14), QString::number(i + 1), 11, kSilk, true, Qt::AlignCenter);
        const qreal rowY = inner.top() + 6 + i * 22;
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(wires[i]);
        p.drawEllipse(QPointF(header.right() + 36, rowY + 9), 6, 6);
        text(p, QRectF(header.right() + 48, rowY, inner.right() - header.right() - 48, 18),
             QString::number(i + 1) + QStringLiteral("  ") + QString::fromUtf8(names[i]), 12, textColour(), false,
             Qt::AlignLeft | Qt::AlignVCenter);
    }
    p.setPen(QPen(marker(), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(plug.center().x(), plug.bottom() + 8), QPointF(plug.center().x(), header.top() - 12));
    p.drawLine(QPointF(plug.center().x(), header.top() - 12), QPointF(plug.center().x() - 6, header.top() - 20));
    p.drawLine(QPointF(plug.center().x(), header.top() - 12), QPointF(plug.center().x() + 6, header.top() - 20));

    const qreal y = frame.bottom() + 18;
    notePanel(p, QRectF(column, y, frame.width(), whole.bottom() - y - 8), texts.note(), 12);
    // heat flow through the stack: processor, paste, heat sink, air
    const QRectF stack = view(p,
                              QRectF(whole.left() + 14, hero.bottom() + 62, hero.width() - 10,
                                     whole.bottom() - hero.bottom() - 70),
                              texts.view());
    const QStringList layers = {QStringLiteral("powietrze"), QStringLiteral("radiator"),
                                QStringLiteral("pasta termoprzewodząca"), QStringLiteral("procesor")};
    const QColor colours[] = {QColor(200, 226, 250), QColor(196, 200, 210), QColor(230, 230, 236), QColor(50, 130, 80)};
    const qreal h = (stack.height() - 4) / 4;
    for (int i = 0; i < 4; ++i) {
        const QRectF layer(stack.left() + 8, stack.top() + i * h, 150, h - 3);
        block(p, layer, colours[i], 2, 0.8);
        text(p, layer.translated(160, 0).adjusted(0, 0, 60, 0), layers.at(i), 11, textColour(), i == 2,
             Qt::AlignLeft | Qt::AlignVCenter);
    }
    p.setPen(QPen(QColor(220, 80, 40), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(stack.right() - 20, stack.bottom() - 6), QPointF(stack.right() - 20, stack.top() + 6));
    p.drawLine(QPointF(stack.right() - 20, stack.top() + 6), QPointF(stack.right() - 26, stack.top() + 14));
    p.drawLine(QPointF(stack.right() - 20, stack.top() + 6), QPointF(stack.right() - 14, stack.top() + 14));
}

void graphicsCardLayout(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts)
{
    const QRectF card(whole.left() + 70, body.top() + 60, 520, 250);
    const auto C = [&card](qreal x, qreal y) { return QPointF(card.left() + x, card.top() + y); };
    const auto R = [&card](qreal x, qreal y, qreal w, qreal h) { return QRectF(card.left() + x, card.top() + y, w, h); };
    // the bracket on the left and the card's edge connector along its bottom
    paint::polygon(p, {C(-30, -30), C(-12, -30), C(-12, 280), C(-20, 296), C(-30, 280)},
                   paint::shadedAcross(R(-30, 0, 18, 1), QColor(200, 204, 212)));
    circuitBoard(p, card, QColor(30, 56, 130), {});
    const QRectF edge = R(60, 250, 380, 16);
    paint::polygon(p, {edge.topLeft(), edge.topRight(), edge.bottomRight() - QPointF(3, 0), edge.bottomLeft() + QPointF(3, 0)},
                   shaded(edge, QColor(30, 56, 130)), 1.0);
    paint::contactFingers(p, edge.adjusted(4, 2, -4, -1), 5);
    p.fillRect(QRectF(edge.left() + 60, edge.top() + 2, 8, edge.height()), QColor(250, 251, 248));
    // outputs on the bracket
    block(p, R(-40, 10, 26, 66), QColor(50, 90, 190), 3, 1.0);
    block(p, R(-40, 90, 26, 96), QColor(240, 240, 236), 3, 1.0);
    parts::roundSocket(p, C(-26, 220), 12, QColor(40, 40, 44), 4);
    // memory chips round the processor, the cooler with its fan
    for (int i = 0; i < 4; ++i) {
        parts::quadChip(p, R(40 + i * 60, 20, 40, 26), QString());
        parts::quadChip(p, R(40 + i * 60, 200, 40, 26), QString());
    }
    const QRectF cooler = R(90, 60, 210, 130);
    block(p, cooler, QColor(60, 64, 72), 10, 1.3);
    paint::fan(p, cooler.center(), 56, 12, QColor(110, 116, 130), 9);
    ellipse(p, cooler.center(), 58, 58, Qt::NoBrush, 1.3);
    parts::quadChip(p, R(340, 90, 46, 46), QStringLiteral("DAC"));
    block(p, R(350, 160, 30, 18), QColor(44, 46, 54), 1, 0.8);
    text(p, R(350, 160, 30, 18), QStringLiteral("BIOS"), 8, QColor(210, 212, 220), true, Qt::AlignCenter);
    for (int i = 0; i < 6; ++i)
        parts::capacitorTop(p, C(420 + (i % 3) * 22, 60 + (i / 3) * 26), 8, QColor(30, 30, 36));
    parts::pinHeader(p, R(460, 150, 46, 28), 3, 2, QColor(240, 238, 230), -1, false);

    pin(p, cooler.center(), C(195, -30), 1);
    pin(p, C(60, 33), C(60, -30), 2);
    pin(p, C(386, 100), C(400, -30), 3);
    pin(p, C(380, 169), C(410, 214), 4);
    pin(p, C(120, 100), C(120, 100), 5);
    pin(p, C(200, 258), C(200, 296), 6);
    pin(p, C(-30, 40), C(-56, 40), 7);
    pin(p, C(483, 164), C(483, 214), 8);

    const qreal column = card.right() + 24;
    legend(p, QRectF(column, body.top() + 14, whole.right() - column - 12, 400), texts.legend(), 1, 12);
    // the two slotView a graphics card may need
    const QRectF slotView = view(p,
                                 QRectF(column, body.top() + 330, whole.right() - column - 12,
                                        whole.bottom() - body.top() - 340),
                                 texts.view());
    expansionSlot(p, QRectF(slotView.left() + 4, slotView.top() + 8, slotView.width() - 8, 16), QColor(150, 90, 50), 0.6);
    text(p, QRectF(slotView.left() + 4, slotView.top() + 26, slotView.width(), 16), texts.caption(), 11, textColour(),
         true);
    expansionSlot(p, QRectF(slotView.left() + 4, slotView.top() + 54, slotView.width() - 8, 16), QColor(40, 42, 48), 0.18);
    block(p, QRectF(slotView.right() - 12, slotView.top() + 50, 10, 24), QColor(236, 236, 232), 2, 0.8);
    text(p, QRectF(slotView.left() + 4, slotView.top() + 72, slotView.width(), 16), texts.caption(), 11, textColour(),
         true);
    text(p, QRectF(slotView.left() + 4, slotView.top() + 92, slotView.width() - 8, 34), texts.caption(), 11,
         QColor(90, 96, 110));

    notePanel(p, QRectF(card.left() - 56, card.bottom() + 64, card.width() + 56, whole.bottom() - card.bottom() - 72),
              texts.note(), 12);
}

void graphicsCardOutputs(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts)
{
    // the bracket seen from behind the computer, lying on its side
    const QRectF bracket(whole.left() + 30, body.top() + 150, 560, 88);
    block(p, bracket, QColor(200, 204, 212), 4, 1.4);
    for (const qreal x : {bracket.left() + 12, bracket.right() - 12})
        parts::screw(p, QPointF(x, bracket.center().y()), 7);
    p.setPen(QPen(QColor(170, 174, 184), 1));
    for (qreal x = bracket.left() + 440; x < bracket.right() - 30; x += 8)
        p.drawLine(QPointF(x, bracket.top() + 14), QPointF(x, bracket.bottom() - 14));
    const QRectF dsub(bracket.left() + 36, bracket.top() + 14, 130, 60);
    parts::dsubSocket(p, dsub);
    // the DVI-I socket: white, pins in three rows and the flat contact with four around it
    const QRectF dvi(bracket.left() + 190, bracket.top() + 12, 170, 64);
    block(p, dvi, QColor(196, 200, 208), 3, 1.1);
    const QRectF dviBody(dvi.left() + 24, dvi.top() + 10, dvi.width() - 48, dvi.height() - 20);
    block(p, dviBody, QColor(244, 244, 240), 3, 1.0);
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 8; ++i)
            p.fillRect(QRectF(dviBody.left() + 8 + i * 9, dviBody.top() + 8 + row * 12, 5, 5), QColor(30, 30, 34));
    p.fillRect(QRectF(dviBody.right() - 22, dviBody.center().y() - 2, 14, 4), QColor(30, 30, 34));
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRectF(dviBody.right() - 22 + (i % 2) * 10, dviBody.center().y() + (i < 2 ? -12 : 8), 4, 4),
                   QColor(30, 30, 34));
    for (const qreal x : {dvi.left() + 11, dvi.right() - 11})
        ellipse(p, QPointF(x, dvi.center().y()), 6, 6, QColor(30, 30, 34), 0.8);
    parts::roundSocket(p, QPointF(bracket.left() + 400, bracket.center().y()), 20, QColor(40, 40, 44), 4);

    // the plugs that fit, above their sockets
    callout(p, QPointF(dsub.center().x(), dsub.top()), QPointF(whole.left() + 20, body.top() + 50), texts.label(), 13,
            Grow::Right);
    callout(p, QPointF(dvi.center().x(), dvi.top()), QPointF(whole.left() + 220, body.top() + 50), texts.label(), 13,
            Grow::Right);
    callout(p, QPointF(bracket.left() + 400, bracket.top() + 20), QPointF(whole.left() + 440, body.top() + 50),
            texts.label(), 13, Grow::Right);

    // below: an adapter, the yellow composite plug, two screens
    const qreal y = bracket.bottom() + 26;
    const QRectF adapter = view(p, QRectF(whole.left() + 20, y, 280, whole.bottom() - y - 10), texts.view());
    block(p, QRectF(adapter.left() + 6, adapter.top() + 20, 56, 36), QColor(244, 244, 240), 4, 1.2);
    block(p, QRectF(adapter.left() + 62, adapter.top() + 26, 20, 24), QColor(200, 204, 212), 2, 1.0);
    block(p, QRectF(adapter.left() + 82, adapter.top() + 16, 50, 44), QColor(50, 90, 190), 4, 1.2);
    text(p, QRectF(adapter.left() + 142, adapter.top() + 6, adapter.width() - 142, 70), texts.caption(), 11,
         textColour());
    const QRectF composite = view(p, QRectF(adapter.right() + 34, y, 250, whole.bottom() - y - 10), texts.view());
    ellipse(p, QPointF(composite.left() + 30, composite.top() + 36), 20, 20, QColor(240, 210, 40), 1.2);
    ellipse(p, QPointF(composite.left() + 30, composite.top() + 36), 7, 7, QColor(220, 224, 232), 0.8);
    text(p, QRectF(composite.left() + 60, composite.top(), composite.width() - 60, 80), texts.caption(), 11,
         textColour());
    const qreal column = composite.right() + 30;
    notePanel(p, QRectF(column - 6, body.top() + 14, whole.right() - column - 6, whole.bottom() - body.top() - 24),
              texts.note(), 12);
}

void graphicsCardPower(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts)
{
    const QRectF hero(whole.left() + 10, body.top() + 20, 400, 300);
    motif(p, hero, Motif::GraphicsCard, 0.0);
    // the extra connector at the card's far end, and the two plugs a power supply brings
    const QPointF socket = onMotif(hero, QPointF(174, 51));
    highlight(p, QRectF(socket - QPointF(22, 18), socket + QPointF(22, 18)));
    const qreal column = hero.right() + 30;
    const QRectF molexFrame(column, body.top() + 24, whole.right() - column - 14, 130);
    const QRectF molex = view(p, molexFrame, texts.view());
    parts::drivePowerPlug(p, QRectF(molex.left() + 10, molex.top() + 14, 90, 40));
    text(p, QRectF(molex.left() + 226, molex.top() + 4, molex.width() - 230, 90), texts.caption(), 11, textColour(),
         false, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
    const QRectF pcieFrame(column, molexFrame.bottom() + 24, molexFrame.width(), 140);
    const QRectF pcie = view(p, pcieFrame, texts.view());
    const QRectF plug(pcie.left() + 20, pcie.top() + 14, 84, 52);
    static const QColor wires[] = {QColor(240, 200, 40), QColor(30, 30, 32)};
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 3; ++i) {
            QPainterPath wire;
            const QPointF from(plug.right() - 4, plug.top() + 12 + row * 26 + i * 2);
            wire.moveTo(from);
            wire.cubicTo(from + QPointF(50, 0), from + QPointF(60, 20), from + QPointF(130, 30 + i * 3));
            p.setPen(QPen(wires[row], 3, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(wire);
        }
    block(p, plug, QColor(40, 40, 44), 3, 1.2);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 3; ++i)
            box(p, QRectF(plug.left() + 8 + i * 24, plug.top() + 6 + row * 24, 18, 18), (i + row) % 2 ? 3 : 8,
                QColor(20, 20, 24), 0.5);
    text(p, QRectF(pcie.left() + 244, pcie.top() + 4, pcie.width() - 248, 100), texts.caption(), 11, textColour(),
         false, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);

    // how much each slot can give, against what fast cards need
    const qreal y = hero.bottom() + 10;
    const QRectF chart = view(p, QRectF(whole.left() + 16, y, hero.width() + 10, whole.bottom() - y - 10),
                              texts.view());
    struct Bar {
        const char* name;
        qreal watts;
        QColor colour;
    };
    const Bar bars[] = {{"gniazdo AGP", 42, QColor(150, 90, 50)}, {"PCI Express x16", 75, QColor(40, 42, 48)},
                        {"szybka karta", 120, marker()}};
    const qreal scale = (chart.width() - 210) / 120;
    for (int i = 0; i < 3; ++i) {
        const qreal rowY = chart.top() + 6 + i * 30;
        text(p, QRectF(chart.left(), rowY, 110, 22), QString::fromUtf8(bars[i].name), 11, textColour(), true,
             Qt::AlignLeft | Qt::AlignVCenter);
        block(p, QRectF(chart.left() + 112, rowY + 3, bars[i].watts * scale, 16), bars[i].colour, 2, 0.8);
        text(p, QRectF(chart.left() + 118 + bars[i].watts * scale, rowY, 60, 22),
             i == 0 ? QStringLiteral("kilkadziesiąt W") : i == 1 ? QStringLiteral("75 W") : QStringLiteral("ponad 100 W"),
             11, textColour(), false, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip);
    }
    notePanel(p, QRectF(column, pcieFrame.bottom() + 20, molexFrame.width(), whole.bottom() - pcieFrame.bottom() - 28),
              texts.note(), 12);
}

void dviConnectors(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts)
{
    struct Kind {
        const char* name;
        const char* note;
        bool digital24;   // all three rows of eight pins
        bool digital18;   // the single-link set: columns 4 and 5 left out
        bool analogue;    // the four pins round the flat contact
        bool analogueOnly;
    };
    const Kind kinds[] = {
        {"DVI-I dual link", "24 + 5 styków: cyfrowy i analogowy", true, false, true, false},
        {"DVI-I single link", "18 + 5 styków: cyfrowy i analogowy", false, true, true, false},
        {"DVI-D dual link", "24 + 1 styk: tylko cyfrowy", true, false, false, false},
        {"DVI-D single link", "18 + 1 styk: tylko cyfrowy", false, true, false, false},
        {"DVI-A", "tylko analogowy, spotykany rzadko", false, false, true, true},
    };
    const qreal cellWidth = 270;
    const qreal cellHeight = 132;
    for (int k = 0; k < 5; ++k) {
        const QRectF cell(whole.left() + 14 + (k % 2) * (cellWidth + 16), body.top() + 22 + (k / 2) * (cellHeight + 18),
                          cellWidth, cellHeight);
        const QRectF inner = view(p, cell, QString::fromUtf8(kinds[k].name));
        // the plug's face: a metal shell with two slanted corners, the white insert inside
        const QRectF face(inner.left() + 8, inner.top() + 6, 190, 70);
        QPainterPath shell;
        shell.moveTo(face.left() + 14, face.top());
        shell.lineTo(face.right(), face.top());
        shell.lineTo(face.right(), face.bottom());
        shell.lineTo(face.left() + 14, face.bottom());
        shell.lineTo(face.left(), face.bottom() - 14);
        shell.lineTo(face.left(), face.top() + 14);
        shell.closeSubpath();
        paint::fillPath(p, shell, paint::shadedAcross(face, QColor(200, 204, 212)), 1.2);
        const QRectF insert = face.adjusted(8, 7, -8, -7);
        block(p, insert, QColor(248, 248, 244), 3, 0.9);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 8; ++column) {
                const int number = row * 8 + column + 1;
                bool present = kinds[k].digital24 || (kinds[k].digital18 && column != 3 && column != 4);
                if (kinds[k].analogueOnly)
                    present = number == 6 || number == 7 || number == 8 || number == 14 || number == 15 || number == 16;
                const QRectF pinRect(insert.left() + 8 + column * 15, insert.top() + 7 + row * 15, 8, 8);
                if (present)
                    box(p, pinRect, 1, QColor(214, 172, 60), 0.6);
                else
                    p.fillRect(pinRect.adjusted(2, 2, -2, -2), QColor(220, 220, 214));
            }
        const QRectF blade(insert.right() - 36, insert.center().y() - 3, 28, 6);
        box(p, blade, 1, QColor(214, 172, 60), 0.6);
        if (kinds[k].analogue) {
            for (int i = 0; i < 4; ++i)
                box(p, QRectF(blade.left() + 2 + (i % 2) * 16, blade.center().y() + (i < 2 ? -16 : 9), 7, 7), 1,
                    QColor(214, 172, 60), 0.6);
        }
        text(p, QRectF(inner.left() + 8, face.bottom() + 6, inner.width() - 8, 18), QString::fromUtf8(kinds[k].note), 12,
             textColour(), false, Qt::AlignLeft | Qt::AlignVCenter);
    }
    // the sixth place: a cable's plug with its two thumb screws
    {
        const QRectF cell(whole.left() + 14 + cellWidth + 16, body.top() + 22 + 2 * (cellHeight + 18), cellWidth,
                          cellHeight);
        const QRectF inner = view(p, cell, texts.view());
        const QRectF plug(inner.left() + 20, inner.top() + 10, 150, 56);
        p.setPen(QPen(QColor(60, 62, 72), 14, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(plug.right(), plug.center().y()), QPointF(inner.right() - 6, plug.center().y()));
        block(p, plug, QColor(236, 236, 232), 8, 1.3);
        block(p, QRectF(plug.left() - 14, plug.top() + 10, 14, plug.height() - 20), QColor(200, 204, 212), 2, 1.0);
        for (const qreal y : {plug.top() + 4.0, plug.bottom() - 16})
            block(p, QRectF(plug.left() + 30, y, 34, 12), QColor(120, 124, 134), 4, 0.9);
        text(p, QRectF(inner.left() + 8, plug.bottom() + 8, inner.width() - 8, 18), texts.caption(), 12, textColour(),
             false, Qt::AlignLeft | Qt::AlignVCenter);
    }
    const qreal column = whole.left() + 14 + 2 * (cellWidth + 16);
    const qreal used = legend(p, QRectF(column, body.top() + 14, whole.right() - column - 12, 240), texts.legend(), 1,
                              12);
    const qreal fits = notePanel(p, QRectF(column, body.top() + used + 34, whole.right() - column - 12, 200),
                                 texts.note(), 12);
    const qreal y = body.top() + used + fits + 54;
    notePanel(p, QRectF(column, y, whole.right() - column - 12, whole.bottom() - y - 8), texts.note(), 12);
}

} // namespace zetron::demo::plates
