// The index: the table read from the index file, the jump into a chapter page, the close
// button, the highlights, and every record of the demo index.
#include "ExpectError.h"
#include "GuideFixture.h"
#include "Pointer.h"

#include "content/Catalogue.h"
#include "content/RecordFile.h"
#include "content/Records.h"
#include "platform/Controls.h"
#include "files/ContentFolder.h"
#include "platform/StringGrid.h"
#include "windows/Forms.h"
#include "windows/zoz_3.h"
#include "windows/zoz_4.h"
#include "windows/zoz_6.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QtTest>

using namespace zetron;
using namespace zetron::testing;

namespace {

using content::TIndexRecord;

template <typename Control = QWidget>
Control* control(const char* name)
{
    auto* found = Form6->findChild<Control*>(QString::fromLatin1(name));
    if (!found)
        qFatal("Form6 has no control %s", name);
    return found;
}

StringGrid* grid()
{
    return control<StringGrid>("StringGrid1");
}

bool shown(const char* name)
{
    return !control(name)->isHidden();
}

QString title()
{
    return control<QLabel>("Label1")->text();
}

// Where the user points at a cell of the table: row 0 is the header row.
QPoint cellSpot(int column, int row)
{
    if (row == 0) {
        QHeaderView* header = grid()->horizontalHeader();
        const QPoint inHeader(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                              header->height() / 2);
        return header->viewport()->mapTo(Form6, inHeader);
    }
    const QRect cell = grid()->visualRect(grid()->model()->index(row - 1, column));
    return grid()->viewport()->mapTo(Form6, cell.center());
}

// The rows of the table as one text per row, the header row first: "1|term|chapter".
QStringList tableRows()
{
    QStringList rows;
    for (int row = 0; row < grid()->rowCount(); ++row)
        rows << QStringList{grid()->cell(0, row), grid()->cell(1, row), grid()->cell(2, row)}.join(u'|');
    return rows;
}

TIndexRecord record(const QString& term, const QString& chapter, const QString& page)
{
    TIndexRecord entry;
    entry.Term = term;
    entry.Chapter = chapter;
    entry.Page = page;
    return entry;
}

// Three records; the second one is the record under test.
QList<TIndexRecord> around(const TIndexRecord& middle)
{
    return {record(QStringLiteral("Lampa elektronowa"), QStringLiteral("Historia komputerów"), QStringLiteral("2")),
            middle,
            record(QStringLiteral("Kineskop"), QStringLiteral("Monitor"), QStringLiteral("3"))};
}

// The current cell as (column, row).
QPoint currentCell()
{
    return {grid()->col(), grid()->row()};
}

int pageOnShow()
{
    return fixturePageOf(Form4->illustration());
}

} // namespace

class IndexTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<GuideFixture> m_guide;

    QString indexPath() const { return m_guide->path(QStringLiteral("kt_08/indeks.adb")); }

    // `tail`: bytes after the last whole record.
    void writeIndex(const QList<TIndexRecord>& records, const QByteArray& tail = {})
    {
        QDir(m_guide->content.path()).mkpath(QStringLiteral("kt_08"));
        QFile file(indexPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const TIndexRecord& entry : records) {
            const content::Result<QByteArray> bytes = entry.write();
            QVERIFY2(bytes.ok(), qPrintable(bytes.error()));
            file.write(bytes.value());
        }
        file.write(tail);
    }

    QList<TIndexRecord> numbered(int count)
    {
        QList<TIndexRecord> records;
        for (int k = 1; k <= count; ++k)
            records << record(QStringLiteral("Hasło %1").arg(k), QStringLiteral("Monitor"), QString::number(k % 18 + 1));
        return records;
    }

    // The main menu's three calls.
    void openIndex(int filmMode = 0)
    {
        Form6->Start_Indeks(filmMode);
        Form6->Odswierz_Tabele1();
        Form6->showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(Form6));
    }

    void selectCell(int column, int row) { clickAt(Form6, cellSpot(column, row)); }

private slots:
    void init()
    {
        m_guide = std::make_unique<GuideFixture>();
        Form3->showWindow();
    }
    void cleanup() { m_guide.reset(); }

    void opensWithOneRowPerRecordBelowTheHeader()
    {
        writeIndex({record(QStringLiteral("Zażółć gęślą jaźń"), QStringLiteral("Wnętrze PC"), QStringLiteral("3")),
                    record(QStringLiteral("Mysz"), QStringLiteral("Klawiatura i mysz"), QStringLiteral("9")),
                    record(QStringLiteral("Kineskop"), QStringLiteral("Monitor"), QStringLiteral("2"))},
                   QByteArray(219, 'x')); // a part of a record is no record
        openIndex(1);

        QCOMPARE(tableRows(), (QStringList{QStringLiteral("L.P.|HASŁO / POJĘCIE|ROZDZIAŁ"),
                                           QStringLiteral("1|Zażółć gęślą jaźń|Wnętrze PC"),
                                           QStringLiteral("2|Mysz|Klawiatura i mysz"),
                                           QStringLiteral("3|Kineskop|Monitor")}));
        QCOMPARE(title(), QStringLiteral("INDEKS"));
        QCOMPARE(Form6->IndexFilmMode(), 1);
        QCOMPARE(grid()->cellColor(), QColor(255, 241, 183));
        QVERIFY(shown("StringGrid1"));
        QVERIFY(!shown("Image10"));
        QVERIFY(shown("Shape2"));
        QVERIFY(shown("Label7"));
        QVERIFY(!Form3->isEnabled());
        QVERIFY(Form4->isEnabled());
        QCOMPARE(currentCell(), QPoint(1, 1));

        // The table's look: three columns of 64, 272 and 237 pixels and rows of 18, each
        // with its grid line.
        QHeaderView* header = grid()->horizontalHeader();
        QCOMPARE((QList<int>{header->sectionSize(0), header->sectionSize(1), header->sectionSize(2)}),
                 (QList<int>{65, 273, 238}));
        QCOMPARE(grid()->rowHeight(0), 19);
        QCOMPARE(header->height(), 19);
        const QImage drawn = grid()->grab().toImage();
        QCOMPARE(drawn.pixelColor(20, 19 + 5), QColor(192, 192, 192)); // number column
        QCOMPARE(drawn.pixelColor(20, 5), QColor(192, 192, 192));      // header row
        QCOMPARE(drawn.pixelColor(200, 19 + 19 + 5), QColor(255, 241, 183)); // row 2, a cell not current
        saveWindowPicture(Form6, QStringLiteral("index-mode"));
    }

    void jumpsToThePageOfTheRecord_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("folder");  // of the chapter opened; empty when nothing starts
        QTest::addColumn<int>("pageShown");
        QTest::addColumn<QString>("problem"); // what the message box says is wrong

        QTest::newRow("page 1 through Ustaw(-1)") << "Historia komputerów" << "1" << "kt_01\\" << 1 << "";
        QTest::newRow("page 12") << "Wnętrze PC" << "12" << "kt_02\\" << 12 << "";
        QTest::newRow("leading blanks, trailing letters") << "Monitor" << " 7x" << "kt_07\\" << 7 << "";
        QTest::newRow("last page") << "Multimedia" << "17" << "kt_10\\" << 17 << "";
        QTest::newRow("each of the eight names: printer") << "Drukarka i skaner" << "24" << "kt_06\\" << 24 << "";
        QTest::newRow("each of the eight names: storage") << "Pamięci masowe" << "4" << "kt_04\\" << 4 << "";
        QTest::newRow("each of the eight names: system") << "System operacyjny" << "54" << "kt_05\\" << 54 << "";
        QTest::newRow("each of the eight names: keyboard") << "Klawiatura i mysz" << "017" << "kt_03\\" << 17 << "";
        QTest::newRow("page 0") << "Monitor" << "0" << "" << 0 << "wskazuje stronę 0, a strony rozdziału „Monitor” mają numery od 1 do 18.";
        QTest::newRow("no page") << "Monitor" << "" << "" << 0 << "nie podaje numeru strony (pole strony: „”).";
        QTest::newRow("no digits") << "Monitor" << "strona 3" << "" << 0 << "nie podaje numeru strony (pole strony: „strona 3”).";
        QTest::newRow("negative") << "Monitor" << "-3" << "" << 0 << "podaje ujemny numer strony „-3”.";
        QTest::newRow("too many digits") << "Monitor" << "99999999999999999999" << "" << 0
                                         << "podaje zbyt duży numer strony „99999999999999999999”.";
        QTest::newRow("past the last page") << "Monitor" << "19" << "" << 0
                                            << "wskazuje stronę 19, a strony rozdziału „Monitor” mają numery od 1 do 18.";
        QTest::newRow("miscased chapter") << "Wnętrze pc" << "3" << "" << 0
                                          << "wskazuje rozdział „Wnętrze pc”, którego nie ma w przewodniku.";
        QTest::newRow("trailing blank") << "Monitor " << "3" << "" << 0
                                        << "wskazuje rozdział „Monitor ”, którego nie ma w przewodniku.";
        QTest::newRow("the chapter's title is not its name") << "WNĘTRZE KOMPUTERA PC" << "3" << "" << 0
            << "wskazuje rozdział „WNĘTRZE KOMPUTERA PC”, którego nie ma w przewodniku.";
    }

    void jumpsToThePageOfTheRecord()
    {
        QFETCH(QString, chapter);
        QFETCH(QString, page);
        QFETCH(QString, folder);
        QFETCH(int, pageShown);
        QFETCH(QString, problem);

        writeIndex(around(record(QStringLiteral("Hasło"), chapter, page)));
        openIndex(1);
        doubleClickAt(Form6, cellSpot(1, 2));
        QCOMPARE(grid()->row(), 2);

        QVERIFY(m_guide->fakes.errors->reports.isEmpty());
        if (folder.isEmpty()) {
            QCOMPARE(m_guide->fakes.messages->shown.size(), 1);
            const MessageRecord& message = m_guide->fakes.messages->shown.first();
            QCOMPARE(message.text, QStringLiteral("Hasło nr 2 indeksu (plik „kt_08\\indeks.adb”) ") + problem);
            QCOMPARE(message.caption, QStringLiteral("BŁĄD!"));
            QCOMPARE(message.icon, MessageIcon::Error);
            QVERIFY(Form6->isVisible());
            QVERIFY(!Form4->isVisible());
            QVERIFY(Form4->ChapterFolder().isEmpty()); // no chapter was started
            QVERIFY(!Form3->isEnabled());
            return;
        }
        QVERIFY(m_guide->fakes.messages->shown.isEmpty());
        QCOMPARE(Form4->ChapterFolder(), folder);
        QCOMPARE(Form4->PageIndex(), pageShown - 1);
        QCOMPARE(pageOnShow(), pageShown);
        QCOMPARE(Form4->FilmFolder(), QStringLiteral("mov_spk\\")); // the index's film mode
        QVERIFY(Form4->isVisible());
        QVERIFY(!Form6->isVisible());
        QVERIFY(Form3->isEnabled());
        QVERIFY(Form4->isEnabled());
    }

    void doubleClickOutsideTheCellsActsOnTheCurrentRow_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::newRow("header row") << 1 << 0;
        QTest::newRow("header of the number column") << 0 << 0;
        QTest::newRow("number column of another row") << 0 << 1;
    }

    void doubleClickOutsideTheCellsActsOnTheCurrentRow()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        writeIndex({record(QStringLiteral("a"), QStringLiteral("Monitor"), QStringLiteral("2")),
                    record(QStringLiteral("b"), QStringLiteral("Monitor"), QStringLiteral("5")),
                    record(QStringLiteral("c"), QStringLiteral("Multimedia"), QStringLiteral("9"))});
        openIndex();
        selectCell(2, 3);
        QCOMPARE(currentCell(), QPoint(2, 3));
        selectCell(0, 1); // the number column cannot take the current cell
        QCOMPARE(currentCell(), QPoint(2, 3));

        doubleClickAt(Form6, cellSpot(column, row));
        QVERIFY(!Form6->isVisible());
        QCOMPARE(Form4->ChapterFolder(), QStringLiteral("kt_10\\"));
        QCOMPARE(pageOnShow(), 9);
    }

    void closeButtonLeadsBackToTheMainMenu()
    {
        writeIndex(numbered(5));
        openIndex();
        selectCell(2, 4);
        clickAt(Form6, control("Label2"));

        QVERIFY(!Form6->isVisible());
        QVERIFY(Form3->isEnabled());
        QVERIFY(Form4->isEnabled());
        QVERIFY(!Form4->isVisible());
        QVERIFY(title().isEmpty());
        QVERIFY(!shown("StringGrid1"));
        QVERIFY(!shown("Image2"));
        // Nothing else is reset: the hint panel and the table's rows and current cell stay.
        QVERIFY(shown("Shape2"));
        QCOMPARE(grid()->rowCount(), 6);
        QCOMPARE(currentCell(), QPoint(2, 4));
    }

    void reopeningRereadsTheFileAndKeepsTheCurrentCell()
    {
        writeIndex(numbered(40));
        openIndex();
        selectCell(2, 4);
        grid()->verticalScrollBar()->setValue(12);
        clickAt(Form6, control("Label2"));

        writeIndex(numbered(60));
        openIndex();
        QCOMPARE(grid()->rowCount(), 61);
        QCOMPARE(grid()->cell(1, 60), QStringLiteral("Hasło 60"));
        QCOMPARE(currentCell(), QPoint(2, 4));
        QCOMPARE(grid()->verticalScrollBar()->value(), 12);
        clickAt(Form6, control("Label2"));

        // A file that shrank below the current row: the current row is its last.
        writeIndex(numbered(2));
        openIndex();
        QCOMPARE(grid()->rowCount(), 3);
        QCOMPARE(currentCell(), QPoint(2, 2));
    }

    void arrowKeysMoveTheCurrentCell()
    {
        writeIndex(numbered(5));
        openIndex();
        QVERIFY(QTest::qWaitForWindowActive(Form6));
        QTest::keyClick(Form6->windowHandle(), Qt::Key_Down);
        QTest::keyClick(Form6->windowHandle(), Qt::Key_Down);
        QTest::keyClick(Form6->windowHandle(), Qt::Key_Right);
        QCOMPARE(currentCell(), QPoint(2, 3));
        // The number column never becomes current.
        QTest::keyClick(Form6->windowHandle(), Qt::Key_Left);
        QTest::keyClick(Form6->windowHandle(), Qt::Key_Left);
        QTest::keyClick(Form6->windowHandle(), Qt::Key_Home);
        QCOMPARE(currentCell(), QPoint(1, 3));
        QCOMPARE(Form6->PicX(), 0);
        QCOMPARE(Form6->PicY(), 0);
    }

    void emptyFileShowsTheHeaderAloneAndIgnoresDoubleClicks()
    {
        writeIndex({});
        openIndex();
        QCOMPARE(tableRows(), QStringList{QStringLiteral("L.P.|HASŁO / POJĘCIE|ROZDZIAŁ")});
        QCOMPARE(grid()->row(), 0);
        doubleClickAt(Form6, cellSpot(1, 0));
        doubleClickAt(Form6, grid()->mapTo(Form6, QPoint(300, 200)));
        QVERIFY(Form6->isVisible());
        QVERIFY(m_guide->fakes.messages->shown.isEmpty());
        QVERIFY(m_guide->fakes.errors->reports.isEmpty());
        QVERIFY(!Form3->isEnabled());
    }

    void unreadableFileLeavesTheMainMenuEnabled()
    {
        // No index file at all: the error reaches the caller's error report.
        Form6->Start_Indeks(0);
        QVERIFY(!Form3->isEnabled());
        const auto error = errorFrom<FileError>([] { Form6->Odswierz_Tabele1(); });
        QVERIFY2(error, "a missing index file was read");
        QCOMPARE(error->file(), QStringLiteral("kt_08\\indeks.adb"));
        QVERIFY(Form3->isEnabled());
        QVERIFY(!Form6->isVisible());
    }

    // The keys: Enter on the current cell jumps as a double-click does, Esc closes as the
    // close button does.
    void enterJumpsAndEscCloses()
    {
        writeIndex(around(record(QStringLiteral("Hasło"), QStringLiteral("Monitor"), QStringLiteral("5"))));
        openIndex();
        QVERIFY(QTest::qWaitForWindowActive(Form6));
        selectCell(1, 2);
        QTest::keyClick(Form6->windowHandle(), Qt::Key_Return);
        QVERIFY(Form4->isVisible());
        QCOMPARE(pageOnShow(), 5);
        QVERIFY(!Form6->isVisible());

        openIndex();
        QVERIFY(QTest::qWaitForWindowActive(Form6));
        QTest::keyClick(Form6->windowHandle(), Qt::Key_Escape);
        QVERIFY(!Form6->isVisible());
        QVERIFY(Form3->isEnabled());
    }

    void jumpReadsTheRecordAgain()
    {
        writeIndex(around(record(QStringLiteral("Hasło"), QStringLiteral("Monitor"), QStringLiteral("5"))));
        openIndex();

        // The page comes from the file as it is at the double-click.
        writeIndex(around(record(QStringLiteral("Hasło"), QStringLiteral("Monitor"), QStringLiteral("6"))));
        doubleClickAt(Form6, cellSpot(1, 2));
        QCOMPARE(pageOnShow(), 6);

        // A record the file no longer holds is a read error; the index stays open.
        writeIndex(around(record(QStringLiteral("Hasło"), QStringLiteral("Monitor"), QStringLiteral("5"))));
        openIndex();
        selectCell(1, 3);
        writeIndex(numbered(1));
        doubleClickAt(Form6, cellSpot(1, 3));
        QCOMPARE(m_guide->fakes.errors->reports,
                 QStringList{QStringLiteral("Nie można odczytać pliku „kt_08\\indeks.adb”.")});
        QVERIFY(Form6->isVisible());
        QVERIFY(!Form3->isEnabled());
    }

    void failedChapterStartLeavesTheIndexOpen()
    {
        QVERIFY(QFile::remove(m_guide->path(QStringLiteral("kt_07/txt_1.rtf"))));
        writeIndex(around(record(QStringLiteral("Hasło"), QStringLiteral("Monitor"), QStringLiteral("7"))));
        openIndex();
        doubleClickAt(Form6, cellSpot(1, 2));
        QCOMPARE(m_guide->fakes.errors->reports,
                 QStringList{QStringLiteral("Nie można otworzyć pliku „kt_07\\txt_1.rtf”.")});
        QVERIFY(Form6->isVisible());
        QVERIFY(!Form3->isEnabled());

        // The close button still leads back to the main menu.
        clickAt(Form6, control("Label2"));
        QVERIFY(Form3->isEnabled());
    }

    void highlightsFollowThePointer()
    {
        writeIndex(numbered(3));
        openIndex();
        moveTo(Form6, centreIn(Form6, control("Label2")));
        QVERIFY(shown("Image2"));
        saveWindowPicture(Form6, QStringLiteral("index-mode-close-lit"));
        moveTo(Form6, QPoint(200, 8)); // the top bar, above the title
        QVERIFY(!shown("Image2"));
        moveTo(Form6, centreIn(Form6, control("Label2")));
        moveTo(Form6, QPoint(120, 200)); // the table changes nothing
        QVERIFY(shown("Image2"));
        moveTo(Form6, QPoint(100, 450)); // the bottom bar
        QVERIFY(!shown("Image2"));

        // The hint panel lies over the arrows: they neither light up nor take clicks.
        for (const char* arrow : {"Label3", "Label4", "Label5", "Label6"}) {
            moveTo(Form6, centreIn(Form6, control(arrow)));
            clickAt(Form6, control(arrow));
        }
        for (const char* highlight : {"Image3", "Image4", "Image5", "Image6"})
            QVERIFY2(!shown(highlight), highlight);
        QVERIFY(Form6->isVisible());
    }

    // Every term of the demo index leads to a page whose text explains it.
    void everyDemoRecordOpensAPageAboutItsTerm()
    {
        const QString demo = QStringLiteral(ZETRON_DEMO_DIR);
        if (!QFile::exists(demo + QStringLiteral("/kt_08/indeks.adb")))
            QSKIP("the demo content has no index yet (kt_08/indeks.adb beside the program)");
        m_guide.reset();
        m_guide = std::make_unique<GuideFixture>(false, QStringList(), demo);
        Form3->showWindow();

        content::IndexFile index(m_guide->folder(), content::indexFile());
        const qsizetype count = index.count();
        QVERIFY(count > 0);
        openIndex();
        QCOMPARE(grid()->rowCount(), count + 1);
        QStringList failures;
        for (int row = 1; row <= count; ++row) {
            const TIndexRecord entry = index.read(row - 1);
            grid()->setCurrentCell(1, row);
            grid()->scrollTo(grid()->currentIndex());
            doubleClickAt(Form6, cellSpot(1, row));
            const QString text = Form4->RichEdit1().text();
            if (Form6->isVisible() || !text.contains(entry.Term, Qt::CaseInsensitive)) {
                failures << QStringLiteral("%1 „%2” (%3, strona %4)").arg(row).arg(entry.Term, entry.Chapter, entry.Page);
                m_guide->fakes.messages->shown.clear();
            }
            openIndex();
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
        QVERIFY(m_guide->fakes.errors->reports.isEmpty());
    }
};

QTEST_MAIN(IndexTest)
#include "tst_index.moc"
