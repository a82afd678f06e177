// Reading and writing the records of the dictionary, quiz and index files.
#include "Records.h"

#include "Windows1250.h"

#include "files/ContentFolder.h"

#include <limits>

namespace zetron::content {

namespace {

const QString& recordFolder()
{
    static const QString folder = QStringLiteral("kt_08\\");
    return folder;
}

// A picture is read only when its flag is exactly 1, so a name beside any other flag would
// be lost: the writer asks for one exactly when the flag says the record has a picture.
void writePicture(RecordWriter& out, quint8 flag, const QString& name, int capacity)
{
    out.writeByte(flag);
    if (flag == 1 && !isPlainFileName(name))
        out.fail(QStringLiteral("pole Plik_Obrazka musi być samą nazwą pliku, gdy Ma_Obrazek jest 1"));
    else if (flag != 1 && !name.isEmpty())
        out.fail(QStringLiteral("pole Plik_Obrazka musi być puste, gdy Ma_Obrazek nie jest 1"));
    out.writeText(QStringLiteral("Plik_Obrazka"), name, capacity);
}

} // namespace

QString dictionaryFile()
{
    return recordFolder() + QStringLiteral("slownik.adb");
}

QString indexFile()
{
    return recordFolder() + QStringLiteral("indeks.adb");
}

QString NamedFile::path() const
{
    return recordFolder() + m_name;
}

bool NamedFile::isPlain() const
{
    return isPlainFileName(m_name);
}

QString NamedFile::pathToOpen() const
{
    if (!isPlain())
        throw FileError::cannotOpen(path());
    return path();
}

Result<THaslo> THaslo::read(QByteArrayView record)
{
    RecordReader in(record, kSize);
    THaslo entry;
    entry.Haslo = in.readText(kHasloCapacity, "Haslo");
    entry.Plik_Tekstu = in.readText(kPlikTekstuCapacity, "Plik_Tekstu");
    entry.Ma_Obrazek = in.readByte();
    if (entry.hasPicture())
        entry.Plik_Obrazka = in.readText(kPlikObrazkaCapacity, "Plik_Obrazka");
    return in.finish(std::move(entry));
}

QByteArrayView THaslo::headwordBytes(QByteArrayView record)
{
    return RecordReader(record).readShortString(kHasloCapacity);
}

QString THaslo::headword(QByteArrayView record)
{
    return RecordReader(record).readText(kHasloCapacity);
}

Result<QByteArray> THaslo::write() const
{
    RecordWriter out(kSize);
    out.writeText(QStringLiteral("Haslo"), Haslo, kHasloCapacity);
    if (!isPlainFileName(Plik_Tekstu))
        out.fail(QStringLiteral("pole Plik_Tekstu musi być samą nazwą pliku"));
    out.writeText(QStringLiteral("Plik_Tekstu"), Plik_Tekstu, kPlikTekstuCapacity);
    writePicture(out, Ma_Obrazek, Plik_Obrazka, kPlikObrazkaCapacity);
    return out.finish();
}

Result<TPytanie> TPytanie::read(QByteArrayView record)
{
    RecordReader in(record, kSize);
    TPytanie question;
    question.Pytanie = in.readText(kPytanieCapacity, "Pytanie");
    question.Ma_Obrazek = in.readByte();
    // The name's field is there either way; only a picture gives it a meaning.
    if (question.hasPicture())
        question.Plik_Obrazka = in.readText(kPlikObrazkaCapacity, "Plik_Obrazka");
    else
        in.readBytes(qsizetype(kPlikObrazkaCapacity) + 1);
    question.Odp_1 = in.readText(kOdpCapacity, "Odp_1");
    question.Odp_2 = in.readText(kOdpCapacity, "Odp_2");
    question.Odp_3 = in.readText(kOdpCapacity, "Odp_3");
    question.Dobra = in.readInt32();
    return in.finish(std::move(question));
}

Result<QByteArray> TPytanie::write() const
{
    RecordWriter out(kSize);
    out.writeText(QStringLiteral("Pytanie"), Pytanie, kPytanieCapacity);
    writePicture(out, Ma_Obrazek, Plik_Obrazka, kPlikObrazkaCapacity);
    out.writeText(QStringLiteral("Odp_1"), Odp_1, kOdpCapacity);
    out.writeText(QStringLiteral("Odp_2"), Odp_2, kOdpCapacity);
    out.writeText(QStringLiteral("Odp_3"), Odp_3, kOdpCapacity);
    if (Dobra < 1 || Dobra > 3)
        out.fail(QStringLiteral("pole Dobra musi być liczbą od 1 do 3, a jest %1").arg(Dobra));
    out.writeInt32(Dobra);
    out.skip(kUnusedTail);
    return out.finish();
}

Result<TIndexRecord> TIndexRecord::read(QByteArrayView record)
{
    RecordReader in(record, kSize);
    TIndexRecord entry;
    entry.Term = in.readText(kTermCapacity, "Term");
    entry.Chapter = in.readText(kChapterCapacity, "Chapter");
    entry.Page = in.readText(kPageCapacity, "Page");
    return in.finish(std::move(entry));
}

IndexPage TIndexRecord::pageNumber() const
{
    qsizetype at = 0;
    while (at < Page.size() && (Page[at] == u' ' || Page[at] == u'\t'))
        ++at;
    const auto isDigit = [&](qsizetype i) { return i < Page.size() && Page[i] >= u'0' && Page[i] <= u'9'; };
    if (!isDigit(at)) {
        const bool negative = at < Page.size() && Page[at] == u'-' && isDigit(at + 1);
        return {.problem = negative ? IndexPage::Problem::Negative : IndexPage::Problem::NoDigits};
    }
    qint64 value = 0;
    for (; isDigit(at); ++at) {
        value = value * 10 + (Page[at].unicode() - u'0');
        if (value > std::numeric_limits<int>::max())
            return {.problem = IndexPage::Problem::TooLarge};
    }
    return {.page = int(value)};
}

Result<QByteArray> TIndexRecord::write() const
{
    RecordWriter out(kSize);
    out.writeText(QStringLiteral("Term"), Term, kTermCapacity);
    out.writeText(QStringLiteral("Chapter"), Chapter, kChapterCapacity);
    out.writeText(QStringLiteral("Page"), Page, kPageCapacity);
    return out.finish();
}

} // namespace zetron::content
