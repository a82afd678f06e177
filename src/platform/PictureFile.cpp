// Picture files of the content.
#include "PictureFile.h"

#include "FileError.h"
#include "ProgramFolder.h"

#include <QFile>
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

QImage loadPicture(const QString& logicalPath)
{
    const QString real = resolvePath(logicalPath);
    QFile file(real);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError::cannotOpen(logicalPath);
    // The decoder follows the extension, as the original loader did; content is not sniffed.
    const QByteArray suffix = QFileInfo(real).suffix().toLower().toLatin1();
    const QByteArray format = suffix == "jpg" || suffix == "jpeg" ? QByteArray("JPG") : suffix;
    if (format == "bmp" && bitmapCutShort(file))
        throw FileError::damaged(logicalPath);
    QImageReader::setAllocationLimit(kDecodeLimitMegabytes);
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        throw FileError::damaged(logicalPath);
    return image;
}

} // namespace zetron
