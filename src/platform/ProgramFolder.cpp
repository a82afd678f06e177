// The program folder and the resolver of content paths.
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <utility>

namespace zetron {

namespace {

QString& folderOverride()
{
    static QString folder;
    return folder;
}

QString withTrailingSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace

QString ProgramFolder::path()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return withTrailingSlash(QCoreApplication::applicationDirPath());
}

QString ProgramFolder::setPath(const QString& folder)
{
    return std::exchange(folderOverride(),
                         folder.isEmpty() ? QString() : withTrailingSlash(QDir::cleanPath(folder)));
}

QString ProgramFolder::join(const QString& relative)
{
    return path() + relative;
}

QString ProgramFolder::relative(const QString& logicalPath)
{
    QString shown = logicalPath;
    const QString folder = path();
    if (shown.startsWith(folder))
        shown = shown.mid(folder.size());
    shown.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return shown;
}

namespace {

// Depth-first over the names that match each component: the exact name first, then the
// others that differ only in case, so "kt_01" and "KT_01" side by side are both tried.
QString resolveBelow(const QString& base, const QStringList& parts, qsizetype index)
{
    if (index == parts.size())
        return base;
    const QString& part = parts[index];
    const QString folder = base.isEmpty() ? QStringLiteral(".") : base;
    const QString prefix = base.isEmpty() || base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    QStringList candidates;
    if (QFileInfo::exists(prefix + part))
        candidates << part;
    const QStringList entries = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry != part && entry.compare(part, Qt::CaseInsensitive) == 0)
            candidates << entry;
    }
    for (const QString& candidate : candidates) {
        const QString found = resolveBelow(prefix + candidate, parts, index + 1);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

} // namespace

QString resolvePath(const QString& logicalPath)
{
    QString path = logicalPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;

    // Keep the longest part that exists as written; only the rest is looked up without case.
    const bool absolute = path.startsWith(QLatin1Char('/'));
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    qsizetype known = 0;
    QString base = absolute ? QStringLiteral("/") : QString();
    const QString programFolder = ProgramFolder::path();
    if (path.startsWith(programFolder)) {
        base = programFolder.chopped(1);
        known = programFolder.split(QLatin1Char('/'), Qt::SkipEmptyParts).size();
    }
    const QString found = resolveBelow(base, parts, known);
    // Nothing matches: the path as given, so that opening it fails as usual.
    return found.isEmpty() ? path : found;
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
