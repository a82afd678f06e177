// A copy of the demo content as a Windows disc read on Linux often shows it, every file and
// folder name upper-cased: every window works through it as through the original names, and
// the content check finds nothing in it.
#include "ContentCheck.h"
#include "ContentProblems.h"
#include "GuideFixture.h"
#include "Pointer.h"

#include "content/Catalogue.h"
#include "content/RecordFile.h"
#include "platform/ListGrid.h"
#include "platform/StringGrid.h"
#include "windows/Forms.h"
#include "windows/zoz_1.h"
#include "windows/zoz_2.h"
#include "windows/zoz_3.h"
#include "windows/zoz_4.h"
#include "windows/zoz_5.h"
#include "windows/zoz_6.h"

#include <QDirIterator>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace zetron;
using namespace zetron::testing;

namespace {

// The files of the demo content the copy needs, one of each group the demo writes.
const char* const kDemoSamples[] = {"kt_01/txt_1.rtf", "kt_10/ilus_17.bmp", "mov/start.avi",
                                    "mov_spk/h_lampy.avi", "fx/fx_l1.wav", "kt_09/amiga_wb.bmp",
                                    "kt_08/slownik.adb", "kt_08/peryf.adq", "kt_08/indeks.adb",
                                    "kt_08/puchar.bmp", "zetron.htm", "czytaj.htm"};

// The main menu's chapter items in the order of the catalogue's chapter numbers.
const char* const kChapterItems[] = {"Label4", "Label5", "Label6", "Label8", "Label9", "Label18", "Label7",
                                     "Label10"};

// `copy` becomes the demo content with every name upper-cased. The files are links to the
// originals: what is tested is how names are found, and the bytes stay the same.
void upperCaseCopy(const QString& demo, const QString& copy)
{
    QDirIterator files(demo, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        // Just the part below the demo folder is upper-cased, folder names included:
        // "kt_01/txt_1.rtf" becomes "KT_01/TXT_1.RTF" under `copy`. The path of `copy` itself must
        // stay as it is, or it would name another place on a case-sensitive system.
        const QString target = copy + QLatin1Char('/') + QDir(demo).relativeFilePath(file).toUpper();
        QDir().mkpath(QFileInfo(target).path());
        // The link needs the absolute path, since a relative one would be taken from the link's
        // own folder. Linking also fails where the target exists, so two names that differ just in
        // case stop the run here.
        if (!QFile::link(QFileInfo(file).absoluteFilePath(), target))
            qFatal("cannot link %s", qPrintable(target));
    }
}

} // namespace

// The copy is made once for the whole run, while each test gets a new guide with new fakes. The
// tests click through the windows and compare what these show with records read from the copy and
// with what the fakes collected.
class DiscCopyTest : public QObject {
    Q_OBJECT

private:
    // Declared before m_guide, so it outlives the guide that reads from it. Its removal takes the
    // links away and leaves the originals.
    QTemporaryDir m_copy;
    // Null outside a test. The helpers below use it unchecked, so they may be called only between
    // init and cleanup.
    std::unique_ptr<GuideFixture> m_guide;

    const QStringList& errors() const { return m_guide->fakes.errors->reports; }
    bool inCopy(const QString& name) const { return m_guide->folder().isFile(name); }

    // Every file a media player was asked to open exists in the copy under its upper-case name.
    void everyOpenedFileIsThere() const
    {
        QStringList missing;
        int opened = 0;
        for (const QString& entry : m_guide->fakes.journal.entries) {
            const qsizetype at = entry.indexOf(QLatin1String(" open "));
            if (at < 0)
                continue;
            ++opened;
            // The mark " open " is six characters long, so the file name starts at `at` + 6: in "p
            // open MOV\A.AVI" the mark is at 1 and the name at 7.
            const QString file = entry.sliced(at + 6);
            if (!inCopy(file))
                missing << file;
        }
        // Without this an empty journal, or entries written in another form, would pass as nothing
        // missing.
        QVERIFY(opened > 0);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
    }

    void openMenu()
    {
        Form3->Start_2();
        Form3->showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(Form3));
    }

private slots:
    // Qt Test runs this once before the tests and runs none of them when it fails, so an
    // incomplete demo folder gives one clear message and not a string of failures.
    void initTestCase()
    {
        const QString demo = QStringLiteral(ZETRON_DEMO_DIR);
        QStringList missing;
        for (const char* sample : kDemoSamples) {
            if (!QFile::exists(demo + QLatin1Char('/') + QLatin1String(sample)))
                missing << QLatin1String(sample);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("the demo content beside the program is not complete "
                                                              "(every demo group must be written); missing: ")
                                               + missing.join(QStringLiteral(", "))));
        QVERIFY(m_copy.isValid());
        upperCaseCopy(demo, m_copy.path());
        QVERIFY(QFileInfo::exists(m_copy.filePath(QStringLiteral("KT_08/SLOWNIK.ADB"))));
        // The lower-case name must not be found: on a file system that ignores case it would be,
        // and the tests would then pass without the guide matching names itself.
        QVERIFY(!QFileInfo::exists(m_copy.filePath(QStringLiteral("kt_08"))));
    }

    // Runs before each test. With a new fixture the journal, the error reports and the count of
    // printed sheets start afresh, on which the tests' own counts from zero rely.
    void init()
    {
        m_guide = std::make_unique<GuideFixture>(false, QStringList(), m_copy.path());
    }

    void cleanup() { m_guide.reset(); }

    void theCheckFindsNothing()
    {
        const tool::ContentReport report = tool::checkContent(m_copy.path(), {});
        const QStringList lines = problemLines(report);
        QVERIFY2(lines.isEmpty(), qPrintable(lines.mid(0, 40).join(u'\n')));
        // A check that reached no files would report no problems either; the count shows that it
        // went through the content.
        QVERIFY(report.filesChecked > 1000);
    }

    void theIntroPlaysItsFilm()
    {
        Form1->showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        clickOn(controlOf(Form1, QStringLiteral("Label2")));
        QVERIFY(QTest::qWaitForWindowExposed(Form2));
        FakeMediaPlayer* film = m_guide->player(QStringLiteral("Form2.MediaPlayer1"));
        QVERIFY(film->isPlaying());
        QVERIFY(inCopy(film->file()));
        everyOpenedFileIsThere();
        QVERIFY2(errors().isEmpty(), qPrintable(errors().join(u'\n')));
    }

    // Both film modes, every chapter, every page: its text, its illustration, its film from
    // the mode's folder and its extra picture; the first page of each chapter printed.
    void everyPageWithItsFilmsAndPictures()
    {
        openMenu();
        int printed = 0;
        for (const int mode : {0, 1}) {
            // Label17 switches between the two modes, so it is clicked just when the mode is not
            // the one wanted; a needless click would switch away from it.
            if (Form3->FilmMode() != mode)
                clickOn(controlOf(Form3, QStringLiteral("Label17")));
            QCOMPARE(Form3->FilmMode(), mode);
            for (std::size_t c = 0; c < content::chapters().size(); ++c) {
                const content::Chapter& chapter = content::chapters()[c];
                // `c` counts for both lists, so kChapterItems needs an item for each chapter, in
                // the same order; a swapped pair would fail at the ChapterId check.
                clickOn(controlOf(Form3, QLatin1String(kChapterItems[c])));
                QVERIFY(QTest::qWaitForWindowExposed(Form4));
                QCOMPARE(Form4->ChapterId(), chapter.id);
                for (int page = 1; page <= chapter.pages; ++page) {
                    const QString where = QStringLiteral("%1 strona %2").arg(chapter.folderName()).arg(page);
                    // PageIndex counts from 0, `page` from 1. After the first page this also
                    // proves that the click on Label6 in the round before moved on by exactly one
                    // page.
                    QVERIFY2(Form4->PageIndex() == page - 1, qPrintable(where));
                    QVERIFY2(Form4->illustration().size() == QSize(420, 338), qPrintable(where));
                    QVERIFY2(!Form4->RichEdit1().text().trimmed().isEmpty(), qPrintable(where));
                    if (page == 1) {
                        clickOn(controlOf(Form4, QStringLiteral("Label5")));
                        QVERIFY2(m_guide->fakes.printer->sheetsSent == ++printed, qPrintable(where));
                        QVERIFY2(!m_guide->fakes.printer->textLines().isEmpty(), qPrintable(where));
                    }
                    if (Form4->FilmOnPage()) {
                        clickOn(controlOf(Form4, QStringLiteral("Label15")));
                        // The player is handed the film as it lies in the copy, in capitals.
                        const QString film = m_guide->player(QStringLiteral("Form4.MediaPlayer1"))->file();
                        // The backslash belongs to the prefix: without it "MOV" would match a film
                        // from "MOV_SPK" as well, and a wrong folder in mode 0 would go unseen.
                        QVERIFY2(film.startsWith(mode == 0 ? QLatin1String("MOV\\") : QLatin1String("MOV_SPK\\")),
                                 qPrintable(where + QLatin1Char(' ') + film));
                        QVERIFY2(inCopy(film), qPrintable(film));
                    }
                    if (Form4->PictureOnPage()) {
                        clickOn(controlOf(Form4, QStringLiteral("Label18")));
                        QVERIFY2(Form6->isVisible() && Form6->HoldsPicture(), qPrintable(where));
                        // Form4 is disabled while the picture is open and must be enabled again
                        // once Label2 closes it, or the clicks for the next page would have no
                        // effect.
                        QVERIFY(!Form4->isEnabled());
                        clickOn(controlOf(Form6, QStringLiteral("Label2")));
                        QVERIFY(Form4->isEnabled());
                    }
                    if (page < chapter.pages)
                        clickOn(controlOf(Form4, QStringLiteral("Label6")));
                }
                clickOn(controlOf(Form4, QStringLiteral("Label3")));
                QVERIFY(Form3->isVisible());
            }
        }
        everyOpenedFileIsThere();
        QVERIFY2(errors().isEmpty(), qPrintable(errors().join(u'\n')));
    }

    void theIndexJumpsToEveryTerm()
    {
        openMenu();
        content::IndexFile index(m_guide->folder(), content::indexFile());
        QVERIFY(index.count() > 0);
        auto* grid = controlOf<StringGrid>(Form6, QStringLiteral("StringGrid1"));
        // Row 0 holds no term, so row 1 stands for record 0 and the grid has count() + 1 rows:
        // three terms make four rows, and row 3 opens record 2.
        for (int row = 1; row <= index.count(); ++row) {
            clickOn(controlOf(Form3, QStringLiteral("Label14")));
            QVERIFY(QTest::qWaitForWindowExposed(Form6));
            QCOMPARE(grid->rowCount(), index.count() + 1);
            grid->setCurrentCell(1, row);
            // The rectangle is measured in the viewport; for a row not scrolled into view its
            // centre would lie outside, and the double click would miss.
            grid->scrollTo(grid->currentIndex());
            const QRect cell = grid->visualRect(grid->currentIndex());
            doubleClickAt(Form6, grid->viewport()->mapTo(Form6, cell.center()));
            const content::TIndexRecord entry = index.read(row - 1);
            QVERIFY2(!Form6->isVisible() && Form4->isVisible(), qPrintable(entry.Term));
            QCOMPARE(Form4->ChapterFolder(), content::chapterByIndexName(entry.Chapter)->folderName());
            QCOMPARE(Form4->PageIndex() + 1, entry.pageNumber().page);
            clickOn(controlOf(Form4, QStringLiteral("Label3")));
        }
        QVERIFY(m_guide->fakes.messages->shown.isEmpty());
        QVERIFY2(errors().isEmpty(), qPrintable(errors().join(u'\n')));
    }

    // Every entry of the dictionary with its definition and picture, a search, and some
    // entries printed.
    void theDictionaryShowsEveryEntry()
    {
        openMenu();
        clickOn(controlOf(Form3, QStringLiteral("Label11")));
        QVERIFY(QTest::qWaitForWindowExposed(Form5));
        content::DictionaryFile dictionary(m_guide->folder(), content::dictionaryFile());
        auto* grid = controlOf<ListGrid>(Form5, QStringLiteral("StringGrid1"));
        // Unlike the grid of the index this one has no extra row at the top: row and record number
        // are the same.
        QCOMPARE(grid->model()->rowCount(), int(dictionary.count()));
        int printed = 0;
        for (int row = 0; row < dictionary.count(); ++row) {
            const content::THaslo entry = dictionary.read(row);
            grid->scrollTo(grid->model()->index(row, 0));
            const QRect place = grid->visualRect(grid->model()->index(row, 0));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, place.center());
            QCOMPARE(Form5->Plik_Hasla(), entry.definitionFile().path());
            QVERIFY2(!Form5->RichEdit1().text().trimmed().isEmpty(), qPrintable(entry.Haslo));
            QCOMPARE(Form5->entryPicture() != nullptr, entry.hasPicture());
            // Prints rows 0, 50, 100 and so on: 120 entries would make three sheets.
            if (row % 50 == 0) {
                clickOn(controlOf(Form5, QStringLiteral("Label5")));
                QCOMPARE(m_guide->fakes.printer->sheetsSent, ++printed);
            }
        }
        const content::THaslo last = dictionary.read(dictionary.count() - 1);
        auto* edit = controlOf<QLineEdit>(Form5, QStringLiteral("Edit1"));
        edit->setText(last.Haslo);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(Form5->Plik_Hasla().toLower(), last.definitionFile().path().toLower());
        everyOpenedFileIsThere();
        QVERIFY2(errors().isEmpty(), qPrintable(errors().join(u'\n')));
    }

    void theQuizRunsEveryCategoryToTheCup()
    {
        openMenu();
        clickOn(controlOf(Form3, QStringLiteral("Label12")));
        QVERIFY(QTest::qWaitForWindowExposed(Form5));
        auto* question = controlOf<QLabel>(Form5, QStringLiteral("Label10"));
        for (int category = 1; category <= 3; ++category) {
            // Categories 1 to 3 are Label11 to Label13. Once the quiz runs, the answers are
            // clicked on labels numbered the same way, 10 plus the answer.
            clickOn(controlOf(Form5, QStringLiteral("Label%1").arg(10 + category)));
            clickOn(controlOf(Form5, QStringLiteral("Label8")));
            QVERIFY(Form5->Quiz_Trwa());
            content::QuestionFile questions(m_guide->folder(), Form5->Plik_Pytan());
            // Each round gives the right answer and moves on with Label9. Nr_Pytania is asked anew
            // every time, so the test does not depend on the order of the questions.
            while (!Form5->Wynik_Pokazany()) {
                const content::TPytanie asked = questions.read(Form5->Nr_Pytania());
                QCOMPARE(question->text(), asked.Pytanie);
                QCOMPARE(shown(controlOf(Form5, QStringLiteral("Image8"))), asked.hasPicture());
                clickOn(controlOf(Form5, QStringLiteral("Label%1").arg(10 + Form5->Dobra_Odp())));
                clickOn(controlOf(Form5, QStringLiteral("Label9")));
            }
            // Every question was answered correctly, which must lead to this ending of the result.
            QVERIFY2(question->text().endsWith(QLatin1String(" SUPER!!")), qPrintable(question->text()));
            QVERIFY(shown(controlOf(Form5, QStringLiteral("Image8"))));
            clickOn(controlOf(Form5, QStringLiteral("Label9")));
        }
        everyOpenedFileIsThere();
        QVERIFY2(errors().isEmpty(), qPrintable(errors().join(u'\n')));
    }
};

QTEST_MAIN(DiscCopyTest)
#include "tst_disc_copy.moc"
