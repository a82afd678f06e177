// The start window: its items lit by the pointer, the pages it hands to the desktop, the
// start of the intro, and the ways it ends the program.
#include "GuideFixture.h"
#include "Pointer.h"

#include "platform/DesktopShell.h"
#include "windows/Forms.h"
#include "windows/zoz_1.h"
#include "windows/zoz_2.h"

#include <QDir>
#include <QLabel>
#include <QTimer>
#include <QtTest>

using namespace zetron;
using namespace zetron::testing;

namespace {

QWidget* control(const QString& name)
{
    return controlOf(Form1, name);
}

QString description()
{
    return controlOf<QLabel>(Form1, QStringLiteral("Label1"))->text();
}

// Which of the stubs and illustrations are lit.
QString litPictures()
{
    return shownAmong(Form1, {"Image2", "Image3", "Image9", "Image4", "Image5", "Image10", "Image6", "Image7"});
}

// A spot of the white area right of the left panel, clear of every control.
constexpr QPoint kWhiteArea(345, 150);

} // namespace

class StartWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<GuideFixture> m_guide;

private slots:
    void init()
    {
        m_guide = std::make_unique<GuideFixture>(false);
        Form1->showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    void cleanup() { m_guide.reset(); }

    void anItemShowsItsDescriptionWithConnectors_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("before"); // the item hovered just before, without a background between
        QTest::addColumn<QString>("lit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("horizontalTop");
        QTest::addColumn<QRect>("vertical"); // empty: no vertical connector
        QTest::newRow("start the guide") << "Label2" << "Label6" << "Image2 Image5"
            << "Witamy w przewodniku! Poznaj swój komputer!" << 119 << QRect(357, 119, 1, 91);
        QTest::newRow("read-me") << "Label4" << "Label2" << "Image3 Image10"
            << "Obsługa programu, wymagania sprzętowe..." << 151 << QRect(357, 151, 1, 59);
        QTest::newRow("the maker's products") << "Label3" << "Label4" << "Image9 Image6"
            << "Informacje o produktach firmy MERTIS." << 187 << QRect(357, 187, 1, 28);
        QTest::newRow("exit: the horizontal connector alone") << "Label6" << "Label3" << "Image4 Image7"
            << "Zakończenie pracy programu." << 219 << QRect();
    }

    void anItemShowsItsDescriptionWithConnectors()
    {
        QFETCH(QString, item);
        QFETCH(QString, before);
        QFETCH(QString, lit);
        QFETCH(QString, text);
        QFETCH(int, horizontalTop);
        QFETCH(QRect, vertical);

        moveOnto(control(before));
        moveOnto(control(item));
        QCOMPARE(description(), text);
        QCOMPARE(litPictures(), lit);
        QWidget* horizontal = control(QStringLiteral("Shape3"));
        QWidget* down = control(QStringLiteral("Shape4"));
        QVERIFY(shown(horizontal));
        QCOMPARE(horizontal->geometry(), QRect(332, horizontalTop, 25, 1));
        QCOMPARE(shown(down), !vertical.isNull());
        if (!vertical.isNull())
            QCOMPARE(down->geometry(), vertical);
        // A lit picture lies under the items and never takes their clicks.
        QCOMPARE(topmostAt(Form1, spotOf(control(item))), control(item));
        if (item == QLatin1String("Label2"))
            saveWindowPicture(Form1, QStringLiteral("start-window-start-item"));

        // Straight onto the white area: everything goes.
        moveTo(Form1, kWhiteArea);
        QCOMPARE(description(), QString());
        QCOMPARE(litPictures(), QString());
        QVERIFY(!shown(horizontal));
        QVERIFY(!shown(down));
    }

    void thePanelsAreBackgroundsToo_data()
    {
        QTest::addColumn<QPoint>("spot");
        QTest::newRow("left panel, by the logo") << QPoint(100, 40);
        QTest::newRow("subtitle panel") << QPoint(420, 40);
    }

    void thePanelsAreBackgroundsToo()
    {
        QFETCH(QPoint, spot);
        moveOnto(control(QStringLiteral("Label4")));
        moveTo(Form1, spot);
        QCOMPARE(description(), QString());
        QCOMPARE(litPictures(), QString());
    }

    void theArtworkIsDrawn()
    {
        const QImage picture = Form1->grab().toImage();
        // orange left panel, green subtitle panel, white area, black frame line
        QVERIFY(picture.pixelColor(20, 240).red() > 200 && picture.pixelColor(20, 240).blue() < 80);
        QVERIFY(picture.pixelColor(480, 80).green() > picture.pixelColor(480, 80).red() + 40);
        QCOMPARE(picture.pixelColor(kWhiteArea), QColor(Qt::white));
        QCOMPARE(picture.pixelColor(420, 249), QColor(Qt::black));
    }

    void startingTheGuideHandsOverToTheIntro()
    {
        clickOn(control(QStringLiteral("Label2")));
        QVERIFY(Form2->isVisible());
        QCOMPARE(Form2->IntroFilm(), QStringLiteral("mov\\start.avi"));
        QVERIFY(controlOf<QTimer>(Form2, QStringLiteral("Timer1"))->isActive());
        QVERIFY(m_guide->fakes.cursor->hidden);
        QVERIFY(Form1->isVisible()); // it stays where it is, under the intro
        QVERIFY(!m_guide->guide->terminationRequested());

        // Reached again, it takes nothing: no hidden question, no second intro.
        QVERIFY(!Form1->isEnabled());
        QTest::keyClick(Form1, Qt::Key_Escape);
        clickOn(control(QStringLiteral("Label2")));
        QVERIFY(m_guide->fakes.messages->shown.isEmpty());
        QCOMPARE(m_guide->fakes.cursor->calls, QStringList{QStringLiteral("hide")});
    }

    void theExitItemEndsAtOnce()
    {
        clickOn(control(QStringLiteral("Label6")));
        QVERIFY(m_guide->guide->terminationRequested());
        QVERIFY(m_guide->fakes.messages->shown.isEmpty());
        QVERIFY(m_guide->fakes.shell->opened.isEmpty());
    }

    void aPageItemHandsThePageToTheDesktopAndEnds_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("taken"); // whether the desktop's opener takes the page
        QTest::newRow("read-me") << "Label4" << "czytaj.htm" << true;
        QTest::newRow("the maker's products") << "Label3" << "m_info.htm" << true;
        QTest::newRow("read-me, no opener") << "Label4" << "czytaj.htm" << false;
        QTest::newRow("the maker's products, no opener") << "Label3" << "m_info.htm" << false;
    }

    // Whatever the desktop makes of the page, the guide ends; a page that nothing took is
    // named to the user first.
    void aPageItemHandsThePageToTheDesktopAndEnds()
    {
        QFETCH(QString, item);
        QFETCH(QString, page);
        QFETCH(bool, taken);
        // A content folder well over a hundred characters long, with spaces and Polish letters.
        const QString folder = m_guide->path(QStringLiteral("Programy edukacyjne/Przewodnik po komputerze – "
                                                             "wydanie z płyty/Zażółć gęślą jaźń 100% #2"));
        QVERIFY(folder.size() > 100);
        QVERIFY(QDir().mkpath(folder));
        QList<QUrl> opened;
        // The shell keeps its folder for as long as it lives.
        const auto pages = std::make_shared<const ContentFolder>(folder);
        m_guide->guide->services().shell = std::make_unique<DesktopShell>(
            *pages, *m_guide->fakes.messages, [&opened, pages, taken](const QUrl& url) {
                opened << url;
                return taken;
            });

        clickOn(control(item));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first(), QUrl::fromLocalFile(folder + QLatin1Char('/') + page));
        QCOMPARE(opened.first().toLocalFile(), folder + QLatin1Char('/') + page);
        const QList<MessageRecord>& shown = m_guide->fakes.messages->shown;
        QCOMPARE(shown.size(), taken ? 0 : 1);
        if (!taken) {
            QVERIFY2(shown.first().text.contains(QStringLiteral("„%1/%2”").arg(folder, page)), qPrintable(shown.first().text));
            QCOMPARE(shown.first().icon, MessageIcon::Error);
        }
        QVERIFY(m_guide->guide->terminationRequested());
    }

    void escapeAsksBeforeEnding_data()
    {
        QTest::addColumn<MessageResult>("answer");
        QTest::addColumn<bool>("ends");
        QTest::newRow("yes") << MessageResult::Yes << true;
        QTest::newRow("no") << MessageResult::No << false;
    }

    void escapeAsksBeforeEnding()
    {
        QFETCH(MessageResult, answer);
        QFETCH(bool, ends);
        moveOnto(control(QStringLiteral("Label3")));
        m_guide->fakes.messages->answer = answer;
        QTest::keyClick(Form1, Qt::Key_Escape);
        QCOMPARE(m_guide->fakes.messages->shown.size(), 1);
        const MessageRecord& question = m_guide->fakes.messages->shown.first();
        QCOMPARE(question.text, QStringLiteral("Czy rzeczywiście chcesz wyjść z programu?"));
        QCOMPARE(question.caption, QStringLiteral("KONIEC"));
        QCOMPARE(question.icon, MessageIcon::Question);
        QCOMPARE(question.buttons, MessageButtons::YesNo);
        QCOMPARE(m_guide->guide->terminationRequested(), ends);
        // Answered No, the window is as it was.
        QVERIFY(Form1->isVisible());
        QCOMPARE(description(), QStringLiteral("Informacje o produktach firmy MERTIS."));
    }

    void otherKeysDoNothing()
    {
        for (Qt::Key key : {Qt::Key_A, Qt::Key_Return, Qt::Key_Space, Qt::Key_F1})
            QTest::keyClick(Form1, key);
        QVERIFY(m_guide->fakes.messages->shown.isEmpty());
        QVERIFY(!m_guide->guide->terminationRequested());
        QVERIFY(!Form2->isVisible());
    }
};

QTEST_MAIN(StartWindowTest)
#include "tst_start_window.moc"
