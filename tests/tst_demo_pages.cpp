// The chapter pages of the demo content: the page text markup, the RTF and plain-text files
// made from it, the drawn motifs, and a full run over the catalogue.
#include "ExpectError.h"
#include "PageImages.h"

#include "demo/Demo.h"
#include "demo/pictures/Illustration.h"
#include "demo/pictures/Motifs.h"
#include "demo/PageMarkup.h"
#include "demo/PageRtfWriter.h"
#include "demo/PageSources.h"

#include "content/Catalogue.h"
#include "platform/Fonts.h"
#include "platform/richtext/PageFormat.h"
#include "platform/richtext/RichEdit.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace zetron;
using namespace zetron::demo;
using namespace zetron::testing;

Q_DECLARE_METATYPE(zetron::demo::Motif)

namespace {

// One page with every kind of block and marker, the letters of the code page and the three
// characters RTF reserves.
const QString kFixture = QStringLiteral(
    "=== 1\n"
    "# Zażółć gęślą jaźń\n"
    "\n"
    "Pierwszy akapit z **pogrubieniem**, *kursywą*\n"
    "i [[terminem]] w dwóch wierszach.\n"
    "\n"
    "## Podtytuł\n"
    "Znaki: \\ { } oraz „cudzysłów” – i tak dalej…\n"
    "\n"
    "- pierwszy punkt\n"
    "- drugi **ważny** punkt\n"
    "\n"
    "Po liście.\n"
    "=== 2\n"
    "# Druga strona\n"
    "\n"
    "Tekst.\n");

PageText fixturePage()
{
    return parseChapterText(kFixture, QStringLiteral("fixture.txt")).first();
}

// The RTF with its line breaks taken out: they are only ever placed after a space, so what
// remains is the code a reader sees.
QByteArray unwrapped(const QByteArray& rtf)
{
    return QByteArray(rtf).replace("\r\n", "");
}

QString demoErrorOf(const std::function<void()>& action)
{
    const auto error = errorFrom<DemoError>(action);
    return error ? error->message : QString();
}

// A text of `pages` pages in the demo format.
QString pagesText(int pages)
{
    QString text;
    for (int page = 1; page <= pages; ++page)
        text += QStringLiteral("=== %1\n# Strona %1\n\nTreść strony %1.\n\n").arg(page);
    return text;
}

QImage drawn(Motif motif, qreal phase)
{
    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawMotif(painter, QRectF(0, 0, 200, 150), motif, phase);
    return image;
}

// Text as the renderer reports it, compared without layout: whitespace runs become one space.
QString squeezed(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

} // namespace

class DemoPagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutes(); }

    void markupBuildsBlocksAndSpans()
    {
        const QList<PageText> pages = parseChapterText(kFixture, QStringLiteral("fixture.txt"));
        QCOMPARE(pages.size(), 2);
        const PageText& page = pages.first();
        QCOMPARE(page.number, 1);
        QCOMPARE(page.heading, QStringLiteral("Zażółć gęślą jaźń"));
        QCOMPARE(page.blocks.size(), 5);

        QCOMPARE(page.blocks[0].kind, PageBlockKind::Paragraph);
        const PageLine expected = {{QStringLiteral("Pierwszy akapit z "), SpanStyle::Plain},
                                   {QStringLiteral("pogrubieniem"), SpanStyle::Bold},
                                   {QStringLiteral(", "), SpanStyle::Plain},
                                   {QStringLiteral("kursywą"), SpanStyle::Italic},
                                   {QStringLiteral(" i "), SpanStyle::Plain},
                                   {QStringLiteral("terminem"), SpanStyle::KeyTerm},
                                   {QStringLiteral(" w dwóch wierszach."), SpanStyle::Plain}};
        QCOMPARE(page.blocks[0].lines, QList<PageLine>{expected});

        QCOMPARE(page.blocks[1].kind, PageBlockKind::SubHeading);
        QCOMPARE(plainText(page.blocks[1].lines.value(0)), QStringLiteral("Podtytuł"));
        // a text line right under a sub-heading is its own paragraph
        QCOMPARE(page.blocks[2].kind, PageBlockKind::Paragraph);
        QCOMPARE(page.blocks[3].kind, PageBlockKind::BulletList);
        QCOMPARE(page.blocks[3].lines.size(), 2);
        QCOMPARE(page.blocks[3].lines[1][1], (PageSpan{QStringLiteral("ważny"), SpanStyle::Bold}));
        QCOMPARE(page.blocks[4].kind, PageBlockKind::Paragraph);
        QCOMPARE(pages[1].heading, QStringLiteral("Druga strona"));
    }

    void unclosedMarkersStayText_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("bold") << QStringLiteral("a **b c");
        QTest::newRow("italic") << QStringLiteral("5 * 3 = 15");
        QTest::newRow("key term") << QStringLiteral("[[bez końca");
        QTest::newRow("empty bold") << QStringLiteral("a **** b");
    }

    void unclosedMarkersStayText()
    {
        QFETCH(QString, line);
        const PageLine spans = parseInline(line);
        QCOMPARE(spans.size(), 1);
        QCOMPARE(spans.first().style, SpanStyle::Plain);
        QCOMPARE(spans.first().text, line);
    }

    void brokenTextFilesAreRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("where");
        QTest::newRow("page skipped") << QStringLiteral("=== 1\n# A\n\n=== 3\n# C\n") << QStringLiteral("wiersz 4");
        QTest::newRow("page repeated") << QStringLiteral("=== 1\n# A\n=== 1\n# A\n") << QStringLiteral("wiersz 3");
        QTest::newRow("no heading") << QStringLiteral("=== 1\nTekst bez nagłówka.\n") << QStringLiteral("wiersz 2");
        QTest::newRow("heading missing at end") << QStringLiteral("=== 1\n# A\n=== 2\n\n") << QStringLiteral("strona 2");
        QTest::newRow("text before first page") << QStringLiteral("Wstęp\n=== 1\n# A\n") << QStringLiteral("wiersz 1");
        QTest::newRow("bad marker") << QStringLiteral("=== jeden\n# A\n") << QStringLiteral("wiersz 1");
    }

    void brokenTextFilesAreRefused()
    {
        QFETCH(QString, text);
        QFETCH(QString, where);
        const QString message = demoErrorOf([&] { parseChapterText(text, QStringLiteral("kt_09.txt")); });
        QVERIFY2(message.contains(QStringLiteral("kt_09.txt")), qPrintable(message));
        QVERIFY2(message.contains(where), qPrintable(message));
    }

    void rtfIsWrittenTheWordPadWay()
    {
        const QByteArray rtf = pageRtf(fixturePage(), QColor(10, 20, 30));
        QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1045{\\fonttbl{\\f0\\fswiss\\fcharset238"
                               "{\\*\\fname Arial;}Arial CE;}{\\f1\\fnil\\fcharset2 Symbol;}}\r\n"
                               "{\\colortbl ;\\red10\\green20\\blue30;\\red128\\green0\\blue0;}\r\n"));
        QVERIFY(rtf.endsWith("}\r\n"));

        const QByteArray code = unwrapped(rtf);
        QVERIFY(code.contains("\\viewkind4\\uc1\\pard\\li100\\ri100\\f0\\fs24\\cf1\\b Za\\'bf\\'f3\\'b3\\'e6 g\\'ea\\'9cl\\'b9 "
                              "ja\\'9f\\'f1\\cf0\\b0\\fs18\\par"));
        QVERIFY(code.contains("\\b pogrubieniem\\b0 , \\i kursyw\\'b9\\i0  i \\cf2 terminem\\cf0  w"));
        QVERIFY(code.contains("\\b\\fs20 Podtytu\\'b3\\b0\\fs18\\par"));
        // the first item defines the list, the next only carries its bullet, \pard ends it and
        // brings back the page's margins
        QVERIFY(code.contains("\\par{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}"
                              "\\fi-200\\li300 pierwszy punkt\\par{\\pntext\\f1\\'B7\\tab}drugi \\b wa\\'bfny\\b0  "
                              "punkt\\par\\pard\\li100\\ri100\\par"));
        QCOMPARE(code.count("{\\*\\pn"), 1);

        // only CR LF line ends, the code is plain ASCII, and long paragraphs are broken
        QCOMPARE(rtf.count('\r'), rtf.count("\r\n"));
        QCOMPARE(rtf.count('\n'), rtf.count("\r\n"));
        for (const char byte : rtf)
            QVERIFY(uchar(byte) < 0x80);
        const QList<QByteArray> lines = rtf.split('\n');
        for (qsizetype i = 2; i < lines.size(); ++i)
            QVERIFY2(lines[i].size() <= 80, lines[i].constData());
    }

    void rtfEscapesText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("code");
        QTest::newRow("backslash") << QStringLiteral("a\\b") << QByteArray("a\\\\b");
        QTest::newRow("braces") << QStringLiteral("{x}") << QByteArray("\\{x\\}");
        QTest::newRow("lower case") << QStringLiteral("ąćęłńóśźż")
                                    << QByteArray("\\'b9\\'e6\\'ea\\'b3\\'f1\\'f3\\'9c\\'9f\\'bf");
        QTest::newRow("upper case") << QStringLiteral("ĄĆĘŁŃÓŚŹŻ")
                                    << QByteArray("\\'a5\\'c6\\'ca\\'a3\\'d1\\'d3\\'8c\\'8f\\'af");
        QTest::newRow("typography") << QStringLiteral("„”–…") << QByteArray("\\'84\\'94\\'96\\'85");
        QTest::newRow("outside the code page") << QStringLiteral("a→b") << QByteArray("a\\u8594?b");
    }

    void rtfEscapesText()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, code);
        PageText page;
        page.heading = QStringLiteral("H");
        page.blocks.append({PageBlockKind::Paragraph, {{{text, SpanStyle::Plain}}}});
        QVERIFY2(unwrapped(pageRtf(page, Qt::black)).contains("\\par\\par" + code + "\\par"),
                 pageRtf(page, Qt::black).constData());
    }

    void plainTextTwinHasTheSameText()
    {
        const QByteArray twin = pagePlainText(fixturePage());
        const QByteArray expected = QStringEncoder("windows-1250").encode(QStringLiteral(
            "Zażółć gęślą jaźń\r\n"
            "\r\n"
            "Pierwszy akapit z pogrubieniem, kursywą i terminem w dwóch wierszach.\r\n"
            "\r\n"
            "Podtytuł\r\n"
            "Znaki: \\ { } oraz „cudzysłów” – i tak dalej…\r\n"
            "\r\n"
            "- pierwszy punkt\r\n"
            "- drugi ważny punkt\r\n"
            "\r\n"
            "Po liście.\r\n"));
        QCOMPARE(twin, expected);
    }

    void plainTextTwinIsWrappedForPrinting()
    {
        // printing draws each line as it stands, so a paragraph must not run off the sheet
        PageText page;
        page.heading = QStringLiteral("Długi tekst");
        const QString words = QStringLiteral("słowo ").repeated(60).trimmed();
        page.blocks.append({PageBlockKind::Paragraph, {{{words, SpanStyle::Plain}}}});
        page.blocks.append({PageBlockKind::BulletList, {{{words, SpanStyle::Plain}}}});
        const QString twin = QStringDecoder("windows-1250").decode(pagePlainText(page));
        const QStringList lines = twin.split(QStringLiteral("\r\n"));
        QVERIFY(lines.size() > 10);
        for (const QString& line : lines)
            QVERIFY2(line.size() <= kPlainTextColumns, qPrintable(line));
        QCOMPARE(squeezed(twin), squeezed(QStringLiteral("Długi tekst ") + words + QStringLiteral(" - ") + words));
        // the file ends with a line end; the list item goes on indented under its text
        QCOMPARE(lines.last(), QString());
        QVERIFY(lines[lines.size() - 2].startsWith(QStringLiteral("  ")));
    }

    void rtfIsReadBackByTheRenderer()
    {
        const PageText page = fixturePage();
        const QColor heading(20, 60, 140);
        richtext::PageFormat format = richtext::chapterPageFormat();
        richtext::RichEdit edit(format.font);
        edit.load(pageRtf(page, heading));

        const QString text = edit.text();
        QVERIFY2(text.startsWith(page.heading + QLatin1Char('\n')), qPrintable(text));
        for (const QString& part :
             {QStringLiteral("Pierwszy akapit z pogrubieniem, kursywą i terminem w dwóch wierszach."),
              QStringLiteral("Znaki: \\ { } oraz „cudzysłów” – i tak dalej…"), QStringLiteral("pierwszy punkt"),
              QStringLiteral("drugi ważny punkt"), QStringLiteral("Po liście.")})
            QVERIFY2(text.contains(part), qPrintable(text));

        // the heading and the key term are drawn in their colours
        QImage picture = richtext::blankPage(format);
        const richtext::RangeResult result = richtext::drawPage(edit, picture);
        QCOMPARE(result.firstNotDrawn, edit.textLength());
        QVERIFY(showsColour(picture, heading, 11));
        QVERIFY(showsColour(picture, kKeyTermColour, 11));
    }

    void chapterTextMustCoverTheCatalogue_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("message");
        const content::Chapter& chapter = *content::chapterByFolder(QStringLiteral("kt_10\\"));
        QTest::newRow("one page short") << chapter.pages - 1 << QStringLiteral("brak strony 17 rozdziału „MULTIMEDIA” (kt_10\\txt_17.rtf)");
        QTest::newRow("one page over") << chapter.pages + 1 << QStringLiteral("strona 18");
        QTest::newRow("exact") << chapter.pages << QString();
    }

    void chapterTextMustCoverTheCatalogue()
    {
        QFETCH(int, pages);
        QFETCH(QString, message);
        const content::Chapter& chapter = *content::chapterByFolder(QStringLiteral("kt_10\\"));
        QList<PageText> parsed;
        const QString error = demoErrorOf([&] { parsed = chapterPages(chapter, pagesText(pages)); });
        if (message.isEmpty()) {
            QCOMPARE(error, QString());
            QCOMPARE(parsed.size(), chapter.pages);
        } else {
            QVERIFY2(error.contains(message), qPrintable(error));
            QVERIFY2(error.contains(QStringLiteral("demo/text/kt_10.txt")), qPrintable(error));
        }
    }

    void motifFollowsTheTopic_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<Motif>("motif");
        QTest::newRow("film of valves") << "kt_01\\" << "h_lampy.avi" << Motif::VacuumTube;
        QTest::newRow("film of a monitor menu") << "kt_07\\" << "crt_osd.avi" << Motif::CrtMonitor;
        QTest::newRow("film of a board socket") << "kt_02\\" << "pg_sata.avi" << Motif::Cable;
        QTest::newRow("film name without diacritics") << "kt_10\\" << "m_sluchawki.avi" << Motif::Headphones;
        QTest::newRow("heading with diacritics") << "kt_10\\" << "Budowa słuchawek" << Motif::Headphones;
        QTest::newRow("narrow subject first") << "kt_02\\" << "Złącza zewnętrzne karty graficznej"
                                              << Motif::GraphicsCard;
        QTest::newRow("connection") << "kt_03\\" << "Podłączenie myszy" << Motif::Cable;
        QTest::newRow("ZIP folders are not ZIP disks") << "kt_05\\" << "Nagrywanie płyt i foldery ZIP"
                                                       << Motif::OpticalDisc;
        QTest::newRow("graphical interface is no graphics card") << "kt_05\\" << "Graficzny interfejs użytkownika"
                                                                 << Motif::OperatingSystemWindow;
        QTest::newRow("word limited to a chapter") << "kt_01\\" << "Jak wybrać komputer" << Motif::DesktopPc;
        QTest::newRow("same word elsewhere") << "kt_06\\" << "Jaką rozdzielczość wybrać" << Motif::Scanner;
        QTest::newRow("chapter default") << "kt_06\\" << "Rozdzielczość i papier" << Motif::Printer;
        QTest::newRow("unknown folder") << "kt_99\\" << "Cokolwiek" << Motif::DesktopPc;
    }

    void motifFollowsTheTopic()
    {
        QFETCH(QString, folder);
        QFETCH(QString, topic);
        QFETCH(Motif, motif);
        QCOMPARE(int(motifFor(folder, topic)), int(motif));
    }

    void everyMotifIsDrawnAndMoves()
    {
        const QImage blank = [] {
            QImage image(200, 150, QImage::Format_RGB32);
            image.fill(Qt::white);
            return image;
        }();
        for (int index = 0; index <= int(Motif::PictureTube); ++index) {
            const Motif motif = Motif(index);
            const QImage still = drawn(motif, 0);
            QVERIFY2(still != blank, qPrintable(QStringLiteral("motif %1 draws nothing").arg(index)));
            bool moves = false;
            for (const qreal phase : {0.125, 0.25, 0.375, 0.5, 0.625})
                moves = moves || drawn(motif, phase) != still;
            QVERIFY2(moves, qPrintable(QStringLiteral("motif %1 does not move").arg(index)));
        }
    }

    void motifStaysInsideItsArea()
    {
        // films draw motifs into part of a frame: nothing may spill over the rest
        for (int index = 0; index <= int(Motif::PictureTube); ++index) {
            QImage image(300, 200, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            const QRect area(100, 50, 100, 100);
            drawMotif(painter, area, Motif(index), 0.3);
            painter.end();
            const QRect ink = inkBounds(image);
            QVERIFY2(area.adjusted(-2, -2, 2, 2).contains(ink),
                     qPrintable(QStringLiteral("motif %1 drew over %2,%3 %4x%5")
                                    .arg(index).arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
        }
    }

    void writesEveryPageOfEveryChapter()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        richtext::RichEdit edit(richtext::chapterPageFormat().font);
        QStringDecoder decoder("windows-1250");
        for (const content::Chapter& chapter : content::chapters()) {
            writeChapterPages(QDir(root.path()), chapter);
            const QString folder = root.path() + QLatin1Char('/') + chapter.folderName().chopped(1) + QLatin1Char('/');
            const std::optional<QString> text = chapterText(chapter);
            QVERIFY(text);
            const QList<PageText> pages = chapterPages(chapter, *text);
            for (int n = 1; n <= chapter.pages; ++n) {
                QFile rtf(folder + QStringLiteral("txt_%1.rtf").arg(n));
                QFile txt(folder + QStringLiteral("txt_%1.txt").arg(n));
                QFile bmp(folder + QStringLiteral("ilus_%1.bmp").arg(n));
                QVERIFY2(rtf.open(QIODevice::ReadOnly), qPrintable(rtf.fileName()));
                QVERIFY2(txt.open(QIODevice::ReadOnly), qPrintable(txt.fileName()));
                QVERIFY2(bmp.open(QIODevice::ReadOnly), qPrintable(bmp.fileName()));

                // the page shows its heading first, and the twin holds the same words
                edit.load(rtf.readAll());
                const QString heading = pages[n - 1].heading;
                QVERIFY2(edit.text().startsWith(heading + QLatin1Char('\n')), qPrintable(rtf.fileName()));
                const QString twin = decoder.decode(txt.readAll());
                QVERIFY2(twin.startsWith(heading + QStringLiteral("\r\n")), qPrintable(txt.fileName()));
                QCOMPARE(twin.count(QLatin1Char('\n')), twin.count(QStringLiteral("\r\n")));
                QCOMPARE(squeezed(twin.split(QStringLiteral("\r\n")).last()), QString());
                QCOMPARE(squeezed(QString(twin).replace(QRegularExpression(QStringLiteral("(^|\\r\\n)- ")), QStringLiteral("\\1"))),
                         squeezed(QString(edit.text()).remove(QChar(0x2022))));

                // a 24-bit Windows bitmap of the illustration's size
                const QByteArray bitmap = bmp.readAll();
                QVERIFY(bitmap.startsWith("BM"));
                QCOMPARE(qFromLittleEndian<quint16>(bitmap.constData() + 28), quint16(24));
                const QImage image = QImage::fromData(bitmap, "BMP");
                QCOMPARE(image.size(), kIllustrationSize);
            }
            QVERIFY(!QFile::exists(folder + QStringLiteral("txt_%1.rtf").arg(chapter.pages + 1)));
        }
    }
};

QTEST_MAIN(DemoPagesTest)
#include "tst_demo_pages.moc"
