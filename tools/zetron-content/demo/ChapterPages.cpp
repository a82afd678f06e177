// The chapter folders of the demo content: txt_N.rtf, txt_N.txt and ilus_N.bmp per page.
#include "Demo.h"

#include "Illustration.h"
#include "PageRtfWriter.h"
#include "PageSources.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace zetron::demo {

namespace {

struct PageJob {
    const content::Chapter* chapter = nullptr;
    PageText page;
};

// Writes `data` to `name` (a path relative to the content folder, with backslashes, as the
// guide names its files) under `root`.
void writeFile(const QDir& root, const QString& name, const QByteArray& data)
{
    QFile file(root.filePath(QString(name).replace(u'\\', u'/')));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size() || !file.flush())
        throw DemoError{QStringLiteral("nie można zapisać pliku „%1”: %2").arg(name, file.errorString())};
}

void writeBitmap(const QDir& root, const QString& name, const QImage& image)
{
    QFile file(root.filePath(QString(name).replace(u'\\', u'/')));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !image.save(&file, "BMP") || !file.flush())
        throw DemoError{QStringLiteral("nie można zapisać pliku „%1”: %2").arg(name, file.errorString())};
}

void writePage(const QDir& root, const PageJob& job)
{
    const content::Chapter& chapter = *job.chapter;
    const QString folder = chapter.folderName();
    const QString number = QString::number(job.page.number);
    const QColor colour = chapterColour(folder);
    writeFile(root, folder + QStringLiteral("txt_") + number + QStringLiteral(".rtf"),
              pageRtf(job.page, colour.darker(150)));
    writeFile(root, folder + QStringLiteral("txt_") + number + QStringLiteral(".txt"), pagePlainText(job.page));
    writeBitmap(root, folder + QStringLiteral("ilus_") + number + QStringLiteral(".bmp"),
                pageIllustration(folder, job.page.heading));
}

// Drawing the pictures is most of the work: the pages are shared out among a few threads,
// each taking the next page not yet taken. The first failure stops the others.
void writePages(const QDir& root, const std::vector<PageJob>& jobs)
{
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex errorLock;
    std::optional<DemoError> firstError;

    auto work = [&] {
        for (size_t i = next++; i < jobs.size() && !failed; i = next++) {
            try {
                writePage(root, jobs[i]);
            } catch (const DemoError& error) {
                const std::lock_guard lock(errorLock);
                if (!firstError)
                    firstError = error;
                failed = true;
            }
        }
    };
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> workers;
    for (unsigned i = 1; i < threads; ++i)
        workers.emplace_back(work);
    work();
    for (std::thread& worker : workers)
        worker.join();
    if (firstError)
        throw *firstError;
}

} // namespace

void writeChapterPages(const QDir& root)
{
    // Every text is read and checked before anything is written, so a missing page leaves
    // no half-written chapter behind.
    std::vector<PageJob> jobs;
    for (const content::Chapter& chapter : content::chapters()) {
        const std::optional<QString> text = chapterText(chapter);
        if (!text) {
            throw DemoError{QStringLiteral("brak pliku %1 z tekstami rozdziału „%2”: nie ma z czego utworzyć strony 1 (%3txt_1.rtf)")
                                .arg(chapterTextName(chapter), chapter.titleText(), chapter.folderName())};
        }
        for (PageText& page : chapterPages(chapter, *text))
            jobs.push_back({&chapter, std::move(page)});
        const QString folder = chapter.folderName().chopped(1);
        if (!root.mkpath(folder))
            throw DemoError{QStringLiteral("nie można utworzyć katalogu „%1”").arg(root.filePath(folder))};
    }
    writePages(root, jobs);
}

} // namespace zetron::demo
