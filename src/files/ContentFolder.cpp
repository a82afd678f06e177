// The content folder: names found without regard to case through listings read once.
#include "ContentFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

namespace zetron {

ContentFolder::ContentFolder(const QString& folder)
    : m_path(QDir(folder).absolutePath())
{
    if (!m_path.endsWith(QLatin1Char('/')))
        m_path += QLatin1Char('/');
}

const ContentFolder::Listing& ContentFolder::listing(const QString& below) const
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
bool ContentFolder::find(const QString& below, const QStringList& parts, qsizetype index, QString& found) const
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

QString ContentFolder::realPath(const QString& name) const
{
    QStringList parts;
    const QString written = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
    for (const QString& part : written.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".."))
            return {};
        if (part != QLatin1String("."))
            parts << part;
    }
    if (parts.isEmpty())
        return {};
    QString found;
    {
        const QMutexLocker lock(&m_mutex);
        if (find(QString(), parts, 0, found))
            return m_path + found;
    }
    return m_path + parts.join(QLatin1Char('/'));
}

bool ContentFolder::isFile(const QString& name) const
{
    const QString real = realPath(name);
    return !real.isEmpty() && QFileInfo(real).isFile();
}

QByteArray ContentFolder::read(const QString& name) const
{
    ContentFile file(*this, name);
    return file.readAll();
}

ContentFile::ContentFile(const ContentFolder& folder, const QString& name, Reads reads)
    : m_name(name)
    , m_file(folder.realPath(name))
{
    QIODevice::OpenMode mode = QIODevice::ReadOnly;
    if (reads == Reads::Direct)
        mode |= QIODevice::Unbuffered;
    if (m_file.fileName().isEmpty() || !m_file.open(mode))
        throw FileError::cannotOpen(m_name);
}

qint64 ContentFile::read(char* into, qint64 maxBytes)
{
    const qint64 got = m_file.read(into, maxBytes);
    if (got < 0)
        throw cannotRead();
    return got;
}

QByteArray ContentFile::read(qint64 maxBytes)
{
    QByteArray bytes = m_file.read(qMax(maxBytes, qint64(0)));
    if (m_file.error() != QFileDevice::NoError)
        throw cannotRead();
    return bytes;
}

QByteArray ContentFile::readAll()
{
    QByteArray bytes = m_file.readAll();
    if (m_file.error() != QFileDevice::NoError)
        throw cannotRead();
    return bytes;
}

void ContentFile::seek(qint64 offset)
{
    if (!m_file.seek(offset))
        throw cannotRead();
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
