// The record files: reading the dictionary, quiz and index records, the dictionary's search,
// and the content tool's dump, build and search.
#include "Commands.h"
#include "ExpectError.h"
#include "content/RecordTsv.h"

#include "content/DictionarySearch.h"
#include "content/RecordFile.h"
#include "content/Windows1250.h"
#include "files/ContentFolder.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace zetron;
using namespace zetron::content;
using namespace zetron::testing;

namespace {

QByteArray cp1250(const QString& text)
{
    return *encodeWindows1250(text);
}

// A short-string field as it lies on disk: a length byte (which may lie), then `capacity`
// character bytes.
QByteArray field(quint8 length, const QByteArray& characters, int capacity)
{
    return char(length) + characters.leftJustified(capacity, '\0', true);
}

QByteArray field(const QByteArray& value, int capacity)
{
    return field(quint8(value.size()), value, capacity);
}

QByteArray dictionaryRecord(const QByteArray& haslo, const QByteArray& tekst, quint8 obrazek, const QByteArray& plikObrazka)
{
    return haslo + tekst + char(obrazek) + plikObrazka;
}

QByteArray questionRecord(const QByteArray& strings, const QByteArray& dobra)
{
    return (strings + dobra).leftJustified(TPytanie::kSize, '\0');
}

// Every field of a record of any kind, in its TSV form.
QStringList fieldsOf(content::RecordKind kind, const QString& path)
{
    const QFileInfo file(path);
    QStringList fields;
    for (const QVariant& value : content::readRecords(kind, ContentFolder(file.path()), file.fileName()).value(0))
        fields << value.toString();
    return fields;
}

struct Run {
    int status = 0;
    QString out;
    QString err;
};

using Command = int (*)(const QStringList&, QTextStream&, QTextStream&);

Run run(Command command, const QStringList& args)
{
    Run result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.status = command(args, out, err);
    out.flush();
    err.flush();
    return result;
}

const QByteArray kDictionaryHeader = "Haslo\tPlik_Tekstu\tMa_Obrazek\tPlik_Obrazka\n";
const QByteArray kQuizHeader = "Pytanie\tMa_Obrazek\tPlik_Obrazka\tOdp_1\tOdp_2\tOdp_3\tDobra\n";
const QByteArray kIndexHeader = "Term\tChapter\tPage\n";

} // namespace

class RecordsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }
    // The test's files as a content folder, listing them as they are now.
    ContentFolder folder() const { return ContentFolder(m_dir.path()); }

    QString write(const QString& name, const QByteArray& bytes) const
    {
        const QString target = path(name);
        QDir().mkpath(QFileInfo(target).path());
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the fixture %s", qPrintable(target));
        return target;
    }

    // A dictionary of these headwords, in this order, written with the guide's own writer.
    QString dictionary(const QString& name, const QStringList& headwords) const
    {
        QByteArray bytes;
        for (qsizetype i = 0; i < headwords.size(); ++i)
            bytes += THaslo{headwords[i], QStringLiteral("def_%1.txt").arg(i), 0, {}}.write().value();
        return write(name, bytes);
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void countsWholeRecordsOnly_data()
    {
        QTest::addColumn<qsizetype>("recordSize");
        QTest::addColumn<qsizetype>("bytes");
        QTest::addColumn<qsizetype>("count");
        QTest::newRow("empty dictionary") << THaslo::kSize << qsizetype(0) << qsizetype(0);
        QTest::newRow("less than a record") << THaslo::kSize << qsizetype(219) << qsizetype(0);
        QTest::newRow("441 bytes hold 2 records") << THaslo::kSize << qsizetype(441) << qsizetype(2);
        QTest::newRow("questions with a torn tail") << TPytanie::kSize << qsizetype(3 * 348 + 347) << qsizetype(3);
    }

    void countsWholeRecordsOnly()
    {
        QFETCH(qsizetype, recordSize);
        QFETCH(qsizetype, bytes);
        QFETCH(qsizetype, count);
        write(QStringLiteral("count.adb"), QByteArray(bytes, 'x'));
        RecordFile file(folder(), QStringLiteral("count.adb"), recordSize);
        QCOMPARE(file.count(), count);
        if (count > 0)
            QCOMPARE(file.read(count - 1).size(), recordSize);
        // The bytes after the last whole record are no record.
        QVERIFY_THROWS_EXCEPTION(FileError, file.read(count));
        QVERIFY_THROWS_EXCEPTION(FileError, file.read(-1));
    }

    void readsRecordsInAnyOrder()
    {
        // Far more records than one read takes along, so the reads cross from window to window.
        QStringList headwords;
        for (int i = 0; i < 1000; ++i)
            headwords << QStringLiteral("HASŁO %1").arg(i);
        dictionary(QStringLiteral("long.adb"), headwords);
        DictionaryFile file(folder(), QStringLiteral("long.adb"));
        QCOMPARE(file.count(), 1000);
        for (const int i : {0, 1, 297, 298, 999, 998, 500, 0, 296, 299}) {
            QCOMPARE(file.read(i).Haslo, headwords[i]);
            QCOMPARE(THaslo::headword(file.readBytes(i)), headwords[i]);
        }
    }

    void readsFieldsWithinTheirBytes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QStringList>("fields"); // as dump shows them

        const QByteArray tekst = field("abak.txt", 20);
        QTest::newRow("length byte 3 before ABCXYZ")
            << int(content::RecordKind::Dictionary)
            << dictionaryRecord(field(3, "ABCXYZ", 30), tekst, 0, field("", 166))
            << QStringList{"ABC", "abak.txt", "0", ""};
        QTest::newRow("Polish letters from Windows-1250")
            << int(content::RecordKind::Dictionary)
            << dictionaryRecord(field(cp1250("ŻÓŁW"), 30), field(cp1250("żółw.txt"), 20), 1, field(cp1250("żółw.bmp"), 166))
            << QStringList{"ŻÓŁW", "żółw.txt", "1", "żółw.bmp"};
        // A picture name is read only with the flag 1: whatever lies there otherwise is no name.
        for (const int flag : {0, 2, 255}) {
            QTest::addRow("Ma_Obrazek %d has no picture", flag)
                << int(content::RecordKind::Dictionary)
                << dictionaryRecord(field("ABAK", 30), tekst, quint8(flag), field(200, "zolw.bmp", 166))
                << QStringList{"ABAK", "abak.txt", QString::number(flag), ""};
        }
        // Each field's bytes are its own letter, so a value that ran on would show the next.
        QTest::newRow("dictionary lengths over capacity")
            << int(content::RecordKind::Dictionary)
            << dictionaryRecord(field(255, QByteArray(30, 'H'), 30), field(21, QByteArray(20, 'T'), 20), 1,
                                field(255, QByteArray(166, 'P'), 166))
            << QStringList{QString(30, u'H'), QString(20, u'T'), "1", QString(166, u'P')};
        QTest::newRow("question lengths over capacity")
            << int(content::RecordKind::Quiz)
            << questionRecord(field(255, QByteArray(200, 'Q'), 200) + char(1) + field(255, QByteArray(20, 'P'), 20)
                                  + field(31, QByteArray(30, 'A'), 30) + field(200, QByteArray(30, 'B'), 30)
                                  + field(255, QByteArray(30, 'C'), 30),
                              QByteArray("\x02\x00\x00\x00", 4))
            << QStringList{QString(200, u'Q'), "1", QString(20, u'P'), QString(30, u'A'), QString(30, u'B'),
                           QString(30, u'C'), "2"};
        QTest::newRow("Dobra is signed little-endian at 316")
            << int(content::RecordKind::Quiz)
            << questionRecord(field("Ile?", 200) + char(0) + field("x.bmp", 20) + field("a", 30) + field("b", 30)
                                  + field("c", 30),
                              QByteArray("\xfe\xff\xff\xff", 4))
            << QStringList{"Ile?", "0", "", "a", "b", "c", "-2"};
        QTest::newRow("index lengths over capacity")
            << int(content::RecordKind::Index)
            << field(255, QByteArray(167, 'T'), 167) + field(26, QByteArray(25, 'C'), 25) + field(255, QByteArray(25, '7'), 25)
            << QStringList{QString(167, u'T'), QString(25, u'C'), QString(25, u'7')};
    }

    void readsFieldsWithinTheirBytes()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, record);
        QFETCH(QStringList, fields);
        QCOMPARE(record.size(), kind == int(content::RecordKind::Quiz) ? TPytanie::kSize : THaslo::kSize);
        QCOMPARE(fieldsOf(content::RecordKind(kind), write(QStringLiteral("fields.adb"), record)), fields);
    }

    void notesLengthBytesBeyondTheirFields()
    {
        const Result<THaslo> entry = THaslo::read(dictionaryRecord(field(255, QByteArray(30, 'H'), 30),
                                                                 field("abak.txt", 20), 0, field(200, "x", 166)));
        QVERIFY(entry);
        // The picture name is not read without the flag 1, so its length is no one's concern.
        QCOMPARE(entry.notes(), QStringList{QStringLiteral("pole Haslo (bajt 0) ma bajt długości 255, a mieści "
                                                           "najwyżej 30 znaków")});
        const Result<TIndexRecord> index =
            TIndexRecord::read(field("RAM", 167) + field(26, QByteArray(25, 'C'), 25) + field(30, "12", 25));
        QVERIFY(index);
        QCOMPARE(index.notes().size(), 2);
        QVERIFY(index.notes()[0].startsWith(QStringLiteral("pole Chapter (bajt 168) ma bajt długości 26")));
        QVERIFY(index.notes()[1].startsWith(QStringLiteral("pole Page (bajt 194) ma bajt długości 30")));
        QVERIFY(THaslo::read(dictionaryRecord(field("ABAK", 30), field("abak.txt", 20), 0, field("", 166))).notes().isEmpty());
    }

    void readsTheIndexPageAsTheJumpDoes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("problem");
        QTest::addColumn<int>("page");
        QTest::newRow("digits") << "12" << int(IndexPage::Problem::None) << 12;
        QTest::newRow("leading blanks") << " \t 7" << int(IndexPage::Problem::None) << 7;
        QTest::newRow("digits then text") << "3a4" << int(IndexPage::Problem::None) << 3;
        QTest::newRow("zero") << "0" << int(IndexPage::Problem::None) << 0;
        QTest::newRow("empty") << "" << int(IndexPage::Problem::NoDigits) << 0;
        QTest::newRow("a word") << "strona" << int(IndexPage::Problem::NoDigits) << 0;
        QTest::newRow("negative") << "-5" << int(IndexPage::Problem::Negative) << 0;
        QTest::newRow("too large") << "99999999999" << int(IndexPage::Problem::TooLarge) << 0;
    }

    void readsTheIndexPageAsTheJumpDoes()
    {
        QFETCH(QString, text);
        QFETCH(int, problem);
        QFETCH(int, page);
        const IndexPage read = TIndexRecord{QStringLiteral("x"), QStringLiteral("Monitor"), text}.pageNumber();
        QCOMPARE(int(read.problem), problem);
        QCOMPARE(read.page, page);
    }

    void keepsTheDefinitionPathWhole()
    {
        const QString name = QStringLiteral("abcdefghijklmnop.txt");
        const QString file = write(QStringLiteral("kt_08/slownik.adb"),
                                   dictionaryRecord(field("ABAK", 30), field(name.toLatin1(), 20), 1, field("abak.bmp", 166)));
        DictionaryFile dictionary(folder(), dictionaryFile());
        const THaslo entry = dictionary.read(0);
        QCOMPARE(entry.definitionFile().name(), name);
        QCOMPARE(entry.definitionFile().path(), QStringLiteral("kt_08\\abcdefghijklmnop.txt"));
        QCOMPARE(entry.definitionFile().path().size(), 26);
        QCOMPARE(entry.pictureFile().path(), QStringLiteral("kt_08\\abak.bmp"));
        QCOMPARE(entry.definitionFile().pathToOpen(), QStringLiteral("kt_08\\") + name);
        QFile::remove(file);
    }

    void refusesNamesThatAreNotPlain_data()
    {
        QTest::addColumn<QString>("name"); // as the record holds it
        QTest::newRow("empty name") << "";
        QTest::newRow("dot") << ".";
        QTest::newRow("parent") << "..";
        QTest::newRow("parent path") << "..\\kt_01\\txt_1.rtf";
        QTest::newRow("backslash") << "a\\b.txt";
        QTest::newRow("slash") << "a/b.txt";
        QTest::newRow("drive") << "c:autoexec.bat";
        QTest::newRow("control character") << "opis\r.txt";
        QTest::newRow("another folder") << "kt_01\\txt_1.rtf";
    }

    void refusesNamesThatAreNotPlain()
    {
        QFETCH(QString, name);
        const NamedFile named(name);
        QVERIFY(!named.isPlain());
        const auto error = errorFrom<FileError>([&] { named.pathToOpen(); });
        QVERIFY2(error, "the name was taken");
        const QString shown = QString(QStringLiteral("kt_08\\") + name).replace(u'/', u'\\');
        QCOMPARE(error->file(), shown);
        QVERIFY(error->message().contains(shown));
    }

    void reportsFileErrorsRelativeToTheContentFolder()
    {
        const auto missing = errorFrom<FileError>(
            [&] { DictionaryFile file(folder(), QStringLiteral("kt_08\\brak.adb")); });
        QVERIFY2(missing, "a missing file opened");
        QCOMPARE(missing->file(), QStringLiteral("kt_08\\brak.adb"));
        QVERIFY(!missing->message().contains(m_dir.path()));

        // Found without regard to case; a file that shrinks under an open action is a read
        // error, never a record made of what is left.
        const QString real = dictionary(QStringLiteral("KT_08/INDEKS.ADB"), {QStringLiteral("A"), QStringLiteral("B")});
        IndexFile index(folder(), indexFile());
        QCOMPARE(index.count(), 2);
        QVERIFY(QFile::resize(real, 300));
        const auto shrunk = errorFrom<FileError>([&] { index.read(1); });
        QVERIFY2(shrunk, "read a record the file no longer holds");
        QCOMPARE(shrunk->file(), QStringLiteral("kt_08\\indeks.adb"));
        QFile::remove(real);
    }

    void foldsOnlyTheNineLetters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("ascii") << "Mysz i klawiatura 2" << "MYSZ I KLAWIATURA 2";
        QTest::newRow("nine Polish letters") << "ąćęłńóśźż" << "ĄĆĘŁŃÓŚŹŻ";
        QTest::newRow("capitals stay") << "ŻÓŁW" << "ŻÓŁW";
        QTest::newRow("other accented letters stay") << "äéčřýß" << "äéčřýß";
        QTest::newRow("empty") << "" << "";
    }

    void foldsOnlyTheNineLetters()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(Zamien(text), folded);
    }

    void foldsBytesAsItFoldsText()
    {
        // The search folds Windows-1250 bytes; the window folds text. Both must agree on
        // every character of the code page.
        for (int byte = 0; byte < 256; ++byte) {
            const QByteArray one(1, char(byte));
            QCOMPARE(decodeWindows1250(zamienBytes(one)), Zamien(decodeWindows1250(one)));
        }
    }

    void findsTheFirstHeadwordBeginningWithTheText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("found"); // -1: nothing matches
        QTest::newRow("small finds capitals") << "żółw" << 1;
        QTest::newRow("capitals find small") << "ŻÓŁWI" << 2;
        QTest::newRow("ascii case") << "kom" << 4;
        QTest::newRow("a prefix before an exact match wins") << "KOMPUTER" << 4;
        QTest::newRow("whole headword") << "KOMPUTER PC" << 4;
        QTest::newRow("a shorter headword never matches") << "ABAKUS" << -1;
        QTest::newRow("ä does not find Ä") << "äpfel" << -1;
        QTest::newRow("Ä finds Ä") << "Äpfel" << 3;
        QTest::newRow("empty text matches record 0") << "" << 0;
        QTest::newRow("longer than every headword") << QString(31, u'A') << -1;
        QTest::newRow("character outside Windows-1250") << "ñ" << -1;
        QTest::newRow("prefix then a character outside Windows-1250") << "ABAK中" << -1;
    }

    void findsTheFirstHeadwordBeginningWithTheText()
    {
        QFETCH(QString, text);
        QFETCH(int, found);
        const QStringList headwords = {QStringLiteral("ABAK"), QStringLiteral("ŻÓŁW"), QStringLiteral("żółwik"),
                                       QStringLiteral("Äpfel"), QStringLiteral("KOMPUTER PC"), QStringLiteral("KOMPUTER"),
                                       QString(30, u'A')};
        dictionary(QStringLiteral("search.adb"), headwords);
        const std::optional<DictionaryMatch> match = Szukaj(folder(), QStringLiteral("search.adb"), text);
        QCOMPARE(match ? int(match->index) : -1, found);
        if (match) {
            QCOMPARE(match->entry.Haslo, headwords[found]);
            QCOMPARE(match->entry.Plik_Tekstu, QStringLiteral("def_%1.txt").arg(found));
        }
    }

    void searchesAnEmptyOrMissingDictionary()
    {
        write(QStringLiteral("empty.adb"), {});
        QVERIFY(!Szukaj(folder(), QStringLiteral("empty.adb"), QString()));
        QVERIFY_THROWS_EXCEPTION(FileError, Szukaj(folder(), QStringLiteral("none.adb"), QStringLiteral("ñ")));
    }

    void dumpGivesBackWhatBuildWrote_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("tsv");
        QTest::newRow("dictionary") << "dictionary"
                                    << kDictionaryHeader + "ABAK\tabak.txt\t0\t\n"
                                                           "ŻÓŁW\tżółw.txt\t1\tżółw.bmp\n"
                                                           "Zasilacz komputera PC, 300 W\tzasilacz.txt\t2\t\n"
                                                           + QString(30, u'Ż').toUtf8() + "\t" + QByteArray(20, 'n') + "\t255\t\n";
        QTest::newRow("quiz") << "quiz"
                              << kQuizHeader + "Co to jest mysz?\t1\tmysz.bmp\tUrządzenie wskazujące\tDrukarka\tPamięć\t1\n"
                                               "Ile bitów ma bajt?\t0\t\t4\t8\t16\t2\n";
        QTest::newRow("index") << "index"
                               << kIndexHeader + "adres IP\tSystem operacyjny\t12\nżółty kabel\tWnętrze PC\t 7x\n";
        QTest::newRow("no records") << "index" << kIndexHeader;
    }

    void dumpGivesBackWhatBuildWrote()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, tsv);
        const QString records = path(QStringLiteral("built.adb"));
        QCOMPARE(run(tool::runBuild, {kind, write(QStringLiteral("in.tsv"), tsv), records}).status, 0);
        const Run dump = run(tool::runDump, {kind, records});
        QCOMPARE(dump.status, 0);
        QCOMPARE(dump.out.toUtf8(), tsv);
        QVERIFY(dump.err.isEmpty());
    }

    void buildWritesRecordsExactlyAsLaidOut()
    {
        const QString records = path(QStringLiteral("exact.adb"));
        const QByteArray dictionaryTsv = kDictionaryHeader + "Łza\tlza.txt\t1\tlza.bmp\n";
        QCOMPARE(run(tool::runBuild, {QStringLiteral("dictionary"), write(QStringLiteral("exact.tsv"), dictionaryTsv), records})
                     .status,
                 0);
        QFile built(records);
        QVERIFY(built.open(QIODevice::ReadOnly));
        QCOMPARE(built.readAll(), dictionaryRecord(field("\xa3za", 30), field("lza.txt", 20), 1, field("lza.bmp", 166)));
        built.close();

        const QByteArray quizTsv = kQuizHeader + "Ile?\t0\t\ta\tb\tc\t3\n";
        QCOMPARE(run(tool::runBuild, {QStringLiteral("quiz"), write(QStringLiteral("exact.tsv"), quizTsv), records}).status, 0);
        QVERIFY(built.open(QIODevice::ReadOnly));
        QCOMPARE(built.readAll(), questionRecord(field("Ile?", 200) + char(0) + field("", 20) + field("a", 30)
                                                     + field("b", 30) + field("c", 30),
                                                 QByteArray("\x03\x00\x00\x00", 4)));
    }

    void buildRefusesBadLinesByNumber_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("tsv");
        QTest::addColumn<QString>("error");
        const QByteArray good = "ABAK\tabak.txt\t0\t\n";
        const QByteArray question = "Ile?\t0\t\ta\tb\tc\t";
        QTest::newRow("headword too long") << "dictionary" << kDictionaryHeader + good + QByteArray(31, 'A') + "\ta.txt\t0\t\n"
                                           << "wiersz 3: pole Haslo jest za długie (31)";
        QTest::newRow("character outside Windows-1250")
            << "dictionary" << kDictionaryHeader + "mañana\tm.txt\t0\t\n" << "wiersz 2: pole Haslo zawiera znak „ñ” (U+00F1)";
        QTest::newRow("Ma_Obrazek above a byte") << "dictionary" << kDictionaryHeader + "A\ta.txt\t256\t\n"
                                                 << "wiersz 2: pole Ma_Obrazek musi być liczbą od 0 do 255";
        QTest::newRow("Ma_Obrazek not a number") << "quiz" << kQuizHeader + "Ile?\tjeden\ta.bmp\ta\tb\tc\t1\n"
                                                 << "wiersz 2: pole Ma_Obrazek musi być liczbą od 0 do 255";
        QTest::newRow("picture name without the flag") << "dictionary" << kDictionaryHeader + "A\ta.txt\t0\ta.bmp\n"
                                                       << "wiersz 2: pole Plik_Obrazka musi być puste";
        QTest::newRow("flag without a picture name") << "quiz" << kQuizHeader + "Ile?\t1\t\ta\tb\tc\t1\n"
                                                     << "wiersz 2: pole Plik_Obrazka musi być samą nazwą pliku";
        QTest::newRow("definition outside kt_08") << "dictionary" << kDictionaryHeader + "A\t..\\a.txt\t0\t\n"
                                                  << "wiersz 2: pole Plik_Tekstu musi być samą nazwą pliku";
        QTest::newRow("Dobra 0") << "quiz" << kQuizHeader + question + "0\n" << "wiersz 2: pole Dobra musi być liczbą od 1 do 3";
        QTest::newRow("Dobra 4") << "quiz" << kQuizHeader + question + "1\n" + question + "4\n"
                                 << "wiersz 3: pole Dobra musi być liczbą od 1 do 3, a jest „4”";
        QTest::newRow("Dobra beyond 32 bits") << "quiz" << kQuizHeader + question + "4294967298\n"
                                              << "wiersz 2: pole Dobra musi być liczbą od 1 do 3";
        QTest::newRow("answer too long") << "quiz" << kQuizHeader + "Ile?\t0\t\t" + QByteArray(31, 'a') + "\tb\tc\t1\n"
                                         << "wiersz 2: pole Odp_1 jest za długie (31)";
        QTest::newRow("chapter too long") << "index" << kIndexHeader + "RAM\t" + QByteArray(26, 'c') + "\t1\n"
                                          << "wiersz 2: pole Chapter jest za długie (26)";
        QTest::newRow("wrong header") << "index" << QByteArray("Term\tPage\tChapter\n") << "wiersz 1: nagłówek musi brzmieć";
        QTest::newRow("empty file") << "index" << QByteArray() << "wiersz 1: brak wiersza nagłówka";
        QTest::newRow("too few fields") << "index" << kIndexHeader + "RAM\tWnętrze PC\n" << "wiersz 2: liczba pól 2 zamiast 3";
        QTest::newRow("CR LF line ends") << "index" << QByteArray("Term\tChapter\tPage\r\n") << "wiersz 1: znak CR";
        QTest::newRow("not UTF-8") << "index" << kIndexHeader + "\xb3za\tMonitor\t1\n" << "wiersz 2: tekst nie jest w kodzie UTF-8";
    }

    void buildRefusesBadLinesByNumber()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, tsv);
        QFETCH(QString, error);
        const QString records = path(QStringLiteral("refused.adb"));
        QFile::remove(records);
        const QString input = write(QStringLiteral("refused.tsv"), tsv);
        const Run build = run(tool::runBuild, {kind, input, records});
        QCOMPARE(build.status, 1);
        QVERIFY2(build.err.startsWith(QStringLiteral("zetron-content: ") + input + QStringLiteral(", ") + error),
                 qPrintable(build.err));
        QVERIFY(!QFile::exists(records));
    }

    void toolAnswersWithItsExitStatus_data()
    {
        QTest::addColumn<int>("command"); // 0 dump, 1 build, 2 search
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err"); // the beginning of it
        QTest::newRow("search finds") << 2 << QStringList{"tool.adb", "żółw"} << 0 << "1\tŻÓŁW\n" << "";
        QTest::newRow("search finds nothing") << 2 << QStringList{"tool.adb", "zebra"} << 1 << ""
                                              << "zetron-content: żadne hasło słownika nie zaczyna się od „zebra”";
        QTest::newRow("search text outside Windows-1250")
            << 2 << QStringList{"tool.adb", "ñ"} << 1 << "" << "zetron-content: tekstu „ñ” nie da się zapisać w kodzie Windows-1250";
        QTest::newRow("search a missing file") << 2 << QStringList{"none.adb", "a"} << 1 << ""
                                               << "zetron-content: nie można odczytać pliku „";
        QTest::newRow("search without text") << 2 << QStringList{"tool.adb"} << 2 << "" << "użycie: zetron-content search";
        QTest::newRow("dump a missing file") << 0 << QStringList{"index", "none.adb"} << 1 << ""
                                             << "zetron-content: nie można odczytać pliku „";
        QTest::newRow("dump an unknown kind") << 0 << QStringList{"glossary", "tool.adb"} << 2 << ""
                                              << "zetron-content dump: rodzaj pliku musi być dictionary|quiz|index";
        QTest::newRow("dump without a file") << 0 << QStringList{"index"} << 2 << "" << "użycie: zetron-content dump";
        QTest::newRow("build a missing table") << 1 << QStringList{"index", "none.tsv", "out.adb"} << 1 << ""
                                               << "zetron-content: nie można odczytać pliku „";
        QTest::newRow("build without an output") << 1 << QStringList{"index", "in.tsv"} << 2 << "" << "użycie: zetron-content build";
    }

    void toolAnswersWithItsExitStatus()
    {
        QFETCH(int, command);
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        dictionary(QStringLiteral("tool.adb"), {QStringLiteral("ABAK"), QStringLiteral("ŻÓŁW")});
        for (QString& arg : args) {
            if (arg.contains(u'.'))
                arg = path(arg);
        }
        const Command commands[] = {tool::runDump, tool::runBuild, tool::runSearch};
        const Run result = run(commands[command], args);
        QCOMPARE(result.status, status);
        QCOMPARE(result.out, out);
        QVERIFY2(err.isEmpty() ? result.err.isEmpty() : result.err.startsWith(err), qPrintable(result.err));
    }

    void dumpsJsonWithRecordNumbers()
    {
        dictionary(QStringLiteral("json.adb"), {QStringLiteral("ABAK"), QStringLiteral("ŻÓŁW")});
        const Run dump = run(tool::runDump, {QStringLiteral("dictionary"), path(QStringLiteral("json.adb")), QStringLiteral("--json")});
        QCOMPARE(dump.status, 0);
        const QJsonArray records = QJsonDocument::fromJson(dump.out.toUtf8()).array();
        QCOMPARE(records.size(), 2);
        QCOMPARE(records[1].toObject().value(QStringLiteral("record")).toInt(), 1);
        QCOMPARE(records[1].toObject().value(QStringLiteral("Haslo")).toString(), QStringLiteral("ŻÓŁW"));
        QCOMPARE(records[1].toObject().value(QStringLiteral("Ma_Obrazek")).toInt(), 0);
    }

    void dumpRefusesTextsTsvCannotCarry()
    {
        const QString file = write(QStringLiteral("tab.adb"), field("A\tB", 167) + field("Monitor", 25) + field("1", 25));
        const Run tsv = run(tool::runDump, {QStringLiteral("index"), file});
        QCOMPARE(tsv.status, 1);
        QVERIFY(tsv.out.isEmpty());
        QVERIFY2(tsv.err.contains(QStringLiteral(", rekord 0: ")), qPrintable(tsv.err));
        QCOMPARE(run(tool::runDump, {QStringLiteral("index"), file, QStringLiteral("--json")}).status, 0);
    }
};

QTEST_GUILESS_MAIN(RecordsTest)
#include "tst_records.moc"
