// Hands documents to the desktop's default opener.
#pragma once

#include "Services.h"

#include <QUrl>

#include <functional>

namespace zetron {

// A document goes to the opener as a file URL, never as a command line, so a content folder
// of any length, with spaces, '#', '%' or Polish letters, reaches the opener as it is.
class DesktopShell : public Shell {
public:
    // Starts the program that opens a URL, detached, so it outlives the guide.
    using Opener = std::function<void(const QUrl&)>;

    // Documents are names of `folder`; the opener is the running desktop's.
    explicit DesktopShell(const ContentFolder& folder);
    DesktopShell(const ContentFolder& folder, Opener opener);

    void openDocument(const QString& name) override;

    // The URL of a document: its real file, even when that does not exist, so that the
    // opener reports a missing page in its own way.
    QUrl documentUrl(const QString& name) const;

private:
    const ContentFolder& m_folder;
    Opener m_opener;
};

} // namespace zetron
