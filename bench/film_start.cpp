// Film start as the user feels it, with the system's real media players: from the click on the
// start item to the first frame of the intro film, in a process that has shown nothing else
// (a cold start: bench/film-start.sh runs it several times); from the click on the films
// button to the first frame, over every film of the chapter kt_02; and how long the page turn
// that stops a playing film holds the user-interface thread. A frame counts when it has been
// painted into the window. Needs a display: bench/film-start.sh runs it on a virtual one.
//
//   film_start intro      one cold intro start: "intro: 63.2 ms", or "intro: no frame"
//   film_start chapter    the chapter's films and the page turns that stop them
#include "ChapterStart.h"
#include "FirstFrame.h"
#include "Timing.h"

#include "app/Guide.h"
#include "content/Catalogue.h"
#include "content/MediaTables.h"
#include "files/ContentFolder.h"
#include "platform/Fonts.h"
#include "windows/Forms.h"
#include "windows/zoz_1.h"
#include "windows/zoz_2.h"
#include "windows/zoz_4.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace zetron;

namespace {

constexpr double kMedianTargetMs = 30;
constexpr double kSlowestTargetMs = 100;
constexpr double kTurnTargetMs = 20;

QWidget* control(QWidget* window, const char* name)
{
    auto* found = window->findChild<QWidget*>(QString::fromLatin1(name));
    if (!found) {
        std::fprintf(stderr, "film_start: %s has no control %s\n", qPrintable(window->objectName()), name);
        std::exit(1);
    }
    return found;
}

int introStart()
{
    Form1->showWindow();
    if (!QTest::qWaitForWindowExposed(Form1)) {
        std::fprintf(stderr, "film_start: the start window was never shown\n");
        return 1;
    }
    // Clicked as soon as the window is in sight: GStreamer may still be coming up.
    bench::FirstFrame intro(Form2);
    const double ms = intro.measure([] { QTest::mouseClick(control(Form1, "Label2"), Qt::LeftButton); });
    if (ms < 0) {
        std::printf("intro: no frame\n");
        return 1;
    }
    std::printf("intro: %.1f ms\n", ms);
    return 0;
}

struct FilmTime {
    int page;
    QString file;
    double ms;
    double clickMs; // of which the click's own handling
};

int chapterFilmStarts()
{
    const content::Chapter* chapter = content::chapterByFolder(QStringLiteral("kt_02\\"));
    if (!chapter) {
        std::fprintf(stderr, "film_start: no chapter kt_02\n");
        return 1;
    }
    bench::openChapter(*chapter, 0);
    Form4->showWindow();
    if (!QTest::qWaitForWindowExposed(Form4)) {
        std::fprintf(stderr, "film_start: the viewer was never shown\n");
        return 1;
    }
    bench::settle(500);
    // Page by page with the forward button, as a reader goes: on every page with a film, the
    // films button, timed to the first frame; the turn that follows stops the film.
    bench::FirstFrame films(Form4);
    std::vector<FilmTime> times;
    std::vector<double> turns;
    for (int page = 1; page <= chapter->pages; ++page) {
        const QString film = content::filmFor(chapter->folderName(), page);
        if (!film.isEmpty()) {
            bench::settle(100);
            const double ms = films.measure([] { QTest::mouseClick(control(Form4, "Label15"), Qt::LeftButton); });
            times.push_back({page, film, ms, films.actionMs()});
            bench::settle(300); // the film plays on
        }
        QElapsedTimer turn;
        turn.start();
        Form4->Klik_Prawo();
        if (!film.isEmpty())
            turns.push_back(turn.nsecsElapsed() / 1e6);
        bench::settle(50);
    }

    std::vector<double> shown;
    for (const FilmTime& time : times) {
        if (time.ms < 0) {
            std::printf("  page %2d  %-16s no frame within 10 s\n", time.page, qPrintable(time.file));
        } else {
            std::printf("  page %2d  %-16s %7.1f ms (the click itself %.1f ms)\n", time.page, qPrintable(time.file),
                        time.ms, time.clickMs);
            shown.push_back(time.ms);
        }
    }
    if (shown.empty()) {
        std::printf("films of kt_02: none showed a frame\n");
        return 1;
    }
    const double median = testing::median(shown);
    const double slowest = *std::max_element(shown.begin(), shown.end());
    std::printf("films of kt_02 (%s), films button to first frame over %zu films: median %.1f ms (target %.0f ms), "
                "slowest %.1f ms (target %.0f ms)%s\n",
                chapter->title, shown.size(), median, kMedianTargetMs, slowest, kSlowestTargetMs,
                median <= kMedianTargetMs && slowest <= kSlowestTargetMs ? "" : "  NOT MET");
    const double turnMedian = testing::median(turns);
    const double turnSlowest = *std::max_element(turns.begin(), turns.end());
    std::printf("page turn stopping a playing film, user-interface thread held: median %.1f ms, slowest %.1f ms over "
                "%zu turns (target %.0f ms)%s\n",
                turnMedian, turnSlowest, turns.size(), kTurnTargetMs, turnSlowest <= kTurnTargetMs ? "" : "  NOT MET");
    return shown.size() == times.size() ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    installFontSubstitutes();
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode != QLatin1String("intro") && mode != QLatin1String("chapter")) {
        std::fprintf(stderr, "usage: film_start intro|chapter, on a display (bench/film-start.sh)\n");
        return 2;
    }
    const QString content = QStringLiteral(ZETRON_DEMO_DIR);
    if (!QFile::exists(content + QStringLiteral("/mov/start.avi"))) {
        std::fprintf(stderr, "film_start: no demo films in %s: build the project first\n", qPrintable(content));
        return 1;
    }
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        std::fprintf(stderr, "film_start: needs a display; bench/film-start.sh runs it on a virtual one\n");
        return 2;
    }

    Guide guide(systemServices(std::make_shared<const ContentFolder>(content)));
    guide.createWindows();
    const int status = mode == QLatin1String("intro") ? introStart() : chapterFilmStarts();
    std::fflush(stdout);
    return status;
}
