// Looking at drawn pages and windows.
#include "PageImages.h"

#include <QBuffer>
#include <QDir>
#include <QWidget>

#include <cstdlib>

namespace zetron::testing {

// Encodes and saves images, and measures them pixel by pixel: where matching pixels lie, whether a
// colour shows, how far two pictures differ. The scans first convert to Format_RGB32, so a line
// can be read as QRgb values whatever format came in. Ink and colour searches share one
// bounding-box scan with different match functions, and telling two pictures apart is a threshold
// on the count of changed pixels.
QByteArray encodedImage(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Alpha is compared too, so the pixel must be opaque, as Format_RGB32 pixels are. Even 254, 255,
// 255 counts as ink.
bool isInk(QRgb pixel)
{
    return pixel != qRgb(255, 255, 255);
}

bool isNear(QRgb pixel, const QColor& colour, int tolerance)
{
    return std::abs(qRed(pixel) - colour.red()) <= tolerance
           && std::abs(qGreen(pixel) - colour.green()) <= tolerance
           && std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

QRect boundsOf(const QImage& image, const std::function<bool(QRgb)>& match, QRect area)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    // An area partly outside the image is clipped; one wholly outside leaves nothing to scan and
    // gives an empty box.
    area = area.isNull() ? pixels.rect() : area & pixels.rect();
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (match(line[x]))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

QRect inkBounds(const QImage& image, QRect area)
{
    return boundsOf(image, isInk, area);
}

bool showsColour(const QImage& image, const QColor& colour, int tolerance)
{
    return !boundsOf(image, [&](QRgb pixel) { return isNear(pixel, colour, tolerance); }).isEmpty();
}

int changedPixels(const QImage& a, const QImage& b, int step)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    int changed = 0;
    for (int y = 0; y < first.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(first.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(second.constScanLine(y));
        for (int x = 0; x < first.width(); ++x) {
            // A difference of exactly `step` does not count: with 32, red 100 against 132 is
            // unchanged and against 133 is changed. A pixel counts once however many channels
            // differ.
            if (qAbs(qRed(lineA[x]) - qRed(lineB[x])) > step || qAbs(qGreen(lineA[x]) - qGreen(lineB[x])) > step ||
                qAbs(qBlue(lineA[x]) - qBlue(lineB[x])) > step)
                ++changed;
        }
    }
    return changed;
}

bool unlike(const QImage& a, const QImage& b)
{
    // For 100 by 100 pixels the limit is 10000 / 20 = 500, so it takes 501 changed pixels.
    return changedPixels(a, b, kPictureStep) > a.width() * a.height() / 20;
}

QString savePicture(const QImage& image, const QString& name)
{
    // The folder is made first because QImage::save() does not create folders.
    QDir().mkpath(QStringLiteral(ZETRON_TEST_ARTIFACTS));
    const QString file = QStringLiteral(ZETRON_TEST_ARTIFACTS "/") + name + QStringLiteral(".png");
    image.save(file, "PNG");
    return file;
}

QString saveWindowPicture(QWidget* widget, const QString& name)
{
    // grab() renders the widget itself, so other windows lying over it do not show in the picture.
    return savePicture(widget->grab().toImage(), name);
}

} // namespace zetron::testing
