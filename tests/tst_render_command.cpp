// `zetron-content render`: draws a page file as the window does and tells what it drew;
// `render --all` draws every page of a content folder.
#include "Commands.h"
#include "GuideFixture.h"
#include "PageImages.h"
#include "PngWriter.h"

#include "content/Records.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace zetron;
using namespace zetron::testing;

namespace {

struct Run {
    int status = 0;
    QString out;
    QString err;
};

Run render(const QStringList& args)
{
    Run run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.status = tool::runRender(args, out, err);
    out.flush();
    err.flush();
    return run;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray entry(const QString& headword, const QString& definition)
{
    content::THaslo record;
    record.Haslo = headword;
    record.Plik_Tekstu = definition;
    return record.write().value();
}

// A dictionary record naming its definition with a path, which no writer of ours produces.
QByteArray entryNamingAPath(const QByteArray& headword, const QByteArray& definition)
{
    QByteArray record(content::THaslo::kSize, '\0');
    record[0] = char(headword.size());
    record.replace(1, headword.size(), headword);
    record[31] = char(definition.size());
    record.replace(32, definition.size(), definition);
    return record;
}

// The pictures below `folder`, by path relative to it, with their sizes.
QMap<QString, QSize> picturesIn(const QString& folder)
{
    QMap<QString, QSize> pictures;
    QDirIterator it(folder, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        pictures.insert(QDir(folder).relativeFilePath(file), QImage(file).size());
    }
    return pictures;
}

constexpr int kChapterPages = 261; // the pages of the eight chapters together

} // namespace

class RenderCommandTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_page;

    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_page = path(QStringLiteral("txt_1.rtf"));
        QFile file(m_page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray body;
        for (int i = 1; i <= 60; ++i)
            body += "Wiersz " + QByteArray::number(i) + " \\'b3\\'b9cznie\\par\n";
        file.write("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial CE;}}"
                   "\\pard\\b\\f0\\fs28 Nag\\'b3\\'f3wek\\b0\\par\\fs20 " + body + "}");
    }

    void printsTheDrawnLines()
    {
        const Run run = render({m_page, QStringLiteral("--page"), QStringLiteral("chapter"), QStringLiteral("--lines")});
        QCOMPARE(run.status, 0);
        QVERIFY(run.err.isEmpty());
        QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        const QString summary = lines.takeLast();
        QCOMPARE(lines.first(), QStringLiteral("0 23 Nagłówek"));
        const QRegularExpression line(QStringLiteral("^(\\d+) (\\d+) Wiersz (\\d+) łącznie$"));
        int bottom = 23;
        for (int i = 1; i < lines.size(); ++i) {
            const QRegularExpressionMatch match = line.match(lines[i]);
            QVERIFY2(match.hasMatch(), qPrintable(lines[i]));
            QCOMPARE(match.captured(1).toInt(), bottom);
            QCOMPARE(match.captured(3).toInt(), i);
            bottom += match.captured(2).toInt();
        }
        QVERIFY(bottom <= 449);

        // The page is cut: the first character not drawn starts the next line.
        const QRegularExpressionMatch drawn =
            QRegularExpression(QStringLiteral("^drawn (\\d+) of (\\d+) characters$")).match(summary);
        QVERIFY2(drawn.hasMatch(), qPrintable(summary));
        QVERIFY(drawn.captured(1).toInt() < drawn.captured(2).toInt());
        const QString text = QStringLiteral("Nagłówek\n") + [] {
            QString all;
            for (int i = 1; i <= 60; ++i)
                all += QStringLiteral("Wiersz %1 łącznie\n").arg(i);
            return all;
        }();
        QCOMPARE(drawn.captured(2).toInt(), text.size());
        QCOMPARE(drawn.captured(1).toInt(), text.indexOf(QStringLiteral("Wiersz %1 ").arg(lines.size())));
    }

    void writesThePageAsAPicture_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QSize>("size");
        QTest::newRow("chapter") << QStringLiteral("chapter") << QSize(359, 449);
        QTest::newRow("dictionary") << QStringLiteral("dictionary") << QSize(464, 282);
    }

    void writesThePageAsAPicture()
    {
        QFETCH(QString, page);
        QFETCH(QSize, size);
        const QString png = path(page + QStringLiteral(".png"));
        const Run run = render({m_page, QStringLiteral("--page"), page, QStringLiteral("--png"), png});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.isEmpty());
        const QImage picture(png);
        QCOMPARE(picture.size(), size);
        QCOMPARE(picture.pixel(size.width() - 1, size.height() - 1), qRgb(255, 255, 255));
        QVERIFY(!inkBounds(picture, QRect(0, 10, 100, 1)).isEmpty());
    }

    // The pictures are read back exactly, through a palette or as colour rows.
    void pagePicturesReadBackExactly_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("colours");
        QTest::addColumn<bool>("noise");
        QTest::newRow("one colour") << QSize(359, 449) << 1 << false;
        QTest::newRow("a palette's worth") << QSize(359, 449) << 256 << false;
        QTest::newRow("one more than a palette") << QSize(359, 449) << 257 << false;
        QTest::newRow("every pixel its own") << QSize(359, 449) << 359 * 449 << false;
        QTest::newRow("noise in a palette") << QSize(464, 282) << 200 << true;
        QTest::newRow("noise in colour") << QSize(464, 282) << 1 << true;
        // Rows longer than the farthest a match may reach back.
        QTest::newRow("wide rows") << QSize(12000, 6) << 300 << false;
        QTest::newRow("one pixel") << QSize(1, 1) << 1 << false;
    }

    void pagePicturesReadBackExactly()
    {
        QFETCH(QSize, size);
        QFETCH(int, colours);
        QFETCH(bool, noise);
        QImage page(size, QImage::Format_RGB32);
        QRandomGenerator random(12);
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                // Runs of one colour, rows like the ones above, and lone pixels between them.
                const int n = noise ? int(random.bounded(colours == 1 ? 1 << 24 : colours))
                                    : ((y / 3) * page.width() + x / 5) % colours;
                page.setPixel(x, y, qRgb(n & 0xff, (n >> 8) & 0xff, 255 - ((n >> 16) & 0xff)));
            }
        }
        tool::PngWriter writer;
        for (int run = 0; run < 2; ++run) { // the second run reuses the first one's buffers
            const QImage read = QImage::fromData(writer.encode(page), "PNG");
            QCOMPARE(read.size(), page.size());
            QCOMPARE(read.convertToFormat(QImage::Format_RGB32), page);
        }
    }

    void anUnreadableFileIsReported()
    {
        const QString missing = path(QStringLiteral("brak.rtf"));
        const Run run = render({missing, QStringLiteral("--page"), QStringLiteral("chapter"), QStringLiteral("--lines")});
        QCOMPARE(run.status, 1);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains(missing) && run.err.contains(QStringLiteral("nie można")), qPrintable(run.err));

        const Run unwritable = render({m_page, QStringLiteral("--page"), QStringLiteral("chapter"), QStringLiteral("--png"),
                                       path(QStringLiteral("brak/katalogu/strona.png"))});
        QCOMPARE(unwritable.status, 1);
        QVERIFY2(unwritable.err.contains(QStringLiteral("strona.png")), qPrintable(unwritable.err));
    }

    void misuseShowsTheUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("nothing") << QStringList{};
        QTest::newRow("no page") << QStringList{QStringLiteral("a.rtf")};
        QTest::newRow("unknown page") << QStringList{QStringLiteral("a.rtf"), QStringLiteral("--page"), QStringLiteral("quiz")};
        QTest::newRow("page without value") << QStringList{QStringLiteral("a.rtf"), QStringLiteral("--page")};
        QTest::newRow("png without value")
            << QStringList{QStringLiteral("a.rtf"), QStringLiteral("--page"), QStringLiteral("chapter"), QStringLiteral("--png")};
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("a.rtf"), QStringLiteral("--page"), QStringLiteral("chapter"), QStringLiteral("--all")};
        QTest::newRow("two files")
            << QStringList{QStringLiteral("a.rtf"), QStringLiteral("b.rtf"), QStringLiteral("--page"), QStringLiteral("chapter")};
        QTest::newRow("all without folders") << QStringList{QStringLiteral("--all")};
        QTest::newRow("all without output") << QStringList{QStringLiteral("--all"), QStringLiteral("treść")};
        QTest::newRow("all with three folders")
            << QStringList{QStringLiteral("--all"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        QTest::newRow("all with a page option")
            << QStringList{QStringLiteral("--all"), QStringLiteral("a"), QStringLiteral("--page")};
    }

    void misuseShowsTheUsage()
    {
        QFETCH(QStringList, args);
        const Run run = render(args);
        QCOMPARE(run.status, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains(QStringLiteral("użycie: zetron-content render")), qPrintable(run.err));
    }

    // Every chapter page and every definition, named after the files as they lie in the folder:
    // a definition that the dictionary names in other letter case is found and drawn once.
    void allDrawsEveryPageOfAFolder()
    {
        const QString folder = path(QStringLiteral("pełna"));
        testing::writeChapterFixture(folder);
        writeFile(folder + QStringLiteral("/kt_08/slownik.adb"),
                  entry(QStringLiteral("Bajt"), QStringLiteral("bajt.txt")) + entry(QStringLiteral("Bit"), QStringLiteral("BIT.TXT"))
                      + entry(QStringLiteral("Bajty"), QStringLiteral("bajt.txt")));
        writeFile(folder + QStringLiteral("/kt_08/bajt.txt"), "Bajt to osiem bit\xf3w.\r\n");
        writeFile(folder + QStringLiteral("/kt_08/bit.txt"), "Bit: zero albo jeden.\r\n");

        const QString output = path(QStringLiteral("pełna-png"));
        const Run run = render({QStringLiteral("--all"), folder, output});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        QVERIFY2(run.out.startsWith(QStringLiteral("strony rozdziałów: %1, definicje słownika: 2,").arg(kChapterPages)),
                 qPrintable(run.out));

        const QMap<QString, QSize> pictures = picturesIn(output);
        QCOMPARE(pictures.size(), kChapterPages + 2);
        QCOMPARE(pictures.value(QStringLiteral("kt_01/txt_37.rtf.png")), QSize(359, 449));
        QCOMPARE(pictures.value(QStringLiteral("kt_10/txt_17.rtf.png")), QSize(359, 449));
        QCOMPARE(pictures.value(QStringLiteral("kt_08/bajt.txt.png")), QSize(464, 282));
        QCOMPARE(pictures.value(QStringLiteral("kt_08/bit.txt.png")), QSize(464, 282));
        for (auto it = pictures.begin(); it != pictures.end(); ++it)
            QVERIFY2(!inkBounds(QImage(output + u'/' + it.key()), QRect(0, 0, 100, 20)).isEmpty(), qPrintable(it.key()));
    }

    // A page that cannot be drawn is named, with the record that named it, and the rest are
    // drawn all the same; the status tells that something was missing.
    void allReportsEachFaultAndDrawsTheRest()
    {
        const QString folder = path(QStringLiteral("uszkodzona"));
        testing::writeChapterFixture(folder);
        QVERIFY(QFile::remove(folder + QStringLiteral("/kt_03/txt_5.rtf")));
        writeFile(folder + QStringLiteral("/kt_08/slownik.adb"),
                  entry(QStringLiteral("Bajt"), QStringLiteral("bajt.txt")) + entry(QStringLiteral("Brak"), QStringLiteral("brak.txt"))
                      + entryNamingAPath("Obok", "..\\kt_01\\txt_1.rtf"));
        writeFile(folder + QStringLiteral("/kt_08/bajt.txt"), "Bajt.\r\n");

        const QString output = path(QStringLiteral("uszkodzona-png"));
        const Run run = render({QStringLiteral("--all"), folder, output});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.out.startsWith(QStringLiteral("strony rozdziałów: %1, definicje słownika: 1,").arg(kChapterPages - 1)),
                 qPrintable(run.out));
        const QStringList errors = run.err.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(errors.size(), 3);
        QVERIFY2(run.err.contains(QStringLiteral("Nie można otworzyć pliku „kt_03\\txt_5.rtf”")), qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral("kt_08\\slownik.adb, rekord 1: Nie można otworzyć pliku „kt_08\\brak.txt”")),
                 qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral("kt_08\\slownik.adb, rekord 2: ")), qPrintable(run.err));
        QCOMPARE(picturesIn(output).size(), kChapterPages);
        QVERIFY(!QFile::exists(output + QStringLiteral("/kt_03/txt_5.rtf.png")));

        // Without a dictionary the chapters are drawn and the dictionary is named.
        QVERIFY(QFile::remove(folder + QStringLiteral("/kt_08/slownik.adb")));
        const Run withoutDictionary = render({QStringLiteral("--all"), folder, path(QStringLiteral("bez-słownika"))});
        QCOMPARE(withoutDictionary.status, 1);
        QVERIFY2(withoutDictionary.err.contains(QStringLiteral("kt_08\\slownik.adb")), qPrintable(withoutDictionary.err));
        QCOMPARE(picturesIn(path(QStringLiteral("bez-słownika"))).size(), kChapterPages - 1);

        // An output folder that cannot be made stops the run at the first pictures.
        const QString blocked = path(QStringLiteral("zajęte"));
        writeFile(blocked, "plik, nie katalog");
        const Run unwritable = render({QStringLiteral("--all"), folder, blocked});
        QCOMPARE(unwritable.status, 1);
        QVERIFY2(unwritable.err.contains(QStringLiteral("nie można zapisać pliku „%1/kt_01/txt_").arg(blocked)),
                 qPrintable(unwritable.err));

        const Run noFolder = render({QStringLiteral("--all"), path(QStringLiteral("nie-ma")), output});
        QCOMPARE(noFolder.status, 1);
        QVERIFY2(noFolder.err.contains(QStringLiteral("nie-ma")), qPrintable(noFolder.err));
    }
};

QTEST_MAIN(RenderCommandTest)
#include "tst_render_command.moc"
