// Drawing chapter pages and turning them, over the demo content beside the program.
#include "BestOf.h"
#include "ChapterStart.h"
#include "FakeServices.h"
#include "Timing.h"

#include "app/Guide.h"
#include "windows/Forms.h"
#include "content/Catalogue.h"
#include "platform/Fonts.h"
#include "windows/zoz_4.h"

#include <QApplication>
#include <QDir>

#include <benchmark/benchmark.h>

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

// Every page drawn three times, the best of the three kept: the figures to hold against
// the budgets, the median page and the slowest one.
struct PageTimes {
    double median = 0;
    double slowest = 0;
    PageRef slowestPage{};
};

PageTimes drawPageTimes()
{
    PageTimes result;
    std::vector<double> times;
    for (const PageRef& ref : allPages()) {
        bench::openChapter(*ref.chapter);
        const double best = bestOfMs([&ref] { Form4->DrawPage(ref.page); }, 3);
        if (best > result.slowest) {
            result.slowest = best;
            result.slowestPage = ref;
        }
        times.push_back(best);
    }
    result.median = testing::median(std::move(times));
    return result;
}

// The forward button on a page that has a film and a picture: the median of 50 turns.
double pageTurnMs()
{
    Form4->zacznij_wnetrze(0);
    std::vector<double> times;
    for (int turn = 0; turn < 50; ++turn) {
        Form4->Ustaw(-1);
        times.push_back(bestOfMs([] { Form4->Klik_Prawo(); }, 1));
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
    testing::FakeServices fakes;
    Guide guide(fakes.take(content));
    guide.createWindows();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const PageTimes pages = drawPageTimes();
    std::printf("DrawPage over %zu pages, best of 3 each: median %.3f ms (target 1 ms), slowest %.3f ms, %s page %d "
                "(target 3 ms)\n",
                allPages().size(), pages.median, pages.slowest, pages.slowestPage.chapter->folder,
                pages.slowestPage.page);
    std::printf("Page turn (interior, page 1 to 2), median of 50: %.3f ms (target 1 ms)\n", pageTurnMs());
    return 0;
}
