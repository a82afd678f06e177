// The guide's resident memory, read from /proc: at start, after every window has been opened
// once the way a user opens it (the start window, the intro film, the main menu, a chapter
// with a film and an extra picture, the dictionary, the quiz, the index, the about box and the
// help window), and then over many page turns with the films of the pages started and closed.
// Each figure is printed and flushed as it is taken, so a run that hangs shows where. Runs the
// real guide with the system's services over the demo content, driven by clicks on its
// controls. Needs a display: bench/memory.sh runs it on a virtual one.
//
//   memory_guide [TURNS]     (default 10000, at least 1000)
#include "FirstFrame.h"
#include "ResidentMemory.h"

#include "app/Guide.h"
#include "content/Catalogue.h"
#include "content/MediaTables.h"
#include "files/ContentFolder.h"
#include "platform/Allocator.h"
#include "platform/Fonts.h"
#include "windows/Forms.h"
#include "windows/zoz_1.h"
#include "windows/zoz_2.h"
#include "windows/zoz_3.h"
#include "windows/zoz_4.h"
#include "windows/zoz_5.h"
#include "windows/zoz_6.h"
#include "windows/zoz_7.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <malloc.h>
#include <unistd.h>

using namespace zetron;

namespace {

// Resident memory is sampled every kSampleEvery turns; the growth figure spans the samples
// from the first of them on, what the run set up once (caches, the media framework's pools)
// being in place by then. The turns named in kReported are printed as they are reached.
constexpr int kSampleEvery = 500;
constexpr int kReported[] = {500, 1000, 5000, 10000};
constexpr long long kFlatKiB = 5 * 1024;
// The chapter read during the page turns: the interior of the PC, the one with most films.
constexpr int kChapterId = 2;
const char* const kChapterItem = "Label5"; // its item in the main menu

void click(QWidget* window, const char* name)
{
    auto* control = window->findChild<QWidget*>(QString::fromLatin1(name));
    if (!control) {
        std::fprintf(stderr, "memory_guide: %s has no control %s\n", qPrintable(window->objectName()), name);
        std::exit(1);
    }
    QTest::mouseClick(control, Qt::LeftButton);
    bench::settle(300);
}

void expectShown(QWidget* window)
{
    if (!QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "memory_guide: %s was not shown\n", qPrintable(window->objectName()));
        std::exit(1);
    }
}

// The first page of the chapter that has a film, and the first that has an extra picture.
int firstPage(bool film)
{
    const content::Chapter* chapter = content::chapterById(kChapterId);
    for (int page = 1; page <= chapter->pages; ++page) {
        const bool has = film ? !content::filmFor(chapter->folderName(), page).isEmpty()
                              : content::pictureFor(chapter->folderName(), page) != nullptr;
        if (has)
            return page;
    }
    return 1;
}

void openEveryWindow()
{
    Form1->showWindow();
    expectShown(Form1);
    bench::FirstFrame intro(Form2);
    if (intro.measure([] { QTest::mouseClick(Form1->findChild<QWidget*>(QStringLiteral("Label2")), Qt::LeftButton); })
        < 0)
        std::fprintf(stderr, "memory_guide: the intro film showed no frame\n");
    bench::settle(1000);
    QTest::mouseClick(Form2, Qt::LeftButton, {}, QPoint(5, 5)); // on to the main menu
    expectShown(Form3);

    click(Form3, kChapterItem);
    expectShown(Form4);
    Form4->Ustaw(firstPage(true) - 2);
    bench::FirstFrame film(Form4);
    if (film.measure([] { QTest::mouseClick(Form4->findChild<QWidget*>(QStringLiteral("Label15")), Qt::LeftButton); })
        < 0)
        std::fprintf(stderr, "memory_guide: the page film showed no frame\n");
    bench::settle(1000);
    Form4->Ustaw(firstPage(false) - 2);
    click(Form4, "Label18"); // the extra picture
    expectShown(Form6);
    click(Form6, "Label2");
    click(Form4, "Label3"); // back to the main menu

    click(Form3, "Label11"); // the dictionary
    expectShown(Form5);
    click(Form5, "Label4");
    click(Form3, "Label12"); // the quiz
    expectShown(Form5);
    click(Form5, "Label4");
    click(Form3, "Label14"); // the index
    expectShown(Form6);
    click(Form6, "Label2");
    click(Form3, "Label2"); // the about box
    expectShown(Form7);
    Form7->close();
    click(Form3, "Label1"); // the help window
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("HelpWindow"))
            window->close();
    }
    bench::settle(1000);
}

struct Sample {
    int turns;
    long long kib;
};

// With ZETRON_MEMORY_TRACE naming a folder, the allocator's own account (malloc_info) and the
// process's mappings (/proc/self/smaps) at every sample, to tell heap holes from live data
// and from mappings that come and go.
void traceMemory(int turns)
{
    const QByteArray folder = qgetenv("ZETRON_MEMORY_TRACE");
    if (folder.isEmpty())
        return;
    const QByteArray stem = folder + "/turn-" + QByteArray::number(turns);
    if (std::FILE* info = std::fopen((stem + ".malloc.xml").constData(), "w")) {
        malloc_info(0, info);
        std::fclose(info);
    }
    // Read as a stream: the kernel gives the file no size.
    std::FILE* maps = std::fopen("/proc/self/smaps", "r");
    std::FILE* copy = std::fopen((stem + ".smaps").constData(), "w");
    char block[65536];
    for (size_t got; maps && copy && (got = std::fread(block, 1, sizeof block, maps)) > 0;)
        std::fwrite(block, 1, got, copy);
    if (maps)
        std::fclose(maps);
    if (copy)
        std::fclose(copy);
}

// Page turns forward through the chapter, from its last page back to its first; every page
// with a film has it started (to its first frame) before the turn closes it.
std::vector<Sample> turnPages(int turns, int& filmsStarted, int& filmsWithoutFrame)
{
    click(Form3, kChapterItem);
    expectShown(Form4);
    QWidget* filmsButton = Form4->findChild<QWidget*>(QStringLiteral("Label15"));
    const content::Chapter* chapter = content::chapterById(kChapterId);
    bench::FirstFrame films(Form4);
    std::vector<Sample> samples;
    const bool progress = ::isatty(STDERR_FILENO); // a progress line, on a terminal
    int page = 1;
    for (int turn = 1; turn <= turns; ++turn) {
        if (!content::filmFor(chapter->folderName(), page).isEmpty()) {
            ++filmsStarted;
            if (films.measure([filmsButton] { QTest::mouseClick(filmsButton, Qt::LeftButton); }, 3000) < 0)
                ++filmsWithoutFrame;
        }
        if (page == chapter->pages) {
            Form4->Ustaw(-1); // back to the first page, as a section link does
            page = 1;
        } else {
            Form4->Klik_Prawo();
            ++page;
        }
        QCoreApplication::processEvents();
        if (turn % kSampleEvery == 0 || turn == turns) {
            bench::settle(200);
            const long long kib = bench::residentKiB();
            traceMemory(turn);
            if (turn % kSampleEvery == 0)
                samples.push_back({turn, kib});
            if (std::find(std::begin(kReported), std::end(kReported), turn) != std::end(kReported) || turn == turns) {
                if (progress)
                    std::fprintf(stderr, "\r%*s\r", 30, "");
                std::printf("resident after %d page turns: %lld KiB\n", turn, kib);
                std::fflush(stdout);
            }
        }
        if (progress && turn % 100 == 0)
            std::fprintf(stderr, "\r%d / %d page turns", turn, turns);
    }
    if (progress)
        std::fprintf(stderr, "\r%*s\r", 30, "");
    return samples;
}

} // namespace

int main(int argc, char* argv[])
{
    limitAllocatorArenas(); // as the guide's main() does
    QApplication application(argc, argv);
    installFontSubstitutes();
    const int turns = argc > 1 ? std::atoi(argv[1]) : 10000;
    const QString content = QStringLiteral(ZETRON_DEMO_DIR);
    if (!QFile::exists(content + QStringLiteral("/mov/start.avi"))) {
        std::fprintf(stderr, "memory_guide: no demo content in %s: build the project first\n", qPrintable(content));
        return 1;
    }
    if (QGuiApplication::platformName() == QLatin1String("offscreen") || turns < 2 * kSampleEvery) {
        std::fprintf(stderr, "usage: memory_guide [TURNS, at least %d], on a display (bench/memory.sh)\n",
                     2 * kSampleEvery);
        return 2;
    }

    Guide guide(systemServices(std::make_shared<const ContentFolder>(content)));
    guide.createWindows();
    std::printf("resident at start (the windows made): %lld KiB\n", bench::residentKiB());
    std::fflush(stdout);
    openEveryWindow();
    std::printf("resident after every window once: %lld KiB\n", bench::residentKiB());
    std::fflush(stdout);

    QElapsedTimer clock;
    clock.start();
    int filmsStarted = 0;
    int filmsWithoutFrame = 0;
    const std::vector<Sample> samples = turnPages(turns, filmsStarted, filmsWithoutFrame);
    std::printf("page turns: %d in %.0f s, %d films started and closed (%d showed no frame within 3 s)\n", turns,
                clock.elapsed() / 1000.0, filmsStarted, filmsWithoutFrame);

    const auto [low, high] = std::minmax_element(samples.begin(), samples.end(),
                                                 [](const Sample& a, const Sample& b) { return a.kib < b.kib; });
    const long long spread = high->kib - low->kib;
    std::printf("resident memory flat within 5 MB after the first %d turns: lowest %lld KiB (turn %d), highest %lld "
                "KiB (turn %d), spread %lld KiB over %zu samples, one every %d turns (target: at most %lld KiB)%s\n",
                kSampleEvery, low->kib, low->turns, high->kib, high->turns, spread, samples.size(), kSampleEvery,
                kFlatKiB, spread <= kFlatKiB ? "" : "  NOT MET");
    return 0;
}
