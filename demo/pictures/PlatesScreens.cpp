// Large pictures of what is on the screen: the Amiga's Workbench, the classic Windows
// desktop with its icons, task bar, Start menu and Explorer, a BIOS set-up screen, the
// monitors' on-screen menus and the tables of faulty pixels.
#include "LargePlates.h"

#include "MotifPainting.h"
#include "PlateKit.h"
#include "PlateParts.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <vector>

namespace zetron::demo::plates {

using namespace plate;
using paint::box;
using paint::ellipse;
using paint::shaded;

namespace {

// ---- the classic Windows look, drawn from scratch ----------------------------------------

const QColor kFace(192, 192, 192);
const QColor kShadow(128, 128, 128);
const QColor kDesktopTeal(0, 128, 128);

void uiText(QPainter& p, const QRectF& r, const QString& value, const QColor& colour = Qt::black, bool bold = false,
            int align = Qt::AlignLeft | Qt::AlignVCenter, qreal pixels = 11)
{
    text(p, r, value, pixels, colour, bold, align | Qt::TextDontClip);
}

// A raised (or sunken) grey edge, two pixels deep.
void bevel(QPainter& p, const QRectF& r, bool raised = true, const QColor& face = kFace)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(r, face);
    const QColor light = raised ? Qt::white : Qt::black;
    const QColor dark = raised ? Qt::black : Qt::white;
    p.setPen(light);
    p.drawLine(QPointF(r.left(), r.top()), QPointF(r.right() - 1, r.top()));
    p.drawLine(QPointF(r.left(), r.top()), QPointF(r.left(), r.bottom() - 1));
    p.setPen(dark);
    p.drawLine(QPointF(r.left(), r.bottom() - 1), QPointF(r.right() - 1, r.bottom() - 1));
    p.drawLine(QPointF(r.right() - 1, r.top()), QPointF(r.right() - 1, r.bottom() - 1));
    p.setPen(raised ? QColor(223, 223, 223) : kShadow);
    p.drawLine(QPointF(r.left() + 1, r.top() + 1), QPointF(r.right() - 2, r.top() + 1));
    p.drawLine(QPointF(r.left() + 1, r.top() + 1), QPointF(r.left() + 1, r.bottom() - 2));
    p.setPen(raised ? kShadow : QColor(223, 223, 223));
    p.drawLine(QPointF(r.left() + 1, r.bottom() - 2), QPointF(r.right() - 2, r.bottom() - 2));
    p.drawLine(QPointF(r.right() - 2, r.top() + 1), QPointF(r.right() - 2, r.bottom() - 2));
    p.restore();
}

// The three buttons of a caption bar: minimise, maximise, close.
void captionButtons(QPainter& p, const QRectF& bar)
{
    for (int i = 0; i < 3; ++i) {
        const QRectF b(bar.right() - 18 - i * 18 - (i > 0 ? 2 : 0), bar.top() + 2, 16, 14);
        bevel(p, b);
        p.setPen(QPen(Qt::black, 1.6));
        const QPointF c = b.center();
        if (i == 0) {
            p.drawLine(c + QPointF(-3.5, -3.5), c + QPointF(3.5, 3.5));
            p.drawLine(c + QPointF(-3.5, 3.5), c + QPointF(3.5, -3.5));
        } else if (i == 1) {
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(c.x() - 4, c.y() - 4, 8, 7));
            p.drawLine(c + QPointF(-4, -3), c + QPointF(4, -3));
        } else {
            p.drawLine(c + QPointF(-3, 3), c + QPointF(3, 3));
        }
    }
}

// A window with its frame and caption; returns the area inside the frame, under the caption.
QRectF window(QPainter& p, const QRectF& r, const QString& title, bool active = true)
{
    bevel(p, r);
    const QRectF bar(r.left() + 3, r.top() + 3, r.width() - 6, 18);
    QLinearGradient fill(bar.topLeft(), bar.topRight());
    fill.setColorAt(0, active ? QColor(0, 0, 128) : QColor(128, 128, 128));
    fill.setColorAt(1, active ? QColor(16, 132, 208) : QColor(192, 192, 192));
    p.fillRect(bar, fill);
    uiText(p, bar.adjusted(22, 0, -60, 0), title, active ? Qt::white : QColor(212, 208, 200), true);
    p.fillRect(QRectF(bar.left() + 3, bar.top() + 2, 14, 14), QColor(250, 236, 160));
    p.setPen(QPen(QColor(120, 100, 40), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(bar.left() + 3, bar.top() + 2, 14, 14));
    captionButtons(p, bar);
    return QRectF(r.left() + 3, bar.bottom() + 1, r.width() - 6, r.bottom() - bar.bottom() - 4);
}

// A menu bar across `r` with its words; returns the bar's height.
qreal menuBar(QPainter& p, const QRectF& r, const QStringList& items)
{
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 20), kFace);
    qreal x = r.left() + 6;
    for (const QString& item : items) {
        uiText(p, QRectF(x, r.top(), 200, 20), item);
        x += textWidth(item, 11) + 14;
    }
    return 20;
}

enum class Icon { Computer, Documents, Recycle, Network, Browser, Mail, Folder, TextFile, Picture, Drive, Floppy,
                  Printer, ControlPanel, Notepad, Calculator, Paint };

// A desktop icon of our own drawing, 32 x 32 at `at`'s top left.
void icon(QPainter& p, const QPointF& at, Icon which, qreal size = 32)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(at);
    p.scale(size / 32, size / 32);
    const QPen pen(Qt::black, 1);
    p.setPen(pen);
    switch (which) {
    case Icon::Computer:
        p.setBrush(QColor(210, 206, 196));
        p.drawRect(QRectF(4, 2, 24, 19));
        p.setBrush(QColor(0, 100, 140));
        p.drawRect(QRectF(7, 5, 18, 13));
        p.setBrush(QColor(210, 206, 196));
        p.drawRect(QRectF(2, 23, 28, 6));
        p.fillRect(QRectF(20, 25, 6, 2), QColor(60, 200, 60));
        break;
    case Icon::Documents:
    case Icon::Folder:
        p.setBrush(QColor(250, 214, 90));
        p.drawPolygon(QPolygonF{QPointF(2, 8), QPointF(12, 8), QPointF(14, 11), QPointF(30, 11), QPointF(30, 27),
                                QPointF(2, 27)});
        p.setBrush(QColor(255, 232, 140));
        p.drawPolygon(QPolygonF{QPointF(2, 13), QPointF(30, 13), QPointF(28, 27), QPointF(2, 27)});
        if (which == Icon::Documents) {
            p.setBrush(Qt::white);
            p.drawRect(QRectF(9, 4, 14, 12));
            p.setPen(QPen(QColor(0, 0, 160), 1));
            for (int i = 0; i < 3; ++i)
                p.drawLine(QPointF(11, 7 + i * 3), QPointF(21, 7 + i * 3));
        }
        break;
    case Icon::Recycle:
        p.setBrush(QColor(220, 224, 230));
        p.drawPolygon(QPolygonF{QPointF(7, 8), QPointF(25, 8), QPointF(22, 30), QPointF(10, 30)});
        p.drawEllipse(QRectF(6, 5, 20, 6));
        p.setPen(QPen(QColor(0, 140, 60), 2));
        p.drawArc(QRectF(11, 13, 10, 10), 30 * 16, 300 * 16);
        break;
    case Icon::Network:
        for (int i = 0; i < 3; ++i) {
            const QPointF o(i == 1 ? 10 : i * 11 - (i == 2 ? 0 : 0), i == 1 ? 0 : 14);
            p.setBrush(QColor(210, 206, 196));
            p.drawRect(QRectF(o.x() + 1, o.y() + 2, 12, 9));
            p.fillRect(QRectF(o.x() + 3, o.y() + 4, 8, 5), QColor(0, 100, 140));
        }
        p.setPen(QPen(Qt::black, 1.4));
        p.drawLine(QPointF(16, 12), QPointF(16, 29));
        p.drawLine(QPointF(7, 29), QPointF(27, 29));
        break;
    case Icon::Browser: {
        QRadialGradient sphere(QPointF(12, 12), 16);
        sphere.setColorAt(0, QColor(140, 200, 255));
        sphere.setColorAt(1, QColor(20, 80, 200));
        p.setBrush(sphere);
        p.drawEllipse(QRectF(4, 4, 24, 24));
        p.setPen(QPen(QColor(250, 200, 40), 2.4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(1, 11, 30, 10));
        text(p, QRectF(4, 3, 24, 24), QStringLiteral("e"), 22, Qt::white, true, Qt::AlignCenter);
        break;
    }
    case Icon::Mail:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3, 8, 26, 18));
        p.drawPolyline(QPolygonF{QPointF(3, 8), QPointF(16, 19), QPointF(29, 8)});
        p.setBrush(QColor(40, 120, 220));
        p.drawEllipse(QRectF(20, 2, 10, 10));
        break;
    case Icon::TextFile:
    case Icon::Notepad:
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF{QPointF(6, 2), QPointF(21, 2), QPointF(27, 8), QPointF(27, 30), QPointF(6, 30)});
        p.setPen(QPen(QColor(60, 60, 60), 1));
        for (int i = 0; i < 6; ++i)
            p.drawLine(QPointF(9, 11 + i * 3), QPointF(24, 11 + i * 3));
        if (which == Icon::Notepad) {
            p.setBrush(QColor(80, 140, 230));
            p.setPen(pen);
            p.drawRect(QRectF(4, 2, 24, 5));
        }
        break;
    case Icon::Picture:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3, 5, 26, 22));
        p.fillRect(QRectF(5, 7, 22, 18), QColor(120, 190, 240));
        p.setBrush(QColor(60, 150, 60));
        p.drawPolygon(QPolygonF{QPointF(5, 25), QPointF(13, 14), QPointF(19, 21), QPointF(23, 17), QPointF(27, 25)});
        p.setBrush(QColor(250, 220, 60));
        p.drawEllipse(QRectF(20, 9, 5, 5));
        break;
    case Icon::Drive:
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(2, 12, 28, 12));
        p.fillRect(QRectF(22, 19, 4, 2), QColor(60, 200, 60));
        break;
    case Icon::Floppy:
        p.setBrush(QColor(60, 60, 70));
        p.drawRect(QRectF(5, 4, 22, 24));
        p.fillRect(QRectF(10, 4, 12, 8), QColor(200, 200, 204));
        p.fillRect(QRectF(8, 16, 16, 12), Qt::white);
        break;
    case Icon::Printer:
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 3, 14, 10));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(3, 12, 26, 12));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 20, 16, 9));
        break;
    case Icon::ControlPanel:
        p.setBrush(QColor(210, 206, 196));
        p.drawRect(QRectF(3, 5, 26, 22));
        for (int i = 0; i < 3; ++i) {
            p.fillRect(QRectF(7 + i * 8, 9, 4, 14), QColor(80, 80, 90));
            p.fillRect(QRectF(5 + i * 8, 11 + i * 4, 8, 4), QColor(240, 80, 60));
        }
        break;
    case Icon::Calculator:
        p.setBrush(QColor(210, 206, 196));
        p.drawRect(QRectF(7, 2, 18, 28));
        p.fillRect(QRectF(9, 4, 14, 6), QColor(180, 220, 180));
        for (int i = 0; i < 9; ++i)
            p.fillRect(QRectF(9 + (i % 3) * 5, 13 + (i / 3) * 5, 4, 4), QColor(90, 90, 100));
        break;
    case Icon::Paint:
        p.setBrush(QColor(240, 230, 200));
        p.drawEllipse(QRectF(2, 6, 28, 22));
        for (int i = 0; i < 4; ++i) {
            static const QColor paints[] = {QColor(220, 40, 40), QColor(40, 160, 60), QColor(40, 90, 220),
                                            QColor(250, 210, 40)};
            p.setBrush(paints[i]);
            p.drawEllipse(QRectF(6 + (i % 2) * 10, 10 + (i / 2) * 8, 6, 5));
        }
        break;
    }
    p.restore();
}

// An icon with its caption under it, as on the desktop.
void desktopIcon(QPainter& p, const QPointF& centreTop, Icon which, const QString& name, bool shortcut = false,
                 const QColor& textColour = Qt::white)
{
    icon(p, centreTop - QPointF(16, 0), which);
    if (shortcut) {
        const QRectF badge(centreTop.x() - 16, centreTop.y() + 21, 11, 11);
        p.fillRect(badge, Qt::white);
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(badge);
        p.setPen(QPen(Qt::black, 1.6));
        p.drawLine(badge.bottomLeft() + QPointF(3, -3), badge.topRight() + QPointF(-3, 3));
        p.drawLine(badge.topRight() + QPointF(-3, 3), badge.topRight() + QPointF(-7, 3));
        p.drawLine(badge.topRight() + QPointF(-3, 3), badge.topRight() + QPointF(-3, 7));
    }
    text(p, QRectF(centreTop.x() - 40, centreTop.y() + 34, 80, 30), name, 11, textColour, false,
         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap);
}

// The four-tile emblem on the Start button.
void startEmblem(QPainter& p, const QRectF& r)
{
    static const QColor tiles[] = {QColor(240, 80, 40), QColor(70, 180, 60), QColor(40, 120, 230), QColor(250, 200, 30)};
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRectF(r.left() + (i % 2) * r.width() / 2, r.top() + (i / 2) * r.height() / 2, r.width() / 2 - 1,
                          r.height() / 2 - 1),
                   tiles[i]);
}

struct TaskbarParts {
    QRectF start, quickLaunch, buttons, tray;
};

// The task bar along `r` (28 pixels high at scale 1): Start, the quick-launch icons, the
// window buttons (the first pressed) and the tray with the clock.
TaskbarParts drawTaskbar(QPainter& p, const QRectF& r, const QStringList& windows, qreal scale = 1)
{
    p.save();
    p.translate(r.topLeft());
    p.scale(scale, scale);
    const qreal w = r.width() / scale;
    TaskbarParts parts;
    bevel(p, QRectF(0, 0, w, 28));
    const QRectF start(2, 4, 56, 21);
    bevel(p, start);
    startEmblem(p, QRectF(6, 8, 14, 12));
    uiText(p, QRectF(23, 4, 40, 21), QStringLiteral("Start"), Qt::black, true);
    parts.start = start;
    p.fillRect(QRectF(62, 4, 2, 21), kShadow);
    const std::array<Icon, 3> quick = {Icon::Browser, Icon::Mail, Icon::Computer};
    for (size_t i = 0; i < quick.size(); ++i)
        icon(p, QPointF(68 + i * 22, 6), quick[i], 17);
    parts.quickLaunch = QRectF(66, 4, 66, 21);
    p.fillRect(QRectF(134, 4, 2, 21), kShadow);
    qreal x = 140;
    const qreal buttonWidth = windows.isEmpty() ? 0 : std::min<qreal>(150, (w - 84 - x) / windows.size() - 4);
    for (int i = 0; i < windows.size(); ++i) {
        const QRectF b(x, 4, buttonWidth, 21);
        bevel(p, b, i != 0, i == 0 ? QColor(224, 224, 224) : kFace);
        icon(p, QPointF(b.left() + 4, 6), i == 0 ? Icon::Notepad : Icon::Computer, 16);
        uiText(p, b.adjusted(24, 0, -4, 0), windows.at(i), Qt::black, i == 0);
        x += buttonWidth + 4;
    }
    parts.buttons = QRectF(140, 4, x - 144, 21);
    const QRectF tray(w - 80, 4, 78, 21);
    bevel(p, tray, false);
    // a loudspeaker and the clock
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(250, 250, 100));
    p.drawPolygon(QPolygonF{QPointF(w - 74, 12), QPointF(w - 70, 12), QPointF(w - 65, 8), QPointF(w - 65, 21),
                            QPointF(w - 70, 17), QPointF(w - 74, 17)});
    uiText(p, QRectF(w - 56, 4, 50, 21), QStringLiteral("12:00"), Qt::black, false, Qt::AlignCenter);
    parts.tray = tray;
    p.restore();
    const auto map = [&](const QRectF& local) {
        return QRectF(r.left() + local.left() * scale, r.top() + local.top() * scale, local.width() * scale,
                      local.height() * scale);
    };
    return {map(parts.start), map(parts.quickLaunch), map(parts.buttons), map(parts.tray)};
}

// A yellow tool tip with its text.
void toolTip(QPainter& p, const QPointF& at, const QString& value)
{
    const QRectF r(at.x(), at.y(), textWidth(value, 11) + 10, 18);
    p.fillRect(r, QColor(255, 255, 225));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    uiText(p, r.adjusted(5, 0, 0, 0), value);
}

// A drop-down menu at `at`: items, an arrow for those with a submenu ("►" at the end of the
// name), separators as empty strings; `selected` is painted highlighted. Returns the menu's
// rectangle and fills `rows` with each item's rectangle.
QRectF dropMenu(QPainter& p, const QPointF& at, const QStringList& items, int selected, qreal width,
                std::vector<QRectF>* rows = nullptr, qreal banner = 0)
{
    qreal height = 6;
    for (const QString& item : items)
        height += item.isEmpty() ? 8 : 24;
    const QRectF r(at.x(), at.y(), width, height);
    bevel(p, r);
    if (banner > 0) {
        QLinearGradient fill(QPointF(0, r.bottom()), QPointF(0, r.top()));
        fill.setColorAt(0, QColor(0, 0, 128));
        fill.setColorAt(1, QColor(16, 132, 208));
        p.fillRect(QRectF(r.left() + 3, r.top() + 3, banner, r.height() - 6), fill);
        p.save();
        p.translate(r.left() + 3 + banner / 2 + 8, r.bottom() - 10);
        p.rotate(-90);
        text(p, QRectF(0, -banner / 2, r.height(), banner), QStringLiteral("Windows 98"), banner * 0.7, Qt::white, true,
             Qt::AlignLeft | Qt::AlignVCenter);
        p.restore();
    }
    qreal y = r.top() + 3;
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i).isEmpty()) {
            p.fillRect(QRectF(r.left() + 4 + banner, y + 3, r.width() - 8 - banner, 1), kShadow);
            p.fillRect(QRectF(r.left() + 4 + banner, y + 4, r.width() - 8 - banner, 1), Qt::white);
            y += 8;
            if (rows)
                rows->push_back(QRectF());
            continue;
        }
        const QRectF row(r.left() + 3 + banner, y, r.width() - 6 - banner, 24);
        const bool on = i == selected;
        if (on)
            p.fillRect(row, QColor(0, 0, 128));
        QString name = items.at(i);
        const bool sub = name.endsWith(u'►');
        if (sub)
            name.chop(1);
        uiText(p, row.adjusted(34, 0, -16, 0), name.trimmed(), on ? Qt::white : Qt::black);
        if (sub) {
            p.setPen(Qt::NoPen);
            p.setBrush(on ? Qt::white : Qt::black);
            const QPointF tip(row.right() - 8, row.center().y());
            p.drawPolygon(QPolygonF{tip + QPointF(-4, -4), tip, tip + QPointF(-4, 4)});
        }
        if (rows)
            rows->push_back(row);
        y += 24;
    }
    return r;
}

// The small pictures of the Explorer's tool buttons after the three arrows: cut, copy,
// paste, undo, delete, properties (`which` counts from 3 in that order).
void toolIcon(QPainter& p, const QPointF& c, int which)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    switch (which) {
    case 3: // scissors
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c + QPointF(-4, 5), 3, 3);
        p.drawEllipse(c + QPointF(4, 5), 3, 3);
        p.drawLine(c + QPointF(-2, 3), c + QPointF(4, -8));
        p.drawLine(c + QPointF(2, 3), c + QPointF(-4, -8));
        break;
    case 4: // two sheets
        p.drawRect(QRectF(c.x() - 7, c.y() - 8, 9, 11));
        p.drawRect(QRectF(c.x() - 2, c.y() - 3, 9, 11));
        break;
    case 5: // clipboard
        p.setBrush(QColor(190, 150, 90));
        p.drawRect(QRectF(c.x() - 6, c.y() - 7, 12, 15));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(c.x() - 3, c.y() - 4, 8, 10));
        break;
    case 6: { // an arrow turning back
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 140), 2));
        p.drawArc(QRectF(c.x() - 7, c.y() - 5, 14, 12), 0, 180 * 16);
        p.drawLine(c + QPointF(-7, 1), c + QPointF(-10, -3));
        p.drawLine(c + QPointF(-7, 1), c + QPointF(-3, -2));
        break;
    }
    case 7: // a red cross
        p.setPen(QPen(QColor(200, 30, 30), 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-6, -6), c + QPointF(6, 6));
        p.drawLine(c + QPointF(-6, 6), c + QPointF(6, -6));
        break;
    default: // a sheet with a pointing finger's card
        p.drawRect(QRectF(c.x() - 7, c.y() - 8, 14, 16));
        p.setPen(QPen(Qt::black, 1));
        for (int i = 0; i < 3; ++i)
            p.drawLine(c + QPointF(-4, -4 + i * 4), c + QPointF(4, -4 + i * 4));
        break;
    }
    p.restore();
}

// The desktop fill of a screen.
void desktopBackground(QPainter& p, const QRectF& r)
{
    p.fillRect(r, kDesktopTeal);
}

// ---- monitor fronts ----------------------------------------------------------------------

struct MonitorParts {
    QRectF screen;
    std::vector<QPointF> buttons;
    QPointF lamp;
};

// A monitor seen from the front: a deep beige CRT or a thin black LCD, with its buttons
// along the bottom edge named by `buttonNames`.
MonitorParts monitorFront(QPainter& p, const QRectF& r, bool crt, const QStringList& buttonNames)
{
    MonitorParts parts;
    const QColor shell = crt ? QColor(222, 218, 204) : QColor(50, 52, 60);
    const qreal bottomBand = crt ? 70 : 40;
    paint::floorShadow(p, QPointF(r.center().x(), r.bottom() + 4), r.width() * 0.45, 12);
    if (!crt) {
        block(p, QRectF(r.center().x() - 50, r.bottom() - 40, 100, 40), QColor(70, 72, 82), 4, 1.2);
        block(p, QRectF(r.center().x() - 110, r.bottom() - 12, 220, 14), QColor(60, 62, 72), 6, 1.2);
    }
    const QRectF body(r.left(), r.top(), r.width(), r.height() - (crt ? 0 : 40));
    block(p, body, shell, crt ? 14 : 6, 1.6);
    const qreal side = crt ? 34 : 16;
    parts.screen = QRectF(body.left() + side, body.top() + side, body.width() - 2 * side,
                          body.height() - side - bottomBand);
    // the glass: for the tube a little rounded, for the panel flat
    QPainterPath glass;
    glass.addRoundedRect(parts.screen.adjusted(-4, -4, 4, 4), crt ? 16 : 2, crt ? 16 : 2);
    p.fillPath(glass, QColor(20, 22, 28));
    const qreal y = body.bottom() - bottomBand / 2;
    for (int i = 0; i < buttonNames.size(); ++i) {
        const QPointF c(body.right() - side - 40 - (buttonNames.size() - 1 - i) * 56, y);
        const QRectF b(c.x() - 18, c.y() - 9, 36, 18);
        block(p, b, shell.darker(crt ? 112 : 80), 8, 1.0);
        text(p, QRectF(c.x() - 30, c.y() + 10, 60, 14), buttonNames.at(i), 10, crt ? QColor(90, 86, 76) : QColor(200, 204, 212),
             true, Qt::AlignCenter);
        parts.buttons.push_back(c);
    }
    parts.lamp = QPointF(body.left() + side + 20, y);
    paint::lamp(p, parts.lamp, 5, QColor(90, 230, 100), true);
    text(p, QRectF(body.left() + side + 34, y - 8, 140, 16), crt ? QStringLiteral("17\" CRT") : QStringLiteral("17\" LCD"),
         11, crt ? QColor(120, 114, 100) : QColor(180, 184, 192), true, Qt::AlignLeft | Qt::AlignVCenter);
    return parts;
}

// The monitor's picture behind its on-screen menu: the desktop, darkened by `dim` (0-255);
// returns where the menu goes, `inset` in from the screen's sides.
QRectF dimmedDesktop(QPainter& p, const QRectF& screen, int dim, qreal inset)
{
    paint::desktop(p, screen, 0.3);
    p.fillRect(screen, QColor(0, 0, 0, dim));
    return screen.adjusted(inset, 24, -inset, -24);
}

// An on-screen menu panel: a title, rows with a slider each, one row highlighted.
struct OsdRow {
    const char* name;
    qreal value;  // 0..1, or below 0 for a row without a slider
};

void osdPanel(QPainter& p, const QRectF& r, const QString& title, const std::vector<OsdRow>& rows, int selected)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(r, 6, 6);
    p.fillPath(shape, QColor(20, 40, 90, 225));
    p.setPen(QPen(QColor(120, 170, 240), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    p.fillRect(QRectF(r.left() + 2, r.top() + 2, r.width() - 4, 24), QColor(40, 90, 180));
    text(p, QRectF(r.left() + 10, r.top() + 2, r.width() - 20, 24), title, 12, Qt::white, true,
         Qt::AlignLeft | Qt::AlignVCenter);
    const qreal rowHeight = (r.height() - 34) / rows.size();
    for (size_t i = 0; i < rows.size(); ++i) {
        const QRectF row(r.left() + 6, r.top() + 30 + i * rowHeight, r.width() - 12, rowHeight - 2);
        if (int(i) == selected)
            p.fillRect(row, QColor(250, 190, 60, 200));
        text(p, QRectF(row.left() + 6, row.top(), row.width() * 0.5, row.height()), QString::fromUtf8(rows[i].name),
             11, int(i) == selected ? QColor(20, 20, 30) : Qt::white, int(i) == selected,
             Qt::AlignLeft | Qt::AlignVCenter);
        if (rows[i].value >= 0) {
            const QRectF track(row.left() + row.width() * 0.52, row.center().y() - 3, row.width() * 0.4, 6);
            p.fillRect(track, QColor(10, 20, 50));
            p.fillRect(QRectF(track.left(), track.top(), track.width() * rows[i].value, track.height()),
                       QColor(120, 200, 255));
        }
    }
    p.restore();
}

} // namespace

// ---- the pictures ------------------------------------------------------------------------

void windowsDesktop(QPainter& p, const QRectF& whole, const QRectF&, PlateText& texts)
{
    // the whole screen at 800 x 600, as it looks right after start-up
    desktopBackground(p, whole);
    const std::vector<std::pair<Icon, QString>> icons = {
        {Icon::Computer, QStringLiteral("Mój komputer")},      {Icon::Documents, QStringLiteral("Moje dokumenty")},
        {Icon::Browser, QStringLiteral("Internet Explorer")},  {Icon::Network, QStringLiteral("Otoczenie sieciowe")},
        {Icon::Recycle, QStringLiteral("Kosz")},               {Icon::Mail, QStringLiteral("Outlook Express")},
    };
    for (size_t i = 0; i < icons.size(); ++i)
        desktopIcon(p, QPointF(whole.left() + 44, whole.top() + 16 + i * 76), icons[i].first, icons[i].second);

    // the welcome window
    const QRectF welcome(whole.left() + 170, whole.top() + 90, 520, 330);
    const QRectF inside = window(p, welcome, QStringLiteral("Witamy w Windows 98"));
    p.fillRect(inside, Qt::white);
    QLinearGradient band(inside.topLeft(), inside.topRight());
    band.setColorAt(0, QColor(0, 0, 128));
    band.setColorAt(1, QColor(0, 128, 128));
    p.fillRect(QRectF(inside.left(), inside.top(), inside.width(), 54), band);
    text(p, QRectF(inside.left() + 16, inside.top(), inside.width(), 54), QStringLiteral("Witamy w Windows 98"), 22,
         Qt::white, true, Qt::AlignLeft | Qt::AlignVCenter);
    const QStringList topics = {QStringLiteral("Zarejestruj się"), QStringLiteral("Połącz z Internetem"),
                                QStringLiteral("Odkryj Windows 98"), QStringLiteral("Konserwuj komputer")};
    for (int i = 0; i < topics.size(); ++i) {
        const QRectF row(inside.left() + 16, inside.top() + 74 + i * 40, 190, 30);
        ellipse(p, QPointF(row.left() + 12, row.center().y()), 9, 9, QColor(0, 100, 160), 0.8);
        uiText(p, row.adjusted(30, 0, 0, 0), topics.at(i), QColor(0, 0, 120), i == 2, Qt::AlignLeft | Qt::AlignVCenter, 12);
    }
    text(p, QRectF(inside.left() + 230, inside.top() + 74, inside.width() - 250, 160),
         QStringLiteral("Wybierz temat po lewej stronie, aby obejrzeć krótki przewodnik po systemie albo zarejestrować swoją kopię."),
         12, Qt::black);
    const QRectF check(inside.left() + 16, inside.bottom() - 34, 13, 13);
    bevel(p, check, false, Qt::white);
    p.setPen(QPen(Qt::black, 1.8));
    p.drawLine(check.topLeft() + QPointF(3, 6), check.topLeft() + QPointF(6, 9));
    p.drawLine(check.topLeft() + QPointF(6, 9), check.topLeft() + QPointF(10, 3));
    uiText(p, QRectF(check.right() + 8, check.top() - 2, 300, 17),
           QStringLiteral("Pokaż ten ekran przy każdym uruchomieniu Windows 98"));

    const TaskbarParts bar = drawTaskbar(p, QRectF(whole.left(), whole.bottom() - 28, whole.width(), 28), {});
    toolTip(p, QPointF(bar.start.left() + 20, bar.start.top() - 26), QStringLiteral("Kliknij tutaj, aby rozpocząć."));
    paint::pointer(p, bar.start.center() + QPointF(4, -2), 22);

    callout(p, QPointF(whole.left() + 60, whole.top() + 30), QPointF(whole.left() + 130, whole.top() + 30),
            texts.label(), 13, Grow::Right);
    callout(p, QPointF(welcome.right() - 30, welcome.top() + 12), QPointF(welcome.right() - 40, whole.top() + 40),
            texts.label(), 13, Grow::Left);
    callout(p, QPointF(whole.left() + 400, whole.top() + 470), QPointF(whole.left() + 430, whole.top() + 470),
            texts.label(), 13, Grow::Right);
    const QString tip = QStringLiteral("Kliknij tutaj, aby rozpocząć.");
    callout(p, QPointF(bar.start.left() + 30 + textWidth(tip, 11), bar.start.top() - 17),
            QPointF(whole.left() + 230, whole.bottom() - 80), texts.label(), 13, Grow::Right);
    callout(p, QPointF(bar.tray.left() + 12, bar.tray.center().y()), QPointF(whole.right() - 30, whole.bottom() - 90),
            texts.label(), 13, Grow::Left);
}

void desktopIcons(QPainter& p, const QRectF& whole, const QRectF&, PlateText& texts)
{
    desktopBackground(p, whole);
    struct Entry {
        Icon which;
        const char* name;
        const char* note;
    };
    const Entry entries[] = {
        {Icon::Computer, "Mój komputer", "stacje, dyski i napędy – droga do wszystkich plików"},
        {Icon::Documents, "Moje dokumenty", "folder na dokumenty użytkownika"},
        {Icon::Recycle, "Kosz", "usunięte pliki, które można odzyskać"},
        {Icon::Network, "Otoczenie sieciowe", "komputery i drukarki w sieci lokalnej"},
        {Icon::Browser, "Internet Explorer", "przeglądarka stron internetowych"},
        {Icon::Mail, "Outlook Express", "poczta elektroniczna"},
    };
    for (int i = 0; i < 6; ++i) {
        const QPointF top(whole.left() + 50, whole.top() + 14 + i * 72);
        desktopIcon(p, top, entries[i].which, QString::fromUtf8(entries[i].name));
        callout(p, top + QPointF(22, 14), QPointF(whole.left() + 120, top.y() + 14),
                QString::fromUtf8(entries[i].name) + u'\n' + QString::fromUtf8(entries[i].note), 12, Grow::Right);
    }
    const QPointF shortcut(whole.right() - 90, whole.top() + 60);
    desktopIcon(p, shortcut, Icon::Notepad, QStringLiteral("Skrót do Notatnik"), true);
    callout(p, shortcut + QPointF(-12, 28), QPointF(whole.right() - 14, shortcut.y() + 190), texts.label(), 12,
            Grow::Left);
    drawTaskbar(p, QRectF(whole.left(), whole.bottom() - 28, whole.width(), 28), {});
}

void taskbar(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts)
{
    // the bar enlarged twice, with the desktop's edge above it
    const qreal scale = 2;
    const QRectF bar(whole.left() + 10, whole.bottom() - 28 * scale - 10, whole.width() - 20, 28 * scale);
    p.fillRect(QRectF(bar.left(), bar.top() - 26, bar.width(), 26), kDesktopTeal);
    const TaskbarParts parts =
        drawTaskbar(p, bar, {QStringLiteral("Bez tytułu - Notatnik"), QStringLiteral("Mój komputer")}, scale);
    const qreal y = body.top() + 22;
    callout(p, QPointF(parts.start.center().x(), parts.start.top() + 6), QPointF(bar.left() + 6, y), texts.label(), 12,
            Grow::Right);
    callout(p, QPointF(parts.quickLaunch.center().x(), parts.quickLaunch.top() + 6), QPointF(bar.left() + 176, y),
            texts.label(), 12, Grow::Right);
    callout(p, QPointF(parts.buttons.left() + 150, parts.buttons.top() + 6), QPointF(bar.left() + 346, y),
            texts.label(), 12, Grow::Right);
    callout(p, QPointF(parts.tray.center().x(), parts.tray.top() + 6), QPointF(bar.right() - 6, y), texts.label(), 12,
            Grow::Left);
}

void startMenuNotepad(QPainter& p, const QRectF& whole, const QRectF&, PlateText& texts)
{
    desktopBackground(p, whole);
    desktopIcon(p, QPointF(whole.left() + 44, whole.top() + 16), Icon::Computer, QStringLiteral("Mój komputer"));
    desktopIcon(p, QPointF(whole.left() + 44, whole.top() + 92), Icon::Recycle, QStringLiteral("Kosz"));
    const TaskbarParts bar = drawTaskbar(p, QRectF(whole.left(), whole.bottom() - 28, whole.width(), 28), {});
    std::vector<QRectF> main;
    const QStringList mainItems = {QStringLiteral("Windows Update"), QString(), QStringLiteral("Programy ►"),
                                   QStringLiteral("Ulubione ►"), QStringLiteral("Dokumenty ►"),
                                   QStringLiteral("Ustawienia ►"), QStringLiteral("Znajdź ►"), QStringLiteral("Pomoc"),
                                   QStringLiteral("Uruchom..."), QString(), QStringLiteral("Wyloguj..."),
                                   QStringLiteral("Zamknij system...")};
    qreal height = 6;
    for (const QString& item : mainItems)
        height += item.isEmpty() ? 8 : 24;
    const QRectF menu = dropMenu(p, QPointF(whole.left() + 2, bar.start.top() - height - 2), mainItems, 2, 200, &main, 22);
    std::vector<QRectF> programs;
    const QRectF programsMenu = dropMenu(p, QPointF(menu.right() - 4, main[2].top() - 3),
                                         {QStringLiteral("Akcesoria ►"), QStringLiteral("Autostart ►"),
                                          QStringLiteral("Internet Explorer ►"), QStringLiteral("Tryb MS-DOS"),
                                          QStringLiteral("Outlook Express"), QStringLiteral("Eksplorator Windows")},
                                         0, 200, &programs);
    std::vector<QRectF> accessories;
    const QRectF accessoriesMenu = dropMenu(p, QPointF(programsMenu.right() - 4, programs[0].top() - 3),
                                            {QStringLiteral("Narzędzia systemowe ►"), QStringLiteral("Rozrywka ►"),
                                             QString(), QStringLiteral("Kalkulator"), QStringLiteral("Notatnik"),
                                             QStringLiteral("Paint"), QStringLiteral("WordPad")},
                                            4, 210, &accessories);
    icon(p, QPointF(accessories[3].left() + 8, accessories[3].top() + 4), Icon::Calculator, 16);
    icon(p, QPointF(accessories[4].left() + 8, accessories[4].top() + 4), Icon::Notepad, 16);
    icon(p, QPointF(accessories[5].left() + 8, accessories[5].top() + 4), Icon::Paint, 16);
    icon(p, QPointF(accessories[6].left() + 8, accessories[6].top() + 4), Icon::TextFile, 16);
    paint::pointer(p, accessories[4].center() + QPointF(30, 2), 22);

    // the steps, numbered along the way
    pin(p, bar.start.center(), QPointF(bar.start.right() + 110, bar.start.center().y()), 1);
    pin(p, main[2].center(), QPointF(main[2].center().x(), main[2].top() - 16), 2);
    pin(p, programs[0].center(), QPointF(programs[0].center().x(), programs[0].top() - 16), 3);
    pin(p, accessories[4].center(), QPointF(accessoriesMenu.right() + 24, accessories[4].center().y()), 4);

    // the window that opens, top right
    const QRectF note(whole.right() - 330, whole.top() + 20, 310, 190);
    const QRectF inside = window(p, note, QStringLiteral("Bez tytułu - Notatnik"));
    const qreal menuHeight = menuBar(p, inside, {QStringLiteral("Plik"), QStringLiteral("Edycja"),
                                                 QStringLiteral("Wyszukaj"), QStringLiteral("Pomoc")});
    const QRectF page(inside.left() + 2, inside.top() + menuHeight + 2, inside.width() - 4, inside.height() - menuHeight - 4);
    bevel(p, page, false, Qt::white);
    text(p, page.adjusted(6, 4, -6, -4), QStringLiteral("Lista zakupów:\n- chleb\n- mleko|"), 12, Qt::black);
    legend(p, QRectF(whole.left() + 110, whole.top() + 16, 280, 200), texts.legend(), 1, 12);
}

void windowsExplorer(QPainter& p, const QRectF& whole, const QRectF&, PlateText& texts)
{
    desktopBackground(p, whole);
    const QRectF frame = whole.adjusted(20, 16, -20, -44);
    const QRectF inside = window(p, frame, QStringLiteral("Eksploruj - Moje dokumenty"));
    qreal y = inside.top();
    y += menuBar(p, QRectF(inside.left(), y, inside.width(), 20),
                 {QStringLiteral("Plik"), QStringLiteral("Edycja"), QStringLiteral("Widok"), QStringLiteral("Przejdź"),
                  QStringLiteral("Ulubione"), QStringLiteral("Narzędzia"), QStringLiteral("Pomoc")});
    // the tool bar with its big buttons
    const QRectF tools(inside.left(), y, inside.width(), 44);
    bevel(p, tools);
    const QStringList buttons = {QStringLiteral("Wstecz"), QStringLiteral("Dalej"), QStringLiteral("W górę"),
                                 QStringLiteral("Wytnij"), QStringLiteral("Kopiuj"), QStringLiteral("Wklej"),
                                 QStringLiteral("Cofnij"), QStringLiteral("Usuń"), QStringLiteral("Właściwości")};
    std::vector<QRectF> buttonRects;
    for (int i = 0; i < buttons.size(); ++i) {
        const QRectF b(tools.left() + 6 + i * 66 + (i >= 3 ? 10 : 0), tools.top() + 3, 62, 38);
        const QPointF c(b.center().x(), b.top() + 12);
        p.setPen(QPen(i < 3 ? QColor(0, 120, 0) : QColor(40, 40, 120), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        if (i < 3) {
            const QPointF d = i == 0 ? QPointF(-1, 0) : i == 1 ? QPointF(1, 0) : QPointF(0, -1);
            p.drawLine(c - d * 8, c + d * 8);
            p.drawLine(c + d * 8, c + d * 8 + QPointF(-d.y() * 5 - d.x() * 5, d.x() * 5 - d.y() * 5));
            p.drawLine(c + d * 8, c + d * 8 + QPointF(d.y() * 5 - d.x() * 5, -d.x() * 5 - d.y() * 5));
        } else {
            toolIcon(p, c, i);
        }
        uiText(p, QRectF(b.left(), b.top() + 22, b.width(), 14), buttons.at(i), Qt::black, false, Qt::AlignCenter, 10);
        buttonRects.push_back(b);
    }
    y += 44;
    const QRectF address(inside.left(), y, inside.width(), 26);
    bevel(p, address);
    uiText(p, QRectF(address.left() + 6, address.top(), 50, 26), QStringLiteral("Adres"));
    const QRectF field(address.left() + 52, address.top() + 3, address.width() - 58, 20);
    bevel(p, field, false, Qt::white);
    icon(p, QPointF(field.left() + 4, field.top() + 2), Icon::Documents, 16);
    uiText(p, field.adjusted(26, 0, 0, 0), QStringLiteral("C:\\Moje dokumenty"));
    y += 26;

    // the two panes: the folder tree, the folder's contents
    const QRectF status(inside.left(), inside.bottom() - 22, inside.width(), 22);
    const QRectF tree(inside.left(), y + 2, 250, status.top() - y - 4);
    const QRectF files(tree.right() + 4, y + 2, inside.right() - tree.right() - 4, status.top() - y - 4);
    bevel(p, tree, false, Qt::white);
    bevel(p, files, false, Qt::white);
    struct Node {
        int depth;
        Icon which;
        const char* name;
        int box;  // 0 none, 1 plus, 2 minus
    };
    const Node nodes[] = {
        {0, Icon::Computer, "Pulpit", 2},          {1, Icon::Computer, "Mój komputer", 2},
        {2, Icon::Floppy, "Dyskietka 3,5 (A:)", 0}, {2, Icon::Drive, "(C:)", 2},
        {3, Icon::Folder, "Moje dokumenty", 1},    {3, Icon::Folder, "Program Files", 1},
        {3, Icon::Folder, "Windows", 1},           {2, Icon::Drive, "(D:)", 0},
        {2, Icon::ControlPanel, "Panel sterowania", 0}, {2, Icon::Printer, "Drukarki", 0},
        {1, Icon::Documents, "Moje dokumenty", 0}, {1, Icon::Recycle, "Kosz", 0},
        {1, Icon::Network, "Otoczenie sieciowe", 1},
    };
    qreal rowY = tree.top() + 6;
    QPointF plusBox, selected;
    for (int i = 0; i < int(std::size(nodes)); ++i) {
        const qreal x = tree.left() + 8 + nodes[i].depth * 18;
        if (nodes[i].box != 0) {
            const QRectF b(x, rowY + 5, 9, 9);
            p.fillRect(b, Qt::white);
            p.setPen(QPen(kShadow, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(b);
            p.setPen(QPen(Qt::black, 1));
            p.drawLine(QPointF(b.left() + 2, b.center().y()), QPointF(b.right() - 2, b.center().y()));
            if (nodes[i].box == 1)
                p.drawLine(QPointF(b.center().x(), b.top() + 2), QPointF(b.center().x(), b.bottom() - 2));
            if (i == 5)
                plusBox = b.center();
        }
        icon(p, QPointF(x + 12, rowY + 1), nodes[i].which, 17);
        const QRectF label(x + 32, rowY, textWidth(QString::fromUtf8(nodes[i].name), 11) + 6, 19);
        if (i == 4) {
            p.fillRect(label, QColor(0, 0, 128));
            selected = QPointF(label.right() - 4, label.center().y());
        }
        uiText(p, label.adjusted(3, 0, 0, 0), QString::fromUtf8(nodes[i].name), i == 4 ? Qt::white : Qt::black);
        rowY += 22;
    }
    const std::vector<std::pair<Icon, QString>> contents = {
        {Icon::Folder, QStringLiteral("Listy")},          {Icon::Folder, QStringLiteral("Zdjęcia")},
        {Icon::TextFile, QStringLiteral("Referat.doc")},  {Icon::TextFile, QStringLiteral("Notatki.txt")},
        {Icon::Picture, QStringLiteral("Wakacje.bmp")},   {Icon::TextFile, QStringLiteral("Wydatki.txt")},
    };
    for (size_t i = 0; i < contents.size(); ++i) {
        const QPointF top(files.left() + 60 + (i % 4) * 100, files.top() + 14 + (i / 4) * 86);
        desktopIcon(p, top, contents[i].first, contents[i].second, false, Qt::black);
    }
    bevel(p, status);
    uiText(p, status.adjusted(8, 0, 0, 0), QStringLiteral("6 obiektów    1,24 MB    Wolne miejsce na dysku: 2,1 GB"));

    callout(p, QPointF(tree.center().x(), tree.bottom() - 40), QPointF(tree.center().x() + 20, tree.bottom() - 16),
            texts.label(), 13, Grow::Right);
    callout(p, plusBox, QPointF(tree.right() + 60, plusBox.y() + 40), texts.label(), 13, Grow::Right);
    callout(p, selected, QPointF(files.left() + 130, files.bottom() - 110), texts.label(), 13, Grow::Right);
    callout(p, buttonRects[0].center(), QPointF(buttonRects[2].right() + 250, tools.top() + 70), texts.label(), 13,
            Grow::Right);
    callout(p, QPointF(field.left() + 150, field.center().y()), QPointF(field.left() + 480, field.center().y() + 40),
            texts.label(), 13, Grow::Right);
    callout(p, QPointF(status.right() - 120, status.center().y()), QPointF(status.left() + 420, status.top() - 30),
            texts.label(), 13, Grow::Right);
    drawTaskbar(p, QRectF(whole.left(), whole.bottom() - 28, whole.width(), 28),
                {QStringLiteral("Eksploruj - Moje dokumenty")});
}

void workbenchScreen(QPainter& p, const QRectF& whole, const QRectF&, PlateText& texts)
{
    // four colours, as on the machine: blue, white, black, orange
    const QColor blue(0, 85, 170);
    const QColor orange(255, 136, 0);
    p.fillRect(whole, blue);
    const QRectF screenBar(whole.left(), whole.top(), whole.width(), 22);
    p.fillRect(screenBar, Qt::white);
    text(p, screenBar.adjusted(8, 0, 0, 0), QStringLiteral("Workbench     wolna pamięć: 412 KB grafiki, 96 KB innej"),
         12, blue, true, Qt::AlignLeft | Qt::AlignVCenter);
    for (const qreal x : {whole.right() - 46, whole.right() - 24}) {
        p.fillRect(QRectF(x, 3, 18, 16), blue);
        p.fillRect(QRectF(x + 3, 6, 9, 7), Qt::white);
    }

    // a window of the Amiga: orange stripes in its title bar, the close gadget at the left,
    // the depth gadgets at the right and the sizing gadget in the bottom right corner
    const auto amigaWindow = [&](const QRectF& r, const QString& title, bool active) {
        p.fillRect(r, Qt::white);
        p.fillRect(r.adjusted(3, 20, -18, -3), blue);
        const QRectF bar(r.left(), r.top(), r.width(), 18);
        p.fillRect(bar, active ? Qt::white : QColor(220, 220, 220));
        if (active) {
            for (int i = 0; i < 3; ++i)
                p.fillRect(QRectF(bar.left() + 24, bar.top() + 4 + i * 4, bar.width() - 70, 2), orange);
        }
        const qreal titleWidth = textWidth(title, 12, true) + 12;
        p.fillRect(QRectF(bar.left() + 30, bar.top() + 1, titleWidth, 16), Qt::white);
        text(p, QRectF(bar.left() + 36, bar.top(), titleWidth, 18), title, 12, blue, true, Qt::AlignLeft | Qt::AlignVCenter);
        p.fillRect(QRectF(bar.left() + 4, bar.top() + 3, 14, 12), blue);
        p.fillRect(QRectF(bar.left() + 8, bar.top() + 6, 6, 6), Qt::white);
        p.fillRect(QRectF(bar.right() - 38, bar.top() + 3, 14, 12), blue);
        p.fillRect(QRectF(bar.right() - 20, bar.top() + 3, 14, 12), blue);
        p.fillRect(QRectF(bar.right() - 35, bar.top() + 5, 8, 6), Qt::white);
        p.fillRect(QRectF(bar.right() - 17, bar.top() + 8, 8, 6), orange);
        // scroll bars at the right and bottom, the sizing gadget in the corner
        p.fillRect(QRectF(r.right() - 16, r.top() + 22, 12, r.height() - 42), QColor(200, 210, 230));
        p.fillRect(QRectF(r.right() - 16, r.bottom() - 18, 14, 14), blue);
        p.fillRect(QRectF(r.right() - 12, r.bottom() - 14, 8, 8), Qt::white);
        return QRectF(r.left() + 3, r.top() + 20, r.width() - 21, r.height() - 23);
    };
    // drawer and tool icons in the Workbench style
    const auto drawer = [&](const QPointF& at, const QString& name) {
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(orange);
        p.drawRect(QRectF(at.x() - 22, at.y(), 44, 26));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(at.x() - 18, at.y() + 4, 36, 14));
        p.fillRect(QRectF(at.x() - 6, at.y() + 9, 12, 4), Qt::black);
        text(p, QRectF(at.x() - 50, at.y() + 30, 100, 16), name, 12, Qt::white, true, Qt::AlignCenter);
    };
    const auto disk = [&](const QPointF& at, const QString& name) {
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(at.x() - 18, at.y(), 36, 36));
        p.setBrush(orange);
        p.drawRect(QRectF(at.x() - 10, at.y(), 20, 12));
        p.fillRect(QRectF(at.x() - 12, at.y() + 18, 24, 16), blue);
        text(p, QRectF(at.x() - 60, at.y() + 40, 120, 16), name, 12, Qt::white, true, Qt::AlignCenter);
    };
    const auto tool = [&](const QPointF& at, const QString& name) {
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(at.x() - 18, at.y(), 36, 26));
        p.fillRect(QRectF(at.x() - 15, at.y() + 3, 30, 6), blue);
        text(p, QRectF(at.x() - 15, at.y() + 9, 30, 16), QStringLiteral("1>"), 10, blue, true, Qt::AlignLeft | Qt::AlignVCenter);
        text(p, QRectF(at.x() - 50, at.y() + 30, 100, 16), name, 12, Qt::white, true, Qt::AlignCenter);
    };
    const auto trash = [&](const QPointF& at, const QString& name) {
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF{at + QPointF(-14, 6), at + QPointF(14, 6), at + QPointF(11, 34), at + QPointF(-11, 34)});
        p.setBrush(orange);
        p.drawRect(QRectF(at.x() - 17, at.y(), 34, 6));
        text(p, QRectF(at.x() - 50, at.y() + 38, 100, 16), name, 12, Qt::white, true, Qt::AlignCenter);
    };

    // the disks down the right edge
    disk(QPointF(whole.right() - 70, whole.top() + 50), QStringLiteral("Workbench"));
    disk(QPointF(whole.right() - 70, whole.top() + 140), QStringLiteral("RAM DISK"));
    disk(QPointF(whole.right() - 70, whole.top() + 230), QStringLiteral("Praca"));

    const QRectF main = amigaWindow(QRectF(whole.left() + 30, whole.top() + 50, 460, 280), QStringLiteral("Workbench"), true);
    drawer(QPointF(main.left() + 60, main.top() + 24), QStringLiteral("System"));
    drawer(QPointF(main.left() + 160, main.top() + 24), QStringLiteral("Utilities"));
    drawer(QPointF(main.left() + 260, main.top() + 24), QStringLiteral("Prefs"));
    drawer(QPointF(main.left() + 360, main.top() + 24), QStringLiteral("Expansion"));
    tool(QPointF(main.left() + 60, main.top() + 120), QStringLiteral("Shell"));
    tool(QPointF(main.left() + 160, main.top() + 120), QStringLiteral("Clock"));
    trash(QPointF(main.left() + 360, main.top() + 116), QStringLiteral("Trashcan"));

    const QRectF second = amigaWindow(QRectF(whole.left() + 300, whole.top() + 300, 360, 200), QStringLiteral("Prefs"), false);
    tool(QPointF(second.left() + 60, second.top() + 30), QStringLiteral("Preferences"));
    tool(QPointF(second.left() + 180, second.top() + 30), QStringLiteral("Printer"));
    tool(QPointF(second.left() + 290, second.top() + 30), QStringLiteral("Serial"));
    paint::pointer(p, QPointF(main.left() + 290, main.top() + 180), 22);

    callout(p, QPointF(whole.left() + 200, 11), QPointF(whole.left() + 20, whole.bottom() - 160), texts.label(), 13,
            Grow::Right);
    callout(p, QPointF(main.left() + 260, main.top() + 36), QPointF(whole.left() + 60, whole.bottom() - 90),
            texts.label(), 13, Grow::Right);
    callout(p, QPointF(whole.right() - 70, whole.top() + 68), QPointF(whole.right() - 110, whole.top() + 330),
            texts.label(), 13, Grow::Left);
    callout(p, QPointF(main.left() - 2, main.top() - 11), QPointF(whole.left() + 20, whole.bottom() - 30),
            texts.label(), 13, Grow::Right);
    callout(p, QPointF(main.left() + 360, main.top() + 136), QPointF(whole.right() - 110, whole.top() + 420),
            texts.label(), 13, Grow::Left);
}

void biosUsbKeyboard(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts)
{
    const QRectF screen(whole.left() + 16, body.top() + 16, 560, 360);
    block(p, screen.adjusted(-8, -8, 8, 8), QColor(40, 42, 50), 8, 1.4);
    const QColor blue(0, 0, 170);
    const QColor grey(170, 170, 170);
    p.fillRect(screen, blue);
    QFont mono(QStringLiteral("Liberation Mono"));
    mono.setPixelSize(13);
    const auto line = [&](qreal x, qreal y, const QString& value, const QColor& colour, const QColor& back = QColor()) {
        p.setFont(mono);
        const QRectF r(screen.left() + x, screen.top() + y, QFontMetricsF(mono).horizontalAdvance(value) + 2, 17);
        if (back.isValid())
            p.fillRect(r, back);
        p.setPen(colour);
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, value);
        return r;
    };
    p.fillRect(QRectF(screen.left(), screen.top(), screen.width(), 20), QColor(0, 170, 170));
    line(170, 2, QStringLiteral("BIOS SETUP UTILITY"), Qt::white);
    const QStringList tabs = {QStringLiteral("Main"), QStringLiteral("Advanced"), QStringLiteral("Power"),
                              QStringLiteral("Boot"), QStringLiteral("Exit")};
    qreal x = 10;
    for (int i = 0; i < tabs.size(); ++i) {
        line(x, 22, tabs.at(i), i == 1 ? blue : Qt::white, i == 1 ? grey : QColor());
        x += 90;
    }
    p.setPen(QPen(grey, 1));
    p.setBrush(Qt::NoBrush);
    const QRectF left(screen.left() + 8, screen.top() + 46, 350, 270);
    const QRectF right(left.right() + 6, left.top(), screen.right() - left.right() - 14, 270);
    p.drawRect(left);
    p.drawRect(right);
    line(18, 54, QStringLiteral("USB Configuration"), Qt::white);
    const QStringList items = {QStringLiteral("USB Function"), QStringLiteral("USB 2.0 Controller"),
                               QStringLiteral("USB Keyboard Support"), QStringLiteral("USB Mouse Support"),
                               QStringLiteral("USB Legacy Support")};
    const QStringList values = {QStringLiteral("[Enabled]"), QStringLiteral("[Enabled]"), QStringLiteral("[Enabled]"),
                                QStringLiteral("[Auto]"), QStringLiteral("[Auto]")};
    QRectF chosen;
    for (int i = 0; i < items.size(); ++i) {
        const qreal y = 90 + i * 26;
        line(18, y, items.at(i), i == 2 ? Qt::white : grey);
        const QRectF v = line(230, y, values.at(i), i == 2 ? blue : Qt::white, i == 2 ? grey : QColor());
        if (i == 2)
            chosen = v;
    }
    line(right.left() - screen.left() + 8, 54, QStringLiteral("Item Help"), Qt::white);
    const QStringList help = {QStringLiteral("Enables the USB"), QStringLiteral("keyboard before"),
                              QStringLiteral("Windows starts:"), QStringLiteral("in Setup, in the"),
                              QStringLiteral("boot menu and in"), QStringLiteral("safe mode.")};
    for (int i = 0; i < help.size(); ++i)
        line(right.left() - screen.left() + 8, 84 + i * 20, help.at(i), grey);
    line(12, 326, QStringLiteral("↑↓ Select   Enter Change   F10 Save and Exit   Esc Exit"), Qt::white);

    const qreal column = screen.right() + 30;
    callout(p, QPointF(chosen.right() + 4, chosen.center().y()), QPointF(column, body.top() + 80), texts.label(), 13,
            Grow::Right);
    callout(p, QPointF(screen.left() + 340, screen.top() + 10), QPointF(column, body.top() + 24), texts.label(), 13,
            Grow::Right);
    notePanel(p, QRectF(column, body.top() + 130, whole.right() - column - 12, 250), texts.note(), 12);

    // the two plugs: the keyboard's USB and the spare PS/2 one
    const qreal y = screen.bottom() + 30;
    const QRectF usb = view(p, QRectF(whole.left() + 16, y, 270, whole.bottom() - y - 10), texts.view());
    block(p, QRectF(usb.left() + 10, usb.top() + 18, 50, 26), QColor(200, 204, 212), 2, 1.1);
    block(p, QRectF(usb.left() + 60, usb.top() + 12, 70, 38), QColor(60, 62, 72), 6, 1.2);
    parts::usbSymbol(p, QPointF(usb.left() + 95, usb.top() + 31), 22, QColor(220, 224, 232));
    text(p, QRectF(usb.left() + 140, usb.top(), usb.width() - 140, 70), texts.caption(), 11, textColour());
    const QRectF ps2 = view(p, QRectF(usb.right() + 30, y, 276, whole.bottom() - y - 10), texts.view());
    parts::roundSocket(p, QPointF(ps2.left() + 40, ps2.top() + 32), 24, QColor(150, 90, 190), 6);
    text(p, QRectF(ps2.left() + 76, ps2.top(), ps2.width() - 80, 70), texts.caption(), 11, textColour());
    notePanel(p, QRectF(column, y - 6, whole.right() - column - 12, whole.bottom() - y - 4), texts.note(), 12);
}

void crtMonitorOsd(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts)
{
    const QRectF monitor(whole.left() + 30, body.top() + 24, 500, 420);
    const MonitorParts parts = monitorFront(p, monitor, true,
                                            {QStringLiteral("MENU"), QStringLiteral("◄"), QStringLiteral("►"),
                                             QStringLiteral("EXIT")});
    const QRectF osd = dimmedDesktop(p, parts.screen, 90, 40);
    osdPanel(p, osd, QStringLiteral("MENU – GEOMETRIA"),
             {{"Jasność", 0.7}, {"Kontrast", 0.85}, {"Położenie poziome", 0.5}, {"Położenie pionowe", 0.45},
              {"Rozmiar", 0.6}, {"Poduszka / beczka", 0.52}, {"Trapez", 0.5}, {"Obrót", 0.48},
              {"Temperatura barwowa", 0.3}, {"Rozmagnesowanie", -1}, {"Język / Reset", -1}},
             5);
    const qreal column = monitor.right() + 30;
    callout(p, parts.buttons[0], QPointF(column, body.top() + 300), texts.label(), 13, Grow::Right);
    callout(p, parts.buttons[1], QPointF(column, body.top() + 356), texts.label(), 13, Grow::Right);
    callout(p, parts.buttons[3], QPointF(column, body.top() + 412), texts.label(), 13, Grow::Right);
    callout(p, parts.lamp, QPointF(parts.lamp.x() + 40, whole.bottom() - 24), texts.label(), 12, Grow::Right);
    callout(p, QPointF(osd.right() - 20, osd.top() + 12), QPointF(column, body.top() + 40), texts.label(), 13,
            Grow::Right);
    notePanel(p, QRectF(column, body.top() + 96, whole.right() - column - 12, 180), texts.note(), 12);
}

void lcdMonitorOsd(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts)
{
    const QRectF monitor(whole.left() + 30, body.top() + 24, 480, 400);
    const MonitorParts parts = monitorFront(p, monitor, false,
                                            {QStringLiteral("AUTO"), QStringLiteral("MENU"), QStringLiteral("◄"),
                                             QStringLiteral("►")});
    const QRectF osd = dimmedDesktop(p, parts.screen, 70, 60);
    osdPanel(p, osd, QStringLiteral("MENU"),
             {{"Jasność (podświetlenie)", 0.6}, {"Kontrast", 0.5}, {"Kolory", 0.5}, {"Wybór wejścia: D-Sub / DVI", -1},
              {"Położenie", 0.5}, {"Zegar (clock)", 0.45}, {"Faza (phase)", 0.62}, {"Automatyczna regulacja", -1},
              {"Język / Reset", -1}},
             3);
    const qreal column = monitor.right() + 30;
    callout(p, parts.buttons[0], QPointF(column, body.top() + 300), texts.label(), 13, Grow::Right);
    callout(p, parts.buttons[1], QPointF(column, body.top() + 356), texts.label(), 13, Grow::Right);
    callout(p, QPointF(osd.right() - 20, osd.top() + 12), QPointF(column, body.top() + 40), texts.label(), 13,
            Grow::Right);
    notePanel(p, QRectF(column, body.top() + 96, whole.right() - column - 12, 180), texts.note(), 12);
    notePanel(p, QRectF(column, body.top() + 400, whole.right() - column - 12, whole.bottom() - body.top() - 408),
              texts.note(), 12);
}

void pixelFaultTables(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts)
{
    // table 1: the kinds of fault, each with a patch of screen showing it
    const QRectF first = view(p, QRectF(whole.left() + 14, body.top() + 22, whole.width() - 28, 230), texts.view());
    struct Fault {
        const char* name;
        const char* what;
        QColor background;
        QColor pixel;
    };
    const Fault faults[] = {
        {"typ 1", "piksel stale biały – widoczny na ciemnym tle", QColor(20, 20, 24), Qt::white},
        {"typ 2", "piksel stale czarny – widoczny na jasnym tle", QColor(240, 240, 240), Qt::black},
        {"typ 3", "wadliwy subpiksel: stale czerwony, zielony, niebieski lub ciemny", QColor(240, 240, 240),
         QColor(230, 30, 30)},
    };
    for (int i = 0; i < 3; ++i) {
        const QRectF row(first.left(), first.top() + 6 + i * 68, first.width(), 62);
        const QRectF patch(row.left() + 6, row.top() + 4, 80, 54);
        p.fillRect(patch, faults[i].background);
        p.setPen(QPen(QColor(120, 120, 130), 0.5));
        for (qreal x = patch.left(); x <= patch.right(); x += 6)
            p.drawLine(QPointF(x, patch.top()), QPointF(x, patch.bottom()));
        for (qreal y = patch.top(); y <= patch.bottom(); y += 6)
            p.drawLine(QPointF(patch.left(), y), QPointF(patch.right(), y));
        const QRectF cell(patch.left() + 36, patch.top() + 24, 6, 6);
        if (i < 2) {
            p.fillRect(cell, faults[i].pixel);
        } else {
            p.fillRect(QRectF(cell.left(), cell.top(), 2, 6), faults[i].pixel);
        }
        highlight(p, cell.adjusted(-4, -4, 4, 4), 2);
        text(p, QRectF(patch.right() + 14, row.top(), 70, row.height()), QString::fromUtf8(faults[i].name), 14, accent(),
             true, Qt::AlignLeft | Qt::AlignVCenter);
        text(p, QRectF(patch.right() + 84, row.top(), row.right() - patch.right() - 90, row.height()),
             QString::fromUtf8(faults[i].what), 12, textColour(), false, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
    }

    // table 2: how many of each a class allows per million pixels
    const QRectF second = view(p, QRectF(whole.left() + 14, first.bottom() + 30, whole.width() - 28, 200),
                               texts.view());
    const QStringList head = {QStringLiteral("klasa"), QStringLiteral("typ 1"), QStringLiteral("typ 2"),
                              QStringLiteral("typ 3")};
    const std::array<std::array<const char*, 4>, 4> rows = {{{"I", "0", "0", "0"},
                                                             {"II", "2", "2", "5"},
                                                             {"III", "5", "15", "50"},
                                                             {"IV", "50", "150", "500"}}};
    const qreal cw = second.width() / 4;
    const qreal rh = 32;
    for (int c = 0; c < 4; ++c) {
        const QRectF cell(second.left() + c * cw, second.top() + 4, cw, rh);
        p.fillRect(cell.adjusted(1, 1, -1, -1), accent());
        text(p, cell, head.at(c), 13, Qt::white, true, Qt::AlignCenter);
    }
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            const QRectF cell(second.left() + c * cw, second.top() + 4 + (r + 1) * rh, cw, rh);
            p.fillRect(cell.adjusted(1, 1, -1, -1), r == 1 ? QColor(255, 230, 170) : (r % 2 ? QColor(240, 244, 250)
                                                                                         : Qt::white));
            text(p, cell, QString::fromUtf8(rows[size_t(r)][size_t(c)]), 14, textColour(), c == 0 || r == 1,
                 Qt::AlignCenter);
        }
    }
    notePanel(p,
              QRectF(whole.left() + 14, second.bottom() + 20, whole.width() - 28,
                     whole.bottom() - second.bottom() - 28),
              texts.note(), 12);
}

} // namespace zetron::demo::plates
