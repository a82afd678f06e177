// Hands documents to the desktop's default opener.
#include "DesktopShell.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>

namespace zetron {

DesktopShell::DesktopShell(const ContentFolder& folder, MessageBoxes& messages)
    // Qt hands the encoded URL to the desktop's opener (xdg-open, or the desktop's own) as
    // one argument of a detached process, and says false when it finds none or cannot start
    // it. What the opener makes of the page afterwards is its own to show.
    : DesktopShell(folder, messages, [](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
}

DesktopShell::DesktopShell(const ContentFolder& folder, MessageBoxes& messages, Opener opener)
    : m_folder(folder)
    , m_messages(messages)
    , m_opener(std::move(opener))
    , m_copies(folder)
{
}

QUrl DesktopShell::documentUrl(const QString& name) const
{
    if (m_folder.isImage())
        return QUrl::fromLocalFile(m_copies.copyOf(name));
    return QUrl::fromLocalFile(QFileInfo(m_folder.realPath(name)).absoluteFilePath());
}

void DesktopShell::openDocument(const QString& name)
{
    const QUrl url = documentUrl(name);
    if (m_opener(url))
        return;
    // As the shell of the guide's first platform did, the user hears of it, with the file
    // named in full so that it can be opened by hand.
    m_messages.show(QApplication::activeWindow(),
                    QStringLiteral("Nie można otworzyć strony „%1”: w systemie nie ma programu, który otwiera "
                                   "strony WWW, albo nie udało się go uruchomić.\rOtwórz ten plik w przeglądarce "
                                   "internetowej.")
                        .arg(url.toLocalFile()),
                    QStringLiteral("ZETRON"), MessageIcon::Error, MessageButtons::Ok);
}

} // namespace zetron
