// Start-up: the seven windows, the display checks, the end of the run, help and about box.
#include "FakeServices.h"
#include "GuideFixture.h"

#include "platform/DisplayChecks.h"
#include "windows/Forms.h"
#include "app/Guide.h"
#include "windows/zoz_1.h"
#include "windows/zoz_2.h"
#include "windows/zoz_3.h"
#include "windows/zoz_4.h"
#include "windows/zoz_5.h"
#include "windows/zoz_6.h"
#include "windows/zoz_7.h"

#include <QCloseEvent>
#include <QTimer>
#include <QtTest>
#include <QtTest/qtestspontaneevent.h>

using namespace zetron;
using namespace zetron::testing;

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void createsTheSevenWindows_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("frameless");
        QTest::addColumn<bool>("onTop");
        QTest::newRow("Form1 start window") << 1 << QSize(506, 250) << QColor(Qt::white) << true << false;
        QTest::newRow("Form3 main menu") << 3 << QSize(790, 590) << QColor(0, 128, 0) << true << true;
        QTest::newRow("Form4 chapter viewer") << 4 << QSize(790, 590) << QColor(128, 128, 128) << true << true;
        QTest::newRow("Form5 dictionary and quiz") << 5 << QSize(790, 590) << QColor(192, 192, 192) << true << true;
        QTest::newRow("Form6 index and pictures") << 6 << QSize(599, 490) << QColor(Qt::white) << true << true;
        QTest::newRow("Form7 about box") << 7 << QSize(500, 340) << QApplication::palette().color(QPalette::Button)
                                         << false << true;
    }

    void createsTheSevenWindows()
    {
        QFETCH(int, number);
        QFETCH(QSize, size);
        QFETCH(QColor, background);
        QFETCH(bool, frameless);
        QFETCH(bool, onTop);
        GuideFixture fixture(false);
        const QList<QWidget*> forms{Form1, Form2, Form3, Form4, Form5, Form6, Form7};
        QWidget* form = forms[number - 1];
        QCOMPARE(form->objectName(), QStringLiteral("Form%1").arg(number));
        QCOMPARE(form->size(), size);
        QCOMPARE(form->minimumSize(), size); // fixed: the user cannot resize it
        QCOMPARE(form->palette().color(QPalette::Window), background);
        QCOMPARE(bool(form->windowFlags() & Qt::FramelessWindowHint), frameless);
        QCOMPARE(bool(form->windowFlags() & Qt::WindowStaysOnTopHint), onTop);
        for (QWidget* other : forms)
            QVERIFY(!other->isVisible()); // nothing is shown until the entry shows Form1
    }

    void aboutBoxHasTitleAndOnlyACloseButton()
    {
        GuideFixture fixture(false);
        QCOMPARE(Form7->windowTitle(), QStringLiteral("O programie"));
        const Qt::WindowFlags flags = Form7->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        Form7->showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(Form7));
        Form7->showWindow(); // shown again while open: brought to the front, still one box
        QVERIFY(Form7->isVisible());
        // The picture covers the whole client area and is not blank.
        const QImage picture = Form7->grab().toImage();
        QVERIFY(picture.pixelColor(250, 20) != picture.pixelColor(250, 320) ||
                picture.pixelColor(10, 170) != picture.pixelColor(490, 170));
        saveWindowPicture(Form7, QStringLiteral("startup-about-box"));
    }

    void dpiCheck_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("fails");
        QTest::newRow("96 dpi") << 96 << QSize(506, 250) << false;
        QTest::newRow("98 dpi: wide but not tall") << 98 << QSize(517, 255) << false;
        QTest::newRow("106 dpi") << 106 << QSize(559, 276) << false;
        QTest::newRow("107 dpi") << 107 << QSize(564, 279) << true;
        QTest::newRow("120 dpi") << 120 << QSize(633, 313) << true;
    }

    void dpiCheck()
    {
        QFETCH(int, dpi);
        QFETCH(QSize, size);
        QFETCH(bool, fails);
        FakeServices fakes;
        fakes.display->dpi = dpi;
        Guide guide(fakes.take());
        guide.createWindows();
        QCOMPARE(Form1->size(), size);
        QCOMPARE(guide.terminationRequested(), fails);
        if (fails) {
            QCOMPARE(fakes.messages->shown.size(), 1);
            QCOMPARE(fakes.messages->shown[0].text, QStringLiteral("Uruchom tryb małych czcionek (96 dpi)!"));
            QCOMPARE(fakes.messages->shown[0].caption, QStringLiteral("Błąd!"));
            QCOMPARE(fakes.messages->shown[0].icon, MessageIcon::Error);
            QCOMPARE(fakes.messages->shown[0].buttons, MessageButtons::Ok);
            // The other windows are still created after the request.
            QVERIFY(Form7 != nullptr);
        } else {
            QVERIFY(fakes.messages->shown.isEmpty());
        }
    }

    void screenSizeCheck_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("tooSmall");
        QTest::newRow("800x570 passes") << QSize(800, 570) << false;
        QTest::newRow("640x480 fails") << QSize(640, 480) << true;
        QTest::newRow("1280x480 fails on height") << QSize(1280, 480) << true;
        QTest::newRow("1024x768 passes") << QSize(1024, 768) << false;
        QTest::newRow("799x599 fails") << QSize(799, 599) << true;
        QTest::newRow("799x600 passes") << QSize(799, 600) << false;
        QTest::newRow("800x500 passes") << QSize(800, 500) << false;
    }

    void screenSizeCheck()
    {
        QFETCH(QSize, size);
        QFETCH(bool, tooSmall);
        QCOMPARE(screenTooSmall(size), tooSmall);

        // The same facts reach the intro window's resize handler through the display service.
        FakeServices fakes;
        fakes.display->maximised = size;
        Guide guide(fakes.take());
        guide.createWindows();
        Form2->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form2));
        QCOMPARE(guide.terminationRequested(), tooSmall);
        if (tooSmall) {
            QVERIFY(!fakes.messages->shown.isEmpty());
            QCOMPARE(fakes.messages->shown[0].text,
                     QStringLiteral("Zbyt mała rozdzielczość ekranu.\rWymagane przynajmniej 800x600 punktów!"));
            QCOMPARE(fakes.messages->shown[0].caption, QStringLiteral("BŁĄD!"));
        }
    }

    void terminationEndsTheLoopAfterTheHandler()
    {
        GuideFixture fixture(false);
        QStringList steps;
        QObject scope; // the timers below die with this test, not in a later one
        QTimer::singleShot(0, &scope, [&] {
            steps << QStringLiteral("asked");
            fixture.guide->requestTermination();
            steps << QStringLiteral("went on");
            // The loop ends at its next turn, long before this later timer.
            QTimer::singleShot(200, &scope, [&] { steps << QStringLiteral("too late"); });
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        watchdog.start(10000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QCOMPARE(steps, (QStringList{QStringLiteral("asked"), QStringLiteral("went on")}));
    }

    void altF4IsSwallowed()
    {
        GuideFixture fixture(false);
        Form1->showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QTest::keyClick(Form1, Qt::Key_F4, Qt::AltModifier);
        QVERIFY(Form1->isVisible());
        QVERIFY(!fixture.guide->terminationRequested());
        Form2->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form2));
        QTest::keyClick(Form2, Qt::Key_F4, Qt::AltModifier);
        QVERIFY(Form2->isVisible());
    }

    void closeRequestOfTheWindowManager_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Form1 start window refuses") << 1 << false;
        QTest::newRow("Form2 intro window refuses") << 2 << false;
        QTest::newRow("Form7 about box closes") << 7 << true;
    }

    // Alt+F4 as a window manager delivers it: not a key but a request to close the window,
    // handed by the platform to the window as a spontaneous close event.
    void closeRequestOfTheWindowManager()
    {
        QFETCH(int, number);
        QFETCH(bool, closes);
        GuideFixture fixture(false);
        QWidget* form = number == 1 ? static_cast<QWidget*>(Form1) : number == 2 ? static_cast<QWidget*>(Form2) : Form7;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QCloseEvent request;
        QSpontaneKeyEvent::setSpontaneous(&request);
        QCoreApplication::sendEvent(form->windowHandle(), &request);
        QCOMPARE(request.isAccepted(), closes);
        QCOMPARE(form->isVisible(), !closes);
        QVERIFY(!fixture.guide->terminationRequested());
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
