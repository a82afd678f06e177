// The desktop shell: pages reach the opener as file URLs, whatever their folder is called,
// and a page that no opener takes is named to the user.
#include "FakeServices.h"
#include "platform/DesktopShell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace zetron;
using zetron::testing::FakeMessageBoxes;

class DesktopShellTest : public QObject {
    Q_OBJECT

private slots:
    void handsThePageOverAsAFileUrl_data()
    {
        QTest::addColumn<QString>("folderName");
        QTest::newRow("plain") << "zetron";
        QTest::newRow("spaces, hash and percent") << "Mój przewodnik #2 (100% PC)";
        QTest::newRow("longer than a hundred characters")
            << "Przewodniki multimedialne/Zażółć gęślą jaźń – kopia płyty z programem ZETRON/"
               "wersja ostateczna dla pracowni komputerowej";
        QTest::newRow("quotes and a semicolon") << "a'b\"c; rm -rf ~";
    }

    void handsThePageOverAsAFileUrl()
    {
        QFETCH(QString, folderName);
        QTemporaryDir root;
        const QString folder = root.filePath(folderName);
        QVERIFY(QDir().mkpath(folder));
        QFile page(folder + QStringLiteral("/czytaj.htm"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        const ContentFolder content(folder);

        QList<QUrl> opened;
        FakeMessageBoxes messages;
        DesktopShell shell(content, messages, [&](const QUrl& url) {
            opened << url;
            return true;
        });
        shell.openDocument(QStringLiteral("czytaj.htm"));

        QCOMPARE(opened.size(), 1);
        QVERIFY(messages.shown.isEmpty());
        const QUrl& url = opened.first();
        QVERIFY(url.isLocalFile());
        QCOMPARE(url.toLocalFile(), page.fileName());
        // What the opener gets on its command line: one encoded word with nothing a shell or
        // an argument splitter could cut.
        const QByteArray encoded = url.toEncoded();
        QVERIFY(encoded.startsWith("file:///"));
        for (const char forbidden : QByteArray(" #\"\n")) {
            QVERIFY2(!encoded.contains(forbidden), encoded.constData());
        }
        QCOMPARE(QUrl::fromEncoded(encoded).toLocalFile(), page.fileName());
    }

    void findsAPageCopiedInCapitalsAndPassesOnAMissingOne()
    {
        QTemporaryDir folder;
        QFile page(folder.filePath(QStringLiteral("M_INFO.HTM")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        const ContentFolder content(folder.path());

        QList<QUrl> opened;
        FakeMessageBoxes messages;
        DesktopShell shell(content, messages, [&](const QUrl& url) {
            opened << url;
            return true;
        });
        shell.openDocument(QStringLiteral("m_info.htm"));
        // A missing page still goes to the opener, which tells the user in its own way.
        shell.openDocument(QStringLiteral("czytaj.htm"));

        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened[0].toLocalFile(), page.fileName());
        QCOMPARE(opened[1].toLocalFile(), folder.filePath(QStringLiteral("czytaj.htm")));
        QVERIFY(messages.shown.isEmpty());
    }

    // No opener on the desktop, or one that would not start: the user is told which page
    // could not be shown, with its whole path, in one error box, and nothing else is tried.
    void namesThePageNoOpenerTook()
    {
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("Kopia płyty #1"));
        QVERIFY(QDir().mkpath(folder));
        QFile page(folder + QStringLiteral("/CZYTAJ.HTM"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        const ContentFolder content(folder);

        int attempts = 0;
        FakeMessageBoxes messages;
        DesktopShell shell(content, messages, [&](const QUrl&) {
            ++attempts;
            return false;
        });
        shell.openDocument(QStringLiteral("czytaj.htm"));

        QCOMPARE(attempts, 1);
        QCOMPARE(messages.shown.size(), 1);
        const auto& box = messages.shown.first();
        QVERIFY2(box.text.startsWith(QStringLiteral("Nie można otworzyć strony „%1”").arg(page.fileName())),
                 qPrintable(box.text));
        QCOMPARE(box.caption, QStringLiteral("ZETRON"));
        QCOMPARE(box.icon, MessageIcon::Error);
        QCOMPARE(box.buttons, MessageButtons::Ok);
    }

    // The system's own opener on a platform without a desktop (the offscreen one the tests
    // run on) takes nothing, and the same box follows.
    void theSystemOpenerWithoutADesktopIsReported()
    {
        QTemporaryDir folder;
        const ContentFolder content(folder.path());
        FakeMessageBoxes messages;
        DesktopShell shell(content, messages);
        shell.openDocument(QStringLiteral("m_info.htm"));

        QCOMPARE(messages.shown.size(), 1);
        QVERIFY2(messages.shown.first().text.contains(folder.filePath(QStringLiteral("m_info.htm"))),
                 qPrintable(messages.shown.first().text));
    }
};

QTEST_MAIN(DesktopShellTest)
#include "tst_desktop_shell.moc"
