// Disc images for tests. The records are found by following ECMA-119's layout directly: the
// volume descriptors from block 16, a directory record's length, extent, size, flags and name.
#include "DiscImageFixture.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QtEndian>

namespace zetron::testing {

namespace {

// Builds ISO images with an external tool, finds directory records by reading raw blocks, and
// changes chosen bytes in place. A lookup starts at a volume descriptor, takes the root record
// embedded in it, and goes down one path part at a time through the folders' extents. A record
// found below the root carries its byte offset in the image, which the rewriting functions need.
// The image is reopened for each read, so a lookup made after a patch sees the new bytes.
constexpr qint64 kBlock = 2048;

// A failed open or seek gives an empty array, and a read that meets the end of the file gives
// fewer bytes than asked, so callers go by the size of the result.
QByteArray readAt(const QString& image, qint64 offset, qint64 length)
{
    QFile file(image);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
        return {};
    return file.read(length);
}

// The primary (type 1) or Joliet (type 2 with a UCS-2 escape) volume descriptor.
QByteArray descriptor(const QString& image, bool joliet)
{
    // At most 32 blocks are tried, so the search ends even in an image that has no terminator.
    for (qint64 block = 16; block < 16 + 32; ++block) {
        const QByteArray found = readAt(image, block * kBlock, kBlock);
        // Type 255 closes the descriptor set. A short block or a missing "CD001" also ends the
        // search.
        if (found.size() < kBlock || found.mid(1, 5) != "CD001" || uchar(found[0]) == 255)
            return {};
        // Only the first two escape bytes are compared; the third gives the UCS-2 level, and any
        // level will do.
        const bool isJoliet = uchar(found[0]) == 2 && found.mid(88, 2) == "%/";
        if ((!joliet && uchar(found[0]) == 1) || (joliet && isJoliet))
            return found;
    }
    return {};
}

// The whole record must lie within `bytes` from `at` on. `offset` is only stored, for later
// patching.
DiscRecord recordAt(const QByteArray& bytes, qsizetype at, qint64 offset)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData()) + at;
    DiscRecord record;
    record.offset = offset;
    // Extent and size are each recorded little-endian first and then big-endian; the first half is
    // read.
    record.extent = qFromLittleEndian<quint32>(data + 2);
    record.size = qFromLittleEndian<quint32>(data + 10);
    record.directory = data[25] & 0x02;
    record.name = bytes.mid(at + 33, data[32]);
    return record;
}

// Makes a recorded name comparable with a path part: "TXT_1.RTF;1" becomes "TXT_1.RTF", and
// "README.;1" becomes "README", without the dot that ends a name with no extension.
QString plainName(const DiscRecord& record, bool joliet)
{
    QString name;
    if (joliet) {
        QStringDecoder ucs2(QStringConverter::Utf16BE);
        name = ucs2(record.name);
    } else {
        name = QString::fromLatin1(record.name);
    }
    name = name.section(QLatin1Char(';'), 0, 0);
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name;
}

} // namespace

QString makeDiscImage(const QString& folder, const QString& image, DiscLayout layout)
{
    const QString xorriso = QStandardPaths::findExecutable(QStringLiteral("xorriso"));
    if (xorriso.isEmpty())
        return QStringLiteral("xorriso is not installed (Debian package xorriso)");
    QStringList arguments{QStringLiteral("-as"), QStringLiteral("mkisofs"), QStringLiteral("--norock"),
                          QStringLiteral("-quiet"), QStringLiteral("-V"), QStringLiteral("ZETRON")};
    if (layout == DiscLayout::Era)
        arguments << QStringLiteral("-iso-level") << QStringLiteral("1") << QStringLiteral("-J");
    else
        arguments << QStringLiteral("-iso-level") << QStringLiteral("2");
    arguments << QStringLiteral("-o") << image << folder;
    QProcess process;
    // With the channels merged, readAll() below also returns what the tool wrote to standard
    // error.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(xorriso, arguments);
    // A tool that does not start, runs longer than two minutes, crashes or exits with a non-zero
    // code ends in the same failure text.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("xorriso failed: ") + QString::fromLocal8Bit(process.readAll());
    return {};
}

std::optional<DiscRecord> discRoot(const QString& image, bool joliet)
{
    const QByteArray found = descriptor(image, joliet);
    if (found.isEmpty())
        return std::nullopt;
    return recordAt(found, 156, 0);
}

quint32 discBlocks(const QString& image)
{
    const QByteArray found = descriptor(image, false);
    return found.isEmpty() ? 0 : qFromLittleEndian<quint32>(found.constData() + 80);
}

// An empty path gives the root itself.
std::optional<DiscRecord> findDiscRecord(const QString& image, const QString& path, bool joliet)
{
    std::optional<DiscRecord> here = discRoot(image, joliet);
    for (const QString& part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // Stops when the part before was not found or is a file, since only a folder's extent
        // holds records.
        if (!here || !here->directory)
            return std::nullopt;
        const QByteArray folder = readAt(image, qint64(here->extent) * kBlock, here->size);
        std::optional<DiscRecord> next;
        // Records do not cross a block boundary. A zero length byte means the rest of the block is
        // unused, so the scan goes on at the next multiple of 2048 and not at the end of the
        // folder.
        for (qsizetype block = 0; block * kBlock < folder.size() && !next; ++block) {
            qsizetype at = block * kBlock;
            while (at < qMin(folder.size(), (block + 1) * kBlock) && uchar(folder[at]) != 0) {
                // For a folder at extent 20 and a record at byte 100 of it, the offset is 20 *
                // 2048 + 100 = 41060.
                const DiscRecord record = recordAt(folder, at, qint64(here->extent) * kBlock + at);
                if (plainName(record, joliet).compare(part, Qt::CaseInsensitive) == 0) {
                    next = record;
                    break;
                }
                at += uchar(folder[at]);
            }
        }
        here = next;
    }
    return here;
}

bool patchFile(const QString& file, qint64 offset, const QByteArray& bytes)
{
    QFile out(file);
    // ReadWrite keeps the existing contents; WriteOnly alone would empty the file.
    return out.open(QIODevice::ReadWrite) && out.seek(offset) && out.write(bytes) == bytes.size();
}

bool setDiscExtent(const QString& image, const DiscRecord& record, quint32 extent)
{
    // Extent 20 is written as 14 00 00 00 00 00 00 14, so both copies agree.
    QByteArray both(8, '\0');
    qToLittleEndian(extent, both.data());
    qToBigEndian(extent, both.data() + 4);
    return patchFile(image, record.offset + 2, both);
}

bool setDiscName(const QString& image, const DiscRecord& record, const QByteArray& name)
{
    // A name of another length is refused, because the record's length fields and the records
    // after it stay as they are.
    return name.size() == record.name.size() && patchFile(image, record.offset + 33, name);
}

} // namespace zetron::testing
