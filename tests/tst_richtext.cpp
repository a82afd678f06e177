// The rich-text renderer: what a page file shows, where the page cuts it, and damaged files.
#include "ExpectError.h"
#include "PageImages.h"

#include "files/ContentFolder.h"
#include "platform/Fonts.h"
#include "platform/richtext/PageFormat.h"
#include "platform/richtext/Readers.h"
#include "platform/richtext/RichEdit.h"

#include <QBuffer>
#include <QDir>
#include <QFontInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace zetron;
using namespace zetron::richtext;
using namespace zetron::testing;

namespace {

// A page as WordPad writes one: central European Arial, Symbol for bullets, three colours.
QByteArray rtf(const QByteArray& body)
{
    return "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial CE;}"
           "{\\f1\\fnil\\fcharset2 Symbol;}{\\f2\\froman\\fcharset204 Times New Roman Cyr;}"
           "{\\f3\\fswiss\\fcharset0 Arial;}}"
           "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;\\red255\\green255\\blue0;}"
           "\\pard\\f0\\fs24 "
           + body + "}";
}

// Text for an RTF body: Windows-1250 with the letters beyond ASCII as hex escapes.
QByteArray rtfText(const QString& text)
{
    QByteArray out;
    for (const char c : QByteArray(QStringEncoder("windows-1250").encode(text))) {
        if (uchar(c) < 0x80)
            out += c;
        else
            out += "\\'" + QByteArray::number(uchar(c), 16);
    }
    return out;
}

QByteArray plainText(const QString& text)
{
    return QStringEncoder("windows-1250").encode(text);
}

struct Drawn {
    int firstNotDrawn = 0;
    QList<DrawnLine> lines;
};

struct Rendered {
    QImage page;
    Drawn result;
    int length = 0;
    QString text;
};

Rendered render(const QByteArray& data, const PageFormat& format = chapterPageFormat())
{
    RichEdit edit(format.font);
    edit.load(data);
    Rendered rendered;
    rendered.page = blankPage(format);
    rendered.result.firstNotDrawn = drawPage(edit, rendered.page, &rendered.result.lines).firstNotDrawn;
    rendered.length = edit.textLength();
    rendered.text = edit.text();
    return rendered;
}

QByteArray hexOf(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toHex();
}

QImage filled(int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

const QString kLongParagraph = QStringLiteral(
    "Procesor wykonuje rozkazy programu jeden po drugim, pobierając je z pamięci operacyjnej. "
    "Każdy rozkaz przechodzi przez kilka etapów: pobranie, zdekodowanie, wykonanie i zapisanie "
    "wyniku. Nowoczesne procesory wykonują te etapy dla wielu rozkazów jednocześnie, dzięki "
    "czemu w jednym takcie zegara kończy się kilka operacji.");

} // namespace

class RichTextTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutes(); }

    // ---- what the text of a file is ----

    void readsTheTextOfAFile_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("text");

        QTest::newRow("central European letters by the font's charset")
            << rtf("\\'a5\\'b9\\'c6\\'e6\\'ca\\'ea\\'a3\\'b3\\'d1\\'f1\\'d3\\'f3\\'8c\\'9c\\'8f\\'9f\\'af\\'bf")
            << QStringLiteral("ĄąĆćĘęŁłŃńÓóŚśŹźŻż");
        QTest::newRow("a Western font decodes as Windows-1252") << rtf("\\f3 \\'b9\\'e6") << QStringLiteral("¹æ");
        QTest::newRow("a Cyrillic font decodes as Windows-1251") << rtf("\\f2 \\'cf\\'f0\\'e8") << QStringLiteral("При");
        QTest::newRow("without a font the code page of the header")
            << QByteArray("{\\rtf1\\ansi\\ansicpg1250 \\'b9\\'9c}") << QStringLiteral("ąś");
        QTest::newRow("unicode with its stand-in skipped") << rtf("\\u261?\\u322?\\u-3913?") << QStringLiteral("ął\uF0B7");
        QTest::newRow("unicode stand-in of two characters") << rtf("\\uc2\\u261 ab c") << QStringLiteral("ą c");
        QTest::newRow("unicode stand-in as a hex byte") << rtf("\\u380\\'bf!") << QStringLiteral("ż!");
        QTest::newRow("escapes") << rtf("\\\\ \\{ \\} a\\~b\\-c\\_d")
                                 << QStringLiteral("\\ { } a\u00A0b\u00ADc\u2011d");
        QTest::newRow("named characters") << rtf("\\tab\\bullet\\endash\\emdash\\lquote\\rquote\\ldblquote\\rdblquote")
                                          << QStringLiteral("\t•–—‘’“”");
        QTest::newRow("paragraphs, pages and line breaks") << rtf("a\\par b\\page c\\line d")
                                                           << QStringLiteral("a\nb\nc\vd");
        QTest::newRow("hidden text is not shown") << rtf("wida\\'e6\\v  ukryte\\v0  te\\'bf") << QStringLiteral("widać też");
        QTest::newRow("style sheet, information and unknown destinations")
            << rtf("{\\stylesheet{\\s0 Normal;}}{\\info{\\title Tytu\\'b3}}{\\*\\generator X;}"
                   "{\\*\\nieznane {zagnie\\'bfd\\'bfone}}{\\*\\bkmkstart a}tre\\'9c\\'e6")
            << QStringLiteral("treść");
        QTest::newRow("WordPad bullet once") << rtf("{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}"
                                                    "\\fi-200\\li200 punkt\\par")
                                             << QStringLiteral("•\tpunkt\n");
        QTest::newRow("Word bullet once")
            << rtf("{\\*\\listtable{\\list{\\listlevel{\\leveltext\\'01\\u-3913 ?;}\\f1}}}"
                   "{\\listtext\\pard\\plain \\f1 \\'b7\\tab}\\pard\\fi-360\\li720\\ls1 punkt\\par")
            << QStringLiteral("•\tpunkt\n");
        QTest::newRow("field shows its result") << rtf("{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt odno\\'9cnik}}")
                                                << QStringLiteral("odnośnik");
        QTest::newRow("table cells and row end") << rtf("\\trowd\\cellx1000\\cellx2000\\pard\\intbl a\\cell b\\cell\\row c")
                                                 << QStringLiteral("a\tb\t\nc");
        QTest::newRow("text left before the row end is a cell")
            << rtf("\\trowd\\cellx1000\\cellx2000\\pard\\intbl a\\cell b\\row") << QStringLiteral("a\tb\t\n");
        QTest::newRow("binary data is not text") << rtf("a{\\*\\blob\\bin4 }{}x}b") << QStringLiteral("ab");
        QTest::newRow("a metafile picture is skipped") << rtf("a{\\pict\\wmetafile8\\picwgoal100\\pichgoal100 0100090000}b")
                                                       << QStringLiteral("ab");
        QTest::newRow("nothing after the closing brace") << QByteArray("{\\rtf1 a}b}c") << QStringLiteral("a");
        QTest::newRow("plain text is Windows-1250")
            << QByteArray("Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1\r\ndruga\rtrzecia\nczwarta")
            << QStringLiteral("Zażółć gęślą jaźń\ndruga\ntrzecia\nczwarta");
        QTest::newRow("plain text that only looks like RTF later") << QByteArray(" {\\rtf1 x}")
                                                                   << QStringLiteral(" {\\rtf1 x}");
    }

    void readsTheTextOfAFile()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, text);
        RichEdit edit(chapterPageFormat().font);
        edit.load(data);
        QCOMPARE(edit.text(), text);
        QCOMPARE(edit.textLength(), text.size());
    }

    // ---- what formatting shows on the page ----

    void formattingShowsInPixels_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("present");

        QTest::newRow("text is black") << QByteArray("\\b XXXX") << QColor(Qt::black) << true;
        QTest::newRow("colour") << QByteArray("\\b\\cf1 XXXX") << QColor(Qt::red) << true;
        QTest::newRow("automatic colour") << QByteArray("\\b\\cf1\\cf0 XXXX") << QColor(Qt::red) << false;
        QTest::newRow("highlight") << QByteArray("\\highlight3 XXXX") << QColor(Qt::yellow) << true;
        QTest::newRow("highlight off") << QByteArray("\\highlight3\\highlight0 XXXX") << QColor(Qt::yellow) << false;
        QTest::newRow("hidden coloured text") << QByteArray("\\b\\cf1\\v XXXX") << QColor(Qt::red) << false;
    }

    void formattingShowsInPixels()
    {
        QFETCH(QByteArray, body);
        QFETCH(QColor, colour);
        QFETCH(bool, present);
        const Rendered r = render(rtf(body));
        const QRect found = boundsOf(r.page, [&](QRgb p) { return isNear(p, colour); });
        QCOMPARE(!found.isEmpty(), present);
    }

    void boldAndSizeChangeTheRun()
    {
        const QRect plain = inkBounds(render(rtf("MMMMMMMMMM")).page);
        const QRect bold = inkBounds(render(rtf("\\b MMMMMMMMMM")).page);
        const QRect large = inkBounds(render(rtf("\\fs48 MMMMMMMMMM")).page);
        QVERIFY(bold.width() > plain.width());
        QVERIFY(large.width() > plain.width() * 3 / 2);
        QVERIFY(large.height() > plain.height() * 3 / 2);
        // 12 points are 16 pixels at 96 per inch, whatever the screen.
        const Rendered twelve = render(rtf("\\fs24 Xg"));
        QVERIFY(twelve.result.lines.first().height >= 16 && twelve.result.lines.first().height <= 20);
    }

    void underlineStrikeAndScripts()
    {
        const QRect plain = inkBounds(render(rtf("xxxx")).page);
        const QRect underlined = inkBounds(render(rtf("\\ul xxxx")).page);
        QVERIFY(underlined.bottom() > plain.bottom());
        const Rendered struck = render(rtf("\\strike xxxx"));
        // A stroke runs through the middle of the letters: one row all ink across the run.
        const int middle = plain.center().y();
        bool solidRow = false;
        for (int y = middle - 2; y <= middle + 2; ++y) {
            const QRect row = inkBounds(struck.page, QRect(plain.left(), y, plain.width(), 1));
            solidRow = solidRow || row.width() >= plain.width() - 2;
        }
        QVERIFY(solidRow);
        const QRect single = inkBounds(render(rtf("x")).page);
        const QRect raised = inkBounds(render(rtf("x\\super x")).page, QRect(single.right() + 1, 0, 30, 30));
        const QRect lowered = inkBounds(render(rtf("x\\sub x")).page, QRect(single.right() + 1, 0, 30, 30));
        QVERIFY(raised.height() < single.height());
        QVERIFY(raised.top() < single.top());
        QVERIFY(lowered.bottom() > single.bottom());
    }

    void paragraphsAreAlignedAndIndented_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("left");    // -1: not checked
        QTest::addColumn<int>("right");

        QTest::newRow("left") << QByteArray("\\ql tekst") << 0 << -1;
        QTest::newRow("right") << QByteArray("\\qr tekst") << -1 << 358;
        QTest::newRow("left indent") << QByteArray("\\li1500 tekst") << 100 << -1;
        QTest::newRow("right indent") << QByteArray("\\qr\\ri1500 tekst") << -1 << 258;
    }

    void paragraphsAreAlignedAndIndented()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, left);
        QFETCH(int, right);
        const QRect ink = inkBounds(render(rtf(body)).page);
        if (left >= 0)
            QVERIFY2(std::abs(ink.left() - left) <= 2, qPrintable(QString::number(ink.left())));
        if (right >= 0)
            QVERIFY2(std::abs(ink.right() - right) <= 2, qPrintable(QString::number(ink.right())));
    }

    void centredTextHasEqualMargins()
    {
        const QRect ink = inkBounds(render(rtf("\\qc tekst")).page);
        QVERIFY(std::abs(ink.left() - (358 - ink.right())) <= 2);
    }

    void justifiedLinesReachTheRightEdgeButTheLast()
    {
        const Rendered r = render(rtf("\\qj " + rtfText(kLongParagraph)));
        const QList<DrawnLine>& lines = r.result.lines;
        QVERIFY(lines.size() >= 3);
        for (int i = 0; i < lines.size(); ++i) {
            const QRect ink = inkBounds(r.page, QRect(0, lines[i].y, 359, lines[i].height));
            if (i + 1 < lines.size())
                QVERIFY2(ink.right() >= 355, qPrintable(lines[i].text));
            else
                QVERIFY2(ink.right() < 340, qPrintable(lines[i].text));
        }
    }

    void linesBreakBetweenWords()
    {
        // Plain text, so the paragraph is exactly the string above.
        const Rendered r = render(plainText(kLongParagraph));
        QVERIFY(r.result.lines.size() >= 3);
        QStringList texts;
        for (const DrawnLine& line : r.result.lines) {
            texts << line.text;
            QVERIFY(!line.text.startsWith(u' '));
        }
        QCOMPARE(texts.join(u' '), kLongParagraph);
        QVERIFY(inkBounds(r.page).right() < 359);
    }

    void spacingBeforeAfterAndBetweenLines()
    {
        const Rendered plain = render(rtf("a\\par b\\par"));
        const int single = plain.result.lines[0].height;
        QCOMPARE(plain.result.lines[1].y, single);

        const Rendered spaced = render(rtf("\\sa300 a\\par\\pard\\sb150 b\\par"));
        QCOMPARE(spaced.result.lines[1].y, single + 20 + 10);

        const Rendered exactly = render(rtf("\\sl-600 a\\par b\\par"));
        QCOMPARE(exactly.result.lines[0].height, 40);
        QCOMPARE(exactly.result.lines[1].y, 40);

        const Rendered atLeast = render(rtf("\\sl60 a\\par"));
        QCOMPARE(atLeast.result.lines[0].height, single);

        const Rendered doubled = render(rtf("\\sl480\\slmult1 a\\par"));
        QCOMPARE(doubled.result.lines[0].height, single * 2);
    }

    void tabsStopAtTheirPositions()
    {
        // Left stop at 1 inch, right stop at 3 inches, centre stop at 4 inches.
        const Rendered r = render(rtf("\\tx1440\\tqr\\tx4320\\tqc\\tx5040 a\\tab I\\tab WWW\\tab II"));
        const QList<DrawnLine>& lines = r.result.lines;
        QCOMPARE(lines.size(), 1);
        const QRect left = inkBounds(r.page, QRect(90, 0, 60, 30));
        QVERIFY(std::abs(left.left() - 96) <= 2);
        const QRect right = inkBounds(r.page, QRect(150, 0, 140, 30));
        QVERIFY(std::abs(right.right() - 288) <= 2);
        const QRect centre = inkBounds(r.page, QRect(300, 0, 59, 30));
        QVERIFY(std::abs(centre.center().x() - 336) <= 2);

        // Without stops the default ones: every half inch, or as \deftab says.
        const QRect byDefault = inkBounds(render(rtf("a\\tab I")).page, QRect(20, 0, 100, 30));
        QVERIFY(std::abs(byDefault.left() - 48) <= 2);
        const QRect wider = inkBounds(render(rtf("\\deftab1440 a\\tab I")).page, QRect(20, 0, 150, 30));
        QVERIFY(std::abs(wider.left() - 96) <= 2);
    }

    void bulletHangsBeforeTheIndentedText()
    {
        const Rendered r = render(rtf("{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}"
                                      "\\fi-300\\li600 " + QByteArray("slowo ").repeated(20) + "\\par"));
        const QList<DrawnLine>& lines = r.result.lines;
        QVERIFY(lines.size() >= 2);
        QVERIFY(lines[0].text.startsWith(QStringLiteral("•\tslowo")));
        const QRect bullet = inkBounds(r.page, QRect(0, lines[0].y, 38, lines[0].height));
        QVERIFY(std::abs(bullet.left() - 20) <= 2); // \li + \fi
        const QRect firstText = inkBounds(r.page, QRect(38, lines[0].y, 30, lines[0].height));
        const QRect secondText = inkBounds(r.page, QRect(0, lines[1].y, 359, lines[1].height));
        QVERIFY(std::abs(firstText.left() - 40) <= 2); // the hanging indent's stop at \li
        QVERIFY(std::abs(secondText.left() - 40) <= 2);
    }

    void tableCellsStandSideBySide()
    {
        const Rendered r = render(rtf("\\trowd\\trgaph75\\trleft-75\\clbrdrb\\brdrs\\cellx1500\\cellx3000\\cellx4500"
                                      "\\pard\\intbl pierwsza kom\\'f3rka z tekstem\\cell druga\\cell trzecia\\cell\\row"
                                      "\\pard po tabeli\\par"));
        const QList<DrawnLine>& lines = r.result.lines;
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0].text, QStringLiteral("pierwsza komórka z tekstem\tdruga\ttrzecia"));
        QCOMPARE(lines[1].text, QStringLiteral("po tabeli"));
        // The first cell wraps within its 100 pixels, its text at the left edge as the row
        // starts one gap (5 pixels) to the left; the others start one gap after their borders.
        QVERIFY(lines[0].height >= 2 * 14);
        const QRect first = inkBounds(r.page, QRect(0, 0, 100, lines[0].height - 1));
        QVERIFY(first.left() <= 1 && first.right() < 95);
        const QRect second = inkBounds(r.page, QRect(100, 0, 100, 16));
        const QRect third = inkBounds(r.page, QRect(200, 0, 100, 16));
        QVERIFY(std::abs(second.left() - 105) <= 2);
        QVERIFY(std::abs(third.left() - 205) <= 2);
        // The first cell has a border below it, the others none.
        const int bottom = lines[0].y + lines[0].height - 1;
        QCOMPARE(inkBounds(r.page, QRect(0, bottom, 359, 1)), QRect(0, bottom, 101, 1));
        QVERIFY(lines[1].y >= lines[0].y + lines[0].height);
    }

    void aRowOfExactHeightCutsItsCells()
    {
        // 300 twips are 20 pixels: room for one line of the three.
        const QByteArray row = "\\trowd\\trrh-300\\cellx1500\\cellx3000\\pard\\intbl jeden dwa trzy cztery "
                               "pi\\'ea\\'e6 sze\\'9c\\'e6\\cell obok\\cell\\row";
        const Rendered alone = render(rtf(row));
        QCOMPARE(alone.result.lines.size(), 1);
        QCOMPARE(alone.result.lines[0].height, 20);
        QCOMPARE(alone.result.firstNotDrawn, alone.length);
        QVERIFY(!inkBounds(alone.page, QRect(0, 0, 100, 20)).isEmpty());
        QVERIFY(inkBounds(alone.page, QRect(0, 20, 359, 429)).isEmpty());

        const Rendered followed = render(rtf(row + "\\pard dalej\\par"));
        QCOMPARE(followed.result.lines.size(), 2);
        QCOMPARE(followed.result.lines[1].y, 20);
        QCOMPARE(followed.result.lines[1].text, QStringLiteral("dalej"));
    }

    void picturesAreDrawnAtTheirGoalSize_data()
    {
        QTest::addColumn<QByteArray>("picture");
        QTest::addColumn<QSize>("size");

        const QImage red = filled(10, 10, Qt::red);
        QTest::newRow("PNG") << "{\\pict\\pngblip\\picw10\\pich10\\picwgoal1500\\pichgoal750 " + hexOf(red, "PNG") + "}"
                             << QSize(100, 50);
        QTest::newRow("JPEG scaled") << "{\\pict\\jpegblip\\picscalex50\\picscaley200\\picwgoal1500\\pichgoal300 "
                                            + hexOf(red, "JPEG") + "}"
                                     << QSize(50, 40);
        QByteArray dib = QByteArray::fromHex(hexOf(red, "BMP")).mid(14).toHex();
        QTest::newRow("device-independent bitmap") << "{\\pict\\dibitmap0\\picwgoal600\\pichgoal300 " + dib + "}"
                                                   << QSize(40, 20);
        QTest::newRow("no goal: pixel size") << "{\\pict\\pngblip " + hexOf(filled(30, 24, Qt::red), "PNG") + "}"
                                             << QSize(30, 24);
        QTest::newRow("inside a shape, the old readers' copy skipped")
            << "{\\*\\shppict{\\pict{\\*\\picprop{\\sp{\\sn x}{\\sv 1}}}\\pngblip\\picwgoal900\\pichgoal450 "
                   + hexOf(red, "PNG") + "}}{\\nonshppict{\\pict\\wmetafile8\\picwgoal900\\pichgoal450 0100}}"
            << QSize(60, 30);
    }

    void picturesAreDrawnAtTheirGoalSize()
    {
        QFETCH(QByteArray, picture);
        QFETCH(QSize, size);
        const Rendered r = render(rtf(picture + " x\\par"));
        QCOMPARE(r.text, QStringLiteral("\uFFFC x\n"));
        const QRect red = boundsOf(r.page, [](QRgb p) { return isNear(p, Qt::red, 60); });
        QCOMPARE(red, QRect(QPoint(0, 0), size));
        // The picture sits on the line's baseline and makes the line tall enough.
        QVERIFY(r.result.lines.first().height > size.height());
    }

    void damagedPicturesAreLeftOut_data()
    {
        QTest::addColumn<QByteArray>("picture");
        QTest::newRow("not a PNG") << QByteArray("{\\pict\\pngblip 0102030405}");
        QTest::newRow("odd hex") << QByteArray("{\\pict\\pngblip 89504e470}");
        QTest::newRow("bitmap header lies") << QByteArray("{\\pict\\dibitmap 28000000ffffff7fffffff7f01002000}");
        QTest::newRow("bitmap palette too large") << QByteArray("{\\pict\\dibitmap 280000000100000001000000010008000000000000000000000000000000ffffff7f}");
        QTest::newRow("no kind") << QByteArray("{\\pict 0102}");
        QTest::newRow("too much data") << "{\\pict\\pngblip " + QByteArray(20 * 1024 * 1024, 'a') + "}";
    }

    void damagedPicturesAreLeftOut()
    {
        QFETCH(QByteArray, picture);
        const Rendered r = render(rtf("a" + picture + "b"));
        QCOMPARE(r.text, QStringLiteral("ab"));
    }

    // ---- where the page cuts the text ----

    void onlyWholeLinesAreDrawn()
    {
        QByteArray body;
        for (int i = 1; i <= 80; ++i)
            body += "Wiersz " + QByteArray::number(i) + "\\par ";
        const QByteArray data = rtf(body);
        const Rendered r = render(data);
        const QList<DrawnLine>& lines = r.result.lines;
        QVERIFY(lines.size() > 10 && lines.size() < 80);
        const DrawnLine& last = lines.last();
        QCOMPARE(last.text, QStringLiteral("Wiersz %1").arg(lines.size()));
        QVERIFY(last.y + last.height <= 449);
        QVERIFY(last.y + 2 * last.height > 449); // the next one would not have fitted
        QCOMPARE(r.result.firstNotDrawn, r.text.indexOf(QStringLiteral("Wiersz %1").arg(lines.size() + 1)));
        QVERIFY(r.result.firstNotDrawn < r.length);
        QVERIFY(inkBounds(r.page, QRect(0, last.y + last.height, 359, 449 - last.y - last.height)).isEmpty());

        // Without the list of lines the same page and the same answer.
        RichEdit edit(chapterPageFormat().font);
        edit.load(data);
        QImage page = blankPage(chapterPageFormat());
        QCOMPARE(drawPage(edit, page).firstNotDrawn, r.result.firstNotDrawn);
        QCOMPARE(page, r.page);
    }

    void aPageTooSmallForOneLineDrawsNothing()
    {
        RichEdit edit(chapterPageFormat().font);
        edit.load(rtf("pierwszy\\par drugi\\par"));
        QImage page(359, 4, QImage::Format_RGB32);
        page.fill(Qt::white);
        QList<DrawnLine> lines;
        QCOMPARE(drawPage(edit, page, &lines).firstNotDrawn, 0);
        QVERIFY(lines.isEmpty());
        QVERIFY(inkBounds(page).isEmpty());
    }

    void aLongParagraphIsCutBetweenItsLines()
    {
        const Rendered r = render(plainText((kLongParagraph + u' ').repeated(10)));
        const QList<DrawnLine>& lines = r.result.lines;
        QVERIFY(r.result.firstNotDrawn < r.length);
        // The first character not drawn starts the line after the last one drawn.
        QString drawn;
        for (const DrawnLine& line : lines)
            drawn += line.text + u' ';
        QVERIFY(r.text.startsWith(drawn.left(r.result.firstNotDrawn)));
        QVERIFY(r.text.at(r.result.firstNotDrawn - 1).isSpace());
        QVERIFY(!r.text.at(r.result.firstNotDrawn).isSpace());
    }

    void aTableRowIsDrawnWholeOrNotAtAll()
    {
        QByteArray body;
        for (int i = 0; i < 30; ++i)
            body += "\\trowd\\cellx1500\\cellx3000\\pard\\intbl wiersz " + QByteArray::number(i)
                    + " z dwiema liniami\\cell druga\\cell\\row";
        const Rendered r = render(rtf(body));
        const DrawnLine& last = r.result.lines.last();
        QVERIFY(last.y + last.height <= 449);
        QCOMPARE(r.result.firstNotDrawn, r.text.indexOf(QStringLiteral("wiersz %1 ").arg(r.result.lines.size())));
        QVERIFY(inkBounds(r.page, QRect(0, last.y + last.height, 359, 449 - last.y - last.height)).isEmpty());
    }

    void aWiderPageHoldsMoreOnALine()
    {
        const QByteArray text = plainText(kLongParagraph);
        const Rendered chapter = render(text, chapterPageFormat());
        const Rendered dictionary = render(text, dictionaryPageFormat());
        QVERIFY(dictionary.result.lines.size() < chapter.result.lines.size());
        QCOMPARE(dictionary.page.size(), QSize(464, 282));
        QVERIFY(inkBounds(dictionary.page).right() > 359);
    }

    // ---- the pages that the windows draw ----

    void pageFormatsOfTheWindows()
    {
        const PageFormat chapter = chapterPageFormat();
        QCOMPARE(chapter.size, QSize(359, 449));
        QCOMPARE(chapter.font.pixelSize(), 12);
        QCOMPARE(QFontInfo(chapter.font).family(), QStringLiteral("Liberation Sans"));
        const PageFormat dictionary = dictionaryPageFormat();
        QCOMPARE(dictionary.size, QSize(464, 282));
        QCOMPARE(dictionary.font.pixelSize(), 11);
        // Plain text shows in the control's font: the default font's line height.
        QCOMPARE(render("abc").result.lines.first().height, 14);
    }

    void fixturesAsTheWordProcessorsWriteThem_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("WordPad") << QStringLiteral("wordpad.rtf")
                                 << QStringList{QStringLiteral("Karta graficzna"),
                                                QStringLiteral("•\tZłącze AGP lub PCI Express – szybka droga do pamięci."),
                                                QStringLiteral("•\tWyjścia: analogowe VGA i cyfrowe DVI.")};
        QTest::newRow("Word") << QStringLiteral("word.rtf")
                              << QStringList{QStringLiteral("Pamięć RAM"), QStringLiteral("•\tmoduły SIMM i DIMM"),
                                             QStringLiteral("•\tpamięć DDR opis"),
                                             QStringLiteral("Rysunek: \uFFFC koniec.")};
    }

    void fixturesAsTheWordProcessorsWriteThem()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, expected);
        QFile in(QFINDTESTDATA("fixtures/richtext/" + file));
        QVERIFY(in.open(QIODevice::ReadOnly));
        const Rendered r = render(in.readAll());
        QStringList texts;
        for (const DrawnLine& line : r.result.lines)
            texts << line.text;
        for (const QString& line : expected)
            QVERIFY2(texts.contains(line), qPrintable(texts.join(u'|')));
        QCOMPARE(r.result.firstNotDrawn, r.length);
        QVERIFY(!r.text.contains(u"Autor"));          // information group
        QVERIFY(!r.text.contains(u"Normal"));         // style sheet
        QVERIFY(!r.text.contains(u"HYPERLINK"));      // field instruction
        QCOMPARE(r.text.count(u'•'), file == u"word.rtf" ? 2 : 3);
        savePicture(r.page, "richtext-" + QFileInfo(file).baseName());
    }

    // ---- damaged files ----

    void damagedInputEndsSanely_data()
    {
        QTest::addColumn<QByteArray>("data");

        QTest::newRow("unbalanced braces") << QByteArray("{\\rtf1 a}}}}}b{{{{{c");
        QTest::newRow("unclosed groups") << QByteArray("{\\rtf1 {\\b {\\i tekst");
        QTest::newRow("deep nesting") << "{\\rtf1 " + QByteArray(100000, '{') + "gleboko" + QByteArray(100000, '}');
        QTest::newRow("huge numbers")
            << rtf("\\fs99999999999999999 \\li-99999999999 \\fi99999999999 \\ri99999999999 \\sb99999999999 "
                   "\\sl-99999999999 \\deftab1 \\cf99999999999 \\f-99999999999 \\uc99999999999 \\u99999999999 "
                   "\\u-99999999999 tekst\\par");
        QTest::newRow("truncated hex") << QByteArray("{\\rtf1 ab\\'4");
        QTest::newRow("backslash at the end") << QByteArray("{\\rtf1 ab\\");
        QTest::newRow("endless control word") << "{\\rtf1 \\" + QByteArray(100000, 'a') + "1234 x}";
        QTest::newRow("endless parameter") << "{\\rtf1 \\fs" + QByteArray(100000, '9') + " x}";
        QTest::newRow("binary longer than the file") << QByteArray("{\\rtf1 a\\bin999999999 xyz");
        QTest::newRow("many cells") << rtf("\\trowd" + QByteArray("\\cellx1").repeated(5000) + "\\pard\\intbl"
                                           + QByteArray("a\\cell").repeated(20000) + "\\row");
        QTest::newRow("cells without a row") << rtf("a\\cell b\\cell\\pard c\\par");
        QTest::newRow("row without cells") << rtf("\\row\\row a\\row");
        QTest::newRow("row of no height") << rtf("\\trowd\\trrh-1\\cellx1000\\pard\\intbl a\\cell\\row b");
        QTest::newRow("negative and tiny indents") << rtf("\\li-5000\\ri6000\\fi-9000 " + QByteArray("słowo ").repeated(100));
        QTest::newRow("many tab stops") << rtf(QByteArray("\\tx100").repeated(1000) + QByteArray("a\\tab").repeated(1000));
        QTest::newRow("nested pictures") << rtf("{\\pict\\pngblip{\\pict\\pngblip 00}0102{\\pict}}x");
        QTest::newRow("font table without names") << QByteArray("{\\rtf1{\\fonttbl\\f0\\f1\\fcharset238;;;{}}\\f1 \\'b9}");
        QTest::newRow("huge colour table") << "{\\rtf1{\\colortbl" + QByteArray(";").repeated(100000) + "}\\cf99999 x}";

        QRandomGenerator random(20240521);
        QByteArray garbage = "{\\rtf1 ";
        garbage.resize(300000);
        for (qsizetype i = 7; i < garbage.size(); ++i)
            garbage[i] = char(random.bounded(256));
        QTest::newRow("binary garbage") << garbage;
        // Garbage made of RTF's own characters reaches deeper into the reader.
        const char alphabet[] = "{}\\'*0123456789abcdefghijklmnopqrstuvwxyz -;";
        QByteArray rtfGarbage = "{\\rtf1 ";
        for (int i = 0; i < 300000; ++i)
            rtfGarbage += alphabet[random.bounded(int(sizeof alphabet) - 1)];
        QTest::newRow("garbage of RTF characters") << rtfGarbage;

        QByteArray tenMegabytes = "{\\rtf1\\ansi\\ansicpg1250 ";
        const QByteArray sentence = "Zdanie z \\b pogrubieniem\\b0  i polskim \\'b9 znakiem. ";
        while (tenMegabytes.size() < 10 * 1024 * 1024)
            tenMegabytes += sentence;
        QTest::newRow("ten megabytes of text") << tenMegabytes + "}";
        QByteArray everyLetter = "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}{\\f2 Nieznany;}}";
        for (int i = 0; i < 200000; ++i)
            everyLetter += "\\f" + QByteArray::number(i % 3) + "\\fs" + QByteArray::number(8 + i % 40) + "\\b"
                           + QByteArray::number(i % 2) + " a";
        QTest::newRow("a style for every letter") << everyLetter + "}";
        QTest::newRow("ten megabytes of paragraphs") << "{\\rtf1 " + QByteArray("\\par ").repeated(2 * 1024 * 1024) + "}";
        QTest::newRow("ten megabytes of one word") << "{\\rtf1 " + QByteArray(10 * 1024 * 1024, 'x') + "}";
        QTest::newRow("ten megabytes of plain text") << QByteArray("wiersz tekstu\r\n").repeated(700000);
    }

    void damagedInputEndsSanely()
    {
        QFETCH(QByteArray, data);
        const Rendered r = render(data);
        QVERIFY(r.length <= 1 << 20);
        QVERIFY(r.result.firstNotDrawn >= 0 && r.result.firstNotDrawn <= r.length);
        int bottom = 0;
        for (const DrawnLine& line : r.result.lines) {
            QVERIFY(line.y >= bottom);
            QVERIFY(line.height > 0);
            bottom = line.y + line.height;
        }
        QVERIFY(bottom <= 449);
    }

    void theLimitsAFileRunsIntoAreTold_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("limits");

        QTest::newRow("a whole page") << rtf("\\b Tytuł\\b0\\par {\\i tekst}\\tab\\tx500 x\\par") << 0;
        QTest::newRow("plain text") << plainText(QStringLiteral("wiersz\r\nwiersz")) << 0;
        QTest::newRow("cut short") << QByteArray("{\\rtf1 {\\b tekst") << int(ReadLimit::UnclosedGroups);
        QTest::newRow("too deep") << "{\\rtf1 " + QByteArray(300, '{') + "x" + QByteArray(301, '}')
                                  << int(ReadLimit::GroupDepth);
        QTest::newRow("font size") << rtf("\\fs99999 x") << int(ReadLimit::ParameterRange);
        QTest::newRow("negative spacing") << rtf("\\sb-20 x") << int(ReadLimit::ParameterRange);
        QByteArray tabs;
        for (int i = 1; i <= 100; ++i)
            tabs += "\\tx" + QByteArray::number(i * 50);
        QTest::newRow("tab stops") << rtf(tabs + " x") << int(ReadLimit::Tabs);
        QTest::newRow("cells") << rtf("\\trowd" + QByteArray("\\cellx1").repeated(100) + "\\intbl a\\cell\\row")
                               << int(ReadLimit::TableCells);
        QTest::newRow("colour table") << "{\\rtf1{\\colortbl" + QByteArray(";").repeated(5000) + "} x}"
                                      << int(ReadLimit::Colors);
        QTest::newRow("font name") << "{\\rtf1{\\fonttbl{\\f0 " + QByteArray(100, 'A') + ";}} x}" << int(ReadLimit::FontName);
        QTest::newRow("damaged picture") << rtf("{\\pict\\pngblip 0102} x") << int(ReadLimit::UnreadablePicture);
        QTest::newRow("picture too large") << rtf("{\\pict\\pngblip " + QByteArray(20 * 1024 * 1024, 'a') + "} x")
                                           << int(ReadLimit::Pictures);
        QTest::newRow("long text") << "{\\rtf1 " + QByteArray(2 * 1024 * 1024, 'x') + "}" << int(ReadLimit::TextLength);
        QTest::newRow("long plain text") << QByteArray(3 * 1024 * 1024, 'x') << int(ReadLimit::TextLength);
        QTest::newRow("hidden picture") << rtf("{\\v{\\pict\\pngblip 0102}} x") << 0;
    }

    void theLimitsAFileRunsIntoAreTold()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, limits);
        const std::unique_ptr<Document> document = data.startsWith("{\\rtf") ? readRtf(data) : readPlainText(data);
        QCOMPARE(int(document->limits), limits);
    }

    void theWordProcessorsFixturesRunIntoNoLimit()
    {
        for (const char* name : {"wordpad.rtf", "word.rtf"}) {
            QFile in(QFINDTESTDATA(QStringLiteral("fixtures/richtext/") + QLatin1String(name)));
            QVERIFY(in.open(QIODevice::ReadOnly));
            QCOMPARE(int(readRtf(in.readAll())->limits), 0);
        }
    }

    // ---- files from the content folder ----

    void loadsAFileByItsContentName()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("KT_01")));
        QFile file(folder.path() + QStringLiteral("/KT_01/TXT_1.RTF"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(rtf("Strona \\'b3adowana z pliku"));
        file.close();
        const ContentFolder content(folder.path());

        RichEdit edit(chapterPageFormat().font);
        edit.loadFromFile(content, QStringLiteral("kt_01\\txt_1.rtf"));
        QCOMPARE(edit.text(), QStringLiteral("Strona ładowana z pliku"));

        const auto error = errorFrom<FileError>(
            [&] { edit.loadFromFile(content, QStringLiteral("kt_01\\txt_2.rtf")); });
        QVERIFY2(error, "a missing file must throw");
        QVERIFY2(error->message().contains(QStringLiteral("txt_2.rtf")), qPrintable(error->message()));
        QVERIFY(error->message().startsWith(QStringLiteral("Nie można")));
        // The failed load left the page as it was.
        QCOMPARE(edit.text(), QStringLiteral("Strona ładowana z pliku"));
    }

    // ---- fonts ----

    void windowsCharsetSuffixesNameTheSameFace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::newRow("CE") << QStringLiteral("Arial CE") << QStringLiteral("Arial");
        QTest::newRow("Cyr") << QStringLiteral("Times New Roman Cyr") << QStringLiteral("Times New Roman");
        QTest::newRow("Greek") << QStringLiteral("Courier New Greek") << QStringLiteral("Courier New");
        QTest::newRow("Tur") << QStringLiteral("Arial Tur") << QStringLiteral("Arial");
        QTest::newRow("Baltic") << QStringLiteral("Arial Baltic") << QStringLiteral("Arial");
        QTest::newRow("no suffix") << QStringLiteral("Tahoma") << QStringLiteral("Tahoma");
        QTest::newRow("suffix alone") << QStringLiteral("CE") << QStringLiteral("CE");
        QTest::newRow("suffix inside a name") << QStringLiteral("Century") << QStringLiteral("Century");
    }

    void windowsCharsetSuffixesNameTheSameFace()
    {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QCOMPARE(baseFontFamily(name), family);
    }

    void metricCompatibleFacesStandIn_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Arial") << QStringLiteral("Arial") << QStringLiteral("Liberation Sans");
        QTest::newRow("Arial CE") << QStringLiteral("Arial CE") << QStringLiteral("Liberation Sans");
        QTest::newRow("Times New Roman") << QStringLiteral("Times New Roman") << QStringLiteral("Liberation Serif");
        QTest::newRow("Courier New") << QStringLiteral("Courier New") << QStringLiteral("Liberation Mono");
        QTest::newRow("MS Sans Serif") << QStringLiteral("MS Sans Serif") << QStringLiteral("Liberation Sans");
    }

    void metricCompatibleFacesStandIn()
    {
        QFETCH(QString, asked);
        QFETCH(QString, shown);
        QCOMPARE(QFontInfo(pixelFont(asked, 12)).family(), shown);
        QCOMPARE(QFontInfo(QFont(asked)).family(), shown);
    }

    void aFontNamedWithItsSuffixInRtfLooksLikeTheFace()
    {
        const QRect named = inkBounds(render("{\\rtf1{\\fonttbl{\\f0\\froman\\fcharset238 Times New Roman CE;}}\\f0\\fs24 Tekst}").page);
        const QRect plain = inkBounds(render("{\\rtf1{\\fonttbl{\\f0\\froman Times New Roman;}}\\f0\\fs24 Tekst}").page);
        const QRect sans = inkBounds(render("{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs24 Tekst}").page);
        QCOMPARE(named, plain);
        QVERIFY(named != sans);
    }
};

QTEST_MAIN(RichTextTest)
#include "tst_richtext.moc"
