// The guide playing a disc image against the same content in a folder, one content a process
// (bench/disc-image.sh runs it for the folder and both images):
//
//   disc_image pages CONTENT   every chapter opened and every page turned to, through the
//                              viewer: the time of each, and resident memory afterwards
//   disc_image films CONTENT   every film of mov\ through the guide's own player, from the call
//                              that opens it to its first frame painted
//
// Both print their medians and the resident memory; the figures are compared by the script.
#include "ChapterStart.h"
#include "FirstFrame.h"
#include "Timing.h"

#include "app/Guide.h"
#include "content/Catalogue.h"
#include "content/MediaTables.h"
#include "files/ContentFolder.h"
#include "platform/Fonts.h"
#include "platform/media/GstMediaPlayer.h"
#include "platform/media/MediaEngine.h"
#include "windows/Forms.h"
#include "windows/zoz_4.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <cstdio>
#include <vector>

using namespace zetron;

namespace {

constexpr int kPasses = 3;

// The call and the painting that follows it.
template <typename Action>
double timedMs(Action action)
{
    QElapsedTimer clock;
    clock.start();
    action();
    QApplication::processEvents();
    return clock.nsecsElapsed() / 1e6;
}

int pages(const std::shared_ptr<const ContentFolder>& content)
{
    Guide guide(systemServices(content));
    guide.createWindows();
    Form4->showWindow();
    if (!QTest::qWaitForWindowExposed(Form4)) {
        std::fprintf(stderr, "disc_image: the viewer was never shown\n");
        return 1;
    }
    // Each page's best of the passes: the first pass reads the content into the system's
    // cache, for the folder as for the image.
    std::vector<double> opens;
    std::vector<double> turns;
    // Chapters follow one another, so each is opened afresh (the start operation of the one
    // already open would do nothing).
    for (int pass = 0; pass < kPasses; ++pass) {
        int turn = 0;
        int chapterIndex = 0;
        for (const content::Chapter& chapter : content::chapters()) {
            const double open = timedMs([&] { bench::openChapter(chapter); });
            if (pass == 0)
                opens.push_back(open);
            else
                opens[size_t(chapterIndex)] = std::min(opens[size_t(chapterIndex)], open);
            ++chapterIndex;
            for (int page = 2; page <= chapter.pages; ++page, ++turn) {
                const double ms = timedMs([] { Form4->Klik_Prawo(); });
                if (pass == 0)
                    turns.push_back(ms);
                else
                    turns[size_t(turn)] = std::min(turns[size_t(turn)], ms);
            }
        }
    }
    bench::settle(500);
    std::printf("chapter opened: median %.2f ms over %zu chapters; page turned: median %.2f ms, slowest %.2f ms over "
                "%zu pages; resident %lld KiB\n",
                testing::median(opens), opens.size(), testing::median(turns),
                *std::max_element(turns.begin(), turns.end()), turns.size(), bench::residentKiB());
    return 0;
}

int films(const std::shared_ptr<const ContentFolder>& content)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("disc_image"));
    window.resize(440, 360);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "disc_image: the window was never shown\n");
        return 1;
    }
    GstMediaPlayer player;
    media::ensureReady();
    bench::FirstFrame first(&window);
    std::vector<double> times;
    int missed = 0;
    for (const content::FilmEntry& film : content::filmTable()) {
        const QString name = QStringLiteral("mov\\") + QLatin1String(film.file);
        const double ms = first.measure([&] {
            player.open(*content, name);
            player.setDisplay(&window, QRect(10, 10, 420, 336));
            player.play();
        });
        if (ms < 0)
            ++missed;
        else
            times.push_back(ms);
        bench::settle(200);
        player.close();
        bench::settle(50);
    }
    media::drainRetired();
    if (times.empty()) {
        std::printf("first film frame: no film showed a frame\n");
        return 1;
    }
    std::printf("first film frame: median %.1f ms, slowest %.1f ms over %zu films%s; resident %lld KiB\n",
                testing::median(times), *std::max_element(times.begin(), times.end()), times.size(),
                missed ? qPrintable(QStringLiteral(" (%1 showed none)").arg(missed)) : "", bench::residentKiB());
    return missed ? 1 : 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    installFontSubstitutes();
    const QString mode = argc > 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode != QLatin1String("pages") && mode != QLatin1String("films")) {
        std::fprintf(stderr, "usage: disc_image pages|films FOLDER|IMAGE, on a display (bench/disc-image.sh)\n");
        return 2;
    }
    std::shared_ptr<const ContentFolder> content;
    const long long before = bench::residentKiB();
    try {
        content = openContent(QString::fromLocal8Bit(argv[2]));
    } catch (const FileError& error) {
        std::fprintf(stderr, "disc_image: %s\n", error.what());
        return 1;
    }
    std::printf("content opened: %lld KiB more resident (the directory tree of an image)\n",
                bench::residentKiB() - before);
    const int status = mode == QLatin1String("pages") ? pages(content) : films(content);
    std::fflush(stdout);
    return status;
}
