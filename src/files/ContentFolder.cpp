// The content folder: names found without regard to case, in a folder through listings read
// once, in a disc image through its directory tree.
#include "ContentFolder.h"

#include "ContentSource.h"
#include "DiscImage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace zetron {

namespace {

// A folder of this system.
class FolderSource : public ContentSource {
public:
    explicit FolderSource(const QString& folder)
        : m_path(QDir(folder).absolutePath())
    {
        if (!m_path.endsWith(QLatin1Char('/')))
            m_path += QLatin1Char('/');
    }

    const QString& path() const override { return m_path; }
    bool isImage() const override { return false; }

    QString realPath(const QStringList& parts) const override { return m_path + foundName(parts); }

    QString foundName(const QStringList& parts) const override
    {
        QString found;
        const QMutexLocker lock(&m_mutex);
        if (find(QString(), parts, 0, found))
            return found;
        return parts.join(QLatin1Char('/'));
    }

    bool exists(const QStringList& parts) const override { return QFileInfo::exists(realPath(parts)); }
    bool isFile(const QStringList& parts) const override { return QFileInfo(realPath(parts)).isFile(); }

    std::unique_ptr<QIODevice> open(const QStringList& parts, const QString& name, bool direct) const override
    {
        auto file = std::make_unique<QFile>(realPath(parts));
        QIODevice::OpenMode mode = QIODevice::ReadOnly;
        if (direct)
            mode |= QIODevice::Unbuffered;
        if (!file->open(mode))
            throw FileError::cannotOpen(name);
        return file;
    }

private:
    // The entries of one folder by their case-folded name: the names that fold to it, in name
    // order.
    using Listing = QHash<QString, QStringList>;

    const Listing& listing(const QString& below) const
    {
        const auto known = m_listings.constFind(below);
        if (known != m_listings.constEnd())
            return *known;
        Listing entries;
        // A folder that is missing or cannot be listed lists nothing: its names are then looked
        // for only as they are written.
        const QStringList names = QDir(m_path + below).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& name : names)
            entries[name.toCaseFolded()].append(name);
        return *m_listings.insert(below, std::move(entries));
    }

    // Depth-first over the entries that match each part: the exact name first, then the others
    // that differ from it only in case, so that of "kt_01" and "KT_01" side by side the one that
    // holds the file is found.
    bool find(const QString& below, const QStringList& parts, qsizetype index, QString& found) const
    {
        if (index == parts.size()) {
            found = below;
            return true;
        }
        const QString& part = parts[index];
        QStringList candidates = listing(below).value(part.toCaseFolded());
        if (const qsizetype exact = candidates.indexOf(part); exact > 0)
            candidates.move(exact, 0);
        const QString prefix = below.isEmpty() ? QString() : below + QLatin1Char('/');
        for (const QString& candidate : std::as_const(candidates)) {
            if (find(prefix + candidate, parts, index + 1, found))
                return true;
        }
        return false;
    }

    QString m_path;
    mutable QMutex m_mutex; // guards the listings
    // The listings read so far, by the folder's real path below m_path ("" for m_path itself).
    mutable QHash<QString, Listing> m_listings;
};

// The parts of a name as the content tables write it; empty for a name that could lead out
// of the content or names nothing.
QStringList partsOf(const QString& name)
{
    QStringList parts;
    const QString written = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
    for (const QString& part : written.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".."))
            return {};
        if (part != QLatin1String("."))
            parts << part;
    }
    return parts;
}

} // namespace

ContentFolder::ContentFolder(const QString& folder)
    : m_source(std::make_unique<FolderSource>(folder))
{
}

ContentFolder::ContentFolder(std::unique_ptr<ContentSource> source)
    : m_source(std::move(source))
{
}

ContentFolder::~ContentFolder() = default;

const QString& ContentFolder::path() const
{
    return m_source->path();
}

bool ContentFolder::isImage() const
{
    return m_source->isImage();
}

QString ContentFolder::realPath(const QString& name) const
{
    const QStringList parts = partsOf(name);
    return parts.isEmpty() ? QString() : m_source->realPath(parts);
}

QString ContentFolder::foundName(const QString& name) const
{
    const QStringList parts = partsOf(name);
    return parts.isEmpty() ? QString() : m_source->foundName(parts);
}

bool ContentFolder::isFile(const QString& name) const
{
    const QStringList parts = partsOf(name);
    return !parts.isEmpty() && m_source->isFile(parts);
}

bool ContentFolder::exists(const QString& name) const
{
    const QStringList parts = partsOf(name);
    return !parts.isEmpty() && m_source->exists(parts);
}

QByteArray ContentFolder::read(const QString& name) const
{
    ContentFile file(*this, name);
    return file.readAll();
}

QList<ContentDamage> ContentFolder::damage() const
{
    return m_source->damage();
}

ContentFile::ContentFile(const ContentFolder& folder, const QString& name, Reads reads)
    : m_name(name)
{
    const QStringList parts = partsOf(name);
    if (parts.isEmpty())
        throw FileError::cannotOpen(m_name);
    m_device = folder.m_source->open(parts, m_name, reads == Reads::Direct);
}

ContentFile::~ContentFile() = default;

qint64 ContentFile::read(char* into, qint64 maxBytes)
{
    const qint64 got = m_device->read(into, maxBytes);
    if (got < 0)
        throw cannotRead();
    return got;
}

QByteArray ContentFile::read(qint64 maxBytes)
{
    const qint64 left = qMax(m_device->size() - m_device->pos(), qint64(0));
    QByteArray bytes(qMin(qMax(maxBytes, qint64(0)), left), Qt::Uninitialized);
    qint64 filled = 0;
    while (filled < bytes.size()) {
        const qint64 got = read(bytes.data() + filled, bytes.size() - filled);
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
    return bytes;
}

QByteArray ContentFile::readAll()
{
    QByteArray bytes = read(m_device->size() - m_device->pos());
    // A file that grew since it was opened is read to its new end, as reading to the end does.
    char more[4096];
    while (const qint64 got = read(more, sizeof more))
        bytes.append(more, got);
    return bytes;
}

void ContentFile::seek(qint64 offset)
{
    if (!m_device->seek(offset))
        throw cannotRead();
}

std::shared_ptr<const ContentFolder> openContent(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return std::make_shared<const ContentFolder>(path);
    if (!info.exists()) {
        const QString shown = QDir::toNativeSeparators(path);
        throw FileError(QStringLiteral("Nie ma katalogu ani obrazu płyty „%1”.").arg(shown), shown);
    }
    return std::make_shared<const ContentFolder>(DiscImage::open(path));
}

bool isPlainFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')
            || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

} // namespace zetron
