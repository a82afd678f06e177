// The dictionary of the demo content: its data (headwords, definitions, the picture list)
// as the guide needs it, the readers that check that data, and the files written from it.
#include "ExpectError.h"

#include "demo/Demo.h"
#include "demo/DemoData.h"
#include "demo/DictionaryContent.h"
#include "demo/pictures/SubjectPictures.h"

#include "platform/Fonts.h"
#include "platform/richtext/PageFormat.h"

#include <QCollator>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace zetron;
using namespace zetron::demo;
using namespace zetron::testing;

namespace {

constexpr int kLeastEntries = 400;
constexpr int kLeastPictures = 60;
// A definition of ordinary length, and the share of definitions that must run past the page
// so that its cut at the bottom edge can be seen.
constexpr int kFewestLines = 3;
constexpr int kMostOrdinaryLines = 15;
constexpr double kLeastLongShare = 0.08;

QList<DictionaryEntry> entries()
{
    return parseDictionaryTsv(demoDataFile(QStringLiteral("data/slownik.tsv")), QStringLiteral("slownik.tsv"));
}

QList<Definition> definitions()
{
    return parseDefinitions(demoDataFile(QStringLiteral("data/definitions.txt")), QStringLiteral("definitions.txt"));
}

// The picture rows of the dictionary entries, by entry picture name.
QHash<QString, PictureRow> entryPictureRows()
{
    QHash<QString, PictureRow> rows;
    for (const PictureRow& row : pictureRows()) {
        if (row.file.startsWith(QStringLiteral("kt_08\\")))
            rows.insert(row.file.mid(6).toLower(), row);
    }
    return rows;
}

QString demoErrorOf(const std::function<void()>& action)
{
    const auto error = errorFrom<DemoError>(action);
    return error ? error->message : QString();
}

// The share of a picture's pixels that are clearly drawn on, not the pale ground.
double drawnShare(const QImage& image)
{
    qint64 drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.saturation() > 60 || c.value() < 200)
                ++drawn;
        }
    }
    return double(drawn) / (qint64(image.width()) * image.height());
}

struct DrawnPage {
    richtext::RangeResult result;
    QList<richtext::DrawnLine> lines;
    int textLength = 0;
};

// The definition drawn on the dictionary page as the window draws it.
DrawnPage drawnDefinition(const QByteArray& file)
{
    const richtext::PageFormat format = richtext::dictionaryPageFormat();
    richtext::RichEdit edit(format.font);
    edit.load(file);
    QImage page = richtext::blankPage(format);
    DrawnPage drawn;
    drawn.result = richtext::drawPage(edit, page, &drawn.lines);
    drawn.textLength = edit.textLength();
    return drawn;
}

enum class Reader { Dictionary, Definitions, Pictures };

} // namespace

Q_DECLARE_METATYPE(Reader)

class DemoDictionaryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutes(); }

    // ---- the data -------------------------------------------------------------------------

    void entriesAreRecordsTheGuideCanHold()
    {
        const QList<DictionaryEntry> list = entries();  // the reader refuses what a record cannot hold
        QVERIFY2(list.size() >= kLeastEntries, qPrintable(QString::number(list.size())));
        QSet<QString> headwords;
        QSet<QString> textFiles;
        int pictures = 0;
        for (const DictionaryEntry& entry : list) {
            const QString where = QStringLiteral("slownik.tsv, wiersz %1").arg(entry.line);
            QVERIFY2(entry.headword == entry.headword.trimmed() && !entry.headword.contains(QStringLiteral("  ")),
                     qPrintable(where));
            QVERIFY2(!headwords.contains(entry.headword.toLower()), qPrintable(where + QStringLiteral(": hasło dwa razy")));
            headwords.insert(entry.headword.toLower());
            QVERIFY2(entry.textFile.endsWith(QStringLiteral(".txt")), qPrintable(where));
            QVERIFY2(!textFiles.contains(entry.textFile.toLower()), qPrintable(where + QStringLiteral(": plik dwa razy")));
            textFiles.insert(entry.textFile.toLower());
            QVERIFY2(entry.hasPicture == 0 || entry.hasPicture == 1, qPrintable(where));
            QCOMPARE(entry.pictureFile.isEmpty(), entry.hasPicture == 0);
            if (entry.hasPicture == 1) {
                QVERIFY2(entry.pictureFile.endsWith(QStringLiteral(".bmp")) && entry.pictureFile.size() <= 20,
                         qPrintable(where));
                ++pictures;
            }
        }
        QVERIFY2(pictures >= kLeastPictures, qPrintable(QString::number(pictures)));
    }

    void headwordsFollowThePolishAlphabet()
    {
        QCollator collator(QLocale(QLocale::Polish, QLocale::Poland));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        // the collator itself must know the Polish letters, or the check below proves nothing
        QVERIFY(collator.compare(QStringLiteral("Lupa"), QStringLiteral("Łatka")) < 0);
        QVERIFY(collator.compare(QStringLiteral("Łatka"), QStringLiteral("Mysz")) < 0);
        QVERIFY(collator.compare(QStringLiteral("Zworka"), QStringLiteral("Źródło")) < 0);
        QVERIFY(collator.compare(QStringLiteral("Źródło"), QStringLiteral("Żądanie")) < 0);

        const QList<DictionaryEntry> list = entries();
        for (qsizetype i = 1; i < list.size(); ++i) {
            const QString& before = list.at(i - 1).headword;
            const QString& after = list.at(i).headword;
            QVERIFY2(collator.compare(before, after) < 0,
                     qPrintable(QStringLiteral("„%1” stoi przed „%2”").arg(before, after)));
        }
    }

    void everyEntryHasExactlyOneDefinition()
    {
        QHash<QString, const Definition*> byName;
        const QList<Definition> blocks = definitions();  // the reader refuses a name used twice
        for (const Definition& definition : blocks)
            byName.insert(definition.name.toLower(), &definition);
        const QList<DictionaryEntry> list = entries();
        QCOMPARE(blocks.size(), list.size());
        for (const DictionaryEntry& entry : list) {
            const Definition* definition = byName.value(entry.textFile.toLower());
            QVERIFY2(definition, qPrintable(entry.textFile));
            // a definition opens with the term it explains, so a mix-up of files shows
            QVERIFY2(definition->lines.first().startsWith(entry.headword, Qt::CaseInsensitive),
                     qPrintable(entry.headword + QStringLiteral(" / ") + definition->lines.first()));
        }
    }

    void definitionsPrintAndFitThePage()
    {
        int cut = 0;
        const QList<Definition> blocks = definitions();
        for (const Definition& definition : blocks) {
            const int lines = int(definition.lines.size());
            QVERIFY2(lines >= kFewestLines, qPrintable(definition.name));
            for (const QString& line : definition.lines) {
                QVERIFY2(line.size() <= kDefinitionLineLimit, qPrintable(definition.name + QStringLiteral(": ") + line));
                QVERIFY2(fitsWindows1250(line), qPrintable(definition.name + QStringLiteral(": ") + line));
            }
            // the page shows a definition of ordinary length whole, one drawn line per line of
            // the file; a long one is cut at the bottom edge
            const DrawnPage drawn = drawnDefinition(definitionFileBytes(definition));
            if (lines <= kMostOrdinaryLines) {
                QVERIFY2(drawn.result.firstNotDrawn == drawn.textLength, qPrintable(definition.name));
                QCOMPARE(int(drawn.lines.size()), lines);
            } else {
                QVERIFY2(drawn.result.firstNotDrawn < drawn.textLength,
                         qPrintable(definition.name + QStringLiteral(": długa definicja mieści się na stronie")));
                ++cut;
            }
        }
        QVERIFY2(cut >= kLeastLongShare * blocks.size(), qPrintable(QStringLiteral("%1 z %2").arg(cut).arg(blocks.size())));
    }

    void everyPictureRowIsDrawnAtItsSize()
    {
        const QList<PictureRow> rows = pictureRows();
        QVERIFY(!rows.isEmpty());
        for (const PictureRow& row : rows) {
            const QImage image = drawSubjectPicture(row.subject, row.size);
            const QString where = QStringLiteral("pictures.tsv, wiersz %1 (%2)").arg(row.line).arg(row.subject);
            QVERIFY2(!image.isNull(), qPrintable(where + QStringLiteral(": brak rysunku")));
            QCOMPARE(image.size(), row.size);
            QVERIFY2(!image.hasAlphaChannel(), qPrintable(where));
            QVERIFY2(drawnShare(image) > 0.05, qPrintable(where + QStringLiteral(": prawie pusty obrazek")));
        }
    }

    void entryPicturesFitThePictureArea()
    {
        const QHash<QString, PictureRow> rows = entryPictureRows();
        QSet<QString> sizes;
        for (const DictionaryEntry& entry : entries()) {
            if (entry.hasPicture != 1)
                continue;
            QVERIFY2(rows.contains(entry.pictureFile.toLower()), qPrintable(entry.pictureFile));
            const PictureRow row = rows.value(entry.pictureFile.toLower());
            QVERIFY2(row.size.width() <= kEntryPictureWidth && row.size.height() <= kEntryPictureHeight,
                     qPrintable(row.file));
            sizes.insert(QStringLiteral("%1x%2").arg(row.size.width()).arg(row.size.height()));
        }
        QVERIFY2(sizes.size() >= 3, "pictures of one size only");
    }

    void everySubjectHasItsOwnDrawing()
    {
        // two subjects drawn alike would mean one of them shows the wrong thing
        QHash<QByteArray, QString> seen;
        for (const QString& subject : pictureSubjects()) {
            QVERIFY(isPictureSubject(subject));
            QVERIFY(isPictureSubject(subject.toUpper() + QStringLiteral(" ")));
            const QImage image = drawSubjectPicture(subject, QSize(80, 60));
            const QByteArray key(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
            QVERIFY2(!seen.contains(key), qPrintable(subject + QStringLiteral(" = ") + seen.value(key)));
            seen.insert(key, subject);
        }
        QVERIFY(!isPictureSubject(QStringLiteral("unicorn")));
        QVERIFY(drawSubjectPicture(QStringLiteral("unicorn"), QSize(190, 145)).isNull());
        QVERIFY(drawSubjectPicture(QStringLiteral("mouse"), QSize(0, 145)).isNull());
    }

    // ---- the readers ------------------------------------------------------------------------

    void readersRefuseBadData_data()
    {
        QTest::addColumn<Reader>("reader");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("error");
        const QByteArray dictionary = "Haslo\tPlik_Tekstu\tMa_Obrazek\tPlik_Obrazka\nAGP\tagp.txt\t1\tagp.bmp\n";
        auto entry = [&](const char* name, const QByteArray& row, const char* error) {
            QTest::newRow(name) << Reader::Dictionary << dictionary + row + '\n'
                                << QStringLiteral("x, wiersz 3: ") + QString::fromUtf8(error);
        };
        QTest::newRow("header") << Reader::Dictionary << QByteArray("Haslo\tPlik\n")
                                << QStringLiteral("x, wiersz 1: nagłówek");
        entry("fields", "Bit\tbit.txt\t0", "wiersz ma 3 pól zamiast 4");
        entry("headword 31", QByteArray(31, 'A') + "\ta.txt\t0\t", "hasło „AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA” musi mieć od 1 do 30");
        entry("headword empty", "\ta.txt\t0\t", "hasło „” musi mieć od 1 do 30");
        entry("text file 21", "Bit\t" + QByteArray(17, 'a') + ".txt\t0\t", "Plik_Tekstu „aaaaaaaaaaaaaaaaa.txt” ma więcej niż 20");
        entry("dot dot", "Bit\t..\t0\t", "Plik_Tekstu „..” nie jest zwykłą nazwą");
        entry("separator", "Bit\tkt_01\\txt_1.txt\t0\t", "Plik_Tekstu „kt_01\\txt_1.txt” nie jest zwykłą nazwą");
        entry("no text file", "Bit\t\t0\t", "Plik_Tekstu „” nie jest zwykłą nazwą");
        entry("picture flag 256", "Bit\tbit.txt\t256\t", "Ma_Obrazek „256” nie jest liczbą od 0 do 255");
        entry("picture flag word", "Bit\tbit.txt\ttak\t", "Ma_Obrazek „tak” nie jest liczbą");
        entry("picture missing", "Bit\tbit.txt\t1\t", "Plik_Obrazka „” nie jest zwykłą nazwą");
        entry("outside 1250", "Smørrebrød\ts.txt\t0\t", "„Smørrebrød” ma znak spoza strony kodowej Windows-1250");
        entry("CR", "Bit\tbit.txt\t0\t\r", "znak CR");

        auto block = [](const char* name, const QByteArray& text, const char* error) {
            QTest::newRow(name) << Reader::Definitions << text << QStringLiteral("x, ") + QString::fromUtf8(error);
        };
        block("text first", "Wstęp\n== a.txt\nx\n", "wiersz 1: tekst przed");
        block("name twice", "== a.txt\nx\n== A.TXT\ny\n", "wiersz 3: definicja A.TXT jest już w wierszu 1");
        block("name with folder", "== ../a.txt\nx\n", "wiersz 1: „../a.txt” nie jest");
        block("no name", "== \nx\n", "wiersz 1: „” nie jest");
        block("71 characters", "== a.txt\n" + QByteArray(71, 'x') + '\n', "wiersz 2: wiersz ma 71 znaków");
        block("CR in block", "== a.txt\nx\r\n", "wiersz 2: znak CR");

        auto picture = [](const char* name, const QByteArray& row, const char* error) {
            QTest::newRow(name) << Reader::Pictures << "File\tSize\tSubject\n" + row + '\n'
                                << QStringLiteral("x, wiersz 2: ") + QString::fromUtf8(error);
        };
        picture("picture fields", "kt_08\\a.bmp\t190x145", "wiersz ma 2 pól zamiast 3");
        picture("size half", "kt_08\\a.bmp\t190x\tmouse", "rozmiar „190x”");
        picture("size zero", "kt_08\\a.bmp\t0x10\tmouse", "rozmiar „0x10”");
        picture("size huge", "kt_08\\a.bmp\t3000x10\tmouse", "rozmiar „3000x10”");
        picture("outside", "..\\a.bmp\t10x10\tmouse", "„..\\a.bmp” nie jest ścieżką");
        picture("drive", "C:\\a.bmp\t10x10\tmouse", "„C:\\a.bmp” nie jest ścieżką");
        picture("folder only", "kt_08\\\t10x10\tmouse", "„kt_08\\” nie jest ścieżką");
        picture("slash", "kt_08/a.bmp\t10x10\tmouse", "„kt_08/a.bmp” nie jest ścieżką");
        picture("no subject", "kt_08\\a.bmp\t10x10\t ", "brak tematu");
    }

    void readersRefuseBadData()
    {
        QFETCH(Reader, reader);
        QFETCH(QByteArray, input);
        QFETCH(QString, error);
        const QString name = QStringLiteral("x");
        const QString message = demoErrorOf([&] {
            switch (reader) {
            case Reader::Dictionary: parseDictionaryTsv(input, name); break;
            case Reader::Definitions: parseDefinitions(input, name); break;
            case Reader::Pictures: parsePictureRows(input, name); break;
            }
        });
        QVERIFY2(message.startsWith(error), qPrintable(message));
    }

    void dictionaryReaderTakesFullRecords()
    {
        const QByteArray tsv = "Haslo\tPlik_Tekstu\tMa_Obrazek\tPlik_Obrazka\n"
                               "Żółw ŻÓŁW – „ok”\t" + QByteArray(16, 'z') + ".txt\t1\tz.bmp\n"
                               "\n"
                               "Bit\tbit.txt\t2\t\n";
        const QList<DictionaryEntry> list = parseDictionaryTsv(tsv, QStringLiteral("x.tsv"));
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[0].headword, QStringLiteral("Żółw ŻÓŁW – „ok”"));
        QCOMPARE(list[0].textFile.size(), 20);
        QCOMPARE(list[0].pictureFile, QStringLiteral("z.bmp"));
        QCOMPARE(list[1].hasPicture, 2);
        QCOMPARE(list[1].line, 4);
        QVERIFY(demoErrorOf([] { parseDictionaryTsv("Haslo\tPlik\n", QStringLiteral("x.tsv")); })
                    .startsWith(QStringLiteral("x.tsv, wiersz 1: nagłówek")));
    }

    void definitionReaderFindsTheBlocks()
    {
        const QByteArray text = "\n== a.txt\nPierwszy wiersz.\n\nDrugi akapit.\n\n\n== B.TXT\nJeden.\n";
        const QList<Definition> list = parseDefinitions(text, QStringLiteral("d.txt"));
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[0].name, QStringLiteral("a.txt"));
        QCOMPARE(list[0].lines, QStringList({QStringLiteral("Pierwszy wiersz."), QString(), QStringLiteral("Drugi akapit.")}));
        QCOMPARE(list[0].line, 2);
        QCOMPARE(list[1].lines, QStringList({QStringLiteral("Jeden.")}));
    }

    void definitionFileIsWindows1250WithCrLf()
    {
        const Definition definition{QStringLiteral("a.txt"),
                                    {QStringLiteral("Zażółć – „gęślą”"), QString(), QStringLiteral("jaźń")}, 1};
        QCOMPARE(definitionFileBytes(definition), QByteArray("Za\xbf\xf3\xb3\xe6 \x96 \x84g\xea\x9cl\xb9\x94\r\n\r\nja\x9f\xf1\r\n"));
        const Definition emoji{QStringLiteral("b.txt"), {QStringLiteral("ok"), QStringLiteral("mysz 🐭")}, 1};
        QVERIFY(demoErrorOf([&] { definitionFileBytes(emoji); }).contains(QStringLiteral("definicja b.txt, wiersz 2 bloku")));
        QVERIFY(!fitsWindows1250(QStringLiteral("ñ")));
        QVERIFY(fitsWindows1250(QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ€„”–")));
    }

    // ---- the files written ------------------------------------------------------------------

    void writesEveryDefinitionAndPictureIntoKt08()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        writeDictionaryContent(QDir(dir.path()));

        QHash<QString, Definition> byName;
        for (const Definition& definition : definitions())
            byName.insert(definition.name.toLower(), definition);
        const QHash<QString, PictureRow> rows = entryPictureRows();
        int files = 0;
        for (const DictionaryEntry& entry : entries()) {
            QFile text(dir.filePath(QStringLiteral("kt_08/") + entry.textFile));
            QVERIFY2(text.open(QIODevice::ReadOnly), qPrintable(entry.textFile));
            const QByteArray bytes = text.readAll();
            QCOMPARE(bytes, definitionFileBytes(byName.value(entry.textFile.toLower())));
            QVERIFY(bytes.endsWith("\r\n"));
            QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
            ++files;
            if (entry.hasPicture != 1)
                continue;
            QFile picture(dir.filePath(QStringLiteral("kt_08/") + entry.pictureFile));
            QVERIFY2(picture.open(QIODevice::ReadOnly), qPrintable(entry.pictureFile));
            const QByteArray bmp = picture.readAll();
            QVERIFY(bmp.startsWith("BM"));
            QCOMPARE(qFromLittleEndian<quint16>(bmp.constData() + 28), quint16(24));
            const PictureRow row = rows.value(entry.pictureFile.toLower());
            QImage loaded;
            QVERIFY(loaded.loadFromData(bmp, "BMP"));
            QCOMPARE(loaded.size(), row.size);
            QCOMPARE(loaded.convertToFormat(QImage::Format_RGB32), drawSubjectPicture(row.subject, row.size));
            ++files;
        }
        QCOMPARE(QDir(dir.filePath(QStringLiteral("kt_08"))).entryList(QDir::Files).size(), files);
    }
};

QTEST_MAIN(DemoDictionaryTest)
#include "tst_demo_dictionary.moc"
