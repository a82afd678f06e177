// Printing a chapter page or a dictionary entry, drawn on a recording canvas.
#include "FakeServices.h"
#include "GuideFixture.h"

#include "platform/Controls.h"
#include "printing/Printing.h"
#include "windows/Forms.h"
#include "windows/zoz_4.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QtTest>

using namespace zetron;
using namespace zetron::testing;

namespace {

const QString kHeaderCall = QStringLiteral("text 90,80 ") + printing::kHeader;

// One print through the procedure, with fake services and a content folder of its own.
class Sheet {
public:
    Sheet() : m_services(fakes.take(folder.path())) {}

    void write(const QString& relative, const QByteArray& bytes)
    {
        const QString path = folder.filePath(QString(relative).replace(QLatin1Char('\\'), QLatin1Char('/')));
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    void print(const printing::PrintJob& job)
    {
        printing::run(job, printing::PrintHost{nullptr, m_services, [this] {
                                                   ++cues;
                                                   messagesBeforeCue = int(fakes.messages->shown.size());
                                               }});
    }

    void printChapterPage(const QString& folderName, int pageIndex, const QImage& illustration = QImage())
    {
        print(printing::chapterPageJob(folderName, pageIndex, illustration, printing::kPrompt, printing::kPromptTitle));
    }

    FakePrinter& printer() const { return *fakes.printer; }

    FakeServices fakes;
    QTemporaryDir folder;
    int cues = 0;
    int messagesBeforeCue = -1;

private:
    Services m_services;
};

QImage filled(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

class PrintingTest : public QObject {
    Q_OBJECT
private slots:
    void chapterPageSheet()
    {
        Sheet sheet;
        sheet.write(QStringLiteral("kt_03\\txt_5.txt"), "Dysk twardy\r\n\r\nG\xb3owica\r\n");
        sheet.write(QStringLiteral("kt_03\\txt_1.txt"), "Pierwsza strona\r\n");
        sheet.printChapterPage(QStringLiteral("kt_03\\"), 4, filled({420, 338}, Qt::blue));

        // 2400 x 3300: the picture centred on (800, 561), the text from 3300 div 4 + 180.
        QCOMPARE(sheet.printer().calls,
                 (QStringList{"begin", "font Arial CE 8", kHeaderCall, "move 90,150", "line 2000,150",
                              "picture 380,223 840x676 from 0,0 420x338", "font Arial CE 9",
                              "text 80,1005 Dysk twardy", "text 80,1064 ", "text 80,1123 Głowica", "end"}));
        QCOMPARE(sheet.printer().sheetsSent, 1);
        QCOMPARE(sheet.printer().pictures.value(0).picture.pixelColor(10, 10), QColor(Qt::blue));
        QVERIFY(sheet.fakes.errors->reports.isEmpty());

        sheet.printer().calls.clear();
        sheet.printChapterPage(QStringLiteral("kt_03\\"), 0);
        QCOMPARE(sheet.printer().textLines(), QStringList{"Pierwsza strona"});
    }

    void dictionaryEntrySheet_data()
    {
        QTest::addColumn<bool>("withPicture");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("with picture") << true
                                      << QStringList{"begin", "font Arial CE 9", kHeaderCall, "move 90,150",
                                                     "line 2000,150", "picture 610,416 380x290 from 0,0 190x145",
                                                     "font Arial CE 9", "text 80,1005 Mysz", "text 80,1064 Kulka",
                                                     "end"};
        QTest::newRow("without picture") << false
                                         << QStringList{"begin", "font Arial CE 9", kHeaderCall, "move 90,150",
                                                        "line 2000,150", "font Arial CE 9", "text 80,416 Mysz",
                                                        "text 80,475 Kulka", "end"};
    }

    void dictionaryEntrySheet()
    {
        QFETCH(bool, withPicture);
        QFETCH(QStringList, calls);
        Sheet sheet;
        sheet.write(QStringLiteral("kt_08\\mysz.txt"), "Mysz\r\nKulka\r\n");
        const QImage picture = filled({190, 145}, Qt::green);
        const auto job = printing::dictionaryEntryJob(content::NamedFile(QStringLiteral("mysz.txt")),
                                                      withPicture ? &picture : nullptr);
        QVERIFY(job);
        sheet.print(*job);
        QCOMPARE(sheet.printer().calls, calls);
        const printing::PrintJob& asked = *job;
        QCOMPARE(asked.prompt, printing::kPrompt);
        QCOMPARE(asked.promptTitle, printing::kPromptTitle);
    }

    void noEntryOnShowPrintsNothing()
    {
        QVERIFY(!printing::dictionaryEntryJob(std::nullopt, nullptr));
    }

    void tallPage()
    {
        Sheet sheet;
        sheet.printer().page = QSize(4800, 6600);
        QByteArray text;
        for (int line = 1; line <= 200; ++line)
            text += "Wiersz " + QByteArray::number(line) + "\r\n";
        sheet.write(QStringLiteral("kt_01\\txt_1.txt"), text);
        sheet.printChapterPage(QStringLiteral("kt_01\\"), 0);

        const RecordedPicture picture = sheet.printer().pictures.value(0);
        QCOMPARE(picture.target.top(), 694);
        QCOMPARE(picture.target.top() + picture.target.height(), 1370);
        const QList<int> tops = sheet.printer().textTops();
        QCOMPARE(tops.value(0), 1830);
        QCOMPARE(tops.value(1), 1889);
        // Every line that starts on the page is drawn, the next one is lost, and there is one sheet.
        QCOMPARE(tops.last(), 1830 + 80 * 59);
        QVERIFY(tops.last() + 59 >= 6600);
        QCOMPARE(sheet.printer().textLines().last(), QStringLiteral("Wiersz 81"));
        QCOMPARE(sheet.printer().sheetsSent, 1);
        QCOMPARE(sheet.printer().calls.count(QStringLiteral("begin")), 1);
    }

    void emptyTextGivesHeaderRuleAndPicture()
    {
        Sheet sheet;
        sheet.write(QStringLiteral("kt_02\\txt_2.txt"), "");
        sheet.printChapterPage(QStringLiteral("kt_02\\"), 1);
        QCOMPARE(sheet.printer().calls,
                 (QStringList{"begin", "font Arial CE 8", kHeaderCall, "move 90,150", "line 2000,150",
                              "picture 380,223 840x676 from 0,0 420x338", "font Arial CE 9", "end"}));
    }

    void lineEnds_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR") << QByteArray("jeden\rdwa\r") << QStringList{"jeden", "dwa"};
        QTest::newRow("CR LF") << QByteArray("jeden\r\ndwa\r\n") << QStringList{"jeden", "dwa"};
        QTest::newRow("lone LF is text") << QByteArray("jeden\ndwa\r\ntrzy") << QStringList{"jeden\ndwa", "trzy"};
        QTest::newRow("LF CR") << QByteArray("a\n\rb") << QStringList{"a\n", "b"};
        QTest::newRow("LF after CR LF") << QByteArray("a\r\n\nb\r\n") << QStringList{"a", "\nb"};
        QTest::newRow("empty lines") << QByteArray("\r\n\r\nx\r\r") << QStringList{"", "", "x", ""};
        QTest::newRow("last line without CR") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("Ctrl-Z ends the text") << QByteArray("a\r\nb\x1a\r\nc\r\n") << QStringList{"a", "b"};
        QTest::newRow("Ctrl-Z after a line end") << QByteArray("a\r\n\x1a" "b") << QStringList{"a"};
        QTest::newRow("Ctrl-Z first") << QByteArray("\x1a" "a\r\n") << QStringList{};
        QTest::newRow("Windows-1250") << QByteArray("Za\xbf\xf3\xb3\xe6 g\xea\x9cl\xb9 ja\x9f\xf1\r\n")
                                      << QStringList{QStringLiteral("Zażółć gęślą jaźń")};
    }

    void lineEnds()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, lines);
        Sheet sheet;
        sheet.write(QStringLiteral("kt_08\\haslo.txt"), text);
        sheet.print(*printing::dictionaryEntryJob(content::NamedFile(QStringLiteral("haslo.txt")), nullptr));
        QCOMPARE(sheet.printer().textLines(), lines);
        QCOMPARE(sheet.printer().calls.last(), QStringLiteral("end"));
    }

    // A huge file costs what the sheet shows: lines are cut at the page's width in characters
    // and reading stops below the page, while the sheet stays what it would be.
    void hugeTextIsReadOnlyAsFarAsTheSheetGoes()
    {
        Sheet sheet;
        sheet.printer().page = QSize(1000, 3300);
        QByteArray text(5'000'000, 'x');
        text += "\r\nkoniec\r\n";
        for (int line = 0; line < 200'000; ++line)
            text += "dalszy wiersz\r\n";
        sheet.write(QStringLiteral("kt_01\\txt_1.txt"), text);
        sheet.printChapterPage(QStringLiteral("kt_01\\"), 0);
        const QStringList lines = sheet.printer().textLines();
        QCOMPARE(lines.value(0), QString(920, QLatin1Char('x')));
        QCOMPARE(lines.value(1), QStringLiteral("koniec"));
        QCOMPARE(lines.size(), (3300 - 1005 + 58) / 59);
    }

    void noPrinter()
    {
        Sheet sheet;
        sheet.printer().installed = 0;
        sheet.write(QStringLiteral("kt_01\\txt_1.txt"), "tekst\r\n");
        sheet.printChapterPage(QStringLiteral("kt_01\\"), 0);
        QCOMPARE(sheet.fakes.messages->shown.size(), 1);
        const MessageRecord message = sheet.fakes.messages->shown.first();
        QCOMPARE(message.text, QStringLiteral("W twoim systemie nie ma zainstalowanej drukarki!\r"
                                              "Jeżeli chcesz drukować dane - zainstaluj drukarkę."));
        QCOMPARE(message.caption, QStringLiteral("Brak drukarki!"));
        QCOMPARE(message.icon, MessageIcon::Error);
        QCOMPARE(message.buttons, MessageButtons::Ok);
        QCOMPARE(sheet.cues, 0);
        QCOMPARE(sheet.printer().documentsCreated, 0);
    }

    void cueThenConfirmation()
    {
        Sheet sheet;
        sheet.write(QStringLiteral("kt_01\\txt_1.txt"), "tekst\r\n");
        sheet.print(printing::chapterPageJob(QStringLiteral("kt_01\\"), 0, QImage(), QStringLiteral("Pytanie?"),
                                             QStringLiteral("Tytuł")));
        QCOMPARE(sheet.cues, 1);
        QCOMPARE(sheet.messagesBeforeCue, 0);
        QCOMPARE(sheet.fakes.messages->shown.size(), 1);
        const MessageRecord question = sheet.fakes.messages->shown.first();
        QCOMPARE(question.text, QStringLiteral("Pytanie?"));
        QCOMPARE(question.caption, QStringLiteral("Tytuł"));
        QCOMPARE(question.icon, MessageIcon::Question);
        QCOMPARE(question.buttons, MessageButtons::YesNo);
        QCOMPARE(sheet.printer().sheetsSent, 1);
    }

    void answerNoPrintsNothing()
    {
        Sheet sheet;
        sheet.fakes.messages->answer = MessageResult::No;
        sheet.write(QStringLiteral("kt_01\\txt_1.txt"), "tekst\r\n");
        sheet.printChapterPage(QStringLiteral("kt_01\\"), 0);
        QCOMPARE(sheet.cues, 1);
        QVERIFY(sheet.printer().calls.isEmpty());
        QVERIFY(sheet.fakes.errors->reports.isEmpty());
    }

    // The step divides by the page height over five font heights; where that is zero the
    // print is refused before any line is drawn and no sheet leaves.
    void lineStepDivisor_data()
    {
        QTest::addColumn<int>("pageHeight");
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<int>("step");
        QTest::newRow("zero-height page") << 0 << 9 << 0;
        QTest::newRow("page of 44 pixels") << 44 << 9 << 0;
        QTest::newRow("page of 45 pixels") << 45 << 9 << 59;
        QTest::newRow("size read back as 0") << 3300 << 0 << 0;
        QTest::newRow("page of 2025 pixels") << 2025 << 9 << 59;
        QTest::newRow("size read back as 10") << 3300 << 10 << 64;
    }

    void lineStepDivisor()
    {
        QFETCH(int, pageHeight);
        QFETCH(int, fontSize);
        QFETCH(int, step);
        Sheet sheet;
        sheet.printer().page = QSize(2400, pageHeight);
        sheet.printer().fontSizeReadBack = fontSize;
        sheet.write(QStringLiteral("kt_08\\haslo.txt"), QByteArray(3000, 'a').replace('a', "w\r"));
        sheet.print(*printing::dictionaryEntryJob(content::NamedFile(QStringLiteral("haslo.txt")), nullptr));
        QCOMPARE(sheet.printer().openDocuments, 0);
        if (step == 0) {
            QCOMPARE(sheet.fakes.errors->reports.size(), 1);
            QVERIFY(sheet.fakes.errors->reports.first().contains(QString::number(pageHeight)));
            QCOMPARE(sheet.printer().calls.last(), QStringLiteral("abort"));
            QCOMPARE(sheet.printer().sheetsSent, 0);
            QVERIFY(sheet.printer().textLines().isEmpty());
            return;
        }
        QVERIFY(sheet.fakes.errors->reports.isEmpty());
        const QList<int> tops = sheet.printer().textTops();
        for (qsizetype line = 0; line < tops.size(); ++line)
            QCOMPARE(tops[line], pageHeight / 9 + 50 + int(line) * step);
        QCOMPARE(sheet.printer().sheetsSent, 1);
    }

    void unreadableTextLeavesNothingOpen_data()
    {
        QTest::addColumn<QString>("entryFile"); // the name the dictionary's record holds
        QTest::addColumn<QString>("named");
        QTest::newRow("missing definition") << "brak.txt" << "kt_08\\brak.txt";
        QTest::newRow("name climbing out") << "..\\kt_01\\txt_1.txt" << "kt_08\\..\\kt_01\\txt_1.txt";
        QTest::newRow("outside the dictionary") << "kt_01\\txt_1.txt" << "kt_08\\kt_01\\txt_1.txt";
        QTest::newRow("folder only") << "" << "kt_08\\";
    }

    void unreadableTextLeavesNothingOpen()
    {
        QFETCH(QString, entryFile);
        QFETCH(QString, named);
        Sheet sheet;
        sheet.write(QStringLiteral("kt_01\\txt_1.txt"), "nie dla słownika\r\n");
        sheet.print(*printing::dictionaryEntryJob(content::NamedFile(entryFile), nullptr));
        QCOMPARE(sheet.fakes.errors->reports, QStringList{QStringLiteral("Nie można otworzyć pliku „%1”.").arg(named)});
        QVERIFY(sheet.printer().calls.isEmpty());
        QCOMPARE(sheet.printer().openDocuments, 0);
    }

    void missingChapterTextIsReported()
    {
        Sheet sheet;
        sheet.printChapterPage(QStringLiteral("kt_07\\"), 11);
        QCOMPARE(sheet.fakes.errors->reports, QStringList{QStringLiteral("Nie można otworzyć pliku „kt_07\\txt_12.txt”.")});
        QVERIFY(sheet.printer().calls.isEmpty());
    }

    void refusedDocumentIsReported_data()
    {
        QTest::addColumn<bool>("refuseBegin");
        QTest::addColumn<QString>("lastCall");
        QTest::newRow("begin refused") << true << QString();
        QTest::newRow("end refused") << false << QStringLiteral("text 80,1005 tekst");
    }

    void refusedDocumentIsReported()
    {
        QFETCH(bool, refuseBegin);
        QFETCH(QString, lastCall);
        Sheet sheet;
        sheet.printer().refuseBegin = refuseBegin;
        sheet.printer().refuseEnd = !refuseBegin;
        sheet.write(QStringLiteral("kt_01\\txt_1.txt"), "tekst\r\n");
        sheet.printChapterPage(QStringLiteral("kt_01\\"), 0);
        QCOMPARE(sheet.fakes.errors->reports.size(), 1);
        QCOMPARE(sheet.printer().calls.value(sheet.printer().calls.size() - 1), lastCall);
        QCOMPARE(sheet.printer().openDocuments, 0);
        QCOMPARE(sheet.printer().sheetsSent, 0);
    }

    // The top-left control-sized part of the bitmap is printed; a smaller bitmap is padded
    // with white.
    void pictureIsTheControlsPartOfTheBitmap_data()
    {
        QTest::addColumn<QSize>("bitmap");
        QTest::addColumn<QColor>("farCorner");
        QTest::newRow("bitmap of the control's size") << QSize(420, 338) << QColor(Qt::red);
        QTest::newRow("smaller bitmap") << QSize(100, 80) << QColor(Qt::white);
        QTest::newRow("larger bitmap") << QSize(800, 600) << QColor(Qt::red);
        QTest::newRow("no bitmap") << QSize() << QColor(Qt::white);
    }

    void pictureIsTheControlsPartOfTheBitmap()
    {
        QFETCH(QSize, bitmap);
        QFETCH(QColor, farCorner);
        Sheet sheet;
        sheet.write(QStringLiteral("kt_01\\txt_1.txt"), "");
        QImage illustration = bitmap.isValid() ? filled(bitmap, Qt::red) : QImage();
        if (bitmap.width() > 420)
            illustration.setPixelColor(420, 338, Qt::black);
        sheet.printChapterPage(QStringLiteral("kt_01\\"), 0, illustration);
        const RecordedPicture picture = sheet.printer().pictures.value(0);
        QCOMPARE(picture.target, QRect(380, 223, 840, 676));
        QCOMPARE(picture.source, QRect(0, 0, 420, 338));
        QCOMPARE(picture.picture.size(), QSize(420, 338));
        QCOMPARE(picture.picture.pixelColor(419, 337), farCorner);
        if (bitmap.isValid())
            QCOMPARE(picture.picture.pixelColor(0, 0), QColor(Qt::red));
    }

    // The viewer's print button prints the page on show with the viewer's own texts; it
    // clears the latch first, so its cue sounds even right after another cue.
    void viewerPrintButton()
    {
        GuideFixture fixture;
        Form4->zacznij_mysz(0);
        Form4->showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(Form4));
        Form4->Klik_Prawo();
        QVERIFY(Form4->CuePlayed());
        fixture.fakes.journal.clear();

        auto* button = Form4->findChild<HotSpot*>(QStringLiteral("Label5"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());

        const QStringList cues = fixture.fakes.journal.of(QStringLiteral("Form4.MediaPlayer2"));
        QCOMPARE(cues.count(QStringLiteral("open fx\\fx_l1.wav")), 1);
        QCOMPARE(cues.last(), QStringLiteral("play"));
        QCOMPARE(fixture.fakes.messages->shown.size(), 1);
        QCOMPARE(fixture.fakes.messages->shown.first().text, Form4->PrintPrompt());
        QCOMPARE(fixture.fakes.messages->shown.first().caption, Form4->PrintTitle());
        FakePrinter& printer = *fixture.fakes.printer;
        QCOMPARE(printer.calls.value(1), QStringLiteral("font Arial CE 8"));
        QCOMPARE(printer.textLines(), QStringList{Form4->ChapterFolder().chopped(1) + QStringLiteral(" strona 2")});
        QCOMPARE(fixturePageOf(printer.pictures.value(0).picture), 2);
        QCOMPARE(printer.sheetsSent, 1);
    }
};

QTEST_MAIN(PrintingTest)
#include "tst_printing.moc"
