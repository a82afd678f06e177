// The program folder and the resolver of content paths.
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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

// The one entry of `folder` whose name matches `name` without regard to case. Several
// entries can differ only in case on this system; the exact name wins before we get
// here, and among the others the first in sorted order is taken so the choice is stable.
QString findWithoutCase(const QString& folder, const QString& name)
{
    QDir dir(folder.isEmpty() ? QStringLiteral("/") : folder);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

} // namespace

QString ProgramFolder::path()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return withTrailingSlash(QCoreApplication::applicationDirPath());
}

void ProgramFolder::setPath(const QString& folder)
{
    folderOverride() = folder.isEmpty() ? QString() : withTrailingSlash(QDir::cleanPath(folder));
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

QString resolvePath(const QString& logicalPath)
{
    QString path = logicalPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;

    // Walk the components; keep the longest prefix that exists and fix the case below it.
    const bool absolute = path.startsWith(QLatin1Char('/'));
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString resolved = absolute ? QStringLiteral("/") : QString();
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        const QString base = resolved.isEmpty() ? QStringLiteral(".") : resolved;
        QString next = part;
        if (!QFileInfo::exists(base + QLatin1Char('/') + part)) {
            const QString match = findWithoutCase(base, part);
            if (match.isEmpty()) {
                // Nothing matches: the rest is appended as given, so opening fails as usual.
                QStringList rest = parts.mid(i);
                return resolved + (resolved.isEmpty() || resolved.endsWith(QLatin1Char('/'))
                                       ? QString() : QStringLiteral("/"))
                    + rest.join(QLatin1Char('/'));
            }
            next = match;
        }
        if (!resolved.isEmpty() && !resolved.endsWith(QLatin1Char('/')))
            resolved += QLatin1Char('/');
        resolved += next;
    }
    return resolved;
}

bool isPlainFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() == 0)
            return false;
    }
    return true;
}

} // namespace zetron
