#include "Illustration.h"

#include "Motifs.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace zetron::demo {

namespace {

constexpr qreal kCaptionHeight = 50;
constexpr int kCaptionPixels[] = {18, 16, 15};  // tried in turn until the heading fits one line
constexpr int kTwoLinePixels = 14;

QColor mix(const QColor& a, const QColor& b, qreal t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// The moment of its animation at which a motif is caught for a page. It follows the heading,
// so that pages sharing a motif do not all look alike, and it never changes between runs.
qreal stillPhase(const QString& heading)
{
    quint32 hash = 2166136261u;
    for (const QChar ch : heading)
        hash = (hash ^ ch.unicode()) * 16777619u;
    return (hash % 1000) / 1000.0;
}

QFont captionFont(int pixels)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

void drawBackground(QPainter& p, const QRectF& area, const QColor& colour)
{
    QLinearGradient wash(area.topLeft(), area.bottomLeft());
    wash.setColorAt(0, mix(Qt::white, colour, 0.08));
    wash.setColorAt(1, mix(Qt::white, colour, 0.34));
    p.fillRect(area, wash);
    // a faint dot grid, like squared paper, and a light behind the motif
    p.setPen(Qt::NoPen);
    p.setBrush(mix(Qt::white, colour, 0.30));
    for (qreal y = area.top() + 9; y < area.bottom(); y += 18)
        for (qreal x = area.left() + 9; x < area.right(); x += 18)
            p.drawEllipse(QPointF(x, y), 0.9, 0.9);
    const QPointF centre(area.center().x(), area.top() + area.height() * 0.45);
    QRadialGradient glow(centre, area.width() * 0.48);
    glow.setColorAt(0, QColor(255, 255, 255, 210));
    glow.setColorAt(0.6, QColor(255, 255, 255, 90));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(glow);
    p.drawRect(area);
}

// The heading on one line if it fits at one of the caption sizes, else on two lines.
void drawCaption(QPainter& p, const QRectF& strip, const QColor& colour, const QString& heading)
{
    QLinearGradient band(strip.topLeft(), strip.bottomLeft());
    band.setColorAt(0, colour.darker(115));
    band.setColorAt(1, colour.darker(160));
    p.fillRect(strip, band);
    p.fillRect(QRectF(strip.left(), strip.top(), strip.width(), 2), colour.lighter(150));
    p.fillRect(QRectF(strip.left() + 14, strip.top() + 14, 5, strip.height() - 26), QColor(255, 255, 255, 200));

    const QRectF text = strip.adjusted(28, 4, -14, -2);
    p.setPen(Qt::white);
    for (const int pixels : kCaptionPixels) {
        const QFont font = captionFont(pixels);
        if (QFontMetricsF(font).horizontalAdvance(heading) <= text.width()) {
            p.setFont(font);
            p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, heading);
            return;
        }
    }
    const QFont font = captionFont(kTwoLinePixels);
    p.setFont(font);
    const QFontMetricsF metrics(font);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
               metrics.elidedText(heading, Qt::ElideRight, text.width() * 2 - metrics.averageCharWidth() * 4));
}

} // namespace

QColor chapterColour(const QString& chapterFolder)
{
    struct Entry {
        const char* folder;
        QColor colour;
    };
    static const Entry kColours[] = {
        {"kt_01\\", QColor(190, 118, 40)}, {"kt_02\\", QColor(40, 140, 92)},  {"kt_03\\", QColor(52, 110, 200)},
        {"kt_04\\", QColor(22, 138, 150)}, {"kt_05\\", QColor(84, 90, 190)},  {"kt_06\\", QColor(200, 82, 60)},
        {"kt_07\\", QColor(124, 82, 180)}, {"kt_10\\", QColor(180, 62, 130)},
    };
    for (const Entry& entry : kColours) {
        if (chapterFolder.compare(QLatin1String(entry.folder), Qt::CaseInsensitive) == 0)
            return entry.colour;
    }
    return QColor(110, 116, 128);
}

QImage pageIllustration(const QString& chapterFolder, const QString& heading)
{
    QImage image(kIllustrationSize, QImage::Format_RGB32);
    const QColor colour = chapterColour(chapterFolder);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QRectF whole(QPointF(0, 0), QSizeF(kIllustrationSize));
    const QRectF picture(0, 0, whole.width(), whole.height() - kCaptionHeight);
    drawBackground(p, picture, colour);
    drawMotif(p, picture.adjusted(18, 12, -18, -6), motifFor(chapterFolder, heading), stillPhase(heading));
    drawCaption(p, QRectF(0, picture.bottom(), whole.width(), kCaptionHeight), colour, heading);
    return image;
}

} // namespace zetron::demo
