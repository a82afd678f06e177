// Picture files of the content.
#include "PictureFile.h"

#include "files/ContentFolder.h"

#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

namespace zetron {

namespace {

// The largest picture the guide shows is a few megabytes; a file that declares a size needing
// more than this is refused before anything is allocated.
constexpr int kDecodeLimitMegabytes = 128;

constexpr quint32 kUncompressed = 0;
constexpr quint32 kBitFields = 3;

constexpr qsizetype kFileHeaderSize = 14;
constexpr quint32 kInfoHeaderSize = 40;
constexpr qint64 kKeptBufferBytes = 4 * 1024 * 1024;

// Uncompressed 24-bit bitmaps, which is what every page illustration is, decoded in one pass
// over the file read at once: Qt's reader takes them a row read and a pixel at a time, and
// that was most of the cost of turning a page. Anything else, and anything this does not
// understand, returns a null image and goes to Qt's reader. The picture is the same either
// way (a test holds them side by side).
QImage decodeTrueColourBitmap(QIODevice& file)
{
    const QByteArray head = file.peek(kFileHeaderSize + kInfoHeaderSize);
    if (head.size() < kFileHeaderSize + qsizetype(kInfoHeaderSize) || !head.startsWith("BM"))
        return {};
    const char* bytes = head.constData();
    const quint32 offset = qFromLittleEndian<quint32>(bytes + 10);
    const quint32 headerSize = qFromLittleEndian<quint32>(bytes + 14);
    const qint32 width = qFromLittleEndian<qint32>(bytes + 18);
    const qint32 height = qFromLittleEndian<qint32>(bytes + 22);
    const quint16 planes = qFromLittleEndian<quint16>(bytes + 26);
    const quint16 bitsPerPixel = qFromLittleEndian<quint16>(bytes + 28);
    const quint32 compression = qFromLittleEndian<quint32>(bytes + 30);
    if (headerSize < kInfoHeaderSize || headerSize > 124 || planes != 1 || bitsPerPixel != 24
        || compression != kUncompressed)
        return {};
    if (width <= 0 || width > 32767 || height == 0 || height < -32767 || height > 32767)
        return {};
    const qint64 rows = qAbs(qint64(height));
    if (qint64(width) * rows * 4 > qint64(kDecodeLimitMegabytes) * 1024 * 1024)
        return {};
    const qint64 rowBytes = (qint64(width) * 3 + 3) / 4 * 4;
    if (offset < kFileHeaderSize + headerSize || offset > quint64(file.size())
        || rows * rowBytes > file.size() - qint64(offset))
        return {};
    // Read in one call into a buffer the thread keeps: the page illustrations all have the same
    // size, so turning pages neither reads through the device's small buffer nor touches new
    // memory for the file.
    const qint64 length = offset + rows * rowBytes;
    thread_local QByteArray kept;
    QByteArray local;
    QByteArray& data = length <= kKeptBufferBytes ? kept : local;
    if (data.size() < length)
        data.resize(length);
    if (!file.seek(0) || file.read(data.data(), length) != length)
        return {};
    QImage image(width, int(rows), QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const bool bottomUp = height > 0;
    const auto* pixels = reinterpret_cast<const uchar*>(data.constData()) + offset;
    for (int y = 0; y < rows; ++y) {
        const uchar* source = pixels + (bottomUp ? rows - 1 - y : y) * rowBytes;
        auto* target = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, source += 3)
            target[x] = 0xff000000u | uint(source[2]) << 16 | uint(source[1]) << 8 | source[0];
    }
    const qint32 dotsX = qFromLittleEndian<qint32>(bytes + 38);
    const qint32 dotsY = qFromLittleEndian<qint32>(bytes + 42);
    if (dotsX > 0)
        image.setDotsPerMeterX(dotsX);
    if (dotsY > 0)
        image.setDotsPerMeterY(dotsY);
    return image;
}

} // namespace

bool bitmapCutShort(QIODevice& file)
{
    const QByteArray head = file.peek(54);
    if (head.size() < 26 || !head.startsWith("BM"))
        return false; // not a bitmap the check can read: the decoder judges it
    const char* bytes = head.constData();
    const qint64 offset = qFromLittleEndian<quint32>(bytes + 10);
    const quint32 headerSize = qFromLittleEndian<quint32>(bytes + 14);
    qint64 width = 0;
    qint64 height = 0;
    qint64 bitsPerPixel = 0;
    quint32 compression = kUncompressed;
    if (headerSize == 12) {
        width = qFromLittleEndian<quint16>(bytes + 18);
        height = qFromLittleEndian<quint16>(bytes + 20);
        bitsPerPixel = qFromLittleEndian<quint16>(bytes + 24);
    } else if (headerSize >= 40 && head.size() >= 34) {
        width = qFromLittleEndian<qint32>(bytes + 18);
        height = qFromLittleEndian<qint32>(bytes + 22);
        bitsPerPixel = qFromLittleEndian<quint16>(bytes + 28);
        compression = qFromLittleEndian<quint32>(bytes + 30);
    } else {
        return false;
    }
    // Run-length encoded pixels have no size to check against.
    if (compression != kUncompressed && compression != kBitFields)
        return false;
    const qint64 rowBytes = (qAbs(width) * bitsPerPixel + 31) / 32 * 4;
    const qint64 rows = qAbs(height);
    const qint64 available = file.size() - offset;
    if (rowBytes == 0 || rows == 0)
        return false;
    // Divided rather than multiplied: a damaged header's sizes can overflow any product.
    return available < 0 || rows > available / rowBytes;
}

QImage loadPicture(const ContentFolder& folder, const QString& name)
{
    ContentFile file(folder, name);
    QIODevice& device = file.device();
    // The decoder follows the extension, as the original loader did; content is not sniffed.
    const QByteArray suffix = QFileInfo(QString(name).replace(u'\\', u'/')).suffix().toLower().toLatin1();
    const QByteArray format = suffix == "jpg" || suffix == "jpeg" ? QByteArray("JPG") : suffix;
    if (format == "bmp") {
        if (bitmapCutShort(device))
            throw file.damaged();
        QImage image = decodeTrueColourBitmap(device);
        if (!image.isNull())
            return image;
        if (!device.seek(0))
            throw file.damaged();
    }
    QImageReader::setAllocationLimit(kDecodeLimitMegabytes);
    QImageReader reader(&device, format);
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        throw file.damaged();
    return image;
}

} // namespace zetron
