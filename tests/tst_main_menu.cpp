// The main menu: its items lit by the pointer with their descriptions and cues, the windows
// its clicks open, the film sound mode, the credits and the animation.
#include "GuideFixture.h"
#include "Pointer.h"

#include "platform/Animation.h"
#include "windows/Forms.h"
#include "windows/zoz_2.h"
#include "windows/zoz_3.h"
#include "windows/zoz_4.h"
#include "windows/zoz_5.h"
#include "windows/zoz_6.h"
#include "windows/zoz_7.h"

#include <QLabel>
#include <QTimer>
#include <QtTest>

using namespace zetron;
using namespace zetron::testing;

namespace {

const QString kSwiatlo = QStringLiteral("open fx\\fx_k4.wav");
const QString kListwa = QStringLiteral("open fx\\fx_l1.wav");

QWidget* control(const QString& name)
{
    return controlOf(Form3, name);
}

QString description()
{
    return controlOf<QLabel>(Form3, QStringLiteral("Label13"))->text();
}

// The lit pictures on show, in table order.
QString litPictures()
{
    return shownAmong(Form3, {"Image2", "Image3", "Image4", "Image5", "Image6", "Image7", "Image8", "Image9",
                              "Image10", "Image11", "Image14", "Image26", "Image12", "Image13", "Image28",
                              "Image29", "Image30", "Image31"});
}

// A spot of the top background clear of every control, and one of the bottom background.
constexpr QPoint kTopBackground(380, 60);
constexpr QPoint kBottomBackground(300, 540);

} // namespace

class MainMenuTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<GuideFixture> m_guide;

    QStringList cues() const { return m_guide->fakes.journal.of(QStringLiteral("Form3.MediaPlayer1")).filter(u"open "); }
    int count(const QString& cue) const { return int(cues().count(cue)); }

private slots:
    void init()
    {
        m_guide = std::make_unique<GuideFixture>();
        Form3->Start_2();
        Form3->showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(Form3));
        m_guide->fakes.journal.clear();
    }

    void cleanup() { m_guide.reset(); }

    void anItemLightsItsBulletAndDescribesItself_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("bullet");
        QTest::addColumn<QString>("text");
        QTest::newRow("historia komputerów") << "Label4" << "Image5"
            << "Pierwsze maszyny liczące i pierwsze układy scalone. Komputery 8-bitowe oraz standard IBM PC...";
        QTest::newRow("wnętrze komputera PC") << "Label5" << "Image6"
            << "Co kryje w swoim wnętrzu komputer PC? Płyta główna, pamięć operacyjna, procesor...";
        QTest::newRow("klawiatura i mysz") << "Label6" << "Image7"
            << "Kilka słów o podstawowych urządzeniach peryferyjnych: myszy i klawiaturze.";
        QTest::newRow("monitor") << "Label7" << "Image8"
            << "Monitory CRT i wyświetlacze LCD: charakterystyka i budowa wewnętrzna tych urządzeń.";
        QTest::newRow("drukarka i skaner") << "Label8" << "Image9"
            << "Opis urządzeń, dzięki którym możemy wprowadzić lub wyprowadzić grafikę i tekst z komputera.";
        QTest::newRow("pamięci masowe") << "Label9" << "Image10"
            << "Historia pamięci masowych. Budowa wewnętrzna dysku twardego. Dyskietki, dyski CD-ROM i DVD, dyski ZIP...";
        QTest::newRow("multimedia") << "Label10" << "Image11"
            << "Multimedialne dodatki sprzętowe: mikrofon, zestaw głośnikowy, joystick, gamepad...";
        QTest::newRow("system operacyjny") << "Label18" << "Image14"
            << "Rola i zadania systemu operacyjnego. Charakterystyka i sposób obsługi systemu Windows.";
        QTest::newRow("indeks") << "Label14" << "Image26"
            << "Wykaz, pozwalający na szybkie wyszukanie w treści przewodnika niektórych zagadnień.";
        QTest::newRow("słownik") << "Label11" << "Image12"
            << "Objaśnienia kilkuset terminów związanych z budową komputera i jego oprogramowaniem.";
        QTest::newRow("quiz") << "Label12" << "Image13"
            << "Krótki test wiadomości zdobytych podczas pracy z przewodnikiem ZETRON.";
    }

    void anItemLightsItsBulletAndDescribesItself()
    {
        QFETCH(QString, item);
        QFETCH(QString, bullet);
        QFETCH(QString, text);
        // From the help icon straight onto the item: the icon goes out, the bullet comes on.
        moveOnto(control(QStringLiteral("Label1")));
        moveOnto(control(item));
        QCOMPARE(description(), text);
        QCOMPARE(litPictures(), bullet);
        QCOMPARE(control(item)->accessibleDescription(), text);
        QCOMPARE(topmostAt(Form3, spotOf(control(item))), control(item));
        if (item == QLatin1String("Label7"))
            saveWindowPicture(Form3, QStringLiteral("main-menu-monitor"));

        moveTo(Form3, item == QLatin1String("Label11") ? kBottomBackground : kTopBackground);
        QCOMPARE(description(), QString());
        QCOMPARE(litPictures(), QString());
    }

    void theHoverCueSoundsOncePerVisit()
    {
        QWidget* monitor = control(QStringLiteral("Label7"));
        moveTo(Form3, kTopBackground);
        moveOnto(monitor);
        moveTo(Form3, spotOf(monitor) + QPoint(20, 2));
        QCOMPARE(count(kSwiatlo), 1);
        // Straight on to the neighbouring item: still the same visit as far as the latch goes.
        moveOnto(control(QStringLiteral("Label8")));
        QCOMPARE(count(kSwiatlo), 1);
        QVERIFY(Form3->CuePlayed());
        // Back over the background, and onto the item again.
        moveTo(Form3, kTopBackground);
        QVERIFY(!Form3->CuePlayed());
        moveOnto(monitor);
        QCOMPARE(count(kSwiatlo), 2);
        // The icons clear the latch and play nothing themselves.
        moveOnto(control(QStringLiteral("Label2")));
        QVERIFY(!Form3->CuePlayed());
        moveOnto(monitor);
        QCOMPARE(count(kSwiatlo), 3);
    }

    void theIconsLightAloneAndPutOutEverythingElse()
    {
        moveOnto(control(QStringLiteral("Label17")));
        QCOMPARE(litPictures(), QStringLiteral("Image29"));
        moveOnto(control(QStringLiteral("Label5")));
        // An item leaves the film-mode button's lit icon to the background.
        QCOMPARE(litPictures(), QStringLiteral("Image6 Image29"));
        for (const char* icon : {"Label1", "Label2", "Label3"}) {
            moveOnto(control(QLatin1String(icon)));
            QCOMPARE(description(), QString());
        }
        QCOMPARE(litPictures(), QStringLiteral("Image4"));
        moveOnto(control(QStringLiteral("Label1")));
        QCOMPARE(litPictures(), QStringLiteral("Image2"));
        QCOMPARE(count(kSwiatlo), 1);
        QCOMPARE(control(QStringLiteral("Label1"))->toolTip(), QStringLiteral("Pomoc"));
        QCOMPARE(control(QStringLiteral("Label2"))->toolTip(), QStringLiteral("O programie"));
        QCOMPARE(control(QStringLiteral("Label3"))->toolTip(), QStringLiteral("Zamknij program"));
    }

    void aChapterItemOpensItsChapterWithACue_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("chapter");
        QTest::newRow("historia komputerów") << "Label4" << 1;
        QTest::newRow("wnętrze komputera PC") << "Label5" << 2;
        QTest::newRow("klawiatura i mysz") << "Label6" << 3;
        QTest::newRow("drukarka i skaner") << "Label8" << 4;
        QTest::newRow("pamięci masowe") << "Label9" << 5;
        QTest::newRow("system operacyjny") << "Label18" << 6;
        QTest::newRow("monitor") << "Label7" << 7;
        QTest::newRow("multimedia") << "Label10" << 10;
    }

    void aChapterItemOpensItsChapterWithACue()
    {
        QFETCH(QString, item);
        QFETCH(int, chapter);
        moveTo(Form3, kTopBackground);
        moveOnto(control(item));
        clickOn(control(item));
        // The click sounds even right after the hover cue.
        QCOMPARE(cues(), (QStringList{kSwiatlo, kListwa}));
        QVERIFY(Form4->isVisible());
        QCOMPARE(Form4->ChapterId(), chapter);
        QCOMPARE(Form4->PageIndex(), 0);
        QCOMPARE(Form4->FilmFolder(), QStringLiteral("mov\\"));
        QVERIFY(m_guide->fakes.errors->reports.isEmpty());
    }

    void theFilmModeButtonSwitchesTheNextChaptersFilms()
    {
        QWidget* button = control(QStringLiteral("Label17"));
        QCOMPARE(litPictures(), QString()); // no film-mode icon before the first click
        moveOnto(button);
        QCOMPARE(button->toolTip(), QStringLiteral("Filmy - podkład muzyczny"));
        QCOMPARE(litPictures(), QStringLiteral("Image29"));

        clickOn(button);
        QCOMPARE(Form3->FilmMode(), 1);
        QCOMPARE(count(kListwa), 1);
        QCOMPARE(litPictures(), QStringLiteral("Image30 Image31"));
        moveTo(Form3, kTopBackground);
        QCOMPARE(litPictures(), QStringLiteral("Image30")); // the normal icon marks the mode
        moveOnto(button);
        QCOMPARE(button->toolTip(), QStringLiteral("Filmy - komentarz lektorski"));
        QCOMPARE(litPictures(), QStringLiteral("Image30 Image31"));

        clickOn(control(QStringLiteral("Label7")));
        QCOMPARE(Form4->FilmFolder(), QStringLiteral("mov_spk\\"));
        Form4->close();

        moveOnto(button);
        clickOn(button);
        QCOMPARE(Form3->FilmMode(), 0);
        QCOMPARE(litPictures(), QStringLiteral("Image28 Image29"));
        moveTo(Form3, kTopBackground);
        moveOnto(button);
        QCOMPARE(button->toolTip(), QStringLiteral("Filmy - podkład muzyczny"));
        clickOn(control(QStringLiteral("Label9")));
        QCOMPARE(Form4->FilmFolder(), QStringLiteral("mov\\"));
    }

    void aSecondClickOnAnIconIsSilentUntilThePointerMoves()
    {
        QWidget* button = control(QStringLiteral("Label17"));
        moveOnto(button);
        clickOn(button);
        clickOn(button);
        QCOMPARE(count(kListwa), 1);
        QCOMPARE(Form3->FilmMode(), 0); // both clicks switched
        moveOnto(button);
        clickOn(button);
        QCOMPARE(count(kListwa), 2);
    }

    void twoQuickClicksOnHelpAreOneClick()
    {
        QWidget* help = control(QStringLiteral("Label1"));
        moveOnto(help);
        doubleClickOn(help);
        QCOMPARE(count(kListwa), 1);
        QCOMPARE(m_guide->fakes.help->shown, QStringList{QStringLiteral("zetron.hlp")});
    }

    void helpAboutAndExit()
    {
        moveOnto(control(QStringLiteral("Label2")));
        clickOn(control(QStringLiteral("Label2")));
        QVERIFY(Form7->isVisible());
        QCOMPARE(count(kListwa), 1);

        moveOnto(control(QStringLiteral("Label1")));
        clickOn(control(QStringLiteral("Label1")));
        QCOMPARE(m_guide->fakes.help->shown.size(), 1);
        QCOMPARE(count(kListwa), 2);
        QVERIFY(!m_guide->guide->terminationRequested());

        m_guide->fakes.journal.clear();
        clickOn(control(QStringLiteral("Label3")));
        QVERIFY(m_guide->guide->terminationRequested());
        QVERIFY(m_guide->fakes.journal.entries.isEmpty()); // no cue, no question
        QVERIFY(m_guide->fakes.messages->shown.isEmpty());
    }

    void theIndexDictionaryAndQuizOpenTheirWindow_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("window");
        QTest::newRow("indeks") << "Label14" << 6;
        QTest::newRow("słownik") << "Label11" << 5;
        QTest::newRow("quiz") << "Label12" << 5;
    }

    void theIndexDictionaryAndQuizOpenTheirWindow()
    {
        QFETCH(QString, item);
        QFETCH(int, window);
        m_guide->writeFile(QStringLiteral("kt_08/indeks.adb"), QByteArray()); // an index without terms
        moveOnto(control(item));
        clickOn(control(item));
        QCOMPARE(cues(), (QStringList{kSwiatlo, kListwa}));
        QWidget* opened = window == 5 ? static_cast<QWidget*>(Form5) : static_cast<QWidget*>(Form6);
        QVERIFY(opened->isVisible());
        // Only the index click puts its own bullet out.
        QCOMPARE(litPictures(), item == QLatin1String("Label14") ? QString() : QStringLiteral("Image%1").arg(
                                    item == QLatin1String("Label11") ? 12 : 13));
    }

    void startResetsWhatItListsAndNothingElse()
    {
        clickOn(control(QStringLiteral("Label17")));
        moveOnto(control(QStringLiteral("Label11")));
        QCOMPARE(litPictures(), QStringLiteral("Image12 Image30 Image31"));
        // lit by hand where no pointer could leave them together
        for (const char* name : {"Image2", "Image5", "Image14", "Image26"})
            control(QLatin1String(name))->show();
        QVERIFY(Form3->CuePlayed());

        Form3->Start_2();
        QVERIFY(!Form2->isEnabled());
        QCOMPARE(litPictures(), QStringLiteral("Image14 Image26 Image30 Image31"));
        QCOMPARE(description(), QStringLiteral("Objaśnienia kilkuset terminów związanych z budową komputera i jego "
                                               "oprogramowaniem."));
        QVERIFY(!Form3->CuePlayed());
        QCOMPARE(Form3->FilmMode(), 0);
        QCOMPARE(control(QStringLiteral("Label17"))->toolTip(), QStringLiteral("Filmy - podkład muzyczny"));

        moveOnto(control(QStringLiteral("Label11")));
        Form3->Zerowanie();
        QVERIFY(!Form3->CuePlayed());
    }

    void theTitleShowsTheCreditsOnADoubleClick()
    {
        QWidget* title = control(QStringLiteral("Label15"));
        QWidget* credits = control(QStringLiteral("Label16"));
        QCOMPARE(title->cursor().shape(), Qt::ArrowCursor);
        clickOn(title);
        QVERIFY(!shown(credits));
        doubleClickOn(title);
        QVERIFY(shown(credits));
        QVERIFY(!controlOf<QLabel>(Form3, QStringLiteral("Label16"))->text().isEmpty());
        saveWindowPicture(Form3, QStringLiteral("main-menu-credits"));
        clickOn(credits);
        QVERIFY(!shown(credits));
        doubleClickOn(title);
        doubleClickOn(credits);
        QVERIFY(!shown(credits));
        QVERIFY(m_guide->fakes.journal.entries.isEmpty());
    }

    void theAnimationLoops()
    {
        auto* animation = controlOf<Animation>(Form3, QStringLiteral("Image25"));
        QCOMPARE(animation->geometry(), QRect(486, 500, 304, 90));
        QVERIFY(animation->findChild<QTimer*>()->isActive());
        const QImage first = animation->grab().toImage();
        animation->advance();
        animation->advance();
        const QImage moved = animation->grab().toImage();
        QVERIFY(moved != first);
        for (int frame = 2; frame < animation->framesPerLoop(); ++frame)
            animation->advance();
        QCOMPARE(animation->frame(), 0);
        QCOMPARE(animation->grab().toImage(), first);

        Form3->hide();
        QVERIFY(!animation->findChild<QTimer*>()->isActive());
    }

    void theArtworkIsDrawn()
    {
        const QImage picture = Form3->grab().toImage();
        const QColor top = picture.pixelColor(kTopBackground);
        const QColor bottom = picture.pixelColor(kBottomBackground);
        QVERIFY2(top.lightness() > 200, qPrintable(top.name()));
        QVERIFY2(bottom.green() > bottom.red() + 60 && bottom.green() > bottom.blue() + 60, qPrintable(bottom.name()));
        // the film-mode button can be found before its first click
        const QColor button = picture.pixelColor(644, 27);
        QVERIFY2(button != picture.pixelColor(610, 27), qPrintable(button.name()));
    }
};

QTEST_MAIN(MainMenuTest)
#include "tst_main_menu.moc"
