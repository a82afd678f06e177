// The guide's resident memory, read from /proc: after every window has been opened once
// the way a user opens it (the start window, the intro film, the main menu, a chapter with a
// film and an extra picture, the dictionary, the quiz, the index, the about box and the help
// window), and then over many page turns with the films of the pages started and closed.
// Runs the real guide with the system's services over the demo content, driven by clicks on
// its controls. Needs a display: bench/memory.sh runs it on a virtual one.
//
//   memory_guide [TURNS]     (default 10000)
#include "FirstFrame.h"
#include "ResidentMemory.h"

#include "app/Guide.h"
#include "content/Catalogue.h"
#include "content/MediaTables.h"
#include "platform/Allocator.h"
#include "platform/Fonts.h"
#include "platform/ProgramFolder.h"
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

#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace zetron;

namespace {

constexpr int kSampleEvery = 500;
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

// Page turns forward through the chapter, from its last page back to its first; every page
// with a film has it started (to its first frame) before the turn closes it.
std::vector<Sample> turnPages(int turns, int& filmsStarted, int& filmsWithoutFrame)
{
    click(Form3, kChapterItem);
    expectShown(Form4);
    QWidget* filmsButton = Form4->findChild<QWidget*>(QStringLiteral("Label15"));
    const content::Chapter* chapter = content::chapterById(kChapterId);
    bench::FirstFrame films(Form4);
    std::vector<Sample> samples{{0, bench::residentKiB()}};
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
        if (turn % kSampleEvery == 0) {
            bench::settle(200);
            samples.push_back({turn, bench::residentKiB()});
            std::fprintf(stderr, "\r%d / %d page turns", turn, turns);
        }
    }
    std::fprintf(stderr, "\n");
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
    if (QGuiApplication::platformName() == QLatin1String("offscreen") || turns < kSampleEvery) {
        std::fprintf(stderr, "usage: memory_guide [TURNS, at least %d], on a display (bench/memory.sh)\n",
                     kSampleEvery);
        return 2;
    }
    ProgramFolder::setPath(content);

    Guide guide(systemServices());
    guide.createWindows();
    std::printf("resident with the start window: %lld KiB\n", bench::residentKiB());
    openEveryWindow();
    std::printf("resident after opening every window once: %lld KiB\n", bench::residentKiB());
    std::fflush(stdout);

    QElapsedTimer clock;
    clock.start();
    int filmsStarted = 0;
    int filmsWithoutFrame = 0;
    const std::vector<Sample> samples = turnPages(turns, filmsStarted, filmsWithoutFrame);
    std::printf("page turns: %d in %.0f s, %d films started and closed (%d showed no frame within 3 s)\n", turns,
                clock.elapsed() / 1000.0, filmsStarted, filmsWithoutFrame);
    for (const Sample& sample : samples)
        std::printf("  after %5d turns: %lld KiB\n", sample.turns, sample.kib);

    // The first samples hold what the run sets up once (caches filling, the media framework's
    // pools); growth counts from the first tenth of the turns on.
    const Sample& settled = samples[std::max<size_t>(1, samples.size() / 10)];
    const Sample& last = samples.back();
    long long low = settled.kib;
    long long high = settled.kib;
    for (const Sample& sample : samples) {
        if (sample.turns >= settled.turns) {
            low = std::min(low, sample.kib);
            high = std::max(high, sample.kib);
        }
    }
    std::printf("growth from turn %d to turn %d: %+lld KiB (%+.2f KiB per 1000 turns); samples in that span "
                "lie within %lld KiB\n",
                settled.turns, last.turns, last.kib - settled.kib,
                (last.kib - settled.kib) * 1000.0 / std::max(1, last.turns - settled.turns), high - low);
    return 0;
}
