#include "platform/richtext/RtfPicture.h"

#include "platform/richtext/Twips.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>

namespace zetron::richtext {

namespace {

// Reads little-endian fields and checks how many bytes remain before each read.
class ByteReader {
public:
    explicit ByteReader(QByteArrayView data) : m_data(data) {}

    bool skip(qsizetype count)
    {
        if (count < 0 || m_data.size() - m_pos < count)
            return false;
        m_pos += count;
        return true;
    }
    template <typename T>
    bool read(T& value)
    {
        if (m_data.size() - m_pos < qsizetype(sizeof(T)))
            return false;
        value = qFromLittleEndian<T>(m_data.data() + m_pos);
        m_pos += sizeof(T);
        return true;
    }

private:
    QByteArrayView m_data;
    qsizetype m_pos = 0;
};

// The start of a device-independent bitmap's information header, as the BMP format
// defines it (the OS/2 core header is 12 bytes; the Windows ones are 40 bytes or more).
struct DibHeader {
    quint32 headerSize = 0;
    quint16 bitCount = 0;
    quint32 compression = 0;
    quint32 colorsUsed = 0;
};

constexpr quint32 kCoreHeaderSize = 12;
constexpr quint32 kInfoHeaderSize = 40;
constexpr quint32 kBitFields = 3;
constexpr quint32 kAlphaBitFields = 6;
constexpr int kFileHeaderSize = 14;

bool readDibHeader(QByteArrayView data, DibHeader& header)
{
    ByteReader reader(data);
    if (!reader.read(header.headerSize))
        return false;
    if (header.headerSize == kCoreHeaderSize)
        return reader.skip(6) && reader.read(header.bitCount);
    if (header.headerSize < kInfoHeaderSize)
        return false;
    return reader.skip(10) && reader.read(header.bitCount) && reader.read(header.compression)
           && reader.skip(12) && reader.read(header.colorsUsed);
}

// A DIB as the data of a .bmp file: the file header says where the pixels start.
QByteArray bmpFromDib(const QByteArray& dib)
{
    DibHeader header;
    if (!readDibHeader(dib, header) || header.bitCount > 32)
        return {};
    const bool core = header.headerSize == kCoreHeaderSize;
    qint64 colors = header.colorsUsed;
    if (colors == 0 && header.bitCount <= 8)
        colors = qint64(1) << header.bitCount;
    if (colors > 256 && header.bitCount <= 8)
        return {};
    qint64 offset = kFileHeaderSize + qint64(header.headerSize) + colors * (core ? 3 : 4);
    if (header.headerSize == kInfoHeaderSize && header.compression == kBitFields)
        offset += 12;
    else if (header.headerSize == kInfoHeaderSize && header.compression == kAlphaBitFields)
        offset += 16;
    const qint64 fileSize = kFileHeaderSize + qint64(dib.size());
    if (offset > fileSize || fileSize > 0x7fffffff)
        return {};

    QByteArray bmp(kFileHeaderSize, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    qToLittleEndian<quint32>(quint32(fileSize), bmp.data() + 2);
    qToLittleEndian<quint32>(quint32(offset), bmp.data() + 10);
    bmp.append(dib);
    return bmp;
}

QImage decode(QByteArray bytes, const char* format)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > kMaxDecodedPixels)
        return {};
    QImage image;
    if (!reader.read(&image))
        return {};
    return image;
}

// Twips (scaled by a percentage) to pixels, within the shown limits. A picture's own pixel
// size in twips, scaled, can be beyond an int; anything past the largest side shows at it.
int shownPixels(qint64 twips, int percent)
{
    const qint64 scaled = twips * std::clamp(percent, 1, 10000) / 100;
    const int bounded = int(std::min<qint64>(scaled, qint64(kMaxShownSide + 1) * kTwipsPerPixel));
    return std::clamp(twipsToPixels(bounded), 1, kMaxShownSide);
}

} // namespace

QImage decodePicture(const PictureSource& source)
{
    if (source.tooLarge || source.data.isEmpty())
        return {};
    QImage image;
    switch (source.format) {
    case PictureFormat::Png:
        image = decode(source.data, "png");
        break;
    case PictureFormat::Jpeg:
        image = decode(source.data, "jpeg");
        break;
    case PictureFormat::Dib:
        image = decode(bmpFromDib(source.data), "bmp");
        break;
    case PictureFormat::None:
    case PictureFormat::Unsupported:
        return {};
    }
    if (image.isNull())
        return {};

    // Without a goal size a picture is shown at its pixel size.
    const qint64 widthTwips =
        source.goalWidthTwips > 0 ? source.goalWidthTwips : qint64(image.width()) * kTwipsPerPixel;
    const qint64 heightTwips =
        source.goalHeightTwips > 0 ? source.goalHeightTwips : qint64(image.height()) * kTwipsPerPixel;
    const QSize shown(shownPixels(widthTwips, source.scaleX), shownPixels(heightTwips, source.scaleY));
    if (image.size() != shown)
        image = image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace zetron::richtext
