// PNG files of drawn pages: signature, IHDR, PLTE where the page fits a palette, one IDAT
// of unfiltered rows (filter type 0), IEND; each chunk is length, type, data and CRC.
#include "PngWriter.h"

#include <QFile>
#include <QtAlgorithms>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace zetron::tool {

namespace {

// Huffman codes are sent from their most significant bit: reversed, they go in as any bits.
constexpr quint32 reversed(quint32 code, int count)
{
    quint32 result = 0;
    for (int bit = 0; bit < count; ++bit)
        result |= ((code >> bit) & 1u) << (count - 1 - bit);
    return result;
}

struct HuffmanCode {
    quint32 bits;   // reversed
    int length;
};

// The fixed literal/length code: 0-143 in 8 bits from 0x30, 144-255 in 9 bits from 0x190,
// 256-279 in 7 bits from 0, 280-287 in 8 bits from 0xc0.
constexpr std::array<HuffmanCode, 288> fixedCodes()
{
    std::array<HuffmanCode, 288> codes{};
    for (int symbol = 0; symbol < 288; ++symbol) {
        if (symbol < 144)
            codes[symbol] = {reversed(0x30 + symbol, 8), 8};
        else if (symbol < 256)
            codes[symbol] = {reversed(0x190 + symbol - 144, 9), 9};
        else if (symbol < 280)
            codes[symbol] = {reversed(symbol - 256, 7), 7};
        else
            codes[symbol] = {reversed(0xc0 + symbol - 280, 8), 8};
    }
    return codes;
}

// The fixed distance code: the code number in 5 bits.
constexpr std::array<quint32, 30> distanceCodes()
{
    std::array<quint32, 30> codes{};
    for (int code = 0; code < 30; ++code)
        codes[code] = reversed(quint32(code), 5);
    return codes;
}

constexpr std::array<HuffmanCode, 288> kFixedCodes = fixedCodes();
constexpr std::array<quint32, 30> kDistanceCodes = distanceCodes();

constexpr std::array<uchar, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uchar kColourRgb = 2;
constexpr uchar kColourPalette = 3;
constexpr int kMaxPaletteColours = 256;

void appendBigEndian(QByteArray& out, quint32 value)
{
    const quint32 big = qToBigEndian(value);
    out.append(reinterpret_cast<const char*>(&big), 4);
}

} // namespace

// The image data as a zlib stream (RFC 1950) of one deflate block with the fixed Huffman
// codes (RFC 1951, 3.2.6). A page has two kinds of repetition, and the matches look for
// nothing else: a row like the one above it (distance: one row) and a run of one colour
// (distance: one pixel). Paper rows and margins become a few long matches, text pixels
// literals. That is a little larger than what a general search finds, at a fraction of
// the time, as the pages are written as fast as they are drawn.
class PngWriter::Deflater {
public:
    // `data` is `rowBytes` bytes a row, the filter byte included; a pixel is `pixelBytes`.
    const QByteArray& compress(const QByteArray& data, qsizetype rowBytes, int pixelBytes)
    {
        const auto* in = reinterpret_cast<const uchar*>(data.constData());
        const qsizetype size = data.size();
        // Nine bits for the costliest literal, and the header, block end and checksum.
        m_output.resize(size + size / 8 + 16);
        m_out = reinterpret_cast<uchar*>(m_output.data());
        m_bits = 0;
        m_count = 0;

        *m_out++ = 0x78; // deflate with a 32 KiB window
        *m_out++ = 0x01; // no dictionary, fastest level; with the byte before, a multiple of 31
        put(1, 1);       // the final block
        put(1, 2);       // fixed Huffman codes

        const qsizetype rowDistance = rowBytes <= kMaxDistance ? rowBytes : 0;
        qsizetype i = 0;
        while (i < size) {
            const qsizetype limit = std::min<qsizetype>(kMaxMatch, size - i);
            qsizetype length = 0;
            qsizetype distance = 0;
            if (rowDistance && i >= rowDistance) {
                length = matchLength(in + i, in + i - rowDistance, limit);
                distance = rowDistance;
            }
            if (length < limit && i >= pixelBytes) {
                const qsizetype run = matchLength(in + i, in + i - pixelBytes, limit);
                if (run > length) {
                    length = run;
                    distance = pixelBytes;
                }
            }
            if (length >= kMinMatch) {
                putMatch(int(length), int(distance));
                i += length;
            } else {
                putSymbol(in[i]);
                ++i;
            }
        }
        putSymbol(kEndOfBlock);
        flushBits();

        const quint32 adler = quint32(adler32(adler32(0, nullptr, 0), in, uInt(size)));
        for (int shift = 24; shift >= 0; shift -= 8)
            *m_out++ = uchar(adler >> shift);
        m_output.resize(m_out - reinterpret_cast<uchar*>(m_output.data()));
        return m_output;
    }

private:
    static constexpr qsizetype kMinMatch = 3;
    static constexpr qsizetype kMaxMatch = 258;
    static constexpr qsizetype kMaxDistance = 32768;
    static constexpr int kEndOfBlock = 256;

    // How many bytes from `a` on equal those from `b` on, up to `limit`; eight at a time.
    static qsizetype matchLength(const uchar* a, const uchar* b, qsizetype limit)
    {
        qsizetype length = 0;
        while (length + 8 <= limit) {
            quint64 x;
            quint64 y;
            std::memcpy(&x, a + length, 8);
            std::memcpy(&y, b + length, 8);
            if (x != y)
                return length + qCountTrailingZeroBits(qFromLittleEndian(x ^ y)) / 8;
            length += 8;
        }
        while (length < limit && a[length] == b[length])
            ++length;
        return length;
    }

    // Bits go into the stream from the least significant end.
    void put(quint32 value, int count)
    {
        m_bits |= quint64(value) << m_count;
        m_count += count;
        if (m_count >= 32) {
            const quint32 low = qToLittleEndian(quint32(m_bits));
            std::memcpy(m_out, &low, 4);
            m_out += 4;
            m_bits >>= 32;
            m_count -= 32;
        }
    }

    void flushBits()
    {
        while (m_count > 0) {
            *m_out++ = uchar(m_bits);
            m_bits >>= 8;
            m_count -= 8;
        }
    }

    // A literal byte, the block's end or a length symbol, in the fixed literal/length code.
    void putSymbol(int symbol) { put(kFixedCodes[symbol].bits, kFixedCodes[symbol].length); }

    void putMatch(int length, int distance)
    {
        static constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10,  11,  13,
                                                            15, 17, 19, 23, 27, 31, 35, 43,  51,  59,
                                                            67, 83, 99, 115, 131, 163, 195, 227, 258};
        static constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                             2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
        static constexpr std::array<int, 30> kDistanceBase = {
            1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
            193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
        static constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                               6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
        int lengthCode = int(kLengthBase.size()) - 1;
        while (kLengthBase[lengthCode] > length)
            --lengthCode;
        putSymbol(257 + lengthCode);
        put(quint32(length - kLengthBase[lengthCode]), kLengthExtra[lengthCode]);
        int distanceCode = int(kDistanceBase.size()) - 1;
        while (kDistanceBase[distanceCode] > distance)
            --distanceCode;
        put(kDistanceCodes[distanceCode], 5);
        put(quint32(distance - kDistanceBase[distanceCode]), kDistanceExtra[distanceCode]);
    }

    QByteArray m_output;
    uchar* m_out = nullptr;
    quint64 m_bits = 0;
    int m_count = 0;
};

PngWriter::PngWriter()
    : m_deflater(std::make_unique<Deflater>())
{
}

PngWriter::~PngWriter() = default;

void PngWriter::appendChunk(const char type[4], const uchar* data, qsizetype size)
{
    appendBigEndian(m_file, quint32(size));
    const qsizetype start = m_file.size();
    m_file.append(type, 4);
    m_file.append(reinterpret_cast<const char*>(data), size);
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(m_file.constData() + start), uInt(size + 4));
    appendBigEndian(m_file, quint32(crc));
}

// Puts the rows as palette indices into m_rows, the colours into m_palette. False, with
// m_rows unusable, when the page has more than 256 colours. Neighbouring pixels are mostly
// the same, so a pixel equal to the one before it costs one comparison.
bool PngWriter::collectPalette(const QImage& page)
{
    // Open addressing over 1024 slots, four times the most colours kept: short probes.
    constexpr int kSlots = 1024;
    std::array<QRgb, kSlots> keys;
    std::array<int, kSlots> indices;
    indices.fill(-1);
    m_palette.clear();

    const int width = page.width();
    m_rows.resize(qsizetype(width + 1) * page.height());
    uchar* out = reinterpret_cast<uchar*>(m_rows.data());
    QRgb last = 0;
    int lastIndex = -1;
    for (int y = 0; y < page.height(); ++y) {
        const QRgb* pixels = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        *out++ = 0; // filter type: none
        for (int x = 0; x < width; ++x) {
            const QRgb colour = pixels[x] | 0xff000000u;
            if (colour != last || lastIndex < 0) {
                quint32 slot = (colour * 2654435761u) >> 22;
                while (indices[slot] >= 0 && keys[slot] != colour)
                    slot = (slot + 1) % kSlots;
                if (indices[slot] < 0) {
                    if (m_palette.size() == kMaxPaletteColours)
                        return false;
                    keys[slot] = colour;
                    indices[slot] = int(m_palette.size());
                    m_palette.append(colour);
                }
                last = colour;
                lastIndex = indices[slot];
            }
            *out++ = uchar(lastIndex);
        }
    }
    return true;
}

QByteArray PngWriter::encode(const QImage& page)
{
    const QImage rgb = page.format() == QImage::Format_RGB32 || page.format() == QImage::Format_ARGB32
        ? page
        : page.convertToFormat(QImage::Format_RGB32);
    const bool palette = collectPalette(rgb);
    if (!palette) {
        const int width = rgb.width();
        m_rows.resize(qsizetype(width * 3 + 1) * rgb.height());
        uchar* out = reinterpret_cast<uchar*>(m_rows.data());
        for (int y = 0; y < rgb.height(); ++y) {
            const QRgb* pixels = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            *out++ = 0;
            for (int x = 0; x < width; ++x) {
                *out++ = uchar(qRed(pixels[x]));
                *out++ = uchar(qGreen(pixels[x]));
                *out++ = uchar(qBlue(pixels[x]));
            }
        }
    }

    m_file.resize(0);
    m_file.append(reinterpret_cast<const char*>(kSignature.data()), kSignature.size());

    QByteArray header;
    appendBigEndian(header, quint32(rgb.width()));
    appendBigEndian(header, quint32(rgb.height()));
    // Bit depth 8, the colour type, then compression, filter and interlace methods 0.
    header.append(char(8)).append(char(palette ? kColourPalette : kColourRgb)).append(3, '\0');
    appendChunk("IHDR", reinterpret_cast<const uchar*>(header.constData()), header.size());

    if (palette) {
        QByteArray colours;
        colours.reserve(m_palette.size() * 3);
        for (QRgb colour : m_palette)
            colours.append(char(qRed(colour))).append(char(qGreen(colour))).append(char(qBlue(colour)));
        appendChunk("PLTE", reinterpret_cast<const uchar*>(colours.constData()), colours.size());
    }

    const int pixelBytes = palette ? 1 : 3;
    const QByteArray& deflated = m_deflater->compress(m_rows, qsizetype(rgb.width()) * pixelBytes + 1, pixelBytes);
    appendChunk("IDAT", reinterpret_cast<const uchar*>(deflated.constData()), deflated.size());
    appendChunk("IEND", nullptr, 0);
    return m_file;
}

bool PngWriter::write(const QImage& page, const QString& path)
{
    const QByteArray bytes = encode(page);
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size()
        && file.flush();
}

} // namespace zetron::tool
