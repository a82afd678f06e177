// Pages of a disc image copied out for the desktop's browser.
#include "PageCopies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace zetron {

namespace {

// What a page may bring along: the era's help pages link a handful of pages and pictures.
constexpr int kMaxFiles = 64;
constexpr qint64 kMaxBytes = 32 * 1024 * 1024;
constexpr int kMaxDepth = 4;

bool isPage(const QString& name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    return suffix == u"htm" || suffix == u"html";
}

// The relative links of a page (href and src values) that name a file: no scheme, no
// absolute path, no way up out of the folder; the anchor and query left off.
QStringList relativeLinks(const QByteArray& page)
{
    static const QRegularExpression attribute(
        QStringLiteral("\\b(?:href|src)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    QStringList links;
    // The era's pages are Windows-1250 or ASCII: the link values that matter are plain names.
    const QString text = QString::fromLatin1(page);
    for (auto match = attribute.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        QString link = found.captured(1) + found.captured(2) + found.captured(3);
        link = link.section(QLatin1Char('#'), 0, 0).section(QLatin1Char('?'), 0, 0).trimmed();
        if (link.isEmpty() || scheme.match(link).hasMatch() || link.startsWith(QLatin1Char('/'))
            || link.startsWith(QLatin1Char('\\')))
            continue;
        link.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (link.split(QLatin1Char('/')).contains(QStringLiteral("..")))
            continue;
        links << link;
    }
    return links;
}

} // namespace

PageCopies::PageCopies(const ContentFolder& folder)
    : m_folder(folder)
{
}

PageCopies::~PageCopies()
{
    waitForBrowser();
    if (m_watcher >= 0)
        ::close(m_watcher);
}

QString PageCopies::copyOf(const QString& name)
{
    if (!m_dir) {
        m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/zetron-strony-XXXXXX"));
        m_watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    }
    QString relative = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString target = m_dir->isValid() ? m_dir->filePath(relative) : QString();
    if (target.isEmpty() || relative.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return m_dir->path() + QLatin1Char('/') + QFileInfo(relative).fileName();
    copy(relative, target, 0);
    if (m_watcher >= 0) {
        if (m_watch >= 0)
            inotify_rm_watch(m_watcher, m_watch);
        // Any earlier news of the copies is stale now.
        char events[4096];
        while (::read(m_watcher, events, sizeof events) > 0) {
        }
        m_watch = inotify_add_watch(m_watcher, QFile::encodeName(target).constData(), IN_OPEN);
    }
    m_waitUntil = QDeadlineTimer(kWaitForBrowserMs);
    return target;
}

void PageCopies::copy(const QString& name, const QString& target, int depth)
{
    const QString key = name.toCaseFolded();
    if (m_copied.contains(key) || m_copied.size() >= kMaxFiles || !m_folder.isFile(name))
        return;
    m_copied.insert(key);
    QByteArray bytes;
    try {
        ContentFile file(m_folder, name);
        if (file.size() > kMaxBytes - m_copiedBytes)
            return;
        bytes = file.readAll();
    } catch (const FileError&) {
        return;
    }
    m_copiedBytes += bytes.size();
    QDir().mkpath(QFileInfo(target).path());
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return;
    out.close();
    if (!isPage(name) || depth >= kMaxDepth)
        return;
    const QString folder = QFileInfo(name).path();
    const QString targetFolder = QFileInfo(target).path();
    for (const QString& link : relativeLinks(bytes)) {
        const QString linked = folder == u"." ? link : folder + QLatin1Char('/') + link;
        copy(linked, targetFolder + QLatin1Char('/') + link, depth + 1);
    }
}

void PageCopies::waitForBrowser()
{
    if (m_watcher < 0 || m_watch < 0)
        return;
    for (;;) {
        char events[4096] __attribute__((aligned(__alignof__(inotify_event))));
        const ssize_t got = ::read(m_watcher, events, sizeof events);
        if (got > 0) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                if (event->wd == m_watch && (event->mask & IN_OPEN))
                    return;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
            continue;
        }
        if (got < 0 && errno != EAGAIN && errno != EINTR)
            return;
        const qint64 left = m_waitUntil.remainingTime();
        if (left == 0)
            return;
        pollfd wait{m_watcher, POLLIN, 0};
        ::poll(&wait, 1, int(left));
    }
}

} // namespace zetron
