// `zetron-content render --all DIR OUTDIR`: every chapter page and every dictionary definition
// of a content folder drawn to PNG in one run, so that a whole disc's text can be looked
// through (or compared with an earlier run) without opening the guide page by page.
#include "Commands.h"
#include "PngWriter.h"

#include "content/Catalogue.h"
#include "content/RecordFile.h"
#include "content/Records.h"
#include "platform/FileError.h"
#include "platform/ProgramFolder.h"
#include "platform/richtext/PageFormat.h"
#include "platform/richtext/RichEdit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QSet>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <unistd.h>

namespace zetron::tool {

namespace {

enum class PageKind { Chapter, Definition };

// One page file to draw, by its path relative to the content folder as the guide writes it
// ("kt_01\txt_1.rtf"), with where it was named for the messages about it.
struct PageJob {
    PageKind kind;
    QString relative;
    QString namedBy; // empty for a chapter page; "kt_08\slownik.adb, rekord 12" for a definition
};

struct Jobs {
    QList<PageJob> pages;
    QStringList errors;
};

void addChapterPages(Jobs& jobs)
{
    for (const content::Chapter& chapter : content::chapters()) {
        for (int page = 1; page <= chapter.pages; ++page)
            jobs.pages.append({PageKind::Chapter,
                               chapter.folderName() + QStringLiteral("txt_%1.rtf").arg(page), QString()});
    }
}

// The definitions in dictionary order; a file that several entries name is drawn once.
void addDefinitions(Jobs& jobs)
{
    const QString dictionary = ProgramFolder::join(content::dictionaryFile());
    try {
        content::DictionaryFile file(dictionary);
        QSet<QString> seen;
        for (qsizetype i = 0; i < file.count(); ++i) {
            const QString namedBy = content::dictionaryFile() + QStringLiteral(", rekord %1").arg(i);
            const content::THaslo entry = file.read(i);
            try {
                const QString relative = ProgramFolder::relative(content::namedFileToOpen(entry.definitionFile()));
                if (!seen.contains(relative.toLower())) {
                    seen.insert(relative.toLower());
                    jobs.pages.append({PageKind::Definition, relative, namedBy});
                }
            } catch (const FileError& error) {
                jobs.errors << namedBy + QStringLiteral(": ") + error.message();
            }
        }
    } catch (const FileError& error) {
        jobs.errors << error.message();
    }
}

// A progress line that rewrites itself, for a person watching a terminal; a few times a
// second at most, so that drawing the pages and not the line is what takes the time.
class ProgressLine {
public:
    ProgressLine(QTextStream& err, qsizetype total)
        : m_err(err)
        , m_total(total)
        , m_shown(isatty(STDERR_FILENO) == 1)
    {
        m_sinceShown.start();
    }

    void step(qsizetype done, const QString& page)
    {
        if (!m_shown || (done > 1 && done < m_total && m_sinceShown.elapsed() < 100))
            return;
        m_err << "\r\033[K" << done << '/' << m_total << ' ' << page;
        m_err.flush();
        m_sinceShown.restart();
    }

    // Takes the line off the terminal, so that a message or the summary starts clean.
    void clear()
    {
        if (!m_shown)
            return;
        m_err << "\r\033[K";
        m_err.flush();
    }

private:
    QTextStream& m_err;
    qsizetype m_total;
    bool m_shown;
    QElapsedTimer m_sinceShown;
};

// Writes the drawn pages on a thread of its own, so that the next page is drawn while the
// last one is encoded and written. Drawing stays on the calling thread, with the fonts. The
// pages it has written come back as blank paper for the next ones of their size, so no
// page bitmap is allocated twice.
class PictureFiles {
public:
    PictureFiles()
        : m_worker([this] { run(); })
    {
    }

    ~PictureFiles() { finish(); }

    // A white page of the format's size to draw on.
    QImage blankPage(const richtext::PageFormat& format)
    {
        std::unique_lock lock(m_mutex);
        for (auto it = m_blank.begin(); it != m_blank.end(); ++it) {
            if (it->size() == format.size) {
                QImage page = std::move(*it);
                m_blank.erase(it);
                lock.unlock();
                page.fill(Qt::white);
                return page;
            }
        }
        lock.unlock();
        return richtext::blankPage(format);
    }

    // Queues a drawn page; waits while a few are waiting already. False once a file could
    // not be written: failedFile() names it.
    bool add(QImage page, const QString& path)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_queue.size() < kQueued || !m_failedFile.isEmpty(); });
        if (!m_failedFile.isEmpty())
            return false;
        m_queue.push_back({std::move(page), path});
        m_changed.notify_all();
        return true;
    }

    // Waits until every queued page is written.
    void finish()
    {
        {
            std::lock_guard lock(m_mutex);
            m_closing = true;
            m_changed.notify_all();
        }
        if (m_worker.joinable())
            m_worker.join();
    }

    QString failedFile() const
    {
        std::lock_guard lock(m_mutex);
        return m_failedFile;
    }

private:
    static constexpr size_t kQueued = 4;

    struct Picture {
        QImage page;
        QString path;
    };

    void run()
    {
        PngWriter writer;
        std::unique_lock lock(m_mutex);
        while (true) {
            m_changed.wait(lock, [this] { return !m_queue.empty() || m_closing; });
            if (m_queue.empty())
                return;
            Picture picture = std::move(m_queue.front());
            m_queue.pop_front();
            m_changed.notify_all();
            lock.unlock();
            const bool written = writer.write(picture.page, picture.path);
            lock.lock();
            if (!written) {
                m_failedFile = picture.path;
                m_queue.clear();
                m_changed.notify_all();
                return;
            }
            m_blank.push_back(std::move(picture.page));
        }
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Picture> m_queue;
    std::vector<QImage> m_blank;
    QString m_failedFile;
    bool m_closing = false;
    std::thread m_worker; // last: it starts when everything it uses is there
};

} // namespace

int runRenderAll(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 2 || args[0].startsWith(u"--") || args[1].startsWith(u"--")) {
        err << "użycie: zetron-content render --all KATALOG WYJŚCIE\n";
        return 2;
    }
    const QString contentDir = QDir(args[0]).absolutePath();
    const QString outputDir = QDir(args[1]).absolutePath();
    if (!QFileInfo(contentDir).isDir()) {
        err << "zetron-content: nie ma katalogu „" << args[0] << "”\n";
        return 1;
    }
    // The guide's own readers find the files, as they would beside the program.
    ProgramFolder::setPath(contentDir);
    const struct Restore {
        ~Restore() { ProgramFolder::setPath(QString()); }
    } restore;

    Jobs jobs;
    addChapterPages(jobs);
    addDefinitions(jobs);
    for (const QString& error : jobs.errors)
        err << "zetron-content: " << error << '\n';

    // One control for each kind of page, as each window keeps one.
    const richtext::PageFormat chapterFormat = richtext::chapterPageFormat();
    const richtext::PageFormat definitionFormat = richtext::dictionaryPageFormat();
    richtext::RichEdit chapterEdit(chapterFormat.font);
    richtext::RichEdit definitionEdit(definitionFormat.font);
    PictureFiles pictures;

    ProgressLine progress(err, jobs.pages.size());
    QSet<QString> madeFolders;
    int drawn[2] = {0, 0};
    bool failed = !jobs.errors.isEmpty();
    for (qsizetype i = 0; i < jobs.pages.size(); ++i) {
        const PageJob& job = jobs.pages[i];
        progress.step(i + 1, job.relative);
        const bool chapter = job.kind == PageKind::Chapter;
        richtext::RichEdit& edit = chapter ? chapterEdit : definitionEdit;
        const QString logical = ProgramFolder::join(job.relative);
        try {
            edit.loadFromFile(logical);
        } catch (const FileError& error) {
            progress.clear();
            err << "zetron-content: " << (job.namedBy.isEmpty() ? QString() : job.namedBy + QStringLiteral(": "))
                << error.message() << '\n';
            failed = true;
            continue;
        }
        QImage page = pictures.blankPage(chapter ? chapterFormat : definitionFormat);
        richtext::drawPage(edit, page);

        // Named after the file as it lies in the folder, so each picture leads back to its page.
        const QString real = QDir(contentDir).relativeFilePath(resolvePath(logical));
        const QString png = outputDir + u'/' + real + QStringLiteral(".png");
        const QString folder = QFileInfo(png).path();
        if (!madeFolders.contains(folder)) {
            QDir().mkpath(folder);
            madeFolders.insert(folder);
        }
        if (!pictures.add(std::move(page), png))
            break;
        ++drawn[chapter ? 0 : 1];
    }
    pictures.finish();
    progress.clear();
    if (!pictures.failedFile().isEmpty()) {
        err << "zetron-content: nie można zapisać pliku „" << pictures.failedFile() << "”\n";
        return 1;
    }
    out << "strony rozdziałów: " << drawn[0] << ", definicje słownika: " << drawn[1] << ", w katalogu "
        << outputDir << '\n';
    return failed ? 1 : 0;
}

} // namespace zetron::tool
