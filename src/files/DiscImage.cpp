// Content read straight from an ISO 9660 disc image. The directory records are read by
// libiso9660; the data of a file are read here, at its extent, with plain reads of the image.
//
// The layout of a volume descriptor and of a directory record is ECMA-119's (sections 8.4
// and 9.1): the few fields read here are checked before libiso9660 is given the image, so
// that a damaged record is set aside instead of being followed.
#include "DiscImage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cdio/iso9660.h>
#include <cdio/logging.h>

#include <cerrno>
#include <mutex>
#include <unordered_set>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zetron {

namespace {

constexpr qint64 kBlock = ISO_BLOCKSIZE; // 2,048 bytes, the logical block of a data disc
constexpr qint64 kFirstDescriptor = 16;  // the volume descriptors start at block 16
constexpr int kMaxDescriptors = 64;
// Bounds of the walk. Discs have at most 8 levels of folders; a folder holds a few thousand
// entries at the very most.
constexpr int kMaxDepth = 32;
constexpr qint64 kMaxFolderBytes = 4 * 1024 * 1024;
constexpr qsizetype kMaxEntries = 500000;

// ECMA-119 9.1: a directory record.
constexpr int kRecordLength = 0;
constexpr int kRecordExtent = 2;  // both-endian 32 bits, little-endian first
constexpr int kRecordSize = 10;   // ditto
constexpr int kRecordFlags = 25;
constexpr int kRecordNameLength = 32;
constexpr int kRecordName = 33;
constexpr quint8 kFlagDirectory = 0x02;
// ECMA-119 8.4: the primary volume descriptor.
constexpr int kVolumeBlocks = 80;
constexpr int kBlockSize = 128;
constexpr int kRootRecord = 156;

void quiet(cdio_log_level_t, const char[])
{
    // libiso9660 tells a damaged image on standard error, and its own handler ends the
    // process on an error: what it finds comes back as a failed call, and is told from there.
}

void silenceLibrary()
{
    static std::once_flag silenced;
    std::call_once(silenced, [] { cdio_log_set_handler(quiet); });
}

QString shownPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

[[noreturn]] void refuse(const QString& path, const QString& message)
{
    throw FileError(message.arg(shownPath(path)), shownPath(path));
}

QString openFailure(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("Brak uprawnień do odczytu „%1”.");
    case ENOMEDIUM:
        return QStringLiteral("W napędzie „%1” nie ma płyty.");
    default:
        return QStringLiteral("Nie można otworzyć pliku „%1”.");
    }
}

// A control character, or a separator that would make the name two.
QString badName(const QByteArray& raw)
{
    for (const char c : raw) {
        if (uchar(c) < 0x20 || uchar(c) == 0x7f)
            return QStringLiteral("nazwa zawiera znaki sterujące");
        if (c == '/' || c == '\\')
            return QStringLiteral("nazwa zawiera znak „/” albo „\\”");
    }
    return {};
}

// A name for a message: control characters as their code, "<01>".
QString printable(const QByteArray& raw)
{
    QString shown;
    for (const QChar c : QString::fromUtf8(raw)) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            shown += QStringLiteral("<%1>").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

QString withoutVersion(const QString& name)
{
    QString plain = name;
    // ";1", or a bare ";" that some mastering programs leave.
    const qsizetype semicolon = plain.lastIndexOf(QLatin1Char(';'));
    if (semicolon >= 0) {
        bool digits = true;
        for (qsizetype i = semicolon + 1; i < plain.size() && digits; ++i)
            digits = plain[i].isDigit();
        if (digits)
            plain.truncate(semicolon);
    }
    if (plain.size() > 1 && plain.endsWith(QLatin1Char('.')))
        plain.chop(1);
    return plain;
}

// ECMA-119 7.5.1: a file name holds only the d-characters (A-Z, 0-9, _) and one dot
// before the extension; discs were mastered with '_' for every other character.
QString withDiscCharacters(const QString& name)
{
    const QString plain = withoutVersion(name);
    const qsizetype dot = plain.lastIndexOf(QLatin1Char('.'));
    QString recorded = plain;
    for (qsizetype i = 0; i < recorded.size(); ++i) {
        const QChar c = recorded[i];
        const bool kept = (c.unicode() < 0x80 && c.isLetterOrNumber()) || c == QLatin1Char('_') || i == dot;
        if (!kept)
            recorded[i] = QLatin1Char('_');
    }
    return recorded;
}

} // namespace

// The image file or device, open for reading, shared by the image and every file opened from
// it. pread() keeps no position, so threads read side by side.
struct ImageData {
    int fd = -1;
    qint64 size = 0;

    ~ImageData()
    {
        if (fd >= 0)
            ::close(fd);
    }

    // Reads exactly `length` bytes at `offset`; false when the image does not give them all.
    bool readAt(char* into, qint64 length, qint64 offset) const
    {
        if (offset < 0 || length < 0 || offset > size || length > size - offset)
            return false;
        while (length > 0) {
            const ssize_t got = ::pread(fd, into, size_t(length), off_t(offset));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return false;
            into += got;
            offset += got;
            length -= got;
        }
        return true;
    }
};

namespace {

// One file of the image, read at its extent. Unbuffered, as the reads go straight to the
// image (the system caches its blocks).
class ImageFile : public QIODevice {
public:
    ImageFile(std::shared_ptr<const ImageData> data, qint64 start, qint64 size)
        : m_data(std::move(data))
        , m_start(start)
        , m_size(size)
    {
        QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_size; }

protected:
    qint64 readData(char* into, qint64 maxSize) override
    {
        const qint64 at = pos();
        const qint64 wanted = qMin(maxSize, m_size - at);
        if (wanted <= 0)
            return 0;
        if (!m_data->readAt(into, wanted, m_start + at)) {
            setErrorString(QStringLiteral("błąd odczytu obrazu płyty"));
            return -1;
        }
        return wanted;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::shared_ptr<const ImageData> m_data;
    qint64 m_start;
    qint64 m_size;
};

} // namespace

// Reads the directory tree of one image into a DiscImage, folder by folder from the root.
class TreeReader {
public:
    TreeReader(DiscImage& image, iso9660_t* iso)
        : m_image(image)
        , m_iso(iso)
    {
    }

    // False when not even the root folder can be read.
    bool read(const iso9660_stat_t& root)
    {
        DiscImage::Entry entry;
        entry.directory = true;
        entry.sector = root.lsn;
        entry.size = root.size;
        m_image.m_entries.push_back(entry);
        struct Pending {
            int entry;
            QByteArray path; // as libiso9660 looks it up: "/KT_01/" for a folder below the root
            int depth;
        };
        std::vector<Pending> pending{{0, "/", 0}};
        m_visited.insert(root.lsn);
        while (!pending.empty()) {
            const Pending folder = pending.back();
            pending.pop_back();
            for (const auto& [child, name] : list(folder.entry, folder.path)) {
                DiscImage::Entry& found = m_image.m_entries[size_t(child)];
                if (!found.directory || !found.fault.isEmpty())
                    continue;
                if (folder.depth + 1 >= kMaxDepth) {
                    fault(child, QStringLiteral("katalogi są zagnieżdżone głębiej niż %1 poziomy").arg(kMaxDepth));
                } else if (!m_visited.insert(found.sector).second) {
                    fault(child, QStringLiteral("wpis wskazuje na katalog, który już był odczytany: pętla w drzewie "
                                                "katalogów"));
                } else {
                    pending.push_back({child, folder.path + name + '/', folder.depth + 1});
                }
            }
            if (m_image.m_entries.size() > size_t(kMaxEntries)) {
                m_image.m_damage.append({QFileInfo(m_image.m_path).fileName(),
                                         QStringLiteral("obraz ma więcej niż %1 pozycji w katalogach: reszta jest "
                                                        "pominięta").arg(kMaxEntries)});
                break;
            }
        }
        return m_image.m_entries[0].listing >= 0;
    }

private:
    void fault(int entry, const QString& what)
    {
        m_image.m_entries[size_t(entry)].fault = what;
        m_image.m_damage.append({m_image.placeOf(entry), what});
    }

    // Whether every record of the folder's extent lies whole within its block and holds its
    // name: libiso9660 follows a record's own lengths.
    QString recordsProblem(const DiscImage::Entry& folder)
    {
        const qint64 blocks = (qint64(folder.size) + kBlock - 1) / kBlock;
        QByteArray bytes(blocks * kBlock, Qt::Uninitialized);
        if (!m_image.m_data->readAt(bytes.data(), bytes.size(), qint64(folder.sector) * kBlock))
            return QStringLiteral("katalogu nie da się odczytać");
        const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
        for (qint64 block = 0; block < blocks; ++block) {
            qint64 at = 0;
            while (at < kBlock) {
                const uchar* record = data + block * kBlock + at;
                const int length = record[kRecordLength];
                // A zero length ends the records of a block.
                if (length == 0)
                    break;
                if (length < kRecordName + 1 || at + length > kBlock
                    || kRecordName + record[kRecordNameLength] > length)
                    return QStringLiteral("katalog ma uszkodzony wpis");
                at += length;
            }
        }
        return {};
    }

    // Reads the entries of a folder; each entry that is a folder, with the name libiso9660
    // knows it by.
    std::vector<std::pair<int, QByteArray>> list(int folderIndex, const QByteArray& path)
    {
        std::vector<std::pair<int, QByteArray>> folders;
        const DiscImage::Entry folder = m_image.m_entries[size_t(folderIndex)];
        const qint64 end = qint64(folder.sector) * kBlock + (qint64(folder.size) + kBlock - 1) / kBlock * kBlock;
        if (folder.size == 0 || end > m_image.m_data->size) {
            fault(folderIndex, QStringLiteral("katalog leży poza końcem obrazu płyty"));
            return folders;
        }
        if (folder.size > kMaxFolderBytes) {
            fault(folderIndex, QStringLiteral("katalog jest większy niż %1 MB").arg(kMaxFolderBytes / (1024 * 1024)));
            return folders;
        }
        if (const QString problem = recordsProblem(folder); !problem.isEmpty()) {
            fault(folderIndex, problem);
            return folders;
        }
        // libiso9660 finds the folder again by its path, comparing names in its own ways: it
        // must come to this very record, whose extent was checked, before reading it.
        if (iso9660_stat_t* found = iso9660_ifs_stat(m_iso, path.constData())) {
            const bool same = quint32(found->lsn) == folder.sector && found->size == folder.size
                              && found->type == iso9660_stat_s::_STAT_DIR;
            iso9660_stat_free(found);
            if (!same) {
                fault(folderIndex, QStringLiteral("katalogu nie da się odczytać: jego nazwa prowadzi do innego "
                                                  "katalogu"));
                return folders;
            }
        } else {
            fault(folderIndex, QStringLiteral("katalogu nie da się odczytać"));
            return folders;
        }
        CdioISO9660FileList_t* records = iso9660_ifs_readdir(m_iso, path.constData());
        if (!records) {
            fault(folderIndex, QStringLiteral("katalogu nie da się odczytać"));
            return folders;
        }

        DiscImage::Listing listing;
        std::unordered_set<std::string> names;
        bool self = false;
        for (CdioListNode_t* node = _cdio_list_begin(records); node; node = _cdio_list_node_next(node)) {
            const auto* record = static_cast<const iso9660_stat_t*>(_cdio_list_node_data(node));
            const QByteArray raw(record->filename);
            if (raw == ".") {
                // The folder's own record: the one asked for, not another of the same name.
                self = self || quint32(record->lsn) == folder.sector;
                continue;
            }
            if (raw == "..")
                continue;
            DiscImage::Entry entry;
            entry.parent = folderIndex;
            entry.directory = record->type == iso9660_stat_s::_STAT_DIR;
            entry.sector = record->lsn;
            entry.size = record->size;
            entry.name = withoutVersion(QString::fromUtf8(raw));
            const int index = int(m_image.m_entries.size());
            if (const QString bad = badName(raw); !bad.isEmpty() || raw.isEmpty()) {
                // It cannot be asked for: told, and left out of the folder.
                entry.name = raw.isEmpty() ? QStringLiteral("<bez nazwy>") : withoutVersion(printable(raw));
                m_image.m_entries.push_back(entry);
                fault(index, bad.isEmpty() ? QStringLiteral("pusta nazwa") : bad);
                continue;
            }
            m_image.m_entries.push_back(entry);
            listing[DiscImage::folded(entry.name)].append(index);
            if (entry.directory && !names.insert(raw.toStdString()).second) {
                // libiso9660 finds a folder by its path, which leads to the first of the name.
                fault(index, QStringLiteral("nazwa katalogu powtarza się w katalogu nad nim"));
            } else if (!entry.directory && entry.size > 0
                       && qint64(entry.sector) * kBlock + entry.size > m_image.m_data->size) {
                fault(index, QStringLiteral("dane pliku sięgają poza koniec obrazu płyty"));
            } else if (entry.directory) {
                folders.emplace_back(index, raw);
            }
        }
        iso9660_filelist_free(records);
        if (!self) {
            fault(folderIndex, QStringLiteral("katalogu nie da się odczytać: jego nazwa prowadzi do innego katalogu"));
            return {};
        }
        m_image.m_entries[size_t(folderIndex)].listing = int(m_image.m_listings.size());
        m_image.m_listings.push_back(std::move(listing));
        return folders;
    }

    DiscImage& m_image;
    iso9660_t* m_iso;
    std::unordered_set<quint32> m_visited; // the folders' first blocks
};

DiscImage::~DiscImage() = default;

std::unique_ptr<DiscImage> DiscImage::open(const QString& path)
{
    std::unique_ptr<DiscImage> image(new DiscImage);
    image->m_path = QFileInfo(path).absoluteFilePath();
    const QByteArray encoded = QFile::encodeName(image->m_path);
    auto data = std::make_shared<ImageData>();
    data->fd = ::open(encoded.constData(), O_RDONLY | O_CLOEXEC);
    if (data->fd < 0)
        refuse(path, openFailure(errno));
    struct stat status {};
    if (::fstat(data->fd, &status) != 0)
        refuse(path, openFailure(errno));
    if (S_ISREG(status.st_mode)) {
        data->size = status.st_size;
    } else if (S_ISBLK(status.st_mode)) {
        quint64 bytes = 0;
        if (::ioctl(data->fd, BLKGETSIZE64, &bytes) != 0)
            refuse(path, openFailure(errno));
        data->size = qint64(bytes);
    } else {
        refuse(path, QStringLiteral("„%1” nie jest ani katalogiem, ani obrazem płyty, ani napędem CD."));
    }
    image->m_data = data;

    // The primary volume descriptor, among the descriptors that follow block 16.
    const QString notAnImage = QStringLiteral("Plik „%1” nie jest obrazem płyty CD w formacie ISO 9660.");
    QByteArray primary;
    for (int i = 0; i < kMaxDescriptors && primary.isEmpty(); ++i) {
        QByteArray descriptor(kBlock, Qt::Uninitialized);
        if (!data->readAt(descriptor.data(), kBlock, (kFirstDescriptor + i) * kBlock)) {
            if (i == 0)
                refuse(path, data->size == 0 && S_ISBLK(status.st_mode)
                                 ? QStringLiteral("W napędzie „%1” nie ma płyty.") : notAnImage);
            refuse(path, QStringLiteral("Obraz płyty „%1” jest urwany: kończy się wśród opisów woluminu."));
        }
        if (descriptor.mid(1, 5) != "CD001")
            refuse(path, notAnImage);
        if (uchar(descriptor[0]) == ISO_VD_PRIMARY)
            primary = descriptor;
        else if (uchar(descriptor[0]) == ISO_VD_END)
            break;
    }
    if (primary.isEmpty())
        refuse(path, notAnImage);
    const auto* fields = reinterpret_cast<const uchar*>(primary.constData());
    const int blockSize = qFromLittleEndian<quint16>(fields + kBlockSize);
    if (blockSize != kBlock)
        refuse(path, QStringLiteral("Obraz płyty „%1” ma bloki po %2 bajtów, a czytane są tylko bloki po 2048 "
                                    "bajtów.").arg(QStringLiteral("%1"), QString::number(blockSize)));
    const qint64 declared = qint64(qFromLittleEndian<quint32>(fields + kVolumeBlocks)) * kBlock;
    if (declared > data->size)
        image->m_damage.append({QFileInfo(path).fileName(),
                                QStringLiteral("obraz jest urwany: ma %1 bajtów, a opis woluminu zapowiada %2")
                                    .arg(data->size)
                                    .arg(declared)});
    const qint64 rootEnd = qint64(qFromLittleEndian<quint32>(fields + kRootRecord + kRecordExtent)) * kBlock
                           + qFromLittleEndian<quint32>(fields + kRootRecord + kRecordSize);
    if (!(fields[kRootRecord + kRecordFlags] & kFlagDirectory) || rootEnd > data->size)
        refuse(path, QStringLiteral("Obraz płyty „%1” jest uszkodzony: katalog główny leży poza obrazem."));

    silenceLibrary();
    iso9660_t* iso = iso9660_open_ext(encoded.constData(), ISO_EXTENSION_ALL);
    if (!iso)
        refuse(path, QStringLiteral("Obraz płyty „%1” jest uszkodzony: nie da się odczytać opisu woluminu."));
    // The root of the tree the library reads, the Joliet one where the disc has it.
    iso9660_stat_t* root = iso9660_ifs_stat(iso, "/");
    bool read = false;
    if (root && root->type == iso9660_stat_s::_STAT_DIR) {
        TreeReader reader(*image, iso);
        read = reader.read(*root);
    }
    if (root)
        iso9660_stat_free(root);
    iso9660_close(iso);
    if (!read) {
        const QString why = image->m_entries.empty() || image->m_entries[0].fault.isEmpty()
                                ? QStringLiteral("nie da się odczytać katalogu głównego")
                                : QStringLiteral("katalog główny: ") + image->m_entries[0].fault;
        refuse(path, QStringLiteral("Obraz płyty „%1” jest uszkodzony: %2.").arg(QStringLiteral("%1"), why));
    }
    return image;
}

QString DiscImage::folded(const QString& name)
{
    return withoutVersion(name).toCaseFolded();
}

QString DiscImage::placeOf(int entry) const
{
    if (entry <= 0)
        return QFileInfo(m_path).fileName();
    QStringList names;
    for (int at = entry; at > 0; at = m_entries[size_t(at)].parent)
        names.prepend(m_entries[size_t(at)].name);
    return names.join(QLatin1Char('\\'));
}

// Depth-first over the entries that match each part, the exact name first, as in a folder.
bool DiscImage::find(int folder, const QStringList& parts, qsizetype index, int& found, int* damaged) const
{
    if (index == parts.size()) {
        found = folder;
        return true;
    }
    const Entry& here = m_entries[size_t(folder)];
    if (!here.directory)
        return false;
    if (here.listing < 0) {
        if (damaged && *damaged < 0)
            *damaged = folder;
        return false;
    }
    const Listing& listing = m_listings[size_t(here.listing)];
    QList<int> candidates = listing.value(folded(parts[index]));
    // A name with characters that a disc without long names cannot hold was recorded with
    // '_' in their place ("h_zx128+.avi" as "H_ZX128_.AVI;1").
    if (candidates.isEmpty())
        candidates = listing.value(folded(withDiscCharacters(parts[index])));
    const QString exact = withoutVersion(parts[index]);
    for (qsizetype i = 1; i < candidates.size(); ++i) {
        if (m_entries[size_t(candidates[i])].name == exact) {
            candidates.move(i, 0);
            break;
        }
    }
    for (const int candidate : std::as_const(candidates)) {
        if (find(candidate, parts, index + 1, found, damaged))
            return true;
    }
    return false;
}

int DiscImage::find(const QStringList& parts, int* damaged) const
{
    int found = -1;
    if (damaged)
        *damaged = -1;
    return find(0, parts, 0, found, damaged) ? found : -1;
}

QString DiscImage::foundName(const QStringList& parts) const
{
    const int entry = find(parts);
    return entry < 0 ? parts.join(QLatin1Char('/')) : placeOf(entry).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

bool DiscImage::exists(const QStringList& parts) const
{
    return find(parts) >= 0;
}

bool DiscImage::isFile(const QStringList& parts) const
{
    const int entry = find(parts);
    return entry >= 0 && !m_entries[size_t(entry)].directory;
}

std::unique_ptr<QIODevice> DiscImage::open(const QStringList& parts, const QString& name, bool) const
{
    int damaged = -1;
    const int index = find(parts, &damaged);
    const QString file = FileError::shown(name);
    const QString unreadable = QStringLiteral("Nie można odczytać pliku „%1” z obrazu płyty „%2”: %3.");
    if (index < 0 && damaged >= 0)
        throw FileError(unreadable.arg(file, shownPath(m_path),
                                       QStringLiteral("katalog „%1” jest uszkodzony (%2)")
                                           .arg(placeOf(damaged), m_entries[size_t(damaged)].fault)),
                        file);
    if (index < 0 || m_entries[size_t(index)].directory)
        throw FileError::cannotOpen(name);
    const Entry& entry = m_entries[size_t(index)];
    if (!entry.fault.isEmpty())
        throw FileError(unreadable.arg(file, shownPath(m_path), entry.fault), file);
    return std::make_unique<ImageFile>(m_data, qint64(entry.sector) * kBlock, entry.size);
}

} // namespace zetron
