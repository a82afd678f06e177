// Drawing chapter pages and turning them, over the demo content beside the program.
#include "ChapterStart.h"
#include "FakeServices.h"
#include "Timing.h"

#include "app/Guide.h"
#include "windows/Forms.h"
#include "content/Catalogue.h"
#include "platform/Fonts.h"
#include "platform/ProgramFolder.h"
#include "windows/zoz_4.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zetron;

namespace {

struct PageRef {
    const content::Chapter* chapter;
    int page;
};

std::vector<PageRef> allPages()
{
    std::vector<PageRef> pages;
    for (const content::Chapter& chapter : content::chapters()) {
        for (int page = 1; page <= chapter.pages; ++page)
            pages.push_back({&chapter, page});
    }
    return pages;
}

// Text and illustration of one page, every page of the demo content in turn.
void BM_DrawPage(benchmark::State& state)
{
    const std::vector<PageRef> pages = allPages();
    size_t next = 0;
    for (auto _ : state) {
        const PageRef& ref = pages[next++ % pages.size()];
        if (Form4->ChapterId() != ref.chapter->id) {
            state.PauseTiming();
            bench::openChapter(*ref.chapter);
            state.ResumeTiming();
        }
        Form4->DrawPage(ref.page);
    }
    state.SetLabel("per page");
}
BENCHMARK(BM_DrawPage)->Unit(benchmark::kMillisecond);

// The forward button on a page that has a film and a picture (interior, page 1 to 2).
void BM_PageTurn(benchmark::State& state)
{
    Form4->zacznij_wnetrze(0);
    for (auto _ : state) {
        state.PauseTiming();
        Form4->Ustaw(-1);
        state.ResumeTiming();
        Form4->Klik_Prawo();
    }
    state.SetLabel("per turn");
}
BENCHMARK(BM_PageTurn)->Unit(benchmark::kMillisecond);

// The median over every page: one figure to hold against the 3 ms budget.
double medianDrawPageMs()
{
    std::vector<double> times;
    for (const PageRef& ref : allPages()) {
        bench::openChapter(*ref.chapter);
        double best = 1e9;
        for (int run = 0; run < 3; ++run) {
            QElapsedTimer timer;
            timer.start();
            Form4->DrawPage(ref.page);
            best = std::min(best, timer.nsecsElapsed() / 1e6);
        }
        times.push_back(best);
    }
    return testing::median(std::move(times));
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    installFontSubstitutes();
    const QString content = QStringLiteral(ZETRON_DEMO_DIR);
    if (!QDir(content + QStringLiteral("/kt_01")).exists()) {
        std::fprintf(stderr, "bench_page: no demo content in %s: build the project first\n", qPrintable(content));
        return 1;
    }
    ProgramFolder::setPath(content);

    testing::FakeServices fakes;
    Guide guide(fakes.take());
    guide.createWindows();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("DrawPage median per page over %zu pages: %.3f ms (target 3 ms)\n", allPages().size(),
                medianDrawPageMs());
    return 0;
}
