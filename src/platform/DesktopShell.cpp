// Hands documents to the desktop's default opener.
#include "DesktopShell.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace zetron {

DesktopShell::DesktopShell(const ContentFolder& folder)
    // Qt hands the encoded URL to the desktop's opener as one argument of a detached process;
    // a desktop without an opener shows nothing, which is all the shell ever promised.
    : DesktopShell(folder, [](const QUrl& url) { QDesktopServices::openUrl(url); })
{
}

DesktopShell::DesktopShell(const ContentFolder& folder, Opener opener)
    : m_folder(folder)
    , m_opener(std::move(opener))
{
}

QUrl DesktopShell::documentUrl(const QString& name) const
{
    return QUrl::fromLocalFile(QFileInfo(m_folder.realPath(name)).absoluteFilePath());
}

void DesktopShell::openDocument(const QString& name)
{
    m_opener(documentUrl(name));
}

} // namespace zetron
