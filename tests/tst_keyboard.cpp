// The windows' keys, each pressed where a person presses it (the control with the focus, or
// the window), against the same steps the mouse takes.
#include "GuideFixture.h"
#include "platform/Controls.h"
#include "windows/Forms.h"
#include "windows/zoz_3.h"
#include "windows/zoz_4.h"
#include "windows/zoz_5.h"
#include "windows/zoz_7.h"

#include <QTest>

using namespace zetron;
using namespace zetron::testing;

class KeyboardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<GuideFixture> m_guide;

    static void open(Window* window)
    {
        window->showWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    static void press(QWidget* window, int key)
    {
        QWidget* focused = window->focusWidget();
        QTest::keyClick(focused ? focused : window, Qt::Key(key));
    }

    static QString focusedName(QWidget* window)
    {
        return window->focusWidget() ? window->focusWidget()->objectName() : QString();
    }

private slots:
    void init() { m_guide = std::make_unique<GuideFixture>(); }
    void cleanup() { m_guide.reset(); }

    // Tab goes round the offered buttons in table order, past covered ones; the arrows stay
    // within the group; focus lights what the pointer lights; Enter presses.
    void tabAndArrowsGoRoundTheMenusButtons()
    {
        open(Form3);
        press(Form3, Qt::Key_Tab);
        QCOMPARE(focusedName(Form3), QStringLiteral("Label4")); // historia komputerów
        QVERIFY(Form3->findChild<QWidget*>(QStringLiteral("Image5"))->isVisible()); // its bullet
        press(Form3, Qt::Key_Down);
        QCOMPARE(focusedName(Form3), QStringLiteral("Label5"));
        QVERIFY(!Form3->findChild<QWidget*>(QStringLiteral("Image5"))->isVisible());
        press(Form3, Qt::Key_Up);
        press(Form3, Qt::Key_Up); // round to the last item of the group: quiz
        QCOMPARE(focusedName(Form3), QStringLiteral("Label12"));
        press(Form3, Qt::Key_Tab);
        QCOMPARE(focusedName(Form3), QStringLiteral("Label1")); // help, the next group
        QTest::keyClick(Form3->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusedName(Form3), QStringLiteral("Label12"));

        press(Form3, Qt::Key_Up);
        press(Form3, Qt::Key_Up);
        press(Form3, Qt::Key_Up); // słownik, indeks, system operacyjny
        press(Form3, Qt::Key_Return);
        QVERIFY(Form4->isVisible());
        QCOMPARE(Form4->ChapterId(), 6);
    }

    void viewerKeysTurnPagesAndLeave()
    {
        Form4->zacznij_his(0);
        open(Form4);
        // The back button lies under its cover on the first page: Tab passes it by.
        for (int i = 0; i < 12; ++i) {
            press(Form4, Qt::Key_Tab);
            QVERIFY(focusedName(Form4) != QLatin1String("Label4"));
        }
        struct Step {
            int key;
            int page;
        };
        for (const Step& step : {Step{Qt::Key_PageDown, 1}, Step{Qt::Key_Right, 2}, Step{Qt::Key_Left, 1},
                                 Step{Qt::Key_PageDown, 2}, Step{Qt::Key_PageUp, 1}, Step{Qt::Key_Right, 2},
                                 Step{Qt::Key_Home, 0}, Step{Qt::Key_Home, 0}}) {
            press(Form4, step.key);
            QCOMPARE(Form4->PageIndex(), step.page);
        }
        press(Form4, Qt::Key_Escape);
        QVERIFY(!Form4->isVisible());
    }

    void quizDigitsTickTheOptionsOnShow()
    {
        Form5->Start_Quiz();
        open(Form5);
        const auto tick = [](int option) {
            return Form5->findChild<QWidget*>(QStringLiteral("Image%1").arg(15 + 2 * option));
        };
        press(Form5, Qt::Key_2);
        QVERIFY(tick(2)->isVisible());
        QVERIFY(!tick(1)->isVisible());
        press(Form5, Qt::Key_3);
        QVERIFY(tick(3)->isVisible());
        QVERIFY(!tick(2)->isVisible());
        press(Form5, Qt::Key_Escape);
        QVERIFY(!Form5->isVisible());
    }

    void aboutBoxClosesOnEsc()
    {
        open(Form7);
        press(Form7, Qt::Key_Escape);
        QVERIFY(!Form7->isVisible());
    }
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
