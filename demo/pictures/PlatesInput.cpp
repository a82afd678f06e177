// Large pictures of the keyboard (the whole board with one group of keys lit) and of the
// mouse: its wheel, the insides of a ball mouse and of an optical one, and a radio mouse.
#include "LargePlates.h"

#include "MotifPainting.h"
#include "PlateKit.h"
#include "PlateParts.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <vector>

namespace zetron::demo::plates {

using namespace plate;
using paint::box;
using paint::ellipse;
using paint::shaded;

namespace {

// ---- the keyboard ------------------------------------------------------------------------

enum class KeyGroup {
    Letter, Shift, Caps, Tab, Backspace, Enter, Space, Function, Escape, Ctrl, Alt, AltGr, System, Menu,
    PrintScroll, Edit, Arrow, Pad, PadEnter, NumLock, Media,
};

struct Key {
    const char* legend;
    qreal x, y, w, h;  // in key widths, from the top left of the key field
    KeyGroup group;
    const char* id;    // for the labels that point at a key; empty for most
};

// A full 104-key board as sold with Polish Windows (the programmer's layout, which is the
// American one), row by row.
std::vector<Key> boardKeys()
{
    std::vector<Key> keys;
    const auto add = [&keys](const char* legend, qreal x, qreal y, qreal w, qreal h, KeyGroup group,
                             const char* id = "") { keys.push_back({legend, x, y, w, h, group, id}); };
    add("Esc", 0, 0, 1, 1, KeyGroup::Escape, "esc");
    for (int i = 0; i < 12; ++i) {
        static const char* const names[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};
        add(names[i], 2 + i + (i / 4) * 0.5, 0, 1, 1, KeyGroup::Function, i == 0 ? "f1" : i == 11 ? "f12" : "");
    }
    add("Print\nScreen", 15.25, 0, 1, 1, KeyGroup::PrintScroll, "print");
    add("Scroll\nLock", 16.25, 0, 1, 1, KeyGroup::PrintScroll, "scroll");
    add("Pause\nBreak", 17.25, 0, 1, 1, KeyGroup::PrintScroll, "pause");

    static const char* const digits[] = {"~\n`", "!\n1", "@\n2", "#\n3", "$\n4", "%\n5", "^\n6",
                                         "&\n7", "*\n8", "(\n9", ")\n0", "_\n-", "+\n="};
    for (int i = 0; i < 13; ++i)
        add(digits[i], i, 1.5, 1, 1, KeyGroup::Letter, i == 1 ? "one" : "");
    add("← Backspace", 13, 1.5, 2, 1, KeyGroup::Backspace, "backspace");
    add("Tab ⇆", 0, 2.5, 1.5, 1, KeyGroup::Tab, "tab");
    static const char* const top[] = {"Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "{\n[", "}\n]"};
    for (int i = 0; i < 12; ++i)
        add(top[i], 1.5 + i, 2.5, 1, 1, KeyGroup::Letter, i == 0 ? "q" : "");
    add("|\n\\", 13.5, 2.5, 1.5, 1, KeyGroup::Letter);
    add("Caps Lock", 0, 3.5, 1.75, 1, KeyGroup::Caps, "caps");
    static const char* const middle[] = {"A", "S", "D", "F", "G", "H", "J", "K", "L", ":\n;", "\"\n'"};
    for (int i = 0; i < 11; ++i)
        add(middle[i], 1.75 + i, 3.5, 1, 1, KeyGroup::Letter, i == 0 ? "a" : "");
    add("Enter ↵", 12.75, 3.5, 2.25, 1, KeyGroup::Enter, "enter");
    add("Shift ⇧", 0, 4.5, 2.25, 1, KeyGroup::Shift, "lshift");
    static const char* const bottom[] = {"Z", "X", "C", "V", "B", "N", "M", "<\n,", ">\n.", "?\n/"};
    for (int i = 0; i < 10; ++i)
        add(bottom[i], 2.25 + i, 4.5, 1, 1, KeyGroup::Letter, i == 2 ? "c" : "");
    add("Shift ⇧", 12.25, 4.5, 2.75, 1, KeyGroup::Shift, "rshift");
    add("Ctrl", 0, 5.5, 1.25, 1, KeyGroup::Ctrl, "lctrl");
    add("", 1.25, 5.5, 1.25, 1, KeyGroup::System, "lwin");
    add("Alt", 2.5, 5.5, 1.25, 1, KeyGroup::Alt, "lalt");
    add("", 3.75, 5.5, 6.25, 1, KeyGroup::Space, "space");
    add("Alt Gr", 10, 5.5, 1.25, 1, KeyGroup::AltGr, "ralt");
    add("", 11.25, 5.5, 1.25, 1, KeyGroup::System, "rwin");
    add("", 12.5, 5.5, 1.25, 1, KeyGroup::Menu, "menu");
    add("Ctrl", 13.75, 5.5, 1.25, 1, KeyGroup::Ctrl, "rctrl");

    add("Insert", 15.25, 1.5, 1, 1, KeyGroup::Edit, "insert");
    add("Home", 16.25, 1.5, 1, 1, KeyGroup::Edit, "home");
    add("Page\nUp", 17.25, 1.5, 1, 1, KeyGroup::Edit, "pageup");
    add("Delete", 15.25, 2.5, 1, 1, KeyGroup::Edit, "delete");
    add("End", 16.25, 2.5, 1, 1, KeyGroup::Edit, "end");
    add("Page\nDown", 17.25, 2.5, 1, 1, KeyGroup::Edit, "pagedown");
    add("↑", 16.25, 4.5, 1, 1, KeyGroup::Arrow, "up");
    add("←", 15.25, 5.5, 1, 1, KeyGroup::Arrow, "left");
    add("↓", 16.25, 5.5, 1, 1, KeyGroup::Arrow, "down");
    add("→", 17.25, 5.5, 1, 1, KeyGroup::Arrow, "right");

    add("Num\nLock", 18.5, 1.5, 1, 1, KeyGroup::NumLock, "numlock");
    add("/", 19.5, 1.5, 1, 1, KeyGroup::Pad);
    add("*", 20.5, 1.5, 1, 1, KeyGroup::Pad, "multiply");
    add("−", 21.5, 1.5, 1, 1, KeyGroup::Pad);
    static const char* const pad[] = {"7\nHome", "8\n↑", "9\nPgUp", "4\n←", "5", "6\n→", "1\nEnd", "2\n↓", "3\nPgDn"};
    for (int i = 0; i < 9; ++i)
        add(pad[i], 18.5 + (i % 3), 2.5 + (i / 3), 1, 1, KeyGroup::Pad, i == 0 ? "pad7" : i == 4 ? "pad5" : "");
    add("+", 21.5, 2.5, 1, 2, KeyGroup::Pad, "plus");
    add("0\nIns", 18.5, 5.5, 2, 1, KeyGroup::Pad, "pad0");
    add(",\nDel", 20.5, 5.5, 1, 1, KeyGroup::Pad, "decimal");
    add("Enter", 21.5, 4.5, 1, 2, KeyGroup::PadEnter, "padenter");
    return keys;
}

// The multimedia buttons some boards carry above the function keys.
std::vector<Key> mediaKeys()
{
    return {
        {"", 0, -1.1, 1, 0.8, KeyGroup::Media, "sleep"},
        {"WWW", 2, -1.1, 1.2, 0.8, KeyGroup::Media, "www"},
        {"", 3.4, -1.1, 1, 0.8, KeyGroup::Media, "mail"},
        {"", 4.6, -1.1, 1, 0.8, KeyGroup::Media, "calc"},
        {"", 7, -1.1, 1, 0.8, KeyGroup::Media, "previous"},
        {"", 8.2, -1.1, 1, 0.8, KeyGroup::Media, "play"},
        {"", 9.4, -1.1, 1, 0.8, KeyGroup::Media, "stop"},
        {"", 10.6, -1.1, 1, 0.8, KeyGroup::Media, "next"},
        {"", 13, -1.1, 1, 0.8, KeyGroup::Media, "mute"},
        {"", 14.2, -1.1, 1, 0.8, KeyGroup::Media, "quieter"},
        {"", 15.4, -1.1, 1, 0.8, KeyGroup::Media, "louder"},
    };
}

using KeyPlaces = QHash<QString, QRectF>;

// The picture on a multimedia button, drawn in `r` (the face of its cap).
void mediaIcon(QPainter& p, const QRectF& r, const QString& id)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(40, 44, 54);
    const QPointF c = r.center();
    const qreal s = std::min(r.width(), r.height()) * 0.3;
    p.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ink);
    const auto triangle = [&](const QPointF& at, qreal size, bool right) {
        const qreal d = right ? size : -size;
        p.drawPolygon(QPolygonF{at + QPointF(-d * 0.5, -size * 0.6), at + QPointF(d * 0.5, 0), at + QPointF(-d * 0.5, size * 0.6)});
    };
    if (id == u"sleep") {
        QPainterPath moon;
        moon.addEllipse(c, s, s);
        QPainterPath bite;
        bite.addEllipse(c + QPointF(s * 0.6, -s * 0.4), s * 0.85, s * 0.85);
        p.drawPath(moon.subtracted(bite));
    } else if (id == u"mail") {
        p.setBrush(Qt::NoBrush);
        const QRectF env(c.x() - s * 1.3, c.y() - s * 0.8, s * 2.6, s * 1.6);
        p.drawRect(env);
        p.drawPolyline(QPolygonF{env.topLeft(), QPointF(c.x(), c.y() + s * 0.2), env.topRight()});
    } else if (id == u"calc") {
        p.setBrush(Qt::NoBrush);
        const QRectF body(c.x() - s * 0.8, c.y() - s * 1.1, s * 1.6, s * 2.2);
        p.drawRect(body);
        p.drawRect(QRectF(body.left() + 2, body.top() + 2, body.width() - 4, s * 0.5));
        for (int i = 0; i < 4; ++i)
            p.drawPoint(QPointF(body.left() + body.width() * (0.3 + (i % 2) * 0.4), body.top() + s * (1.0 + (i / 2) * 0.6)));
    } else if (id == u"previous" || id == u"next") {
        const bool right = id == u"next";
        triangle(c + QPointF(right ? -s * 0.4 : s * 0.4, 0), s, right);
        triangle(c + QPointF(right ? s * 0.4 : -s * 0.4, 0), s, right);
        p.drawLine(c + QPointF(right ? s * 1.0 : -s * 1.0, -s * 0.6), c + QPointF(right ? s * 1.0 : -s * 1.0, s * 0.6));
    } else if (id == u"play") {
        triangle(c - QPointF(s * 0.5, 0), s * 1.1, true);
        p.fillRect(QRectF(c.x() + s * 0.3, c.y() - s * 0.6, s * 0.3, s * 1.2), ink);
        p.fillRect(QRectF(c.x() + s * 0.8, c.y() - s * 0.6, s * 0.3, s * 1.2), ink);
    } else if (id == u"stop") {
        p.drawRect(QRectF(c.x() - s * 0.6, c.y() - s * 0.6, s * 1.2, s * 1.2));
    } else if (id == u"mute" || id == u"quieter" || id == u"louder") {
        const QPointF at = c - QPointF(s * 0.5, 0);
        p.drawPolygon(QPolygonF{at + QPointF(-s * 0.7, -s * 0.3), at + QPointF(-s * 0.3, -s * 0.3), at + QPointF(s * 0.2, -s * 0.8),
                                at + QPointF(s * 0.2, s * 0.8), at + QPointF(-s * 0.3, s * 0.3), at + QPointF(-s * 0.7, s * 0.3)});
        p.setBrush(Qt::NoBrush);
        const QPointF mark = c + QPointF(s * 0.7, 0);
        if (id == u"mute") {
            p.drawLine(mark + QPointF(-s * 0.3, -s * 0.3), mark + QPointF(s * 0.3, s * 0.3));
            p.drawLine(mark + QPointF(-s * 0.3, s * 0.3), mark + QPointF(s * 0.3, -s * 0.3));
        } else {
            p.drawLine(mark + QPointF(-s * 0.35, 0), mark + QPointF(s * 0.35, 0));
            if (id == u"louder")
                p.drawLine(mark + QPointF(0, -s * 0.35), mark + QPointF(0, s * 0.35));
        }
    }
    p.restore();
}

constexpr qreal kBoardUnits = 22.5;

// The width of the key field plus the case's margin, in key widths; drawKeyboard scales the
// board so that it fills `area`'s width.
qreal keyboardUnit(const QRectF& area)
{
    return area.width() / (kBoardUnits + 1.0);
}

// Draws the board with the keys `lit` picks out in the highlight colour and, when `dim`,
// the other keys greyed. Returns where the keys with an id ended up.
KeyPlaces drawKeyboard(QPainter& p, const QRectF& area, const std::function<bool(KeyGroup)>& lit, bool dim,
                       bool media = false)
{
    const qreal u = keyboardUnit(area);
    const qreal top = media ? 1.3 : 0.0;
    const QRectF casing(area.left(), area.top(), area.width(), (6.5 + 1.0 + top) * u);
    paint::floorShadow(p, QPointF(casing.center().x(), casing.bottom() + 4), casing.width() * 0.52, 10);
    block(p, casing, QColor(58, 62, 72), u * 0.3, 1.6);
    block(p, casing.adjusted(u * 0.2, u * 0.2, -u * 0.2, -u * 0.2), QColor(74, 78, 90), u * 0.2, 0.6);
    const QPointF origin(area.left() + u * 0.5, area.top() + u * (0.5 + top));
    KeyPlaces places;
    std::vector<Key> keys = boardKeys();
    if (media) {
        const std::vector<Key> extra = mediaKeys();
        keys.insert(keys.end(), extra.begin(), extra.end());
    }
    for (const Key& key : keys) {
        const QRectF r(origin.x() + key.x * u + 1.5, origin.y() + key.y * u + 1.5, key.w * u - 3, key.h * u - 3);
        const bool on = lit(key.group);
        const QString legend = QString::fromUtf8(key.legend);
        const qreal pixels = key.group == KeyGroup::Letter && legend.size() == 1 ? u * 0.34 : u * 0.24;
        parts::keyCap(p, r, legend, on, dim && !on, pixels);
        if (key.group == KeyGroup::System) {
            // four panes of a window: the system key's symbol
            const QPointF c = r.center() - QPointF(0, u * 0.05);
            const qreal s = u * 0.1;
            const QColor ink = on ? QColor(40, 44, 54) : dim ? QColor(150, 154, 164) : QColor(60, 64, 76);
            for (int i = 0; i < 4; ++i)
                p.fillRect(QRectF(c.x() - s * 1.1 + (i % 2) * s * 1.2, c.y() - s * 1.1 + (i / 2) * s * 1.2, s, s), ink);
        } else if (key.group == KeyGroup::Menu) {
            const QRectF icon(r.center().x() - u * 0.13, r.center().y() - u * 0.2, u * 0.26, u * 0.34);
            p.setPen(QPen(on ? QColor(40, 44, 54) : QColor(110, 114, 124), 1.2));
            p.setBrush(Qt::NoBrush);
            p.drawRect(icon);
            for (int i = 1; i < 4; ++i)
                p.drawLine(QPointF(icon.left() + 3, icon.top() + i * icon.height() / 4),
                           QPointF(icon.right() - 3, icon.top() + i * icon.height() / 4));
        }
        if (key.group == KeyGroup::Media)
            mediaIcon(p, r.adjusted(3, 2, -3, -5), QString::fromLatin1(key.id));
        if (*key.id)
            places.insert(QString::fromLatin1(key.id), r);
    }
    // the three lamps over the number pad
    static const char* const lamps[] = {"Num Lock", "Caps Lock", "Scroll Lock"};
    for (int i = 0; i < 3; ++i) {
        const QPointF c(origin.x() + (18.9 + i * 1.3) * u, origin.y() + u * 0.3);
        paint::lamp(p, c, u * 0.1, QColor(90, 230, 100), i == 0);
        text(p, QRectF(c.x() - u * 0.6, c.y() + u * 0.15, u * 1.2, u * 0.5), QString::fromUtf8(lamps[i]), u * 0.2,
             QColor(200, 204, 212), false, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap);
        if (i == 0)
            places.insert(QStringLiteral("numlamp"), QRectF(c.x() - 3, c.y() - 3, 6, 6));
    }
    return places;
}

QPointF topOf(const QRectF& key)
{
    return QPointF(key.center().x(), key.top() + key.height() * 0.2);
}

QPointF bottomOf(const QRectF& key)
{
    return QPointF(key.center().x(), key.bottom() - key.height() * 0.2);
}

// A short table of key combinations: the keys drawn as small caps, then what they do.
void shortcutTable(QPainter& p, const QRectF& area, const QList<QPair<QStringList, QString>>& rows)
{
    const qreal rowHeight = 26;
    for (int i = 0; i < rows.size(); ++i) {
        qreal x = area.left();
        const qreal y = area.top() + i * rowHeight;
        for (int k = 0; k < rows.at(i).first.size(); ++k) {
            if (k > 0) {
                text(p, QRectF(x, y, 12, 22), QStringLiteral("+"), 12, textColour(), true, Qt::AlignCenter);
                x += 12;
            }
            const QString name = rows.at(i).first.at(k);
            const qreal w = textWidth(name, 11, true) + 16;
            parts::keyCap(p, QRectF(x, y, w, 24), name, true, false, 11);
            x += w;
        }
        text(p, QRectF(area.left() + 150, y, area.width() - 150, 22), rows.at(i).second, 12, textColour(), false,
             Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// ---- the mouse ---------------------------------------------------------------------------

// The outline of a mouse seen from above, nose at the top of `r`.
QPainterPath mouseOutline(const QRectF& r)
{
    QPainterPath shape;
    shape.moveTo(r.center().x(), r.top());
    shape.cubicTo(r.right(), r.top(), r.right() + r.width() * 0.04, r.top() + r.height() * 0.6,
                  r.center().x() + r.width() * 0.38, r.bottom() - r.height() * 0.05);
    shape.cubicTo(r.center().x() + r.width() * 0.2, r.bottom() + r.height() * 0.03, r.center().x() - r.width() * 0.2,
                  r.bottom() + r.height() * 0.03, r.center().x() - r.width() * 0.38, r.bottom() - r.height() * 0.05);
    shape.cubicTo(r.left() - r.width() * 0.04, r.top() + r.height() * 0.6, r.left(), r.top(), r.center().x(), r.top());
    return shape;
}

// A mouse from above with its two buttons, the wheel and a cable running off the top.
void mouseFromAbove(QPainter& p, const QRectF& r, const QColor& colour, bool cable, bool sideButtons)
{
    if (cable) {
        QPainterPath cord;
        cord.moveTo(r.center().x(), r.top() + 2);
        cord.cubicTo(r.center().x(), r.top() - 50, r.center().x() + 60, r.top() - 30, r.center().x() + 70, r.top() - 90);
        p.setPen(QPen(QColor(50, 52, 60), 5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(cord);
    }
    paint::floorShadow(p, QPointF(r.center().x() + 10, r.bottom() + 4), r.width() * 0.6, 12);
    const QPainterPath shape = mouseOutline(r);
    QRadialGradient light(r.center() - QPointF(r.width() * 0.2, r.height() * 0.2), r.height() * 0.9);
    light.setColorAt(0, colour.lighter(125));
    light.setColorAt(1, colour.darker(125));
    paint::fillPath(p, shape, light, 1.6);
    p.setPen(paint::inkPen(1.2));
    const qreal split = r.top() + r.height() * 0.42;
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), split));
    QPainterPath seam;
    seam.moveTo(r.left() + r.width() * 0.04, split + 4);
    seam.quadTo(r.center().x(), split - 8, r.right() - r.width() * 0.04, split + 4);
    p.setBrush(Qt::NoBrush);
    p.drawPath(seam);
    const QRectF wheel(r.center().x() - r.width() * 0.07, r.top() + r.height() * 0.1, r.width() * 0.14,
                       r.height() * 0.22);
    box(p, wheel, r.width() * 0.07, QColor(60, 62, 70), 1.0);
    p.setPen(QPen(QColor(110, 114, 124), 1));
    for (qreal y = wheel.top() + 5; y < wheel.bottom() - 3; y += 5)
        p.drawLine(QPointF(wheel.left() + 3, y), QPointF(wheel.right() - 3, y));
    if (sideButtons) {
        for (int i = 0; i < 2; ++i)
            box(p, QRectF(r.left() - 3, r.top() + r.height() * (0.42 + i * 0.13), 8, r.height() * 0.1), 3,
                QColor(90, 94, 104), 1.0);
    }
    paint::gloss(p, shape, 70);
}

// A mouse with its shell lifted off: the outline of the shell over the green board inside,
// the board `inset` in from the shell's sides.
void openMouse(QPainter& p, const QRectF& shell, qreal inset)
{
    const QPainterPath outline = mouseOutline(shell);
    paint::fillPath(p, outline, QColor(226, 228, 234, 90), 1.6);
    p.save();
    p.setClipPath(outline);
    p.fillRect(shell.adjusted(inset, 30, -inset, -10), QColor(40, 110, 70));
    p.restore();
}

// A slotted wheel seen face on, with `slots` openings round its rim.
void encoderWheel(QPainter& p, const QPointF& c, qreal radius, int openings)
{
    ellipse(p, c, radius, radius, QColor(60, 62, 70), 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 251, 248));
    for (int i = 0; i < openings; ++i) {
        const qreal a = paint::kTau * i / openings;
        p.save();
        p.translate(c);
        p.rotate(a * 360 / paint::kTau);
        p.drawRect(QRectF(radius * 0.55, -radius * 0.06, radius * 0.35, radius * 0.12));
        p.restore();
    }
    ellipse(p, c, radius * 0.2, radius * 0.2, QColor(200, 204, 212), 0.8);
}

// A microswitch as seen from above: a small black box with its white plunger.
void microswitch(QPainter& p, const QRectF& r)
{
    block(p, r, QColor(40, 42, 48), 2, 1.0);
    ellipse(p, r.center(), r.width() * 0.18, r.width() * 0.18, QColor(240, 240, 236), 0.8);
}

} // namespace

// ---- keyboard pictures -------------------------------------------------------------------

void keyboardAlphanumeric(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts)
{
    const QRectF area(whole.left() + 20, body.top() + 70, whole.width() - 40, 0);
    const KeyPlaces keys = drawKeyboard(p, area, [](KeyGroup g) {
        return g == KeyGroup::Letter || g == KeyGroup::Shift || g == KeyGroup::Caps || g == KeyGroup::Space ||
               g == KeyGroup::AltGr;
    }, true);
    const qreal u = keyboardUnit(area);
    const qreal below = area.top() + 7.5 * u + 26;
    callout(p, topOf(keys.value(QStringLiteral("q"))), QPointF(area.left() + 60, body.top() + 28), texts.label(), 13,
            Grow::Right);
    callout(p, topOf(keys.value(QStringLiteral("one"))), QPointF(area.left() + 330, body.top() + 28), texts.label(), 13,
            Grow::Right);
    callout(p, bottomOf(keys.value(QStringLiteral("caps"))), QPointF(area.left() + 10, below + 14), texts.label(), 13,
            Grow::Right);
    callout(p, bottomOf(keys.value(QStringLiteral("lshift"))), QPointF(area.left() + 10, below + 64), texts.label(), 13,
            Grow::Right);
    callout(p, bottomOf(keys.value(QStringLiteral("space"))), QPointF(area.left() + 270, below + 40), texts.label(), 13,
            Grow::Right);
    callout(p, bottomOf(keys.value(QStringLiteral("ralt"))), QPointF(area.left() + 620, below + 14), texts.label(), 13,
            Grow::Right);
    const QRectF table = view(p, QRectF(area.left() + 580, below + 64, area.width() - 580, whole.bottom() - below - 72),
                              texts.view());
    static const char* const pairs[] = {"A ą", "C ć", "E ę", "L ł", "N ń", "O ó", "S ś", "Z ż", "X ź"};
    for (int i = 0; i < 9; ++i) {
        const QString pair = QString::fromUtf8(pairs[i]);
        const QRectF cap(table.left() + (i % 5) * 50, table.top() + 4 + (i / 5) * 34, 28, 28);
        parts::keyCap(p, cap, pair.left(1), true, false, 12);
        text(p, QRectF(cap.right() + 2, cap.top(), 18, 24), pair.right(1), 14, accent(), true, Qt::AlignCenter);
    }
}

void keyboardControlKeys(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts)
{
    const QRectF area(whole.left() + 20, body.top() + 70, whole.width() - 40, 0);
    const KeyPlaces keys = drawKeyboard(p, area, [](KeyGroup g) {
        return g == KeyGroup::Escape || g == KeyGroup::Function || g == KeyGroup::Ctrl || g == KeyGroup::Alt ||
               g == KeyGroup::System || g == KeyGroup::Menu || g == KeyGroup::PrintScroll;
    }, true);
    const qreal u = keyboardUnit(area);
    callout(p, topOf(keys.value(QStringLiteral("esc"))), QPointF(area.left() + 10, body.top() + 28), texts.label(), 13,
            Grow::Right);
    callout(p, topOf(keys.value(QStringLiteral("f1"))), QPointF(area.left() + 300, body.top() + 28), texts.label(), 13,
            Grow::Right);
    callout(p, topOf(keys.value(QStringLiteral("print"))), QPointF(area.left() + 540, body.top() + 28), texts.label(),
            13, Grow::Right);
    const qreal below = area.top() + 7.5 * u + 26;
    callout(p, bottomOf(keys.value(QStringLiteral("lctrl"))), QPointF(area.left() + 10, below + 14), texts.label(), 13,
            Grow::Right);
    callout(p, bottomOf(keys.value(QStringLiteral("lwin"))), QPointF(area.left() + 10, below + 64), texts.label(), 13,
            Grow::Right);
    callout(p, bottomOf(keys.value(QStringLiteral("menu"))), QPointF(area.left() + 300, below + 14), texts.label(), 13,
            Grow::Right);
    const QRectF table = view(p, QRectF(area.left() + 300, below + 64, area.width() - 300, whole.bottom() - below - 72),
                              texts.view());
    shortcutTable(p, QRectF(table.left(), table.top() + 2, table.width() / 2 - 6, table.height()),
                  {{{QStringLiteral("Ctrl"), QStringLiteral("C")}, QStringLiteral("kopiuj")},
                   {{QStringLiteral("Ctrl"), QStringLiteral("X")}, QStringLiteral("wytnij")},
                   {{QStringLiteral("Ctrl"), QStringLiteral("V")}, QStringLiteral("wklej")},
                   {{QStringLiteral("Ctrl"), QStringLiteral("Z")}, QStringLiteral("cofnij")}});
    shortcutTable(p, QRectF(table.left() + table.width() / 2 + 6, table.top() + 2, table.width() / 2 - 6, table.height()),
                  {{{QStringLiteral("Alt"), QStringLiteral("Tab")}, QStringLiteral("inne okno")},
                   {{QStringLiteral("Alt"), QStringLiteral("F4")}, QStringLiteral("zamknij okno")},
                   {{QStringLiteral("Ctrl"), QStringLiteral("Alt"), QStringLiteral("Del")}, QStringLiteral("zadania")}});
}

void keyboardEnterKeys(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts)
{
    const QRectF area(whole.left() + 20, body.top() + 70, whole.width() - 40, 0);
    const KeyPlaces keys = drawKeyboard(p, area, [](KeyGroup g) {
        return g == KeyGroup::Enter || g == KeyGroup::PadEnter || g == KeyGroup::Tab || g == KeyGroup::Backspace;
    }, true);
    const qreal u = keyboardUnit(area);
    callout(p, topOf(keys.value(QStringLiteral("tab"))), QPointF(area.left() + 10, body.top() + 28), texts.label(), 13,
            Grow::Right);
    callout(p, topOf(keys.value(QStringLiteral("backspace"))), QPointF(area.left() + 350, body.top() + 28),
            texts.label(), 13, Grow::Right);
    const qreal below = area.top() + 7.5 * u + 26;
    callout(p, bottomOf(keys.value(QStringLiteral("enter"))), QPointF(area.left() + 260, below + 16), texts.label(), 13,
            Grow::Right);
    callout(p, bottomOf(keys.value(QStringLiteral("padenter"))), QPointF(area.left() + 560, below + 16), texts.label(),
            13, Grow::Right);
    // the two shapes the main Enter key comes in
    const QRectF shapes = view(p, QRectF(area.left(), below + 60, 420, whole.bottom() - below - 68), texts.view());
    const qreal k = 34;
    QPainterPath ell;
    const QPointF o(shapes.left() + 20, shapes.top() + 4);
    ell.moveTo(o);
    ell.lineTo(o + QPointF(1.5 * k, 0));
    ell.lineTo(o + QPointF(1.5 * k, 2 * k));
    ell.lineTo(o + QPointF(0.25 * k, 2 * k));
    ell.lineTo(o + QPointF(0.25 * k, k));
    ell.lineTo(o + QPointF(0, k));
    ell.closeSubpath();
    paint::fillPath(p, ell, shaded(ell.boundingRect(), QColor(255, 196, 90)), 1.4);
    text(p, QRectF(o.x() + 12, o.y() + 6, k, 20), QStringLiteral("Enter"), 11, textColour(), true);
    text(p, QRectF(o.x() + 1.7 * k, o.y(), 120, 2 * k), texts.caption(), 12, textColour(), false,
         Qt::AlignLeft | Qt::AlignVCenter);
    parts::keyCap(p, QRectF(shapes.left() + 220, shapes.top() + 20, 2.25 * k, k), QStringLiteral("Enter ↵"), true, false,
                  11);
    text(p, QRectF(shapes.left() + 220 + 2.4 * k, shapes.top() + 4, 110, 2 * k), texts.caption(), 12, textColour(),
         false, Qt::AlignLeft | Qt::AlignVCenter);
    notePanel(p, QRectF(area.left() + 440, below + 52, area.width() - 440, whole.bottom() - below - 60), texts.note(),
              12);
}

void keyboardCursorKeys(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts)
{
    const QRectF area(whole.left() + 16, body.top() + 22, 400, 0);
    drawKeyboard(p, area, [](KeyGroup g) { return g == KeyGroup::Edit || g == KeyGroup::Arrow; }, true);
    const qreal small = keyboardUnit(area);
    // the block enlarged, each key with what it does
    const QRectF zoomFrame(area.right() + 20, body.top() + 22, whole.right() - area.right() - 34, whole.bottom() - body.top() - 32);
    const QRectF zoom = view(p, zoomFrame, texts.view());
    const qreal k = 50;
    const QPointF o(zoom.left() + 4, zoom.top() + 10);
    struct Big {
        const char* legend;
        qreal x, y;
        const char* meaning;
    };
    const Big big[] = {
        {"Insert", 0, 0, "wstawianie / zastępowanie"}, {"Home", 1, 0, "początek wiersza"},
        {"Page\nUp", 2, 0, "ekran w górę"}, {"Delete", 0, 1, "usuwa znak na prawo"},
        {"End", 1, 1, "koniec wiersza"}, {"Page\nDown", 2, 1, "ekran w dół"},
        {"↑", 1, 3, ""}, {"←", 0, 4, ""}, {"↓", 1, 4, ""}, {"→", 2, 4, ""},
    };
    for (const Big& b : big)
        parts::keyCap(p, QRectF(o.x() + b.x * k + 2, o.y() + b.y * k + 2, k - 4, k - 4), QString::fromUtf8(b.legend), true,
                      false, QString::fromUtf8(b.legend).size() == 1 ? 22 : 12);
    for (int i = 0; i < 6; ++i) {
        const QPointF from(o.x() + big[i].x * k + k / 2, o.y() + big[i].y * k + k / 2);
        const QPointF to(o.x() + 3 * k + 18, zoom.top() + 6 + i * 28 + 10);
        callout(p, from, to, QString::fromUtf8(big[i].legend).replace(u'\n', u' ') + QStringLiteral(": ") +
                                   QString::fromUtf8(big[i].meaning), 12, Grow::Right);
    }
    text(p, QRectF(o.x() + 3 * k + 16, o.y() + 3 * k, zoom.right() - o.x() - 3 * k - 16, 2 * k), texts.caption(), 12,
         textColour(), false, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);

    const qreal y = area.top() + 7.5 * small + 24;
    notePanel(p, QRectF(area.left(), y, area.width(), whole.bottom() - y - 10), texts.note(), 12);
}

void keyboardNumericPad(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts)
{
    const QRectF area(whole.left() + 16, body.top() + 22, 400, 0);
    const KeyPlaces keys = drawKeyboard(
        p, area, [](KeyGroup g) { return g == KeyGroup::Pad || g == KeyGroup::PadEnter || g == KeyGroup::NumLock; },
        true);
    const qreal small = keyboardUnit(area);
    const QRectF zoomFrame(area.right() + 20, body.top() + 22, whole.right() - area.right() - 34, whole.bottom() - body.top() - 32);
    const QRectF zoom = view(p, zoomFrame, texts.view());
    const qreal k = 58;
    const QPointF o(zoom.left() + (zoom.width() - 4 * k) / 2, zoom.top() + 34);
    struct Big {
        const char* legend;
        qreal x, y, w, h;
    };
    const Big big[] = {
        {"Num\nLock", 0, 0, 1, 1}, {"/", 1, 0, 1, 1}, {"*", 2, 0, 1, 1}, {"−", 3, 0, 1, 1},
        {"7\nHome", 0, 1, 1, 1}, {"8\n↑", 1, 1, 1, 1}, {"9\nPgUp", 2, 1, 1, 1}, {"+", 3, 1, 1, 2},
        {"4\n←", 0, 2, 1, 1}, {"5", 1, 2, 1, 1}, {"6\n→", 2, 2, 1, 1},
        {"1\nEnd", 0, 3, 1, 1}, {"2\n↓", 1, 3, 1, 1}, {"3\nPgDn", 2, 3, 1, 1}, {"Enter", 3, 3, 1, 2},
        {"0\nIns", 0, 4, 2, 1}, {",\nDel", 2, 4, 1, 1},
    };
    for (const Big& b : big) {
        parts::keyCap(p, QRectF(o.x() + b.x * k + 2, o.y() + b.y * k + 2, b.w * k - 4, b.h * k - 4),
                      QString::fromUtf8(b.legend), true, false, 15);
    }
    paint::lamp(p, QPointF(o.x() + 8, o.y() - 18), 5, QColor(90, 230, 100), true);
    text(p, QRectF(o.x() + 18, o.y() - 28, 200, 20), texts.caption(), 11, textColour(), true,
         Qt::AlignLeft | Qt::AlignVCenter);
    callout(p, keys.value(QStringLiteral("pad7")).center(),
            QPointF(keys.value(QStringLiteral("pad7")).center().x() - 40, area.top() + 7.5 * small + 30), texts.label(),
            12, Grow::Left);

    const qreal y = area.top() + 7.5 * small + 60;
    notePanel(p, QRectF(area.left(), y, area.width(), whole.bottom() - y - 10), texts.note(), 12);
}

void keyboardExtraKeys(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts)
{
    const QRectF area(whole.left() + 20, body.top() + 64, whole.width() - 40, 0);
    const KeyPlaces keys = drawKeyboard(p, area, [](KeyGroup g) { return g == KeyGroup::Media; }, true, true);
    const qreal u = keyboardUnit(area);
    callout(p, topOf(keys.value(QStringLiteral("sleep"))), QPointF(area.left() + 6, body.top() + 30), texts.label(), 13,
            Grow::Right);
    callout(p, topOf(keys.value(QStringLiteral("www"))), QPointF(area.left() + 180, body.top() + 30), texts.label(), 13,
            Grow::Right);
    callout(p, topOf(keys.value(QStringLiteral("play"))), QPointF(area.left() + 430, body.top() + 30), texts.label(),
            13, Grow::Right);
    callout(p, topOf(keys.value(QStringLiteral("louder"))), QPointF(area.left() + 640, body.top() + 30), texts.label(),
            13, Grow::Right);
    const qreal y = area.top() + (6.5 + 1.0 + 1.3) * u + 24;
    notePanel(p, QRectF(area.left(), y, 420, whole.bottom() - y - 8), texts.note(), 12);
    notePanel(p, QRectF(area.left() + 440, y, area.width() - 440, whole.bottom() - y - 8), texts.note(), 12);
}

// ---- mouse pictures ----------------------------------------------------------------------

void mouseWheel(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts)
{
    const QRectF mouse(whole.left() + 70, body.top() + 130, 170, 260);
    mouseFromAbove(p, mouse, QColor(226, 228, 234), true, true);
    const QPointF wheel(mouse.center().x(), mouse.top() + mouse.height() * 0.21);
    const qreal column = mouse.right() + 40;
    callout(p, QPointF(mouse.left() + mouse.width() * 0.25, mouse.top() + mouse.height() * 0.2),
            QPointF(column, body.top() + 40), texts.label(), 13, Grow::Right);
    callout(p, wheel, QPointF(column, body.top() + 110), texts.label(), 13, Grow::Right);
    callout(p, QPointF(mouse.right() - mouse.width() * 0.22, mouse.top() + mouse.height() * 0.25),
            QPointF(column, body.top() + 190), texts.label(), 13, Grow::Right);
    callout(p, QPointF(mouse.left() + 2, mouse.top() + mouse.height() * 0.5), QPointF(column, body.top() + 262),
            texts.label(), 13, Grow::Right);

    // the wheel from the side: it turns in notches
    const QRectF side = view(p, QRectF(column, body.top() + 318, 230, whole.bottom() - body.top() - 328), texts.view());
    const QPointF hub(side.left() + 50, side.center().y() + 4);
    ellipse(p, hub, 34, 34, QColor(60, 62, 70), 1.2);
    p.setPen(QPen(QColor(140, 144, 154), 2));
    for (int i = 0; i < 18; ++i) {
        const qreal a = paint::kTau * i / 18;
        p.drawLine(hub + QPointF(std::cos(a), std::sin(a)) * 26, hub + QPointF(std::cos(a), std::sin(a)) * 33);
    }
    ellipse(p, hub, 8, 8, QColor(200, 204, 212), 0.8);
    p.setPen(QPen(marker(), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(hub.x() - 44, hub.y() - 44, 88, 88), 30 * 16, 70 * 16);
    text(p, QRectF(hub.x() + 46, side.top(), side.right() - hub.x() - 46, side.height()), texts.caption(), 12,
         textColour(), false, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);

    // a document scrolling three lines per notch
    const qreal right = column + 250;
    const QRectF frame(right, body.top() + 24, whole.right() - right - 14, 230);
    const QRectF win = view(p, frame, texts.view());
    block(p, win, QColor(250, 250, 250), 2, 1.0);
    p.fillRect(QRectF(win.left(), win.top(), win.width(), 18), QColor(40, 80, 170));
    text(p, QRectF(win.left() + 6, win.top(), 200, 18), QStringLiteral("Dokument"), 11, Qt::white, true,
         Qt::AlignLeft | Qt::AlignVCenter);
    const QRectF bar(win.right() - 16, win.top() + 18, 16, win.height() - 18);
    p.fillRect(bar, QColor(226, 228, 232));
    block(p, QRectF(bar.left() + 2, bar.top() + 40, 12, 40), QColor(190, 194, 204), 2, 0.8);
    for (int i = 0; i < 10; ++i) {
        const qreal y = win.top() + 28 + i * 17;
        if (y > win.bottom() - 10)
            break;
        p.fillRect(QRectF(win.left() + 10, y, (win.width() - 60) * (i % 3 == 2 ? 0.6 : 0.9), 7),
                   i < 3 ? QColor(255, 196, 90) : QColor(170, 176, 190));
    }
    p.setPen(QPen(marker(), 3, Qt::SolidLine, Qt::RoundCap));
    const qreal ax = win.right() - 30;
    p.drawLine(QPointF(ax, win.top() + 76), QPointF(ax, win.top() + 30));
    p.drawLine(QPointF(ax, win.top() + 30), QPointF(ax - 6, win.top() + 38));
    p.drawLine(QPointF(ax, win.top() + 30), QPointF(ax + 6, win.top() + 38));

    notePanel(p, QRectF(right, frame.bottom() + 16, frame.width(), whole.bottom() - frame.bottom() - 24), texts.note(),
              12);
}

void ballMouseInside(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts)
{
    // the open mouse from above: the shell as an outline, the works inside it
    const QRectF shell(whole.left() + 60, body.top() + 40, 250, 400);
    openMouse(p, shell, 16);
    const QPointF ball(shell.center().x(), shell.top() + shell.height() * 0.66);
    const qreal radius = 52;
    // the two rollers at right angles, each with its slotted wheel between a lamp and sensors
    const QRectF xRoller(ball.x() - 70, ball.y() - radius - 14, 140, 12);
    const QRectF yRoller(ball.x() + radius + 2, ball.y() - 70, 12, 140);
    block(p, xRoller, QColor(200, 204, 212), 6, 1.0);
    block(p, yRoller, QColor(200, 204, 212), 6, 1.0);
    const QPointF xWheel(xRoller.left() - 8, xRoller.center().y());
    const QPointF yWheel(yRoller.center().x(), yRoller.top() - 8);
    p.save();
    p.translate(xWheel);
    p.scale(0.35, 1);
    encoderWheel(p, QPointF(0, 0), 26, 12);
    p.restore();
    p.save();
    p.translate(yWheel);
    p.scale(1, 0.35);
    encoderWheel(p, QPointF(0, 0), 26, 12);
    p.restore();
    paint::lamp(p, xWheel + QPointF(-16, -20), 4, QColor(255, 80, 60), true);
    block(p, QRectF(xWheel.x() + 8, xWheel.y() - 26, 10, 12), QColor(40, 42, 48), 1, 0.8);
    paint::lamp(p, yWheel + QPointF(-22, -14), 4, QColor(255, 80, 60), true);
    block(p, QRectF(yWheel.x() + 14, yWheel.y() - 20, 12, 10), QColor(40, 42, 48), 1, 0.8);
    // the pressing roller on its spring
    const QPointF press(ball.x() - radius * 0.72, ball.y() + radius * 0.72);
    ellipse(p, press, 9, 9, QColor(200, 204, 212), 1.0);
    p.setPen(QPen(QColor(150, 154, 164), 1.5));
    for (int i = 0; i < 6; ++i)
        p.drawLine(press + QPointF(-12 - i * 4, 10 + i * 4), press + QPointF(-8 - i * 4, 14 + i * 4));
    // the ball itself
    QRadialGradient rubber(ball - QPointF(16, 18), radius * 1.2);
    rubber.setColorAt(0, QColor(140, 144, 156));
    rubber.setColorAt(1, QColor(40, 42, 50));
    ellipse(p, ball, radius, radius, rubber, 1.4);
    microswitch(p, QRectF(shell.left() + 60, shell.top() + 70, 30, 24));
    microswitch(p, QRectF(shell.right() - 90, shell.top() + 70, 30, 24));
    p.setPen(QPen(QColor(50, 52, 60), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(shell.center().x(), shell.top() - 30), QPointF(shell.center().x(), shell.top() + 40));

    const qreal column = shell.right() + 50;
    callout(p, ball + QPointF(10, 10), QPointF(column, body.top() + 300), texts.label());
    callout(p, xRoller.center(), QPointF(column, body.top() + 150), texts.label());
    callout(p, yRoller.center() + QPointF(0, 30), QPointF(column, body.top() + 196), texts.label());
    callout(p, yWheel, QPointF(column, body.top() + 50), texts.label());
    callout(p, press, QPointF(column, body.top() + 350), texts.label());
    callout(p, QPointF(shell.right() - 75, shell.top() + 82), QPointF(column, body.top() + 104), texts.label());
    callout(p, QPointF(shell.left() + 50, shell.bottom() - 50), QPointF(column, body.top() + 246), texts.label(), 13,
            Grow::Right);

    // how pulses become a distance and a direction
    const qreal right = column + 250;
    if (right < whole.right() - 60) {
        const QRectF pulses = view(p, QRectF(right, body.top() + 24, whole.right() - right - 14, 200),
                                   QStringLiteral("IMPULSY Z CZUJNIKÓW"));
        for (int row = 0; row < 2; ++row) {
            QPolygonF wave;
            const qreal base = pulses.top() + 40 + row * 60;
            for (int i = 0; i < 6; ++i) {
                const qreal x = pulses.left() + 6 + i * 18 + row * 9;
                wave << QPointF(x, base) << QPointF(x, base - 24) << QPointF(x + 9, base - 24) << QPointF(x + 9, base);
            }
            p.setPen(QPen(row == 0 ? accent() : marker(), 2));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(wave);
            text(p, QRectF(pulses.left(), base + 2, 200, 14), row == 0 ? QStringLiteral("czujnik A")
                                                                      : QStringLiteral("czujnik B"),
                 10, textColour());
        }
        text(p, QRectF(pulses.left(), pulses.top() + 128, pulses.width(), 40),
             QStringLiteral("Liczba impulsów = długość ruchu, kolejność A i B = kierunek."), 11, textColour());
    }
    notePanel(p, QRectF(column - 10, body.top() + 392, whole.right() - column, whole.bottom() - body.top() - 400),
              texts.note(), 12);
}

void opticalMouseInside(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts)
{
    const QRectF shell(whole.left() + 60, body.top() + 40, 240, 390);
    openMouse(p, shell, 14);
    const QPointF centre(shell.center().x(), shell.top() + shell.height() * 0.6);
    // the lens: clear plastic round the sensor, with the LED beside it
    const QRectF lens(centre.x() - 46, centre.y() - 40, 92, 80);
    box(p, lens, 14, QColor(200, 226, 246, 170), 1.2);
    parts::quadChip(p, QRectF(centre.x() - 20, centre.y() - 20, 40, 40), QString());
    const QPointF led(centre.x() + 62, centre.y() - 26);
    paint::lamp(p, led, 9, QColor(255, 50, 40), true);
    // the wheel with its encoder and the two microswitches
    const QRectF wheel(shell.center().x() - 14, shell.top() + 50, 28, 80);
    box(p, wheel, 12, QColor(60, 62, 70), 1.2);
    p.save();
    p.translate(QPointF(wheel.right() + 20, wheel.center().y()));
    p.scale(0.35, 1);
    encoderWheel(p, QPointF(0, 0), 24, 10);
    p.restore();
    microswitch(p, QRectF(shell.left() + 46, shell.top() + 76, 30, 24));
    microswitch(p, QRectF(shell.right() - 76, shell.top() + 76, 30, 24));
    p.setPen(QPen(QColor(50, 52, 60), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(shell.center().x(), shell.top() - 30), QPointF(shell.center().x(), shell.top() + 30));

    const qreal column = shell.right() + 46;
    callout(p, led, QPointF(column, body.top() + 40), texts.label());
    callout(p, QPointF(lens.left() + 10, lens.top() + 12), QPointF(column, body.top() + 96), texts.label());
    callout(p, centre, QPointF(column, body.top() + 152), texts.label());
    callout(p, QPointF(shell.right() - 61, shell.top() + 88), QPointF(column, body.top() + 208), texts.label());
    callout(p, QPointF(wheel.center().x(), wheel.top() + 10), QPointF(column, body.top() + 250), texts.label());
    callout(p, QPointF(shell.left() + 30, shell.bottom() - 60), QPointF(column, body.top() + 292), texts.label());

    // the light path from the side
    const qreal right = column + 250;
    const QRectF side = view(p, QRectF(right, body.top() + 24, whole.right() - right - 14, 250), texts.view());
    p.fillRect(QRectF(side.left(), side.bottom() - 24, side.width(), 24), QColor(150, 120, 90));
    const QPointF spot(side.center().x(), side.bottom() - 24);
    paint::lamp(p, QPointF(side.left() + 24, side.top() + 70), 8, QColor(255, 50, 40), true);
    p.setPen(QPen(QColor(255, 60, 40, 180), 3));
    p.drawLine(QPointF(side.left() + 30, side.top() + 76), spot);
    p.setPen(QPen(QColor(255, 120, 80, 160), 2, Qt::DashLine));
    p.drawLine(spot, QPointF(side.center().x(), side.top() + 60));
    box(p, QRectF(side.center().x() - 30, side.top() + 84, 60, 16), 6, QColor(200, 226, 246, 200), 1.0);
    parts::quadChip(p, QRectF(side.center().x() - 16, side.top() + 40, 32, 20), QString());
    text(p, QRectF(side.center().x() + 24, side.top() + 100, side.width() / 2 - 28, 80), texts.caption(), 11,
         textColour());

    const qreal y = body.top() + 330;
    notePanel(p, QRectF(column - 10, y, whole.right() - column, whole.bottom() - y - 8), texts.note(), 12);
}

void wirelessMouse(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts)
{
    // the mouse turned over: batteries, switches and the sensor window
    const QRectF shell(whole.left() + 40, body.top() + 40, 190, 290);
    const QPainterPath outline = mouseOutline(shell);
    paint::fillPath(p, outline, shaded(shell, QColor(70, 74, 86)), 1.6);
    const QRectF batteries(shell.center().x() - 44, shell.top() + 110, 88, 120);
    block(p, batteries, QColor(50, 52, 62), 6, 1.2);
    for (int i = 0; i < 2; ++i) {
        const QRectF cell(batteries.left() + 10 + i * 38, batteries.top() + 8, 30, batteries.height() - 16);
        block(p, cell, QColor(220, 200, 60), 6, 1.0);
        text(p, cell, QStringLiteral("AA"), 12, QColor(60, 50, 20), true, Qt::AlignCenter);
    }
    const QRectF sensor(shell.center().x() - 16, shell.top() + 56, 32, 32);
    box(p, sensor, 6, QColor(30, 30, 36), 1.0);
    paint::lamp(p, sensor.center(), 5, QColor(255, 50, 40), true);
    const QRectF power(shell.left() + 40, shell.bottom() - 44, 30, 14);
    block(p, power, QColor(200, 204, 212), 3, 1.0);
    const QPointF connect(shell.right() - 56, shell.bottom() - 38);
    ellipse(p, connect, 8, 8, QColor(60, 120, 220), 1.0);
    const QRectF channel(shell.center().x() - 14, shell.top() + 30, 28, 12);
    block(p, channel, QColor(200, 204, 212), 3, 1.0);

    const qreal column = shell.right() + 30;
    callout(p, channel.center(), QPointF(column, body.top() + 40), texts.label());
    callout(p, sensor.center(), QPointF(column, body.top() + 94), texts.label());
    callout(p, batteries.center(), QPointF(column, body.top() + 140), texts.label());
    callout(p, connect, QPointF(column, body.top() + 186), texts.label());
    callout(p, power.center(), QPointF(column, body.top() + 232), texts.label());

    // the receiver on its USB plug, radio waves between them
    const QRectF receiver(column + 150, body.top() + 268, 80, 56);
    block(p, receiver, QColor(60, 64, 76), 8, 1.3);
    block(p, QRectF(receiver.left() + 28, receiver.bottom(), 24, 18), QColor(200, 204, 212), 1, 1.0);
    ellipse(p, QPointF(receiver.center().x(), receiver.top() + 22), 8, 8, QColor(60, 120, 220), 1.0);
    paint::lamp(p, QPointF(receiver.right() - 14, receiver.top() + 12), 3.5, QColor(90, 230, 100), true);
    paint::soundWaves(p, QPointF(receiver.left(), receiver.center().y()), 180, 70, 10, 60, 0.2, QColor(60, 120, 220, 200));
    text(p, QRectF(receiver.left() - 20, receiver.bottom() + 22, 130, 30), texts.caption(), 11, textColour(), true,
         Qt::AlignHCenter | Qt::AlignTop);

    const qreal y = receiver.bottom() + 72;
    legend(p, QRectF(whole.left() + 14, y, whole.width() - 28, whole.bottom() - y - 8), texts.legend(), 1, 12);
}

} // namespace zetron::demo::plates
