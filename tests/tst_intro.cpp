// The intro: the film in the middle of the maximised window, the still picture after it, the
// four ways it hands over to the main menu, and the grey backdrop it leaves behind.
#include "GuideFixture.h"
#include "Pointer.h"

#include "windows/Forms.h"
#include "windows/zoz_1.h"
#include "windows/zoz_2.h"
#include "windows/zoz_3.h"

#include <QTimer>
#include <QtTest>

using namespace zetron;
using namespace zetron::testing;

namespace {

QTimer* introTimer()
{
    return controlOf<QTimer>(Form2, QStringLiteral("Timer1"));
}

QWidget* stillPicture()
{
    return controlOf(Form2, QStringLiteral("Image1"));
}

void fireTimer()
{
    QMetaObject::invokeMethod(introTimer(), "timeout");
}

} // namespace

class IntroTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<GuideFixture> m_guide;

    FakeMediaPlayer* film() const { return m_guide->player(QStringLiteral("Form2.MediaPlayer1")); }
    QStringList filmJournal() const { return m_guide->fakes.journal.of(QStringLiteral("Form2.MediaPlayer1")); }

    // The user clicks the start item of the start window.
    void startIntro()
    {
        Form1->showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        clickOn(controlOf(Form1, QStringLiteral("Label2")));
        QVERIFY(QTest::qWaitForWindowExposed(Form2));
    }

    // The window at the size of a 1024 x 768 screen, as the window system maximises it.
    void resizeIntro(const QSize& size)
    {
        Form2->setGeometry(QRect(QPoint(0, 0), size));
        QTRY_COMPARE(Form2->size(), size);
    }

    void verifyHandedOver()
    {
        QVERIFY(Form3->isVisible());
        QVERIFY(!Form2->isEnabled());
        QVERIFY(!introTimer()->isActive());
        QVERIFY(!m_guide->fakes.cursor->hidden);
        QVERIFY(!film()->isOpen());
        QVERIFY(!shown(stillPicture()));
        QCOMPARE(Form2->palette().color(QPalette::Window), QColor(128, 128, 128));
        QCOMPARE(Form3->FilmMode(), 0);
    }

private slots:
    void init()
    {
        m_guide = std::make_unique<GuideFixture>(false);
    }

    void cleanup() { m_guide.reset(); }

    void playsTheFilmInTheMiddleThenTheStillPicture()
    {
        startIntro();
        QCOMPARE(introTimer()->interval(), 35500);
        QVERIFY(introTimer()->isSingleShot());
        QVERIFY(introTimer()->isActive());
        QVERIFY(!shown(stillPicture()));

        m_guide->fakes.journal.clear();
        resizeIntro(QSize(1024, 768));
        QCOMPARE(filmJournal(), (QStringList{QStringLiteral("close"), QStringLiteral("open mov\\start.avi"),
                                             QStringLiteral("display Form2 302,215 420x336"),
                                             QStringLiteral("play")}));
        QVERIFY(m_guide->fakes.messages->shown.isEmpty());

        film()->finish();
        QVERIFY(shown(stillPicture()));
        QCOMPARE(stillPicture()->geometry(), QRect(302, 215, 420, 338));
        QVERIFY(!Form3->isVisible()); // the still waits for the timer or the user
        saveWindowPicture(Form2, QStringLiteral("intro-still"));
    }

    void endsByAnyOfFourTriggers_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::newRow("timer") << "timer";
        QTest::newRow("letter key") << "key A";
        QTest::newRow("Esc") << "key Esc";
        QTest::newRow("Enter") << "key Enter";
        QTest::newRow("space") << "key Space";
        QTest::newRow("click on the film") << "click film";
        QTest::newRow("click beside the film") << "click window";
        QTest::newRow("click on the still picture") << "click still";
    }

    void endsByAnyOfFourTriggers()
    {
        QFETCH(QString, trigger);
        startIntro();
        resizeIntro(QSize(1024, 768));
        if (trigger == QLatin1String("click still"))
            film()->finish();

        if (trigger == QLatin1String("timer")) {
            fireTimer();
        } else if (trigger.startsWith(QLatin1String("key"))) {
            const QMap<QString, Qt::Key> keys = {{"key A", Qt::Key_A}, {"key Esc", Qt::Key_Escape},
                                                 {"key Enter", Qt::Key_Return}, {"key Space", Qt::Key_Space}};
            QTest::keyClick(Form2, keys.value(trigger));
        } else if (trigger == QLatin1String("click film")) {
            clickAt(Form2, QPoint(302 + 210, 215 + 168));
        } else if (trigger == QLatin1String("click window")) {
            clickAt(Form2, QPoint(40, 700));
        } else {
            QCOMPARE(topmostAt(Form2, spotOf(stillPicture())), stillPicture());
            clickOn(stillPicture());
        }
        verifyHandedOver();
        QCOMPARE(m_guide->fakes.cursor->calls, (QStringList{QStringLiteral("hide"), QStringLiteral("show")}));

        // The backdrop takes nothing more: one hand-over, whatever follows.
        m_guide->fakes.journal.clear();
        fireTimer();
        QTest::keyClick(Form2, Qt::Key_B);
        clickAt(Form2, QPoint(40, 700));
        QCOMPARE(m_guide->fakes.cursor->calls.size(), 2);
        QVERIFY(m_guide->fakes.journal.entries.isEmpty());
    }

    void keysThatTypeNothingDoNotEndIt_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("arrow") << int(Qt::Key_Left) << int(Qt::NoModifier);
        QTest::newRow("function key") << int(Qt::Key_F2) << int(Qt::NoModifier);
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << int(Qt::ShiftModifier);
        QTest::newRow("Alt+F4") << int(Qt::Key_F4) << int(Qt::AltModifier);
    }

    void keysThatTypeNothingDoNotEndIt()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        startIntro();
        QTest::keyClick(Form2, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!Form3->isVisible());
        QVERIFY(introTimer()->isActive());
        QVERIFY(m_guide->fakes.cursor->hidden);
        QVERIFY(Form2->isVisible());
    }

    void theBackdropNeverPlaysTheFilmAgain()
    {
        startIntro();
        resizeIntro(QSize(1024, 768));
        clickAt(Form2, QPoint(40, 700));
        m_guide->fakes.journal.clear();

        // A later resize checks the screen again but leaves the film alone, and a late end of
        // the film shows no still picture on the backdrop.
        m_guide->fakes.display->maximised = QSize(640, 480);
        resizeIntro(QSize(900, 700));
        film()->finish();
        QVERIFY(m_guide->fakes.journal.entries.isEmpty());
        QVERIFY(!shown(stillPicture()));
        QCOMPARE(m_guide->fakes.messages->shown.size(), 1);
        QVERIFY(m_guide->guide->terminationRequested());
    }

    void aMissingFilmLeavesTheWindowBlackUntilTheTimer()
    {
        m_guide.reset();
        m_guide = std::make_unique<GuideFixture>(false, QStringList{QStringLiteral("Form2.MediaPlayer1")});
        startIntro();
        resizeIntro(QSize(1024, 768));
        QVERIFY(!shown(stillPicture()));
        QVERIFY(m_guide->fakes.messages->shown.isEmpty());
        QVERIFY(m_guide->fakes.errors->reports.isEmpty());
        QCOMPARE(Form2->grab().toImage().pixelColor(512, 384), QColor(Qt::black));

        fireTimer();
        QVERIFY(Form3->isVisible());
        QVERIFY(!Form2->isEnabled());
        QVERIFY(!m_guide->fakes.cursor->hidden);
    }
};

QTEST_MAIN(IntroTest)
#include "tst_intro.moc"
