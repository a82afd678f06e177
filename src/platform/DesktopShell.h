// Hands documents to the desktop's default opener.
#pragma once

#include "PageCopies.h"
#include "Services.h"

#include <QUrl>

#include <functional>

namespace zetron {

// A document goes to the opener as a file URL, never as a command line, so a content folder
// of any length, with spaces, '#', '%' or Polish letters, reaches the opener as it is.
class DesktopShell : public Shell {
public:
    // Starts the program that opens a URL, detached, so it outlives the guide. False when
    // nothing could be started: the desktop has no opener, or its opener would not run.
    using Opener = std::function<bool(const QUrl&)>;

    // Documents are names of `folder`; the opener is the running desktop's. A document that
    // cannot be handed over is reported in a message box of `messages`.
    DesktopShell(const ContentFolder& folder, MessageBoxes& messages);
    DesktopShell(const ContentFolder& folder, MessageBoxes& messages, Opener opener);

    // Returns once the opener has been started or, where it could not be, once the user has
    // read why.
    void openDocument(const QString& name) override;

    // The URL of a document: its real file, even when that does not exist, so that the
    // opener reports a missing page in its own way. A page of a disc image goes as a copy
    // (PageCopies), removed at the end of the run.
    QUrl documentUrl(const QString& name) const;

private:
    const ContentFolder& m_folder;
    MessageBoxes& m_messages;
    Opener m_opener;
    mutable PageCopies m_copies;
};

} // namespace zetron
