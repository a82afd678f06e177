// Opening the index over a file of 100,000 records: reading every record into the table and
// painting the rows on show.
#include "FakeServices.h"
#include "Timing.h"

#include "app/Guide.h"
#include "content/Records.h"
#include "platform/Fonts.h"
#include "platform/StringGrid.h"
#include "windows/Forms.h"
#include "windows/zoz_6.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

using namespace zetron;

namespace {

constexpr int kRecords = 100000;

const char* const kChapters[] = {"Historia komputerów", "Wnętrze PC", "Klawiatura i mysz", "Monitor",
                                 "Drukarka i skaner", "Pamięci masowe", "Multimedia", "System operacyjny"};

bool writeIndex(const QString& folder)
{
    QDir(folder).mkpath(QStringLiteral("kt_08"));
    QFile file(folder + QStringLiteral("/kt_08/indeks.adb"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (int k = 0; k < kRecords; ++k) {
        content::TIndexRecord record;
        record.Term = QStringLiteral("Pojęcie numer %1: gniazdo, złącze, pamięć podręczna").arg(k + 1);
        record.Chapter = QString::fromUtf8(kChapters[k % 8]);
        record.Page = QString::number(k % 17 + 1);
        file.write(record.write().value());
    }
    return true;
}

StringGrid* indexTable()
{
    return Form6->findChild<StringGrid*>(QStringLiteral("StringGrid1"));
}

// What the main menu does, then one painting of the table as it is on screen.
void openAndPaint()
{
    Form6->Start_Indeks(0);
    Form6->Odswierz_Tabele1();
    benchmark::DoNotOptimize(indexTable()->grab());
}

void BM_ReadIndex(benchmark::State& state)
{
    for (auto _ : state)
        Form6->Odswierz_Tabele1();
    state.SetLabel("100,000 records into the table");
}
BENCHMARK(BM_ReadIndex)->Unit(benchmark::kMillisecond);

void BM_PaintIndex(benchmark::State& state)
{
    Form6->Odswierz_Tabele1();
    for (auto _ : state)
        benchmark::DoNotOptimize(indexTable()->grab());
    state.SetLabel("the rows on show");
}
BENCHMARK(BM_PaintIndex)->Unit(benchmark::kMillisecond);

void BM_OpenIndex(benchmark::State& state)
{
    for (auto _ : state)
        openAndPaint();
    state.SetLabel("read and paint");
}
BENCHMARK(BM_OpenIndex)->Unit(benchmark::kMillisecond);

// The median of several openings: one figure to hold against the 50 ms budget.
double medianOpenMs()
{
    std::vector<double> times;
    for (int run = 0; run < 9; ++run) {
        QElapsedTimer timer;
        timer.start();
        openAndPaint();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    return testing::median(std::move(times));
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    installFontSubstitutes();
    QTemporaryDir content;
    if (!content.isValid() || !writeIndex(content.path())) {
        std::fprintf(stderr, "bench_index: cannot write the index file\n");
        return 1;
    }
    testing::FakeServices fakes;
    Guide guide(fakes.take(content.path()));
    guide.createWindows();
    Form6->Start_Indeks(0);
    Form6->Odswierz_Tabele1();
    Form6->show();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("Index opening over %d records, read and painted, median: %.1f ms (target 50 ms)\n", kRecords,
                medianOpenMs());
    return 0;
}
