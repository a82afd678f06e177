#include "PlateKit.h"

#include "MotifPainting.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace zetron::demo::plate {

namespace {

// A rounded white card with a soft shadow and a thin border: the ground of labels and panels.
QPainterPath card(QPainter& p, const QRectF& rect, qreal radius, const QColor& fill, const QColor& border,
                  qreal shadow)
{
    QPainterPath shape;
    shape.addRoundedRect(rect, radius, radius);
    p.fillPath(shape.translated(shadow * 0.75, shadow), QColor(0, 0, 0, 32));
    p.fillPath(shape, fill);
    p.setPen(QPen(border, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    return shape;
}

} // namespace

const QColor& accent()
{
    static const QColor colour(28, 58, 104);
    return colour;
}

const QColor& marker()
{
    static const QColor colour(236, 120, 30);
    return colour;
}

const QColor& textColour()
{
    static const QColor colour(34, 38, 48);
    return colour;
}

QFont sans(qreal pixels, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(std::max(1, int(std::lround(pixels))));
    font.setBold(bold);
    return font;
}

void paper(QPainter& p, const QRectF& area)
{
    QLinearGradient wash(area.topLeft(), area.bottomRight());
    wash.setColorAt(0, QColor(250, 251, 248));
    wash.setColorAt(1, QColor(236, 241, 244));
    p.fillRect(area, wash);
    // fine squares every 10 pixels, stronger lines every 50, as on drafting paper
    for (int step : {10, 50}) {
        p.setPen(QPen(step == 10 ? QColor(214, 226, 234, 120) : QColor(190, 208, 222, 150), 1));
        for (qreal x = area.left() + step; x < area.right(); x += step)
            p.drawLine(QPointF(x + 0.5, area.top()), QPointF(x + 0.5, area.bottom()));
        for (qreal y = area.top() + step; y < area.bottom(); y += step)
            p.drawLine(QPointF(area.left(), y + 0.5), QPointF(area.right(), y + 0.5));
    }
}

QRectF titleBand(QPainter& p, const QRectF& whole, const QString& caption)
{
    const QRectF band(whole.left(), whole.top(), whole.width(), kTitleHeight);
    QLinearGradient fill(band.topLeft(), band.bottomLeft());
    fill.setColorAt(0, accent().lighter(135));
    fill.setColorAt(1, accent());
    p.fillRect(band, fill);
    p.fillRect(QRectF(band.left(), band.bottom() - 3, band.width(), 3), marker());
    p.fillRect(QRectF(band.left() + 12, band.top() + 10, 5, band.height() - 20), QColor(255, 255, 255, 210));
    qreal pixels = 19;
    while (pixels > 12 && textWidth(caption, pixels, true) > band.width() - 40)
        pixels -= 1;
    text(p, band.adjusted(26, 0, -10, -3), caption, pixels, Qt::white, true, Qt::AlignLeft | Qt::AlignVCenter);
    return QRectF(whole.left(), band.bottom(), whole.width(), whole.bottom() - band.bottom());
}

QRectF sheet(QPainter& p, const QRectF& whole, const QString& caption)
{
    paper(p, whole);
    return titleBand(p, whole, caption);
}

void text(QPainter& p, const QRectF& rect, const QString& value, qreal pixels, const QColor& colour, bool bold,
          int align)
{
    p.save();
    p.setFont(sans(pixels, bold));
    p.setPen(colour);
    p.drawText(rect, align, value);
    p.restore();
}

qreal textWidth(const QString& value, qreal pixels, bool bold)
{
    qreal widest = 0;
    const QFontMetricsF metrics(sans(pixels, bold));
    for (const QString& line : value.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

QRectF callout(QPainter& p, const QPointF& anchor, const QPointF& at, const QString& value, qreal pixels, Grow grow)
{
    const QStringList lines = value.split(u'\n');
    const qreal lineHeight = pixels * 1.25;
    qreal widest = 0;
    for (int i = 0; i < lines.size(); ++i)
        widest = std::max(widest, textWidth(lines.at(i), pixels, i == 0));
    const QSizeF size(widest + 16, lineHeight * lines.size() + 8);
    const bool rightward = grow == Grow::AwayFromAnchor ? at.x() >= anchor.x() : grow == Grow::Right;
    const QRectF box(rightward ? at.x() : at.x() - size.width(), at.y() - size.height() / 2, size.width(),
                     size.height());

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF joint(rightward ? box.left() : box.right(), box.center().y());
    p.setPen(QPen(accent(), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(anchor, joint);
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(marker());
    p.drawEllipse(anchor, 4, 4);

    card(p, box, 4, QColor(255, 255, 255, 245), accent(), 2);
    p.fillRect(QRectF(rightward ? box.left() : box.right() - 3, box.top() + 3, 3, box.height() - 6), marker());
    for (int i = 0; i < lines.size(); ++i) {
        text(p, QRectF(box.left() + 7, box.top() + 4 + i * lineHeight, box.width() - 10, lineHeight), lines.at(i),
             pixels, textColour(), i == 0, Qt::AlignLeft | Qt::AlignVCenter);
    }
    p.restore();
    return box;
}

void pin(QPainter& p, const QPointF& anchor, const QPointF& at, int number)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (QLineF(anchor, at).length() > 1) {
        p.setPen(QPen(accent(), 1.3));
        p.drawLine(anchor, at);
        p.setPen(QPen(Qt::white, 1.2));
        p.setBrush(marker());
        p.drawEllipse(anchor, 3.5, 3.5);
    }
    p.restore();
    badge(p, at, QString::number(number), accent(), 10);
}

qreal legend(QPainter& p, const QRectF& rect, const Note& legend, int first, qreal pixels)
{
    const QString& heading = legend.heading;
    const QStringList& entries = legend.lines;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(sans(pixels));
    const qreal inner = rect.width() - 46;
    qreal height = 36;
    QList<QRectF> places;
    for (const QString& entry : entries) {
        const QRectF needed = metrics.boundingRect(QRectF(0, 0, inner, 1000), Qt::AlignLeft | Qt::TextWordWrap, entry);
        const qreal entryHeight = std::max(needed.height() + 2, 20.0);
        places.append(QRectF(rect.left() + 36, rect.top() + height, inner, entryHeight));
        height += entryHeight + 6;
    }
    height += 6;
    const QRectF panel(rect.left(), rect.top(), rect.width(), height);
    card(p, panel, 6, QColor(255, 255, 255, 245), accent(), 3);
    QPainterPath band;
    band.addRoundedRect(QRectF(panel.left(), panel.top(), panel.width(), 27), 6, 6);
    p.fillPath(band, accent());
    p.fillRect(QRectF(panel.left(), panel.top() + 14, panel.width(), 13), accent());
    text(p, QRectF(panel.left() + 12, panel.top(), panel.width() - 20, 27), heading, pixels + 1, Qt::white, true,
         Qt::AlignLeft | Qt::AlignVCenter);
    p.restore();
    for (int i = 0; i < entries.size(); ++i) {
        badge(p, QPointF(rect.left() + 20, places.at(i).top() + 9), QString::number(first + i), accent(), 9);
        text(p, places.at(i).adjusted(0, 1, 0, 0), entries.at(i), pixels, textColour(), false,
             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip);
    }
    return height;
}

void badge(QPainter& p, const QPointF& centre, const QString& value, const QColor& colour, qreal radius)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
    text(p, QRectF(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2), value, radius * 1.15, Qt::white,
         true, Qt::AlignCenter);
    p.restore();
}

qreal notePanel(QPainter& p, const QRectF& rect, const Note& note, qreal pixels)
{
    const QString& heading = note.heading;
    const QStringList& lines = note.lines;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(sans(pixels));
    const qreal inner = rect.width() - 26;
    qreal height = 34;
    QList<QRectF> places;
    for (const QString& line : lines) {
        const bool bullet = line.startsWith(QLatin1String("- "));
        const QString body = bullet ? line.mid(2) : line;
        const qreal indent = bullet ? 14 : 0;
        const QRectF needed = metrics.boundingRect(QRectF(0, 0, inner - indent, 1000),
                                                   Qt::AlignLeft | Qt::TextWordWrap, body);
        places.append(QRectF(rect.left() + 13 + indent, rect.top() + height, inner - indent, needed.height() + 2));
        height += needed.height() + 6;
    }
    height += 8;
    const QRectF panel(rect.left(), rect.top(), rect.width(), std::min(height, rect.height()));
    const QPainterPath shape = card(p, panel, 6, QColor(255, 253, 240), QColor(200, 180, 110), 3);
    p.fillRect(QRectF(panel.left() + 1, panel.top() + 1, panel.width() - 2, 26), QColor(250, 236, 180));
    text(p, QRectF(panel.left() + 12, panel.top() + 1, panel.width() - 20, 26), heading, pixels + 1, accent(), true,
         Qt::AlignLeft | Qt::AlignVCenter);
    p.save();
    p.setClipPath(shape);
    for (int i = 0; i < lines.size(); ++i) {
        const bool bullet = lines.at(i).startsWith(QLatin1String("- "));
        if (bullet) {
            p.setPen(Qt::NoPen);
            p.setBrush(marker());
            p.drawEllipse(QPointF(places.at(i).left() - 8, places.at(i).top() + pixels * 0.62), 2.8, 2.8);
        }
        text(p, places.at(i), bullet ? lines.at(i).mid(2) : lines.at(i), pixels, textColour(), false,
             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextDontClip);
    }
    p.restore();
    p.restore();
    return panel.height();
}

QRectF view(QPainter& p, const QRectF& rect, const QString& title)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(rect, 8, 8);
    p.fillPath(shape, QColor(255, 255, 255, 150));
    p.setPen(QPen(QColor(150, 170, 195), 1.2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    const qreal tabWidth = textWidth(title, 11, true) + 18;
    const QRectF tab(rect.left() + 12, rect.top() - 9, tabWidth, 18);
    QPainterPath tabShape;
    tabShape.addRoundedRect(tab, 9, 9);
    p.fillPath(tabShape, accent());
    text(p, tab, title, 11, Qt::white, true, Qt::AlignCenter);
    p.restore();
    return rect.adjusted(10, 14, -10, -10);
}

QPointF onMotif(const QRectF& area, const QPointF& canvasPoint)
{
    const qreal scale = std::min(area.width() / paint::kCanvas.width(), area.height() / paint::kCanvas.height());
    return area.center() + (canvasPoint - paint::kCanvas.center()) * scale;
}

void motif(QPainter& p, const QRectF& area, Motif which, qreal phase)
{
    drawMotif(p, area, which, phase);
}

void dimension(QPainter& p, const QPointF& from, const QPointF& to, const QString& value)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour(70, 90, 120);
    p.setPen(QPen(colour, 1));
    p.drawLine(from, to);
    for (const auto& [tip, direction] : {std::pair{from, 1.0}, std::pair{to, -1.0}}) {
        QPainterPath head;
        head.moveTo(tip);
        head.lineTo(tip + QPointF(8 * direction, -3.5));
        head.lineTo(tip + QPointF(8 * direction, 3.5));
        head.closeSubpath();
        p.fillPath(head, colour);
        p.drawLine(tip + QPointF(0, -7), tip + QPointF(0, 7));
    }
    const qreal width = textWidth(value, 12, true) + 12;
    const QRectF label((from.x() + to.x()) / 2 - width / 2, from.y() - 19, width, 16);
    text(p, label, value, 12, colour, true, Qt::AlignCenter);
    p.restore();
}

void block(QPainter& p, const QRectF& rect, const QColor& colour, qreal radius, qreal pen)
{
    paint::box(p, rect, radius, colour, pen);
}

void highlight(QPainter& p, const QRectF& rect, qreal radius)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QColor glow = marker();
    glow.setAlpha(60);
    p.setPen(QPen(glow, 7));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(rect.adjusted(-3, -3, 3, 3), radius + 2, radius + 2);
    p.setPen(QPen(marker(), 2, Qt::DashLine));
    p.drawRoundedRect(rect.adjusted(-3, -3, 3, 3), radius + 2, radius + 2);
    p.restore();
}

} // namespace zetron::demo::plate
