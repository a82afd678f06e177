// The dictionary window on a dictionary of 100,000 entries: opening it (the start-up check,
// the list fill and the first entry) and a search that matches nothing.
#include "BestOf.h"
#include "GuideFixture.h"

#include "content/Records.h"
#include "platform/ListGrid.h"
#include "windows/Forms.h"
#include "windows/zoz_5.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QtTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace zetron;
using namespace zetron::testing;

namespace {

constexpr int kRecords = 100000;

// Headwords that share a long prefix with Polish letters in it, so the search compares most
// of every headword before it fails.
const QString kNoMatch = QStringLiteral("pamięć operacyjna łącze 99999x");

bool writeDictionary(const GuideFixture& guide)
{
    QDir().mkpath(guide.path(QStringLiteral("kt_08")));
    QFile file(guide.path(QStringLiteral("kt_08/slownik.adb")));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (int i = 0; i < kRecords; ++i) {
        const content::THaslo entry{QStringLiteral("PAMIĘĆ OPERACYJNA ŁĄCZE %1").arg(i, 6, 10, QLatin1Char('0')),
                                    QStringLiteral("h%1.txt").arg(i), 0, {}};
        if (file.write(entry.write().value()) != content::THaslo::kSize)
            return false;
    }
    QFile definition(guide.path(QStringLiteral("kt_08/h0.txt")));
    return definition.open(QIODevice::WriteOnly) && definition.write("Pamięć operacyjna komputera.\r\n") > 0;
}

ListGrid* grid()
{
    return Form5->findChild<ListGrid*>(QStringLiteral("StringGrid1"));
}

QLineEdit* searchBox()
{
    return Form5->findChild<QLineEdit*>(QStringLiteral("Edit1"));
}

// What the main menu does to open the dictionary, up to the list laid out for its first paint.
void openDictionary()
{
    Form5->Start_Slownik();
    Form5->Startuj();
    grid()->visualRect(grid()->model()->index(0, 0));
}

// Enter in the search box, with a text no headword begins with.
void searchNothing()
{
    searchBox()->setText(kNoMatch);
    QTest::keyClick(searchBox(), Qt::Key_Return);
}

void BM_OpenDictionary(benchmark::State& state)
{
    for (auto _ : state)
        openDictionary();
    state.SetLabel("100,000 entries");
}
BENCHMARK(BM_OpenDictionary)->Unit(benchmark::kMillisecond);

void BM_SearchNothing(benchmark::State& state)
{
    for (auto _ : state)
        searchNothing();
    state.SetLabel("100,000 entries");
}
BENCHMARK(BM_SearchNothing)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    auto guide = std::make_unique<GuideFixture>(false);
    if (!writeDictionary(*guide)) {
        std::fprintf(stderr, "bench_dictionary: cannot write the dictionary in %s\n", qPrintable(guide->content.path()));
        return 1;
    }
    Form5->showWindow();
    openDictionary();
    searchNothing();
    if (grid()->rowCount() != kRecords || !guide->fakes.errors->reports.isEmpty() || !Form5->Plik_Hasla().isEmpty()) {
        std::fprintf(stderr, "bench_dictionary: the window does not show the dictionary as written\n");
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("Opening the dictionary of %d entries (list fill included), best of 10: %.2f ms (target 50 ms)\n",
                kRecords, bestOfMs(openDictionary));
    std::printf("Search matching nothing in %d entries, best of 10: %.2f ms (target 20 ms)\n", kRecords,
                bestOfMs(searchNothing));
    return 0;
}
