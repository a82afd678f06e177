// The dictionary window: the list, the entry on show, the search, the buttons, their
// highlights and the click-sound latch.
#include "FakePrinter.h"
#include "GuideFixture.h"
#include "WindowDriver.h"

#include "content/Records.h"
#include "content/Windows1250.h"
#include "platform/Controls.h"
#include "platform/ListGrid.h"
#include "windows/Forms.h"
#include "windows/zoz_5.h"
#include "windows/zoz_7.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>

using namespace zetron;
using namespace zetron::testing;

namespace {

struct FixtureEntry {
    QString headword;
    QString definition;
    QString picture; // a file of kt_08, empty for none
};

// Headwords for the search: Polish letters in capitals and in small letters, a letter outside
// Polish, and a headword that begins with another that comes after it. Then enough rows that
// the list scrolls.
QList<FixtureEntry> fixtureEntries()
{
    QList<FixtureEntry> entries = {
        {"ABAK", "Abak to starożytne liczydło.", "abak.bmp"},
        {"ALGORYTM", "Przepis rozwiązania zadania krok po kroku.", ""},
        {"ÄRGER", "Hasło z literą spoza polskiego alfabetu.", ""},
        {"KOMPUTEROWY", "Związany z komputerem.", ""},
        {"KOMPUTER", "Maszyna licząca sterowana programem.", "komputer.bmp"},
        {"MYSZ", "Urządzenie wskazujące.", "mysz.bmp"},
        {"ŻÓŁW", "Wielkimi literami.", ""},
        {"żółwik", "Małymi literami.", ""},
    };
    for (int i = 0; i < 40; ++i)
        entries.append({QStringLiteral("ZEGAR %1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Zegar numer %1.").arg(i), ""});
    return entries;
}

constexpr int kVisibleRows = 22; // 440 pixels inside the frame, 20 a row

QString listwa()
{
    return QStringLiteral("open fx\\fx_l1.wav");
}

bool allWhite(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
        }
    }
    return true;
}

} // namespace

class DictionaryTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<GuideFixture> m_guide;
    WindowDriver m_form{nullptr};

    QString path(const QString& relative) const { return m_guide->path(relative); }
    void writeFile(const QString& relative, const QByteArray& bytes) const { m_guide->writeFile(relative, bytes); }

    void writeDefinition(int index, const QString& text) const
    {
        writeFile(QStringLiteral("kt_08/def_%1.txt").arg(index), *content::encodeWindows1250(text + QStringLiteral("\r\n")));
    }

    void writePicture(const QString& name, QSize size, QColor colour) const
    {
        m_guide->writePicture(QStringLiteral("kt_08/") + name, size, colour);
    }

    // The dictionary, its definitions and its pictures, written with the guide's own writer.
    void writeDictionary(const QList<FixtureEntry>& entries) const
    {
        QByteArray records;
        for (int i = 0; i < entries.size(); ++i) {
            const FixtureEntry& entry = entries[i];
            const quint8 flag = entry.picture.isEmpty() ? 0 : 1;
            records += content::THaslo{entry.headword, QStringLiteral("def_%1.txt").arg(i), flag, entry.picture}.write().value();
            writeDefinition(i, entry.definition);
        }
        writeFile(QStringLiteral("kt_08/slownik.adb"), records);
    }

    void writeFixture()
    {
        writeDictionary(fixtureEntries());
        writePicture(QStringLiteral("abak.bmp"), QSize(60, 40), Qt::red);
        writePicture(QStringLiteral("komputer.bmp"), QSize(190, 145), Qt::green);
        writePicture(QStringLiteral("mysz.bmp"), QSize(230, 170), Qt::blue); // larger than its place
    }

    void open()
    {
        Form5->Start_Slownik();
        Form5->Startuj();
        Form5->showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(Form5));
    }

    ListGrid* grid() const { return m_form.control<ListGrid>(QStringLiteral("StringGrid1")); }
    QLineEdit* edit() const { return m_form.control<QLineEdit>(QStringLiteral("Edit1")); }
    Picture* picture(const char* name) const { return m_form.control<Picture>(QLatin1String(name)); }
    QString drawnText() const { return Form5->RichEdit1().text().trimmed(); }
    QStringList cues() const { return m_guide->fakes.journal.of(QStringLiteral("Form5.MediaPlayer1")); }
    const QStringList& errors() const { return m_guide->fakes.errors->reports; }

    void clickRow(int row) const
    {
        const QRect place = grid()->visualRect(grid()->model()->index(row, 0));
        QVERIFY(place.isValid());
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, place.center());
    }

    void search(const QString& text) const
    {
        edit()->setText(text);
        QTest::keyClick(edit(), Qt::Key_Return);
    }

    // Colour of the entry picture control at a point, as the window draws it.
    QColor pictureColourAt(QPoint point) const { return picture("Image8")->grab().toImage().pixelColor(point); }

private slots:
    void init()
    {
        m_guide = std::make_unique<GuideFixture>(false);
        m_form = WindowDriver(Form5);
    }
    void cleanup() { m_guide.reset(); }

    void buttonsShowTheirHintsAndTheHand()
    {
        QCOMPARE(m_form.find("Label2")->toolTip(), QStringLiteral("Pomoc"));
        QCOMPARE(m_form.find("Label3")->toolTip(), QStringLiteral("O programie"));
        QCOMPARE(m_form.find("Label4")->toolTip(), QStringLiteral("Menu główne"));
        QCOMPARE(m_form.find("Label9")->toolTip(), QStringLiteral("Dalej"));
        QCOMPARE(m_form.find("Label6")->cursor().shape(), Qt::PointingHandCursor);
    }

    void opensWithEveryHeadwordAndTheFirstEntry()
    {
        writeFixture();
        QVERIFY(!edit()->isEnabled()); // not before the dictionary has started once
        open();

        const QList<FixtureEntry> entries = fixtureEntries();
        QCOMPARE(grid()->rowCount(), entries.size());
        for (int i = 0; i < entries.size(); ++i)
            QCOMPARE(grid()->cell(i), entries[i].headword);
        QCOMPARE(grid()->visualRect(grid()->model()->index(1, 0)).height(), 20);
        QCOMPARE(grid()->font().pixelSize(), 13);
        QVERIFY(!grid()->horizontalScrollBar()->isVisible());
        QVERIFY(grid()->verticalScrollBar()->isVisible());
        QCOMPARE(grid()->topRow(), 0);
        QCOMPARE(grid()->currentRow(), 0);

        QVERIFY(edit()->isEnabled());
        QCOMPARE(edit()->maxLength(), 30);
        QCOMPARE(edit()->text(), QString());

        QCOMPARE(Form5->Plik_Hasla(), QStringLiteral("kt_08\\def_0.txt"));
        QCOMPARE(drawnText(), entries[0].definition);
        QCOMPARE(Form5->RichEdit1().defaultFont().pixelSize(), 11); // Arial 8 pt for plain text
        QVERIFY(!allWhite(picture("Image7")->image()));
        // The picture at its own size from the top-left corner, not stretched.
        QVERIFY(m_form.shown("Image8"));
        QCOMPARE(pictureColourAt({5, 5}), QColor(Qt::red));
        QCOMPARE(pictureColourAt({58, 38}), QColor(Qt::red));
        QVERIFY(pictureColourAt({100, 100}) != QColor(Qt::red));
        QVERIFY(errors().isEmpty());
        saveWindowPicture(Form5, QStringLiteral("dictionary"));
    }

    void everyRowChoiceShowsItsEntry()
    {
        writeFixture();
        open();
        clickRow(5);
        QCOMPARE(Form5->Plik_Hasla(), QStringLiteral("kt_08\\def_5.txt"));
        QCOMPARE(drawnText(), QStringLiteral("Urządzenie wskazujące."));
        // A picture larger than its place is cut at the place's edges, not shrunk.
        QCOMPARE(pictureColourAt({188, 143}), QColor(Qt::blue));

        // A click on the current row shows it again, read anew.
        writeDefinition(5, QStringLiteral("Poprawiona definicja."));
        clickRow(5);
        QCOMPARE(drawnText(), QStringLiteral("Poprawiona definicja."));

        // Keyboard moves show the row they reach; a key that moves nothing shows nothing.
        QTest::keyClick(grid(), Qt::Key_Down);
        QCOMPARE(grid()->currentRow(), 6);
        QCOMPARE(Form5->Plik_Hasla(), QStringLiteral("kt_08\\def_6.txt"));
        QVERIFY(!m_form.shown("Image8")); // no picture, after an entry with one
        QTest::keyClick(grid(), Qt::Key_End);
        QCOMPARE(Form5->Plik_Hasla(), QStringLiteral("kt_08\\def_47.txt"));
        writeDefinition(47, QStringLiteral("Nie do pokazania."));
        QTest::keyClick(grid(), Qt::Key_Down);
        QCOMPARE(drawnText(), QStringLiteral("Zegar numer 39."));

        // Typing in the list does not jump to a headword.
        QTest::keyClick(grid(), Qt::Key_A);
        QCOMPARE(grid()->currentRow(), 47);
        QVERIFY(errors().isEmpty());
        QVERIFY(cues().isEmpty()); // the list is silent
    }

    void searchFindsTheFirstHeadwordBeginningWithTheText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("found"); // the record shown, -1 for none
        QTest::addColumn<int>("top");   // the first row in view afterwards
        QTest::newRow("small letters find capitals") << "żółw" << 6 << 6;
        QTest::newRow("capitals find small letters") << "ŻÓŁWI" << 7 << 7;
        QTest::newRow("ä does not find Ä") << "ärger" << -1 << 0;
        QTest::newRow("Ä finds Ä") << "Ärg" << 2 << 2;
        QTest::newRow("a prefix before an exact match wins") << "komputer" << 3 << 3;
        QTest::newRow("empty text: record 0") << "" << 0 << 0;
        QTest::newRow("longer than every headword") << "ALGORYTMY" << -1 << 0;
        QTest::newRow("character outside Windows-1250") << "ñ" << -1 << 0;
        QTest::newRow("far down the list") << "zegar 1" << 18 << 18;
        QTest::newRow("last rows: the list scrolls as far as it goes") << "ZEGAR 39" << 47 << 48 - kVisibleRows;
    }

    void searchFindsTheFirstHeadwordBeginningWithTheText()
    {
        QFETCH(QString, text);
        QFETCH(int, found);
        QFETCH(int, top);
        writeFixture();
        open();
        clickRow(4);
        grid()->verticalScrollBar()->setValue(grid()->verticalScrollBar()->maximum());
        m_guide->fakes.journal.clear();

        search(text);
        QCOMPARE(grid()->currentRow(), 4); // the highlighted row stays
        QCOMPARE(grid()->topRow(), found < 0 ? grid()->verticalScrollBar()->maximum() : top);
        QVERIFY(cues().isEmpty()); // Enter searches without a sound
        QVERIFY(errors().isEmpty());
        if (found >= 0) {
            QCOMPARE(Form5->Plik_Hasla(), QStringLiteral("kt_08\\def_%1.txt").arg(found));
            QCOMPARE(drawnText(), fixtureEntries()[found].definition);
            QCOMPARE(edit()->text(), text);
            QCOMPARE(m_form.shown("Image8"), !fixtureEntries()[found].picture.isEmpty());
            return;
        }
        // Nothing found: no entry on show, and nothing to print.
        QCOMPARE(edit()->text(), QString());
        QVERIFY(allWhite(picture("Image7")->image()));
        QVERIFY(!m_form.shown("Image8"));
        QCOMPARE(Form5->Plik_Hasla(), QString());
        m_form.moveOver("Label5");
        QVERIFY(!m_form.shown("Image5"));
        m_form.clickAt("Label5");
        QVERIFY(m_guide->fakes.printer->calls.isEmpty());
        QVERIFY(m_guide->fakes.messages->shown.isEmpty());
        QVERIFY(cues().isEmpty());
    }

    void searchButtonActsOnlyWithTextAndSoundsOncePerVisit()
    {
        writeFixture();
        open();
        clickRow(1);

        // An empty box: hovering the button does nothing at all, a click neither.
        m_form.moveOver("Label2");
        QVERIFY(m_form.shown("Image2"));
        m_form.moveOver("Label6");
        QVERIFY(m_form.shown("Image2"));
        QVERIFY(!m_form.shown("Image6"));
        m_guide->fakes.journal.clear();
        m_form.clickAt("Label6");
        QCOMPARE(Form5->Plik_Hasla(), QStringLiteral("kt_08\\def_1.txt"));
        QVERIFY(cues().isEmpty());

        // With text: the highlight, the sound once, the search every time.
        edit()->setText(QStringLiteral("mysz"));
        m_form.moveOver("Label6", {3, 3});
        QVERIFY(m_form.shown("Image6"));
        QVERIFY(!m_form.shown("Image2"));
        QVERIFY(!Form5->CuePlayed()); // cleared by the help button, not by the search button
        m_form.clickAt("Label6");
        QCOMPARE(Form5->Plik_Hasla(), QStringLiteral("kt_08\\def_5.txt"));
        QCOMPARE(cues().count(listwa()), 1);
        writeDefinition(5, QStringLiteral("Szukana znowu."));
        m_form.clickAt("Label6");
        QCOMPARE(drawnText(), QStringLiteral("Szukana znowu."));
        QCOMPARE(cues().count(listwa()), 1);

        // Over the background and back: it sounds again.
        m_form.moveOver("Image1", {5, -275});
        QVERIFY(!m_form.shown("Image6"));
        m_form.moveOver("Label6");
        m_form.clickAt("Label6");
        QCOMPARE(cues().count(listwa()), 2);
    }

    void highlightsFollowThePointer()
    {
        writeFixture();
        open();
        edit()->setText(QStringLiteral("a"));
        const QStringList all = {"Image2", "Image3", "Image4", "Image5", "Image6"};
        auto lit = [&] {
            QStringList result;
            for (const QString& name : all) {
                if (m_form.shown(name))
                    result << name;
            }
            return result;
        };
        const QList<std::tuple<QString, QString, bool>> buttons = {
            {"Label2", "Image2", true}, {"Label3", "Image3", true}, {"Label4", "Image4", true},
            {"Label5", "Image5", false}, {"Label6", "Image6", false},
        };
        for (const auto& [spot, highlight, clears] : buttons) {
            Form5->Dzwiek(QStringLiteral("bep"));
            m_form.moveOver(spot);
            QCOMPARE(lit(), QStringList{highlight});
            QCOMPARE(Form5->CuePlayed(), !clears);
        }
        // The background, the page and the picture put everything out and clear the latch.
        for (const char* neutral : {"Image7", "Image8", "Image1"}) {
            m_form.moveOver("Label3");
            Form5->Dzwiek(QStringLiteral("bep"));
            m_form.moveOver(neutral, neutral == QLatin1String("Image1") ? QPoint(5, -275) : QPoint());
            QVERIFY2(lit().isEmpty(), neutral);
            QVERIFY2(!Form5->CuePlayed(), neutral);
        }
    }

    void topButtons()
    {
        writeFixture();
        open();
        edit()->setText(QStringLiteral("kom"));
        m_form.clickAt("Label2");
        QCOMPARE(m_guide->fakes.help->shown, QStringList{QStringLiteral("zetron.hlp")});
        m_form.clickAt("Label3");
        QVERIFY(Form7->isVisible());
        Form7->hide();
        // The latch was set by help and the pointer has not moved since: about was silent.
        QCOMPARE(cues().count(listwa()), 1);

        m_form.moveOver("Label4");
        m_form.clickAt("Label4");
        QCOMPARE(cues().count(listwa()), 2);
        QVERIFY(!Form5->isVisible());
        QCOMPARE(edit()->text(), QString());

        // The next opening fills the list anew and shows record 0 at the top.
        clickRow(9);
        grid()->verticalScrollBar()->setValue(10);
        open();
        QCOMPARE(grid()->topRow(), 0);
        QCOMPARE(grid()->currentRow(), 9);
        QCOMPARE(Form5->Plik_Hasla(), QStringLiteral("kt_08\\def_0.txt"));
    }

    void printsTheEntryOnShow()
    {
        writeFixture();
        open();
        FakePrinter& printer = *m_guide->fakes.printer;
        m_form.moveOver("Label5");
        QVERIFY(m_form.shown("Image5"));
        m_form.clickAt("Label5");
        QCOMPARE(printer.sheetsSent, 1);
        QCOMPARE(printer.textLines(), QStringList{fixtureEntries()[0].definition});
        QCOMPARE(printer.pictures.size(), 1);
        QCOMPARE(printer.pictures.first().picture.pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(cues().count(listwa()), 1);

        // The latch is not cleared by the print button: the second print is silent.
        clickRow(1);
        m_form.clickAt("Label5");
        QCOMPARE(printer.sheetsSent, 2);
        QCOMPARE(printer.textLines().last(), fixtureEntries()[1].definition);
        QCOMPARE(printer.pictures.size(), 1); // no picture on show, none printed
        QCOMPARE(cues().count(listwa()), 1);
    }

    void entryPictureThatCannotBeLoadedIsPutAwayBeforeTheReport_data()
    {
        QTest::addColumn<QByteArray>("pictureBytes"); // empty: no file at all
        QTest::addColumn<QString>("report");
        QTest::newRow("missing") << QByteArray() << "Nie można otworzyć pliku „kt_08\\zepsuty.bmp”.";
        QTest::newRow("damaged") << QByteArray("BM not a bitmap") << "Plik „kt_08\\zepsuty.bmp” jest uszkodzony.";
    }

    void entryPictureThatCannotBeLoadedIsPutAwayBeforeTheReport()
    {
        QFETCH(QByteArray, pictureBytes);
        QFETCH(QString, report);
        QList<FixtureEntry> entries = fixtureEntries();
        entries[1].picture = QStringLiteral("zepsuty.bmp");
        writeDictionary(entries);
        writePicture(QStringLiteral("abak.bmp"), QSize(60, 40), Qt::red);
        if (!pictureBytes.isEmpty())
            writeFile(QStringLiteral("kt_08/zepsuty.bmp"), pictureBytes);
        open();
        QVERIFY(m_form.shown("Image8"));

        clickRow(1);
        QCOMPARE(errors(), QStringList{report});
        QVERIFY(!m_form.shown("Image8"));
        QCOMPARE(Form5->entryPicture(), nullptr);
        QCOMPARE(drawnText(), entries[1].definition);
        QCOMPARE(Form5->Plik_Hasla(), QStringLiteral("kt_08\\def_1.txt"));

        // Printed without the picture of the entry before.
        m_form.clickAt("Label5");
        QCOMPARE(m_guide->fakes.printer->sheetsSent, 1);
        QVERIFY(m_guide->fakes.printer->pictures.isEmpty());
    }

    void namesFromTheFileStayInsideTheirFolder_data()
    {
        QTest::addColumn<QByteArray>("definition");
        QTest::addColumn<QByteArray>("picture"); // empty: no picture
        QTest::addColumn<QString>("report");
        QTest::newRow("definition in the parent folder") << QByteArray("..\\tajne.txt") << QByteArray()
                                                         << "Nie można otworzyć pliku „kt_08\\..\\tajne.txt”.";
        QTest::newRow("definition named ..") << QByteArray("..") << QByteArray()
                                             << "Nie można otworzyć pliku „kt_08\\..”.";
        QTest::newRow("empty definition name") << QByteArray() << QByteArray() << "Nie można otworzyć pliku „kt_08\\”.";
        QTest::newRow("picture behind a slash") << QByteArray("def_0.txt") << QByteArray("../tajne.bmp")
                                                << "Nie można otworzyć pliku „kt_08\\..\\tajne.bmp”.";
    }

    void namesFromTheFileStayInsideTheirFolder()
    {
        QFETCH(QByteArray, definition);
        QFETCH(QByteArray, picture);
        QFETCH(QString, report);
        // Written byte by byte: the guide's writer refuses such names.
        auto field = [](const QByteArray& value, int capacity) {
            return char(value.size()) + value.leftJustified(capacity, '\0');
        };
        const QByteArray record = field("TAJNE", 30) + field(definition, 20) + char(picture.isEmpty() ? 0 : 1)
                                  + field(picture, 166);
        writeFile(QStringLiteral("kt_08/slownik.adb"), record);
        writeDefinition(0, QStringLiteral("Zwykła definicja."));
        writeFile(QStringLiteral("tajne.txt"), "sekret\r\n");
        writePicture(QStringLiteral("../tajne.bmp"), QSize(10, 10), Qt::black);
        open();
        QCOMPARE(errors(), QStringList{report});
        QVERIFY(!drawnText().contains(QLatin1String("sekret")));
        QVERIFY(!m_form.shown("Image8"));
    }

    void failedStartEmptiesTheWindowAndKeepsTheSearchBox()
    {
        open(); // no dictionary at all
        const QList<MessageRecord>& shown = m_guide->fakes.messages->shown;
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().text, QStringLiteral("Plik słownika prawdopodobnie nie istnieje\rlub został uszkodzony!"));
        QCOMPARE(shown.first().caption, QStringLiteral("BŁĄD!"));
        QCOMPARE(shown.first().icon, MessageIcon::Error);
        QCOMPARE(shown.first().buttons, MessageButtons::Ok);
        QVERIFY(!edit()->isEnabled());
        QVERIFY(errors().isEmpty());

        writeFixture();
        open();
        QVERIFY(edit()->isEnabled());
        QVERIFY(m_form.shown("Image8"));

        // The file goes away: nothing of it stays on show, the box stays usable.
        QFile::remove(path(QStringLiteral("kt_08/slownik.adb")));
        open();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(grid()->rowCount(), 0);
        QVERIFY(allWhite(picture("Image7")->image()));
        QVERIFY(!m_form.shown("Image8"));
        QCOMPARE(Form5->Plik_Hasla(), QString());
        QVERIFY(edit()->isEnabled());
    }

    void emptyDictionaryIsAnEmptyList()
    {
        writeFixture();
        open();
        writeFile(QStringLiteral("kt_08/slownik.adb"), QByteArray(219, 'x')); // less than one record
        open();
        QCOMPARE(grid()->rowCount(), 0);
        QCOMPARE(grid()->currentRow(), -1);
        QVERIFY(allWhite(picture("Image7")->image()));
        QVERIFY(!m_form.shown("Image8"));
        QCOMPARE(Form5->Plik_Hasla(), QString());
        QVERIFY(m_guide->fakes.messages->shown.isEmpty());

        // A list without rows answers neither clicks nor keys.
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        QTest::keyClick(grid(), Qt::Key_Down);
        QCOMPARE(Form5->Plik_Hasla(), QString());
        QVERIFY(errors().isEmpty());
    }

    void missingFirstDefinitionIsReportedAndTheListStays()
    {
        writeFixture();
        QFile::remove(path(QStringLiteral("kt_08/def_0.txt")));
        open();
        QCOMPARE(errors(), QStringList{QStringLiteral("Nie można otworzyć pliku „kt_08\\def_0.txt”.")});
        QCOMPARE(grid()->rowCount(), fixtureEntries().size());
        QVERIFY(edit()->isEnabled());
        QCOMPARE(Form5->Plik_Hasla(), QStringLiteral("kt_08\\def_0.txt"));
        clickRow(1);
        QCOMPARE(drawnText(), fixtureEntries()[1].definition);
    }

    // The demo dictionary from the window: every headword searched for brings the first
    // headword that begins with it into view, with its definition, and nothing goes wrong.
    void demoDictionaryFindsEveryHeadword()
    {
        const QString demo = QStringLiteral(ZETRON_DEMO_DIR "/");
        if (!QFile::exists(demo + QStringLiteral("kt_08/slownik.adb")))
            QSKIP("the demo content is not written in this build");
        m_guide.reset();
        m_guide = std::make_unique<GuideFixture>(false, QStringList(), demo);
        m_form = WindowDriver(Form5);
        open();
        QVERIFY(grid()->rowCount() >= 400);
        for (int row = 0; row < grid()->rowCount(); ++row) {
            const QString headword = grid()->cell(row);
            // The demo's headwords are Polish and ASCII, where the search's letter case rules
            // and Qt's agree.
            int found = 0;
            while (!grid()->cell(found).startsWith(headword, Qt::CaseInsensitive))
                ++found;
            search(headword);
            QCOMPARE(grid()->topRow(), qMin(found, int(grid()->rowCount()) - kVisibleRows));
            QVERIFY2(errors().isEmpty(), qPrintable(headword + QStringLiteral(": ") + errors().join(' ')));
            QVERIFY(!drawnText().isEmpty());
            QVERIFY(Form5->Plik_Hasla().startsWith(QLatin1String("kt_08\\")));
        }
    }
};

QTEST_MAIN(DictionaryTest)
#include "tst_dictionary.moc"
