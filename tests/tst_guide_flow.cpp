// A person's way through the guide, with the mouse and real widgets: the start window, the
// intro, the main menu, every chapter and back, help, the about box and the exit; with the
// content in a folder and on disc images of it (level 1 with Joliet, level 2).
#include "DiscImageFixture.h"
#include "GuideFixture.h"
#include "Pointer.h"

#include "windows/Forms.h"
#include "windows/zoz_1.h"
#include "windows/zoz_2.h"
#include "windows/zoz_3.h"
#include "windows/zoz_4.h"
#include "windows/zoz_7.h"

#include <QtTest>

using namespace zetron;
using namespace zetron::testing;

class GuideFlowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_discs;

private slots:
    void fromTheStartWindowToTheExit_data()
    {
        QTest::addColumn<QString>("content"); // empty: the folder the fixture writes
        QTest::newRow("folder") << QString();
        QVERIFY(m_discs.isValid());
        const QString folder = m_discs.filePath(QStringLiteral("content"));
        writeChapterFixture(folder);
        for (const auto& [layout, name] : {std::pair{DiscLayout::Era, "level 1 + Joliet"}, std::pair{DiscLayout::Plain, "level 2"}}) {
            const QString image = m_discs.filePath(layout == DiscLayout::Era ? QStringLiteral("era.iso")
                                                                             : QStringLiteral("plain.iso"));
            const QString failure = makeDiscImage(folder, image, layout);
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
            QTest::addRow("disc image, %s", name) << image;
        }
    }

    void fromTheStartWindowToTheExit()
    {
        QFETCH(QString, content);
        GuideFixture guide(true, {}, content);
        QCOMPARE(guide.folder().isImage(), !content.isEmpty());
        Form1->showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QVERIFY(!guide.fakes.cursor->hidden);

        // The start item: the intro, black, with the cursor gone.
        clickOn(controlOf(Form1, QStringLiteral("Label2")));
        QVERIFY(QTest::qWaitForWindowExposed(Form2));
        QVERIFY(guide.fakes.cursor->hidden);
        QVERIFY(guide.player(QStringLiteral("Form2.MediaPlayer1"))->isPlaying());
        QCOMPARE(guide.player(QStringLiteral("Form2.MediaPlayer1"))->file().toLower(), QStringLiteral("mov\\start.avi"));

        // A click: the menu over the grey backdrop, the cursor back.
        clickAt(Form2, QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(Form3));
        QVERIFY(!guide.fakes.cursor->hidden);
        QVERIFY(!Form2->isEnabled());
        QVERIFY(Form2->isVisible());

        // Every chapter, and back to the menu through the viewer's main-menu button.
        const QStringList items = {"Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10", "Label18"};
        QList<int> opened;
        for (const QString& item : items) {
            moveOnto(controlOf(Form3, item));
            clickOn(controlOf(Form3, item));
            QVERIFY(QTest::qWaitForWindowExposed(Form4));
            opened << Form4->ChapterId();
            QCOMPARE(fixturePageOf(Form4->illustration()), 1);
            clickOn(controlOf(Form4, QStringLiteral("Label3")));
            QVERIFY(!Form4->isVisible());
            QVERIFY(Form3->isVisible());
        }
        QCOMPARE(opened, (QList<int>{1, 2, 3, 7, 4, 5, 10, 6}));

        // Help and the about box open over the menu.
        moveOnto(controlOf(Form3, QStringLiteral("Label1")));
        clickOn(controlOf(Form3, QStringLiteral("Label1")));
        QCOMPARE(guide.fakes.help->shown, QStringList{QStringLiteral("zetron.hlp")});
        clickOn(controlOf(Form3, QStringLiteral("Label2")));
        QVERIFY(QTest::qWaitForWindowExposed(Form7));
        Form7->close();
        QVERIFY(Form3->isVisible());

        QVERIFY(!guide.guide->terminationRequested());
        clickOn(controlOf(Form3, QStringLiteral("Label3")));
        QVERIFY(guide.guide->terminationRequested());
        QVERIFY(guide.fakes.errors->reports.isEmpty());
        QVERIFY(guide.fakes.messages->shown.isEmpty());
        QCOMPARE(guide.fakes.cursor->calls, (QStringList{QStringLiteral("hide"), QStringLiteral("show")}));
    }
};

QTEST_MAIN(GuideFlowTest)
#include "tst_guide_flow.moc"
