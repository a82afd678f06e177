// Reading a long dictionary file: every headword for the list, and a search that reads to
// the end because nothing matches.
#include "BestOf.h"
#include "content/DictionarySearch.h"
#include "content/RecordFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace zetron::content;

namespace {

constexpr int kRecords = 100000;

// The dictionary the benchmarks read: its folder and its name there.
std::unique_ptr<zetron::ContentFolder> g_folder;
const QString kDictionary = QStringLiteral("slownik.adb");

// Headwords that share a long prefix with Polish letters in it, so the search compares
// most of every headword before it fails.
QString headword(int i)
{
    return QStringLiteral("PAMIĘĆ OPERACYJNA ŁĄCZE %1").arg(i, 6, 10, QLatin1Char('0'));
}

bool writeDictionary(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (int i = 0; i < kRecords; ++i) {
        const THaslo entry{headword(i), QStringLiteral("h%1.txt").arg(i), quint8(i % 7 == 0 ? 1 : 0),
                           i % 7 == 0 ? QStringLiteral("h%1.bmp").arg(i) : QString()};
        if (file.write(entry.write().value()) != THaslo::kSize)
            return false;
    }
    return true;
}

// What the list fill reads: every record in file order, its headword decoded.
QStringList readHeadwords()
{
    DictionaryFile file(*g_folder, kDictionary);
    QStringList headwords;
    headwords.reserve(file.count());
    for (qsizetype i = 0; i < file.count(); ++i)
        headwords.append(THaslo::headword(file.readBytes(i)));
    return headwords;
}

const QString kNoMatch = QStringLiteral("pamięć operacyjna łącze 99999x");

void BM_ReadAllHeadwords(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readHeadwords());
    state.SetLabel("100,000 records");
}
BENCHMARK(BM_ReadAllHeadwords)->Unit(benchmark::kMillisecond);

void BM_SearchNoMatch(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Szukaj(*g_folder, kDictionary, kNoMatch));
    state.SetLabel("100,000 records");
}
BENCHMARK(BM_SearchNoMatch)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid() || !writeDictionary(folder.filePath(kDictionary))) {
        std::fprintf(stderr, "bench_records: cannot write the dictionary in %s\n", qPrintable(folder.path()));
        return 1;
    }
    g_folder = std::make_unique<zetron::ContentFolder>(folder.path());
    if (readHeadwords().size() != kRecords || Szukaj(*g_folder, kDictionary, kNoMatch)) {
        std::fprintf(stderr, "bench_records: the dictionary does not read back as written\n");
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("Reading all headwords of %d records, best of 10: %.2f ms (the list fill's budget is 50 ms)\n",
                kRecords, bestOfMs([] { readHeadwords(); }));
    std::printf("Search matching nothing in %d records, best of 10: %.2f ms (target 20 ms)\n", kRecords,
                bestOfMs([] { Szukaj(*g_folder, kDictionary, kNoMatch); }));
    return 0;
}
