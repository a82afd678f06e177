// Hands documents to the desktop's default opener.
#include "DesktopShell.h"

#include "ProgramFolder.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace zetron {

DesktopShell::DesktopShell()
    // Qt hands the encoded URL to the desktop's opener as one argument of a detached process;
    // a desktop without an opener shows nothing, which is all the shell ever promised.
    : DesktopShell([](const QUrl& url) { QDesktopServices::openUrl(url); })
{
}

DesktopShell::DesktopShell(Opener opener)
    : m_opener(std::move(opener))
{
}

QUrl DesktopShell::documentUrl(const QString& logicalPath)
{
    return QUrl::fromLocalFile(QFileInfo(resolvePath(logicalPath)).absoluteFilePath());
}

void DesktopShell::openDocument(const QString& logicalPath)
{
    m_opener(documentUrl(logicalPath));
}

} // namespace zetron
