// `zetron-content render --all DIR|IMAGE OUTDIR`: every chapter page and every dictionary
// definition of a content folder or disc image drawn to PNG in one run, so that a whole disc's text can be looked
// through (or compared with an earlier run) without opening the guide page by page.
#include "Commands.h"
#include "PngWriter.h"
#include "SourceContent.h"

#include "content/Catalogue.h"
#include "content/RecordFile.h"
#include "content/Records.h"
#include "files/ContentFolder.h"
#include "platform/richtext/PageFormat.h"
#include "platform/richtext/RichEdit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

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
void addDefinitions(Jobs& jobs, const ContentFolder& folder)
{
    try {
        content::DictionaryFile file(folder, content::dictionaryFile());
        QSet<QString> seen;
        for (qsizetype i = 0; i < file.count(); ++i) {
            const QString namedBy = content::dictionaryFile() + QStringLiteral(", rekord %1").arg(i);
            const content::THaslo entry = file.read(i);
            try {
                const QString relative = entry.definitionFile().pathToOpen();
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

enum class Outcome { Waiting, Drawn, Unreadable, Unwritable };

// What the threads share: the pages, the next one to take, and what became of each.
struct Work {
    Work(const QList<PageJob>& pages, const ContentFolder& folder, const QString& outputDir)
        : pages(pages)
        , folder(folder)
        , outputDir(outputDir)
        , outcomes(size_t(pages.size()), Outcome::Waiting)
        , messages(size_t(pages.size()))
    {
    }

    const QList<PageJob>& pages;
    const ContentFolder& folder;
    const QString outputDir;
    std::atomic<qsizetype> next{0};
    std::atomic<qsizetype> done{0};
    std::atomic<bool> stop{false}; // a picture could not be written: the rest would fail too
    // Each page's slots are written by the one thread that took the page.
    std::vector<Outcome> outcomes;
    std::vector<QString> messages;
};

// One drawing thread's controls, page bitmaps and writer: its own fonts too, so that no font
// is shared between threads. Draws pages until none are left.
void drawPages(Work& work)
{
    const richtext::PageFormat chapterFormat = richtext::chapterPageFormat();
    const richtext::PageFormat definitionFormat = richtext::dictionaryPageFormat();
    richtext::RichEdit chapterEdit(chapterFormat.font);
    richtext::RichEdit definitionEdit(definitionFormat.font);
    // One bitmap of each size, filled white again for every page: a fresh one would cost
    // more in memory mapping than the drawing.
    QImage chapterPage = richtext::blankPage(chapterFormat);
    QImage definitionPage = richtext::blankPage(definitionFormat);
    PngWriter writer;
    QSet<QString> madeFolders;

    while (!work.stop) {
        const qsizetype i = work.next++;
        if (i >= work.pages.size())
            break;
        const PageJob& job = work.pages[i];
        const bool chapter = job.kind == PageKind::Chapter;
        richtext::RichEdit& edit = chapter ? chapterEdit : definitionEdit;
        try {
            edit.loadFromFile(work.folder, job.relative);
        } catch (const FileError& error) {
            work.outcomes[size_t(i)] = Outcome::Unreadable;
            work.messages[size_t(i)] =
                (job.namedBy.isEmpty() ? QString() : job.namedBy + QStringLiteral(": ")) + error.message();
            ++work.done;
            continue;
        }
        QImage& page = chapter ? chapterPage : definitionPage;
        page.fill(Qt::white);
        richtext::drawPage(edit, page);

        // Named after the file as it lies in the content, so each picture leads back to its page.
        const QString png = work.outputDir + u'/' + work.folder.foundName(job.relative) + QStringLiteral(".png");
        const QString folder = QFileInfo(png).path();
        if (!madeFolders.contains(folder)) {
            QDir().mkpath(folder);
            madeFolders.insert(folder);
        }
        if (writer.write(page, png)) {
            work.outcomes[size_t(i)] = Outcome::Drawn;
        } else {
            work.outcomes[size_t(i)] = Outcome::Unwritable;
            work.messages[size_t(i)] = QStringLiteral("nie można zapisać pliku „%1”").arg(png);
            work.stop = true;
        }
        ++work.done;
    }
}

} // namespace

int runRenderAll(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 2 || args[0].startsWith(u"--") || args[1].startsWith(u"--")) {
        err << "użycie: zetron-content render --all KATALOG|OBRAZ_PŁYTY WYJŚCIE\n";
        return 2;
    }
    const QString outputDir = QDir(args[1]).absolutePath();
    // The guide's own readers find the files, as they would beside the program.
    const std::shared_ptr<const ContentFolder> content = openSourceContent(args[0], err);
    if (!content)
        return 1;
    const ContentFolder& folder = *content;

    Jobs jobs;
    addChapterPages(jobs);
    addDefinitions(jobs, folder);
    for (const QString& error : jobs.errors)
        err << "zetron-content: " << error << '\n';

    // The pages are independent, and text may be drawn into a bitmap on any thread: they are
    // shared out among a thread for each processor (a few at most). Messages about pages come
    // after the run, in page order.
    Work work(jobs.pages, folder, outputDir);
    const int threads = std::clamp(QThread::idealThreadCount(), 1, 4);
    std::vector<std::thread> drawing;
    for (int thread = 0; thread < threads; ++thread)
        drawing.emplace_back([&work] { drawPages(work); });
    ProgressLine progress(err, jobs.pages.size());
    while (work.done < jobs.pages.size() && !work.stop) {
        const qsizetype done = work.done;
        progress.step(done, jobs.pages[std::min(done, jobs.pages.size() - 1)].relative);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    for (std::thread& thread : drawing)
        thread.join();
    progress.clear();

    int drawn[2] = {0, 0};
    bool failed = !jobs.errors.isEmpty();
    for (qsizetype i = 0; i < jobs.pages.size(); ++i) {
        switch (work.outcomes[size_t(i)]) {
        case Outcome::Drawn:
            ++drawn[jobs.pages[i].kind == PageKind::Chapter ? 0 : 1];
            break;
        case Outcome::Unreadable:
            err << "zetron-content: " << work.messages[size_t(i)] << '\n';
            failed = true;
            break;
        case Outcome::Unwritable:
            err << "zetron-content: " << work.messages[size_t(i)] << '\n';
            return 1;
        case Outcome::Waiting:
            break;
        }
    }
    out << "strony rozdziałów: " << drawn[0] << ", definicje słownika: " << drawn[1] << ", w katalogu "
        << outputDir << '\n';
    return failed ? 1 : 0;
}

} // namespace zetron::tool
