// Pages of a disc image copied out for the desktop's browser, which cannot open a file inside
// an image.
#pragma once

#include "files/ContentFolder.h"

#include <QDeadlineTimer>
#include <QSet>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace zetron {

// A temporary folder of the guide's own with copies of pages, removed when the object goes
// (at the end of the run). The browser is started detached and reads the page after the
// guide has handed it over, often after the guide has ended (the read-me item ends it at
// once): the copies stay until the browser has opened the last page handed over, or a few
// seconds have passed.
class PageCopies {
public:
    explicit PageCopies(const ContentFolder& folder);
    ~PageCopies();
    PageCopies(const PageCopies&) = delete;
    PageCopies& operator=(const PageCopies&) = delete;

    // The copy of the page `name` (a name of the folder), with the pages and pictures of the
    // folder that it links to by relative links (and those linked from them), so that its
    // links work. The path where the copy lies, even when the page could not be copied (it is
    // missing from the image), so that the browser says so in its own way.
    QString copyOf(const QString& name);

    // How long the end of the run waits at most for the browser to open the page.
    static constexpr int kWaitForBrowserMs = 10000;

private:
    void copy(const QString& name, const QString& target, int depth);
    void waitForBrowser();

    const ContentFolder& m_folder;
    std::unique_ptr<QTemporaryDir> m_dir;
    QSet<QString> m_copied;      // names of the folder, case-folded
    qint64 m_copiedBytes = 0;
    int m_watcher = -1;          // inotify: the page handed over last is opened
    int m_watch = -1;
    QDeadlineTimer m_waitUntil;
};

} // namespace zetron
