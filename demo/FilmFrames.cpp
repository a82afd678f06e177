// Film pictures: a page film is its title strip over an animated motif; the intro film is
// the product's opening titles. Frames are independent, so any thread may draw them.
#include "FilmFrames.h"

#include "pictures/Motifs.h"

#include "content/Catalogue.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace zetron::demo {

namespace {

constexpr int kStripHeight = 44;
constexpr int kJpegQuality = 75;

// The three discs of the product's logo.
const std::array<QColor, 3> kLogoColours{QColor(224, 60, 49), QColor(58, 166, 85),
                                          QColor(47, 111, 214)};

QFont filmFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Each chapter keeps its own colour through its films.
int chapterHue(const QString& chapterFolder)
{
    static const std::pair<const char*, int> hues[] = {
        {"kt_01\\", 35}, {"kt_02\\", 130}, {"kt_03\\", 210}, {"kt_04\\", 180},
        {"kt_05\\", 270}, {"kt_06\\", 20}, {"kt_07\\", 225}, {"kt_10\\", 345},
    };
    for (const auto& [folder, hue] : hues) {
        if (chapterFolder == QLatin1String(folder))
            return hue;
    }
    return 200;
}

// Everything of a page film that does not move: background, title strip and title.
QImage pageFilmBackground(const QString& chapterFolder, const QString& title)
{
    const int hue = chapterHue(chapterFolder);
    QImage image(kFilmWidth, kFilmHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient backdrop(0, kStripHeight, 0, kFilmHeight);
    backdrop.setColorAt(0.0, QColor::fromHsv(hue, 40, 248));
    backdrop.setColorAt(1.0, QColor::fromHsv(hue, 80, 215));
    painter.fillRect(image.rect(), backdrop);

    QLinearGradient strip(0, 0, 0, kStripHeight);
    strip.setColorAt(0.0, QColor::fromHsv(hue, 170, 130));
    strip.setColorAt(1.0, QColor::fromHsv(hue, 190, 95));
    painter.fillRect(QRect(0, 0, kFilmWidth, kStripHeight), strip);
    painter.fillRect(QRect(0, kStripHeight, kFilmWidth, 2), QColor::fromHsv(hue, 120, 230));

    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(kLogoColours[std::size_t(i)]);
        painter.drawEllipse(QPointF(14.0 + 11.0 * i, kStripHeight / 2.0), 4.5, 4.5);
    }

    // The longest titles get a smaller font rather than losing their end.
    const QRectF titleArea(54, 0, kFilmWidth - 54 - 10, kStripHeight);
    int pixels = 21;
    QFont font = filmFont(pixels, true);
    while (pixels > 13 && QFontMetricsF(font).horizontalAdvance(title) > titleArea.width())
        font = filmFont(--pixels, true);
    const QString shown = QFontMetricsF(font).elidedText(title, Qt::ElideRight, titleArea.width());
    painter.setFont(font);
    painter.setPen(QColor(0, 0, 0, 90));
    painter.drawText(titleArea.translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter, shown);
    painter.setPen(Qt::white);
    painter.drawText(titleArea, Qt::AlignLeft | Qt::AlignVCenter, shown);
    return image;
}

double easeOut(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return 1.0 - std::pow(1.0 - t, 3.0);
}

double ramp(double t, double from, double length)
{
    return std::clamp((t - from) / length, 0.0, 1.0);
}

const QString& productName()
{
    static const QString name = QStringLiteral("ZETRON");
    return name;
}

void drawIntroDiscs(QPainter& painter, double t)
{
    // Each disc rolls in from its own side and settles under the name.
    const QPointF finals[3] = {{165, 268}, {210, 268}, {255, 268}};
    const QPointF starts[3] = {{-40, 268}, {210, 380}, {460, 268}};
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        const double progress = easeOut(ramp(t, 0.25 * i, 1.6));
        if (progress <= 0.0)
            continue;
        const QPointF centre = starts[i] + (finals[i] - starts[i]) * progress;
        // A slow pulse once they are in place keeps the picture alive.
        const double pulse = 1.0 + 0.06 * std::sin(t * 2.4 + i * 2.1) * ramp(t, 2.0, 1.0);
        const double radius = 17.0 * pulse;
        QRadialGradient shade(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
        shade.setColorAt(0.0, kLogoColours[std::size_t(i)].lighter(150));
        shade.setColorAt(1.0, kLogoColours[std::size_t(i)].darker(130));
        painter.setBrush(shade);
        painter.drawEllipse(centre, radius, radius);
    }
}

void drawIntroName(QPainter& painter, double t, double logoAt)
{
    const QFont font = filmFont(66, true);
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(productName());
    double x = (kFilmWidth - width) / 2.0;
    const double baseline = 112.0;
    const double firstLetter = logoAt - 1.15;
    QPainterPath whole;
    for (int k = 0; k < productName().size(); ++k) {
        const QString letter = productName().mid(k, 1);
        const double progress = ramp(t, firstLetter + 0.15 * k, 0.4);
        if (progress > 0.0) {
            QPainterPath path;
            path.addText(x, baseline - 40.0 * (1.0 - easeOut(progress)), font, letter);
            painter.setOpacity(progress);
            QLinearGradient fill(0, baseline - 50, 0, baseline);
            fill.setColorAt(0.0, Qt::white);
            fill.setColorAt(1.0, QColor(150, 190, 255));
            painter.setPen(Qt::NoPen);
            painter.fillPath(path, fill);
            whole.addPath(path);
        }
        x += metrics.horizontalAdvance(letter);
    }
    painter.setOpacity(1.0);
    // A band of light sweeps over the finished name once.
    const double sweep = ramp(t, logoAt + 0.2, 1.2);
    if (sweep > 0.0 && sweep < 1.0) {
        const double centre = -60.0 + (kFilmWidth + 120.0) * sweep;
        QLinearGradient shine(centre - 40, 0, centre + 40, 0);
        shine.setColorAt(0.0, QColor(255, 255, 255, 0));
        shine.setColorAt(0.5, QColor(255, 255, 255, 200));
        shine.setColorAt(1.0, QColor(255, 255, 255, 0));
        painter.fillPath(whole, shine);
    }
}

void drawIntroSubtitle(QPainter& painter, double t, double logoAt)
{
    const double alpha = ramp(t, logoAt + 0.8, 1.0);
    if (alpha <= 0.0)
        return;
    painter.setOpacity(alpha);
    painter.setFont(filmFont(17, false));
    painter.setPen(QColor(215, 215, 215));
    painter.drawText(QRectF(0, 128, kFilmWidth, 30), Qt::AlignCenter,
                     QStringLiteral("Multimedialny przewodnik po komputerze PC"));
    painter.setOpacity(1.0);
}

// Small pictures of what the guide explains drift across the middle of the picture.
void drawIntroParade(QPainter& painter, double t, double start, double end)
{
    static constexpr Motif parade[] = {
        Motif::DesktopPc, Motif::Keyboard, Motif::Mouse, Motif::CrtMonitor, Motif::Printer,
        Motif::HardDisk, Motif::Floppy, Motif::OpticalDisc, Motif::Scanner, Motif::Speaker,
        Motif::Headphones, Motif::Joystick,
    };
    const double alpha = std::min(ramp(t, start, 0.6), 1.0 - ramp(t, end - 0.8, 0.8));
    if (alpha <= 0.0)
        return;
    const QRectF band(0, 172, kFilmWidth, 64);
    painter.save();
    painter.setClipRect(band);
    painter.setOpacity(alpha);
    const double spacing = 92.0;
    const double shift = (t - start) * 70.0;
    const int count = int(std::size(parade));
    // Round and round for as long as the film lasts: the last picture is followed by the
    // first again.
    const double round = spacing * count;
    for (int i = 0; i < count; ++i) {
        double offset = std::fmod(i * spacing - shift, round);
        if (offset < -spacing)
            offset += round;
        const double x = 20.0 + offset;
        if (x < -spacing || x > kFilmWidth)
            continue;
        const QRectF cell(x, band.top() + 4, 76, band.height() - 8);
        painter.setBrush(QColor(255, 255, 255, 28));
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(cell, 6, 6);
        const double phase = std::fmod(t / 2.0 + i * 0.17, 1.0);
        drawMotif(painter, cell.adjusted(6, 4, -6, -4), parade[i], phase);
    }
    painter.restore();
}

// The chapters' names, one after another under the logo, each fading in and out.
void drawIntroChapters(QPainter& painter, double t, double start, double end)
{
    const auto all = content::chapters();
    const double each = (end - start) / double(all.size());
    const int index = int((t - start) / each);
    if (t < start || index < 0 || index >= int(all.size()))
        return;
    const double from = start + index * each;
    const double alpha = std::min(ramp(t, from, 0.5), 1.0 - ramp(t, from + each - 0.5, 0.5));
    if (alpha <= 0.0)
        return;
    painter.setOpacity(alpha);
    painter.setFont(filmFont(19, true));
    painter.setPen(QColor(235, 235, 180));
    painter.drawText(QRectF(0, 298, kFilmWidth, 30), Qt::AlignCenter, QString::fromUtf8(all[std::size_t(index)].indexName));
    painter.setOpacity(1.0);
}

} // namespace

QByteArray jpegFrame(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG", kJpegQuality);
    return bytes;
}

QList<QByteArray> pageFilmFrames(const QString& chapterFolder, const QString& file,
                                 const QString& title, int count)
{
    const QImage background = pageFilmBackground(chapterFolder, title);
    const Motif motif = motifFor(chapterFolder, file);
    const QRectF area(20, kStripHeight + 12, kFilmWidth - 40, kFilmHeight - kStripHeight - 24);
    QList<QByteArray> frames;
    frames.reserve(count);
    // One picture reused for every frame: a fresh copy of this size would cost the kernel a
    // new mapping each time.
    QImage frame(background.size(), background.format());
    for (int i = 0; i < count; ++i) {
        std::memcpy(frame.bits(), background.constBits(), std::size_t(background.sizeInBytes()));
        {
            QPainter painter(&frame);
            painter.setRenderHint(QPainter::Antialiasing);
            drawMotif(painter, area, motif, double(i) / count);
        }
        frames.append(jpegFrame(frame));
    }
    return frames;
}

QList<QByteArray> introFilmFrames(int count, double logoAt)
{
    const double length = double(count) / kFilmFramesPerSecond;
    QList<QByteArray> frames;
    frames.reserve(count);
    QImage frame(kFilmWidth, kFilmHeight, QImage::Format_RGB32);
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / kFilmFramesPerSecond;
        frame.fill(Qt::black);
        {
            QPainter painter(&frame);
            painter.setRenderHint(QPainter::Antialiasing);
            drawIntroParade(painter, t, logoAt + 2.4, length - 0.6);
            drawIntroChapters(painter, t, logoAt + 3.4, length - 1.0);
            drawIntroDiscs(painter, t);
            drawIntroName(painter, t, logoAt);
            drawIntroSubtitle(painter, t, logoAt);
        }
        frames.append(jpegFrame(frame));
    }
    return frames;
}

} // namespace zetron::demo
