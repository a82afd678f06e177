// The desktop shell: pages reach the opener as file URLs, whatever their folder is called.
#include "platform/DesktopShell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace zetron;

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
        DesktopShell shell(content, [&](const QUrl& url) { opened << url; });
        shell.openDocument(QStringLiteral("czytaj.htm"));

        QCOMPARE(opened.size(), 1);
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
        DesktopShell shell(content, [&](const QUrl& url) { opened << url; });
        shell.openDocument(QStringLiteral("m_info.htm"));
        // A missing page still goes to the opener, which tells the user in its own way.
        shell.openDocument(QStringLiteral("czytaj.htm"));

        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened[0].toLocalFile(), page.fileName());
        QCOMPARE(opened[1].toLocalFile(), folder.filePath(QStringLiteral("czytaj.htm")));
    }
};

QTEST_MAIN(DesktopShellTest)
#include "tst_desktop_shell.moc"
