// The dictionary of the demo content: its data (headwords, definitions, the picture list)
// as the guide needs it, the readers that check that data, and the files written from it.
#include "demo/Demo.h"
#include "demo/DemoData.h"
#include "demo/DictionaryContent.h"
#include "demo/SubjectPictures.h"

#include "platform/Fonts.h"
#include "platform/ProgramFolder.h"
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
    return parseDictionaryTsv(demoDataFile(QStringLiteral("slownik.tsv")), QStringLiteral("slownik.tsv"));
}

QList<Definition> definitions()
{
    return parseDefinitions(demoDataFile(QStringLiteral("definitions.txt")), QStringLiteral("definitions.txt"));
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
    try {
        action();
    } catch (const DemoError& error) {
        return error.message;
    }
    return {};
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
    int textLength = 0;
};

// The definition drawn on the dictionary page as the window draws it.
DrawnPage drawnDefinition(const QByteArray& file)
{
    const richtext::PageFormat format = richtext::dictionaryPageFormat();
    richtext::RichEdit edit(format.font);
    edit.load(file);
    QImage page = richtext::blankPage(format);
    return {richtext::drawPage(edit, page), edit.textLength()};
}

} // namespace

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
                QCOMPARE(int(drawn.result.lines.size()), lines);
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

    void dictionaryReaderRefusesWhatARecordCannotHold_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("error");
        QTest::newRow("fields") << QByteArray("Bit\tbit.txt\t0") << QStringLiteral("3 pól zamiast 4");
        QTest::newRow("headword 31") << QByteArray(31, 'A') + "\ta.txt\t0\t" << QStringLiteral("od 1 do 30 znaków");
        QTest::newRow("headword empty") << QByteArray("\ta.txt\t0\t") << QStringLiteral("od 1 do 30 znaków");
        QTest::newRow("text file 21") << QByteArray("Bit\t") + QByteArray(17, 'a') + ".txt\t0\t"
                                      << QStringLiteral("więcej niż 20 znaków");
        QTest::newRow("dot dot") << QByteArray("Bit\t..\t0\t") << QStringLiteral("nie jest zwykłą nazwą");
        QTest::newRow("separator") << QByteArray("Bit\tkt_01\\txt_1.txt\t0\t") << QStringLiteral("nie jest zwykłą nazwą");
        QTest::newRow("no text file") << QByteArray("Bit\t\t0\t") << QStringLiteral("nie jest zwykłą nazwą");
        QTest::newRow("picture flag 256") << QByteArray("Bit\tbit.txt\t256\t") << QStringLiteral("od 0 do 255");
        QTest::newRow("picture flag word") << QByteArray("Bit\tbit.txt\ttak\t") << QStringLiteral("od 0 do 255");
        QTest::newRow("picture missing") << QByteArray("Bit\tbit.txt\t1\t") << QStringLiteral("Plik_Obrazka");
        QTest::newRow("outside 1250") << QByteArray("Smørrebrød\ts.txt\t0\t") << QStringLiteral("Windows-1250");
        QTest::newRow("CR") << QByteArray("Bit\tbit.txt\t0\t\r") << QStringLiteral("znak CR");
    }

    void dictionaryReaderRefusesWhatARecordCannotHold()
    {
        QFETCH(QByteArray, row);
        QFETCH(QString, error);
        const QByteArray tsv = "Haslo\tPlik_Tekstu\tMa_Obrazek\tPlik_Obrazka\nAGP\tagp.txt\t1\tagp.bmp\n" + row + '\n';
        const QString message = demoErrorOf([&] { parseDictionaryTsv(tsv, QStringLiteral("x.tsv")); });
        QVERIFY2(message.startsWith(QStringLiteral("x.tsv, wiersz 3: ")), qPrintable(message));
        QVERIFY2(message.contains(error), qPrintable(message));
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

    void definitionReaderRefusesBadBlocks_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("text first") << QByteArray("Wstęp\n== a.txt\nx\n") << QStringLiteral("wiersz 1: tekst przed");
        QTest::newRow("twice") << QByteArray("== a.txt\nx\n== A.TXT\ny\n") << QStringLiteral("wiersz 3: definicja A.TXT jest już w wierszu 1");
        QTest::newRow("separator") << QByteArray("== ../a.txt\nx\n") << QStringLiteral("wiersz 1: „../a.txt” nie jest");
        QTest::newRow("no name") << QByteArray("== \nx\n") << QStringLiteral("wiersz 1: „” nie jest");
        QTest::newRow("71 characters") << "== a.txt\n" + QByteArray(71, 'x') + '\n' << QStringLiteral("wiersz 2: wiersz ma 71 znaków");
        QTest::newRow("CR") << QByteArray("== a.txt\nx\r\n") << QStringLiteral("wiersz 2: znak CR");
    }

    void definitionReaderRefusesBadBlocks()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        const QString message = demoErrorOf([&] { parseDefinitions(text, QStringLiteral("d.txt")); });
        QVERIFY2(message.startsWith(QStringLiteral("d.txt, ")) && message.contains(error), qPrintable(message));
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

    void pictureReaderRefusesBadRows_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("error");
        QTest::newRow("fields") << QByteArray("kt_08\\a.bmp\t190x145") << QStringLiteral("2 pól zamiast 3");
        QTest::newRow("size half") << QByteArray("kt_08\\a.bmp\t190x\tmouse") << QStringLiteral("rozmiar „190x”");
        QTest::newRow("size zero") << QByteArray("kt_08\\a.bmp\t0x10\tmouse") << QStringLiteral("rozmiar „0x10”");
        QTest::newRow("size huge") << QByteArray("kt_08\\a.bmp\t3000x10\tmouse") << QStringLiteral("rozmiar „3000x10”");
        QTest::newRow("outside") << QByteArray("..\\a.bmp\t10x10\tmouse") << QStringLiteral("nie jest ścieżką");
        QTest::newRow("drive") << QByteArray("C:\\a.bmp\t10x10\tmouse") << QStringLiteral("nie jest ścieżką");
        QTest::newRow("folder only") << QByteArray("kt_08\\\t10x10\tmouse") << QStringLiteral("nie jest ścieżką");
        QTest::newRow("slash") << QByteArray("kt_08/a.bmp\t10x10\tmouse") << QStringLiteral("nie jest ścieżką");
        QTest::newRow("no subject") << QByteArray("kt_08\\a.bmp\t10x10\t ") << QStringLiteral("brak tematu");
    }

    void pictureReaderRefusesBadRows()
    {
        QFETCH(QByteArray, row);
        QFETCH(QString, error);
        const QByteArray tsv = "File\tSize\tSubject\n" + row + '\n';
        const QString message = demoErrorOf([&] { parsePictureRows(tsv, QStringLiteral("p.tsv")); });
        QVERIFY2(message.startsWith(QStringLiteral("p.tsv, wiersz 2: ")) && message.contains(error), qPrintable(message));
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
