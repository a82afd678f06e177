// The chapter viewer: chapter starts, page drawing, navigation, hovers, films and cues.
#include "GuideFixture.h"
#include "Pointer.h"

#include "windows/Forms.h"
#include "content/Catalogue.h"
#include "platform/Controls.h"
#include "platform/media/FilmView.h"
#include "windows/zoz_4.h"
#include "windows/zoz_7.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <array>
#include <QtTest>

using namespace zetron;
using namespace zetron::testing;

namespace {

using Start = void (TForm4::*)(int);
// The chapter number each start opens, as the Parts pair them.
const QMap<QString, int> kChapterOfStart = {
    {"zacznij_his", 1},    {"zacznij_wnetrze", 2}, {"zacznij_mysz", 3}, {"zacznij_druk", 4},
    {"zacznij_masowe", 5}, {"zacznij_sys", 6},     {"zacznij_moni", 7}, {"zacznij_multi", 10},
};
// Test rows carry a start only as a string, and openChapter looks it up here to get the member
// function to call. A name without an entry would yield a null member pointer, so a new start
// needs an entry here and in kChapterOfStart.
const QMap<QString, Start> kStarts = {
    {"zacznij_his", &TForm4::zacznij_his},       {"zacznij_wnetrze", &TForm4::zacznij_wnetrze},
    {"zacznij_mysz", &TForm4::zacznij_mysz},     {"zacznij_druk", &TForm4::zacznij_druk},
    {"zacznij_masowe", &TForm4::zacznij_masowe}, {"zacznij_sys", &TForm4::zacznij_sys},
    {"zacznij_moni", &TForm4::zacznij_moni},     {"zacznij_multi", &TForm4::zacznij_multi},
};

// A control of the viewer, found by the name its layout table gives it.
template <typename Control = QWidget>
Control* control(const QString& name)
{
    return controlOf<Control>(Form4, name);
}

// The number is read back from the picture on show and not from PageIndex, so a test can tell what
// was drawn from what the form counts. The two differ when Ustaw goes past the end: PageIndex 36
// with page 1 still on show.
int pageOnShow()
{
    return fixturePageOf(Form4->illustration());
}

QString drawnText()
{
    return Form4->RichEdit1().text().trimmed();
}

// The numbers among `numbers` whose control is shown.
template <typename Numbers, typename Control>
QList<int> shownAmong(const Numbers& numbers, Control control)
{
    // The result keeps the order of `numbers`, and QCOMPARE on lists is order-sensitive, so
    // expected lists must be written in the same order.
    QList<int> result;
    for (int number : numbers) {
        if (shown(control(number)))
            result << number;
    }
    return result;
}

// These numbers serve twice: as they stand they name the link labels, and with 9 added they name
// the bullet images, so 7 pairs with Image16 and 14 with Image23.
constexpr std::array<int, 8> kLinkLabels = {7, 8, 9, 10, 11, 12, 13, 14};

QList<int> shownLinks()
{
    return shownAmong(kLinkLabels, [](int label) { return control(QStringLiteral("Label%1").arg(label)); });
}

QList<int> shownPanels()
{
    return shownAmong(content::kSectionPanels, [](int number) { return control(QStringLiteral("Image%1").arg(number)); });
}

// The list holds label numbers, not image numbers: when Image18 is shown the result contains 9,
// which compares directly with the label a test hovered.
QList<int> litBullets()
{
    return shownAmong(kLinkLabels, [](int label) { return control(QStringLiteral("Image%1").arg(label + 9)); });
}

// Both covers and media buttons, as one line that a failing comparison shows whole.
QString buttons()
{
    // A medium counts as offered when its label is shown and its cover is not. The fields are
    // parted by single spaces and hold none themselves, so section(' ', 0, 1) gives the two arrows
    // and section(' ', 2) the two media.
    return QStringLiteral("back:%1 forward:%2 film:%3 picture:%4")
        .arg(shown(control("Shape4")) ? "covered" : "open", shown(control("Shape3")) ? "covered" : "open",
             shown(control("Label15")) && !shown(control("Shape1")) ? "offered" : "covered",
             shown(control("Label18")) && !shown(control("Shape2")) ? "offered" : "covered");
}

QPoint centreOf(const QWidget* widget)
{
    // geometry() is in the parent's coordinates, so the point fits Form4 in moveOver as long as
    // the widget is a direct child of the form.
    return widget->geometry().center();
}

void moveOver(const QWidget* control, QPoint offset = {})
{
    QTest::mouseMove(Form4, centreOf(control) + offset);
}

} // namespace

// Each test drives the global Form4 through clicks, hovers or direct calls. It then compares what
// the form shows and counts with what the fixture's fakes recorded: the journal of player calls,
// the error reports, the messages and the help files.
class ViewerTest : public QObject {
    Q_OBJECT

private:
    // Owned for one test function or one data row, because QtTest runs init and cleanup around
    // each row. Player pointers obtained from it must not be kept beyond that.
    std::unique_ptr<GuideFixture> m_guide;

    void openChapter(const char* method, int mode = 0)
    {
        (Form4->*kStarts.value(QLatin1String(method)))(mode);
        Form4->showWindow();
        // A failed QVERIFY returns from this helper only. The failure is recorded, but the test
        // that called openChapter runs on.
        QVERIFY(QTest::qWaitForWindowExposed(Form4));
    }

private slots:
    void init()
    {
        m_guide = std::make_unique<GuideFixture>();
        // Entries made while the fixture was being built are dropped, so the cue counts in the
        // tests start from zero.
        m_guide->fakes.journal.clear();
    }
    // QtTest calls this after a failed test as well, so the next one still begins without the old
    // fixture.
    void cleanup() { m_guide.reset(); }

    void startsEveryChapterAtItsFirstPage_data()
    {
        // `panel` is the number of the one section panel image expected, `links` holds label
        // numbers in kLinkLabels order, and `buttonState` is written exactly as buttons() formats
        // it.
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("panel");
        QTest::addColumn<QList<int>>("links");
        QTest::addColumn<QString>("buttonState");
        QTest::addColumn<bool>("filmLit");
        QTest::addColumn<bool>("pictureLit");
        const QList<int> all{7, 8, 9, 10, 11, 12, 13, 14};
        const QList<int> six{7, 8, 9, 10, 11, 12};
        QTest::newRow("history") << "zacznij_his" << "HISTORIA KOMPUTERÓW" << 11 << all
            << "back:covered forward:open film:covered picture:covered" << false << false;
        QTest::newRow("interior") << "zacznij_wnetrze" << "WNĘTRZE KOMPUTERA PC" << 24 << all
            << "back:covered forward:open film:offered picture:offered" << true << true;
        // Offered and lit are separate states: this chapter offers both film and pictures at its
        // start but lights neither highlight, while the interior chapter lights both.
        QTest::newRow("keyboard and mouse") << "zacznij_mysz" << "KLAWIATURA I MYSZ" << 13 << six
            << "back:covered forward:open film:offered picture:offered" << false << false;
        QTest::newRow("printer and scanner") << "zacznij_druk" << "DRUKARKA I SKANER" << 14 << all
            << "back:covered forward:open film:covered picture:covered" << false << false;
        QTest::newRow("mass storage") << "zacznij_masowe" << "PAMIĘCI MASOWE" << 15 << all
            << "back:covered forward:open film:offered picture:covered" << true << false;
        QTest::newRow("operating system") << "zacznij_sys" << "SYSTEM OPERACYJNY" << 27 << all
            << "back:covered forward:open film:covered picture:covered" << false << false;
        QTest::newRow("monitor") << "zacznij_moni" << "MONITOR" << 12 << six
            << "back:covered forward:open film:offered picture:covered" << false << false;
        QTest::newRow("multimedia") << "zacznij_multi" << "MULTIMEDIA" << 26 << QList<int>{7, 9, 11, 13}
            << "back:covered forward:open film:covered picture:covered" << false << false;
    }

    void startsEveryChapterAtItsFirstPage()
    {
        QFETCH(QString, method);
        QFETCH(QString, title);
        QFETCH(int, panel);
        QFETCH(QList<int>, links);
        QFETCH(QString, buttonState);
        QFETCH(bool, filmLit);
        QFETCH(bool, pictureLit);

        // Another chapter first, on another page, so the start has something to replace.
        openChapter("zacznij_multi");
        // Ustaw(k) shows page k + 2, so this leaves page 5 on show, and the later check for page 1
        // cannot pass on leftovers.
        Form4->Ustaw(3);
        // The two highlights are independent: hovering Label9 lights its bullet and leaves Image5
        // lit, so both are on when the next start has to put them out.
        moveOver(control("Label1"));
        moveOver(control("Label9"));
        QVERIFY(shown(control("Image5")));
        QCOMPARE(litBullets(), QList<int>{9});

        openChapter(qPrintable(method));
        const content::Chapter* chapter = content::chapterById(kChapterOfStart.value(method));
        QVERIFY(chapter);
        QCOMPARE(control<QLabel>("Label16")->text(), title);
        QCOMPARE(Form4->ChapterFolder(), chapter->folderName());
        QCOMPARE(Form4->ChapterId(), chapter->id);
        QCOMPARE(Form4->PageIndex(), 0);
        QCOMPARE(Form4->LastPageIndex(), chapter->pages - 1);
        // chopped(1) removes the folder name's trailing backslash, so "kt_07\" is compared as
        // "kt_07 strona 1".
        QCOMPARE(drawnText(), QStringLiteral("%1 strona 1").arg(chapter->folderName().chopped(1)));
        QCOMPARE(pageOnShow(), 1);
        QCOMPARE(shownPanels(), QList<int>{panel});
        // The panel's frame is drawn whole inside the window, its bottom edge on the window's
        // last row.
        const QImage window = Form4->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(window.height(), 590);
        // The frame starts at row 523 and is 67 high, so QRect::bottom() is 589, the last row of a
        // 590-row window. A panel placed one pixel lower would lose its bottom edge.
        const QRect frame(18, 523, 320, 67);
        const auto frameColoured = [&window](int x, int y) {
            const QRgb pixel = window.pixel(x, y);
            // Each channel may differ by up to 11 from the expected colour, so slight blending of
            // the edge does not fail the check.
            return qAbs(qRed(pixel) - 0x8c) < 12 && qAbs(qGreen(pixel) - 0x9d) < 12 && qAbs(qBlue(pixel) - 0xb3) < 12;
        };
        // Samples run along the edge from x = 20 to x = 335 in steps of 7, keeping two pixels away
        // from the corners. The vertical edges are sampled the same way in steps of 5.
        for (int x = frame.left() + 2; x < frame.right() - 1; x += 7) {
            QVERIFY2(frameColoured(x, frame.top()), qPrintable(QStringLiteral("top edge at x %1").arg(x)));
            QVERIFY2(frameColoured(x, frame.bottom()), qPrintable(QStringLiteral("bottom edge at x %1").arg(x)));
        }
        for (int y = frame.top() + 2; y < frame.bottom() - 1; y += 5) {
            QVERIFY2(frameColoured(frame.left(), y), qPrintable(QStringLiteral("left edge at y %1").arg(y)));
            QVERIFY2(frameColoured(frame.right(), y), qPrintable(QStringLiteral("right edge at y %1").arg(y)));
        }
        QCOMPARE(shownLinks(), links);
        QCOMPARE(buttons(), buttonState);
        QCOMPARE(shown(control("Image25")), filmLit);
        QCOMPARE(shown(control("Image31")), pictureLit);
        QVERIFY(!shown(control("Image5")));
        QVERIFY(litBullets().isEmpty());
        QCOMPARE(Form4->PrintTitle(), QStringLiteral("Wydruk tekstu"));
        QVERIFY(Form4->isEnabled());
        QVERIFY(m_guide->fakes.errors->reports.isEmpty());
        saveWindowPicture(Form4, QStringLiteral("viewer-start-") + method);
    }

    void filmModeChoosesTheFilmFolder_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("film");
        QTest::newRow("music") << 0 << "mov\\h_lampy.avi";
        QTest::newRow("narration") << 1 << "mov_spk\\h_lampy.avi";
        // -7 must give the same folder as 1, which pins the rule down as zero against everything
        // else, not as a match on 1.
        QTest::newRow("any other value") << -7 << "mov_spk\\h_lampy.avi";
    }

    void filmModeChoosesTheFilmFolder()
    {
        QFETCH(int, mode);
        QFETCH(QString, film);
        openChapter("zacznij_his", mode);
        // Page 1 of this chapter has its film covered, so the test turns to page 2, where one is
        // offered.
        clickOn(control("Label6"));
        QCOMPARE(buttons(), QStringLiteral("back:open forward:open film:offered picture:covered"));
        // The page turn has its own player entries. Clearing them lets the next comparison demand
        // the exact sequence open, display, play.
        m_guide->fakes.journal.clear();
        clickOn(control("Label15"));
        QCOMPARE(m_guide->fakes.journal.of(QStringLiteral("Form4.MediaPlayer1")),
                 (QStringList{QStringLiteral("open ") + film, QStringLiteral("display Form4 3,94 420x336"),
                              QStringLiteral("play")}));
        QVERIFY(m_guide->fakes.journal.of(QStringLiteral("Form4.MediaPlayer2")).contains(QStringLiteral("open fx\\fx_l1.wav")));
    }

    void filmRestartsKeepsPlayingAndStopsOnPageTurn()
    {
        openChapter("zacznij_moni");
        FakeMediaPlayer* film = m_guide->player(QStringLiteral("Form4.MediaPlayer1"));
        clickOn(control("Label15"));
        QVERIFY(film->isPlaying());
        m_guide->fakes.journal.clear();
        clickOn(control("Label15"));
        // Only the first two entries are compared: a restart has to close the running film before
        // it opens the file again.
        QCOMPARE(m_guide->fakes.journal.of(QStringLiteral("Form4.MediaPlayer1")).mid(0, 2),
                 (QStringList{QStringLiteral("close"), QStringLiteral("open mov\\crt_ogol.avi")}));
        QVERIFY(film->isPlaying());

        // Help and the about box leave it playing; a page turn closes it.
        clickOn(control("Label2"));
        QVERIFY(film->isPlaying());
        Form7->hide();
        clickOn(control("Label6"));
        // isOpen is the stronger check here: a film merely paused or stopped would still be open.
        QVERIFY(!film->isOpen());
        QCOMPARE(Form4->PageIndex(), 1);

    }

    void theEndOfAFilmUncoversTheIllustration()
    {
        // The real film player: its surface covers the illustration while the film plays.
        m_guide.reset();
        // The old fixture is reset first because an assignment alone would build the new one while
        // the old one was still alive. The list names the film player, which this test needs as
        // the real one.
        m_guide = std::make_unique<GuideFixture>(true, QStringList{QStringLiteral("Form4.MediaPlayer1")});
        QDir(m_guide->content.path()).mkpath(QStringLiteral("mov"));
        // The fixture's content folder holds no films, so the demo film is copied in under the
        // name the monitor chapter's first page asks for.
        QVERIFY(QFile::copy(QStringLiteral(ZETRON_DEMO_DIR "/mov/crt_ogol.avi"), m_guide->path(QStringLiteral("mov/crt_ogol.avi"))));
        openChapter("zacznij_moni");
        clickOn(control("Label15"));
        FilmView* surface = Form4->findChild<FilmView*>();
        QVERIFY(surface);
        // Visibility alone would also hold for a surface still blank, so at least one painted
        // frame is required. The macro keeps events running while it waits, up to 10 seconds here
        // and up to 60 for the film's end below.
        QTRY_VERIFY_WITH_TIMEOUT(surface->isVisible() && surface->framesPainted() > 0, 10000);
        QVERIFY(surface->geometry() == TForm4::kFilmArea);
        QTRY_VERIFY_WITH_TIMEOUT(!surface->isVisible(), 60000);
        QVERIFY(shown(control("Image4")));
        QCOMPARE(pageOnShow(), 1);
    }

    void missingFilmIsSilent()
    {
        openChapter("zacznij_moni");
        clickOn(control("Label15")); // the fixture has no films at all
        QVERIFY(m_guide->fakes.errors->reports.isEmpty());
        QVERIFY(m_guide->fakes.messages->shown.isEmpty());
        QCOMPARE(pageOnShow(), 1);
    }

    void ustawShowsPageKPlusTwo_data()
    {
        // k is the wanted page number less two and the page index less one: 16 leads to index 17
        // and page 18, and -1 leads to index 0 and page 1.
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<int>("page"); // the page on show afterwards
        QTest::addColumn<QString>("buttonState");
        // The history chapter: 37 pages, LastPageIndex 36; page 1 is on show before.
        QTest::newRow("k=-1: first page") << -1 << 0 << 1 << "back:covered forward:open film:covered picture:covered";
        QTest::newRow("middle page 18") << 16 << 17 << 18 << "back:open forward:open film:covered picture:offered";
        QTest::newRow("last page 37") << 35 << 36 << 37 << "back:open forward:covered film:covered picture:covered";
        // From k = 36 on, the wanted index is past the end. PageIndex is held at 36 and the
        // buttons follow it, but nothing is drawn, so page 1 stays on the illustration.
        QTest::newRow("k=LastPageIndex draws nothing") << 36 << 36 << 1 << "back:open forward:covered film:covered picture:covered";
        QTest::newRow("k beyond the end draws nothing") << 90 << 36 << 1 << "back:open forward:covered film:covered picture:covered";
    }

    void ustawShowsPageKPlusTwo()
    {
        QFETCH(int, k);
        QFETCH(int, pageIndex);
        QFETCH(int, page);
        QFETCH(QString, buttonState);
        openChapter("zacznij_his");
        Form4->Ustaw(k);
        QCOMPARE(Form4->PageIndex(), pageIndex);
        QCOMPARE(pageOnShow(), page);
        QCOMPARE(buttons(), buttonState);
    }

    void arrowsStopAtBothEnds()
    {
        openChapter("zacznij_mysz"); // 17 pages
        clickOn(control("Label4"));      // lands on the back cover
        QCOMPARE(Form4->PageIndex(), 0);
        // The covered arrow must not light up under the pointer either.
        moveOver(control("Label4"));
        QVERIFY(!shown(control("Image8")));

        for (int page = 2; page <= 17; ++page) {
            clickOn(control("Label6"));
            QCOMPARE(pageOnShow(), page);
        }
        QCOMPARE(buttons().section(' ', 0, 1), QStringLiteral("back:open forward:covered"));
        clickOn(control("Label6")); // the forward cover takes it
        Form4->Klik_Prawo();    // and the action itself checks the bound again
        QCOMPARE(Form4->PageIndex(), 16);
        QCOMPARE(pageOnShow(), 17);
        // Sixteen turns lead from page 1 to page 17. The clicks that landed on a cover and the
        // refused Klik_Prawo add nothing, so a cue stands for a turn that took place.
        QCOMPARE(m_guide->fakes.journal.of(QStringLiteral("Form4.MediaPlayer2")).count(QStringLiteral("open fx\\fx_l1.wav")), 16);

        for (int page = 16; page >= 1; --page) {
            clickOn(control("Label4"));
            QCOMPARE(pageOnShow(), page);
        }
        QCOMPARE(buttons().section(' ', 0, 1), QStringLiteral("back:covered forward:open"));
        // The lower bound is held by the action itself too, since this call bypasses the cover
        // over the arrow.
        Form4->Klik_Lewo();
        QCOMPARE(Form4->PageIndex(), 0);
        saveWindowPicture(Form4, QStringLiteral("viewer-mysz-back-at-page-1"));
    }

    void doubleClickTurnsTwoPages()
    {
        openChapter("zacznij_moni"); // 18 pages
        // Both presses must turn a page, from 1 to 3. Dropping the second one as part of a double
        // click would stop at page 2.
        doubleClickOn(control("Label6"));
        QCOMPARE(pageOnShow(), 3);
        // From page 16 both presses are needed to reach page 18, and the second lands exactly on
        // the end, where the forward cover has to appear.
        Form4->Ustaw(14); // page 16: two clicks reach the last page
        doubleClickOn(control("Label6"));
        QCOMPARE(pageOnShow(), 18);
        QCOMPARE(buttons().section(' ', 0, 1), QStringLiteral("back:open forward:covered"));
        doubleClickOn(control("Label4"));
        QCOMPARE(pageOnShow(), 16);
    }

    void sectionLinksJumpToTheirPages()
    {
        openChapter("zacznij_wnetrze");
        const content::Chapter* chapter = content::chapterById(2);
        for (int label = 7; label <= 14; ++label) {
            clickOn(control(QStringLiteral("Label%1").arg(label)));
            // Label7 goes with links[0] and Label14 with links[7], so the chapter must have eight
            // links for this loop.
            const int page = chapter->links[label - 7].page;
            QCOMPARE(pageOnShow(), page);
            QCOMPARE(Form4->PageIndex(), page - 1);
        }
        // Page 45 (the last link) has a film but no picture; the covers follow the page.
        QCOMPARE(buttons(), QStringLiteral("back:open forward:open film:offered picture:covered"));
    }

    void linkToThePageOnShowRedrawsAndStopsTheFilm()
    {
        openChapter("zacznij_wnetrze");
        clickOn(control("Label15"));
        FakeMediaPlayer* film = m_guide->player(QStringLiteral("Form4.MediaPlayer1"));
        QVERIFY(film->isPlaying());
        // With the text of page 1 gone, any attempt to draw that page again fails. The failure is
        // the test's evidence of a redraw, since a successful one would look the same as none.
        QFile::remove(m_guide->path(QStringLiteral("kt_02/txt_1.rtf")));
        clickOn(control("Label7"));
        QVERIFY(!film->isOpen());
        QCOMPARE(Form4->PageIndex(), 0);
        // The redraw really happened: it is the redraw that found the text missing.
        QCOMPARE(m_guide->fakes.errors->reports.size(), 1);
    }

    void cueLatchOfTheMainMenuButtonAndLinks()
    {
        openChapter("zacznij_his");
        // Counts the cue over the whole test, because the journal is not cleared between the
        // stages. Each expected number therefore includes the earlier ones.
        auto cues = [this] {
            return m_guide->fakes.journal.of(QStringLiteral("Form4.MediaPlayer2")).count(QStringLiteral("open fx\\fx_l1.wav"));
        };
        clickOn(control("Label6")); // an arrow always sounds and sets the latch
        QCOMPARE(cues(), 1);
        QVERIFY(Form4->CuePlayed());
        clickOn(control("Label3")); // latch set: leaves without a cue
        QCOMPARE(cues(), 1);
        QVERIFY(!Form4->isVisible());

        openChapter("zacznij_his"); // the start clears the latch
        clickOn(control("Label3"));
        QCOMPARE(cues(), 2);

        openChapter("zacznij_his");
        // This direct call sounds the cue once, taking the count from 2 to 3, and sets the latch
        // that the following hover has to clear. The click on Label9 then makes it 4.
        Form4->Dzwiek(QStringLiteral("listwa"));
        moveOver(control("Label9")); // a link clears the latch and lights its bullet
        QVERIFY(!Form4->CuePlayed());
        QCOMPARE(litBullets(), QList<int>{9});
        clickOn(control("Label9"));
        QCOMPARE(cues(), 4);
        clickOn(control("Label11")); // the latch is set again: no cue this time
        QCOMPARE(cues(), 4);
        // The latch silences the cue but not the jump: the link still leads to its page.
        QCOMPARE(pageOnShow(), 10);
    }

    void hoverHighlights()
    {
        openChapter("zacznij_wnetrze");
        moveOver(control("Label1"));
        QVERIFY(shown(control("Image5")));
        moveOver(control("Label2"));
        QVERIFY(shown(control("Image6")));
        QVERIFY(!shown(control("Image5")));
        moveOver(control("Label15"));
        QVERIFY(shown(control("Image25")));
        QVERIFY(!shown(control("Image6")));
        QVERIFY(!shown(control("Image31")));
        moveOver(control("Label18"));
        QVERIFY(shown(control("Image31")));
        QVERIFY(!shown(control("Image25")));

        // The illustration leaves the pictures highlight alone; the page does not. The
        // interior chapter starts with both media highlights lit.
        openChapter("zacznij_wnetrze");
        QVERIFY(shown(control("Image25")));
        QVERIFY(shown(control("Image31")));
        // Sets the latch so that moving over the illustration can be seen to clear it.
        Form4->Dzwiek(QStringLiteral("listwa"));
        moveOver(control("Image4"));
        QVERIFY(!shown(control("Image25")));
        QVERIFY(shown(control("Image31")));
        QVERIFY(!Form4->CuePlayed());
        moveOver(control("Image2"));
        QVERIFY(!shown(control("Image31")));

        // A section panel puts the bullets out, the interior chapter's panel included.
        moveOver(control("Label8"));
        QCOMPARE(litBullets(), QList<int>{8});
        // The point (332, 586) lies just inside the bottom right corner of the panel frame, which
        // spans x 18 to 337 and y 523 to 589.
        QTest::mouseMove(Form4, QPoint(340 - 8, 590 - 4));
        QVERIFY(litBullets().isEmpty());
        saveWindowPicture(Form4, QStringLiteral("viewer-wnetrze-hover"));
    }

    void failedDrawingEndsTheChapterStart()
    {
        // Multimedia comes first because its panel 26 and links 7, 9, 11 and 13 differ from the
        // monitor's panel 12 and six links, so what the failed start left untouched is
        // recognisable.
        openChapter("zacznij_multi");
        QFile::remove(m_guide->path(QStringLiteral("kt_07/txt_1.rtf")));
        Form4->hide();
        // As an event handler would run it: the error goes to the general report.
        bool finished = false;
        // The start is called directly, not through a click, so the exception reaches this test.
        // `finished` is needed because a start that threw nothing would otherwise skip the catch
        // block and its checks unnoticed.
        try {
            Form4->zacznij_moni(0);
            finished = true;
        } catch (const FileError& error) {
            QCOMPARE(error.file(), QStringLiteral("kt_07\\txt_1.rtf"));
            QVERIFY(error.message().contains(QStringLiteral("kt_07\\txt_1.rtf")));
        }
        QVERIFY(!finished);
        // Steps before the drawing took effect; the panel and links are the old chapter's.
        QCOMPARE(control<QLabel>("Label16")->text(), QStringLiteral("MONITOR"));
        QCOMPARE(Form4->ChapterFolder(), QStringLiteral("kt_07\\"));
        QCOMPARE(shownPanels(), QList<int>{26});
        QCOMPARE(shownLinks(), (QList<int>{7, 9, 11, 13}));
        // The page area keeps the blank page.
        QCOMPARE(control<Picture>("Image2")->image().pixel(5, 5), qRgb(255, 255, 255));
        // One white pixel could belong to other content, so the whole page image is also compared
        // with Image3, which holds the blank page.
        QCOMPARE(control<Picture>("Image2")->image(), control<Picture>("Image3")->image());
    }

    void failedPageTurnKeepsThePreviousButtons()
    {
        openChapter("zacznij_his");
        QFile::remove(m_guide->path(QStringLiteral("kt_01/ilus_2.bmp")));
        m_guide->fakes.journal.clear();
        clickOn(control("Label6"));
        QCOMPARE(m_guide->fakes.errors->reports.size(), 1);
        QVERIFY(m_guide->fakes.errors->reports.first().contains(QStringLiteral("kt_01\\ilus_2.bmp")));
        // The index moves before the drawing starts, so it already counts page 2 although the turn
        // failed halfway.
        QCOMPARE(Form4->PageIndex(), 1);
        QCOMPARE(drawnText(), QStringLiteral("kt_01 strona 2")); // the text was drawn
        QCOMPARE(pageOnShow(), 1);                                // the old illustration stays
        // Page 2 offers a film when it draws properly, so a film still covered shows that the
        // buttons were not updated after the failure.
        QCOMPARE(buttons().section(' ', 2), QStringLiteral("film:covered picture:covered"));
        // The cue comes after the drawing in a page turn, so a failed turn stays silent.
        QVERIFY(m_guide->fakes.journal.of(QStringLiteral("Form4.MediaPlayer2")).isEmpty());
    }

    void helpAndAboutButtons()
    {
        openChapter("zacznij_sys");
        Form4->Dzwiek(QStringLiteral("listwa")); // help and about sound even with the latch set
        clickOn(control("Label1"));
        QCOMPARE(m_guide->fakes.help->shown, QStringList{QStringLiteral("zetron.hlp")});
        clickOn(control("Label2"));
        QVERIFY(Form7->isVisible());
        clickOn(control("Label2"));
        QVERIFY(Form7->isVisible());
        // One cue from the direct Dzwiek call and three from the clicks. The second click on
        // Label2 sounds too, though the about box is already open.
        QCOMPARE(m_guide->fakes.journal.of(QStringLiteral("Form4.MediaPlayer2")).count(QStringLiteral("open fx\\fx_l1.wav")), 4);
        saveWindowPicture(Form7, QStringLiteral("about-box"));
    }
};

// The tests show real widgets, so this macro supplies the full QApplication.
QTEST_MAIN(ViewerTest)
#include "tst_viewer.moc"
