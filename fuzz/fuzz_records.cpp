// Feeds arbitrary bytes to the readers of the dictionary, quiz and index records and to the
// dictionary search's comparison: no record may crash, read outside its own bytes, or come
// back from a write different from what was read.
#include "content/DictionarySearch.h"
#include "content/Records.h"

#include <cstdint>
#include <cstdlib>

namespace {

using namespace zetron::content;

// Every string a reader gives back fits its field.
void checkFits(const QString& value, int capacity)
{
    if (value.size() > capacity)
        std::abort();
}

// A record that was read and can be written again reads back as the same values.
template <typename Record, typename Same>
void roundTrip(const Record& record, Same same)
{
    const Result<QByteArray> written = record.write();
    if (!written)
        return;
    if (written.value().size() != Record::kSize)
        std::abort();
    const Result<Record> again = Record::read(written.value());
    if (!again || !same(record, again.value()))
        std::abort();
}

void dictionaryRecord(QByteArrayView bytes)
{
    const Result<THaslo> entry = THaslo::read(bytes);
    if (!entry)
        return;
    const THaslo& value = entry.value();
    checkFits(value.Haslo, THaslo::kHasloCapacity);
    checkFits(value.Plik_Tekstu, THaslo::kPlikTekstuCapacity);
    checkFits(value.Plik_Obrazka, THaslo::kPlikObrazkaCapacity);
    if (!value.hasPicture() && !value.Plik_Obrazka.isEmpty())
        std::abort();
    if (THaslo::headword(bytes) != value.Haslo)
        std::abort();
    roundTrip(value, [](const THaslo& a, const THaslo& b) {
        return a.Haslo == b.Haslo && a.Plik_Tekstu == b.Plik_Tekstu && a.Ma_Obrazek == b.Ma_Obrazek
            && a.Plik_Obrazka == b.Plik_Obrazka;
    });
}

void questionRecord(QByteArrayView bytes)
{
    const Result<TPytanie> question = TPytanie::read(bytes);
    if (!question)
        return;
    const TPytanie& value = question.value();
    checkFits(value.Pytanie, TPytanie::kPytanieCapacity);
    checkFits(value.Plik_Obrazka, TPytanie::kPlikObrazkaCapacity);
    for (const QString* answer : {&value.Odp_1, &value.Odp_2, &value.Odp_3})
        checkFits(*answer, TPytanie::kOdpCapacity);
    roundTrip(value, [](const TPytanie& a, const TPytanie& b) {
        return a.Pytanie == b.Pytanie && a.Ma_Obrazek == b.Ma_Obrazek && a.Plik_Obrazka == b.Plik_Obrazka
            && a.Odp_1 == b.Odp_1 && a.Odp_2 == b.Odp_2 && a.Odp_3 == b.Odp_3 && a.Dobra == b.Dobra;
    });
}

void indexRecord(QByteArrayView bytes)
{
    const Result<TIndexRecord> entry = TIndexRecord::read(bytes);
    if (!entry)
        return;
    const TIndexRecord& value = entry.value();
    checkFits(value.Term, TIndexRecord::kTermCapacity);
    checkFits(value.Chapter, TIndexRecord::kChapterCapacity);
    checkFits(value.Page, TIndexRecord::kPageCapacity);
    roundTrip(value, [](const TIndexRecord& a, const TIndexRecord& b) {
        return a.Term == b.Term && a.Chapter == b.Chapter && a.Page == b.Page;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // The input as a record of each kind, whole or cut short.
    dictionaryRecord(bytes.first(std::min<qsizetype>(bytes.size(), THaslo::kSize)));
    questionRecord(bytes.first(std::min<qsizetype>(bytes.size(), TPytanie::kSize)));
    indexRecord(bytes.first(std::min<qsizetype>(bytes.size(), TIndexRecord::kSize)));

    // The search's comparison: the first bytes as a headword, the rest as a search text.
    const qsizetype split = size > 0 ? data[0] % (bytes.size() + 1) : 0;
    const QByteArrayView headword = bytes.first(split);
    const QString text = QString::fromUtf8(bytes.sliced(split));
    if (const std::optional<QByteArray> key = searchKey(text)) {
        const bool matches = headwordMatches(headword, *key);
        if (matches && headword.size() < key->size())
            std::abort();
        if (key->isEmpty() && !matches)
            std::abort();
    }
    if (Zamien(text).size() != text.size())
        std::abort();
    return 0;
}
