// Film start as the user feels it: from the click on the films button to the first frame of
// the film in the viewer, with the system's real media players, over every film of one
// chapter of the demo content; and from the click on the start item to the first frame of
// the intro film. Needs a display: bench/film-start.sh runs it on a virtual one.
#include "ChapterStart.h"
#include "FirstFrame.h"
#include "Timing.h"

#include "app/Guide.h"
#include "content/Catalogue.h"
#include "content/MediaTables.h"
#include "platform/Fonts.h"
#include "platform/ProgramFolder.h"
#include "windows/Forms.h"
#include "windows/zoz_1.h"
#include "windows/zoz_2.h"
#include "windows/zoz_4.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zetron;

namespace {

constexpr double kTargetMs = 150;

QWidget* control(QWidget* window, const char* name)
{
    auto* found = window->findChild<QWidget*>(QString::fromLatin1(name));
    if (!found) {
        std::fprintf(stderr, "film_start: %s has no control %s\n", qPrintable(window->objectName()), name);
        std::exit(1);
    }
    return found;
}

// The chapter with the most films: the widest sample.
const content::Chapter& chapterWithMostFilms()
{
    const content::Chapter* best = nullptr;
    qsizetype bestCount = -1;
    for (const content::Chapter& chapter : content::chapters()) {
        const qsizetype count = std::count_if(content::filmTable().begin(), content::filmTable().end(),
                                              [&](const content::FilmEntry& film) {
                                                  return QLatin1String(film.folder) == QLatin1String(chapter.folder);
                                              });
        if (count > bestCount) {
            best = &chapter;
            bestCount = count;
        }
    }
    return *best;
}

// The intro, as the start item of the start window begins it: the first film of every run.
double introStart()
{
    Form1->showWindow();
    if (!QTest::qWaitForWindowExposed(Form1)) {
        std::fprintf(stderr, "film_start: the start window was never shown\n");
        std::exit(1);
    }
    bench::FirstFrame intro(Form2);
    const double ms = intro.measure([] { QTest::mouseClick(control(Form1, "Label2"), Qt::LeftButton); });
    // A click on the intro hands over to the main menu and closes the film.
    QTest::mouseClick(Form2, Qt::LeftButton, {}, QPoint(5, 5));
    bench::settle(200);
    return ms;
}

struct FilmTime {
    int page;
    QString file;
    double ms;
    double clickMs; // of which the click's own handling
};

struct ChapterTimes {
    std::vector<FilmTime> films;
    std::vector<double> turnsStoppingAFilm; // forward button while the film before plays
};

// Page by page with the forward button, as a reader goes: on every page with a film, the
// films button, timed to the first frame; the turn that follows stops the film.
ChapterTimes chapterFilmStarts(const content::Chapter& chapter)
{
    bench::openChapter(chapter, 0);
    Form4->showWindow();
    if (!QTest::qWaitForWindowExposed(Form4)) {
        std::fprintf(stderr, "film_start: the viewer was never shown\n");
        std::exit(1);
    }
    bench::FirstFrame films(Form4);
    ChapterTimes times;
    for (int page = 1; page <= chapter.pages; ++page) {
        const QString film = content::filmFor(chapter.folderName(), page);
        if (!film.isEmpty()) {
            bench::settle(100);
            const double ms = films.measure([] { QTest::mouseClick(control(Form4, "Label15"), Qt::LeftButton); });
            times.films.push_back({page, film, ms, films.actionMs()});
            bench::settle(200); // the film plays on
        }
        QElapsedTimer turn;
        turn.start();
        Form4->Klik_Prawo();
        if (!film.isEmpty())
            times.turnsStoppingAFilm.push_back(turn.nsecsElapsed() / 1e6);
    }
    return times;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    installFontSubstitutes();
    const QString content = QStringLiteral(ZETRON_DEMO_DIR);
    if (!QFile::exists(content + QStringLiteral("/mov/start.avi"))) {
        std::fprintf(stderr, "film_start: no demo films in %s: build the project first\n", qPrintable(content));
        return 1;
    }
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        std::fprintf(stderr, "film_start: needs a display; bench/film-start.sh runs it on a virtual one\n");
        return 1;
    }
    ProgramFolder::setPath(content);

    Guide guide(systemServices());
    guide.createWindows();

    const double intro = introStart();
    if (intro < 0)
        std::printf("intro film (mov\\start.avi): no frame within 10 s\n");
    else
        std::printf("intro film (mov\\start.avi), start item to first frame: %.1f ms (target %.0f ms)\n", intro,
                    kTargetMs);

    const content::Chapter& chapter = chapterWithMostFilms();
    const ChapterTimes chapterTimes = chapterFilmStarts(chapter);
    const std::vector<FilmTime>& times = chapterTimes.films;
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
        std::printf("films of %s: none showed a frame\n", qPrintable(chapter.folderName()));
        return 1;
    }
    std::printf("films of %s (%s), films button to first frame: median %.1f ms over %zu films, slowest %.1f ms "
                "(target %.0f ms)\n",
                qPrintable(chapter.folderName()), chapter.title, testing::median(shown), shown.size(),
                *std::max_element(shown.begin(), shown.end()), kTargetMs);
    const std::vector<double>& turns = chapterTimes.turnsStoppingAFilm;
    std::printf("forward button while a film plays (the film stopped, the next page drawn): median %.1f ms over %zu "
                "turns, slowest %.1f ms\n",
                testing::median(turns), turns.size(), *std::max_element(turns.begin(), turns.end()));
    return shown.size() == times.size() && intro >= 0 ? 0 : 1;
}
