// The help window: the HTML book beside the help file, its navigation, and what it says
// when there is no book to show.
#include "platform/HelpBrowser.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

using namespace zetron;

class HelpWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<ContentFolder> m_content; // over m_folder

    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(m_folder->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    void writeBook(const QString& name = QStringLiteral("zetron.htm"))
    {
        write(name, QStringLiteral(
                  "<!DOCTYPE html><html lang=\"pl\"><head><meta charset=\"utf-8\"><title>Pomoc</title></head>"
                  "<body><h1>Spis treści</h1><p><a href=\"#klawisze\">Klawisze</a> "
                  "<a href=\"druga.htm\">Druga strona</a></p>"
                  "<p style=\"margin-top:2000px\"><a name=\"klawisze\"></a>Klawisz Esc zamyka okno.</p>"
                  "</body></html>").toUtf8());
        write(QStringLiteral("druga.htm"), QByteArray("<html><head><meta charset=\"windows-1250\"></head>"
                                                      "<body><p>Zaj\xea\xe6 si\xea pomoc\xb9.</p></body></html>"));
    }

    static QToolButton* button(HelpWindow* window, const char* name)
    {
        return window->findChild<QToolButton*>(QLatin1String(name));
    }

    static QString helpFile() { return QStringLiteral("zetron.hlp"); }

private slots:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        m_content = std::make_unique<ContentFolder>(m_folder->path());
    }

    void showsTheBookBesideTheHelpFile_data()
    {
        QTest::addColumn<QString>("bookName");
        QTest::newRow("same case") << "zetron.htm";
        QTest::newRow("copied from a disc in capitals") << "ZETRON.HTM";
    }

    void showsTheBookBesideTheHelpFile()
    {
        QFETCH(QString, bookName);
        writeBook(bookName);
        HelpBrowser help(*m_content);
        help.showContents(helpFile());

        HelpWindow* window = help.window();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(window->isWindow());
        QCOMPARE(window->windowModality(), Qt::NonModal);
        QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(window->browser()->source(), QUrl::fromLocalFile(m_folder->filePath(bookName)));
        // The page declares its encoding; Polish letters arrive intact.
        QVERIFY(window->browser()->toPlainText().contains(QStringLiteral("Spis treści")));
    }

    void navigatesWithContentsBackAndForward()
    {
        writeBook();
        HelpBrowser help(*m_content);
        help.showContents(helpFile());
        HelpWindow* window = help.window();
        QTextBrowser* browser = window->browser();
        QToolButton* contents = button(window, "contents");
        QToolButton* back = button(window, "back");
        QToolButton* forward = button(window, "forward");
        QVERIFY(contents->isEnabled());
        QVERIFY(!back->isEnabled());
        QVERIFY(!forward->isEnabled());

        // following a link as the browser does when one is clicked
        browser->setSource(QUrl(QStringLiteral("druga.htm")));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Zajęć się pomocą.")));
        QVERIFY(back->isEnabled());
        QVERIFY(!forward->isEnabled());

        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(browser->source().fileName(), QStringLiteral("zetron.htm"));
        QVERIFY(forward->isEnabled());

        QTest::mouseClick(forward, Qt::LeftButton);
        QCOMPARE(browser->source().fileName(), QStringLiteral("druga.htm"));

        QTest::mouseClick(contents, Qt::LeftButton);
        QCOMPARE(browser->source(), QUrl::fromLocalFile(m_folder->filePath(QStringLiteral("zetron.htm"))));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("Spis treści")));
    }

    void saysInItsOwnWindowWhenThereIsNoBook_data()
    {
        QTest::addColumn<bool>("windowsHelpPresent");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("only the Windows help file") << true << "„zetron.hlp”";
        QTest::newRow("no help at all") << false << "brakuje pliku pomocy „zetron.htm”";
    }

    void saysInItsOwnWindowWhenThereIsNoBook()
    {
        QFETCH(bool, windowsHelpPresent);
        QFETCH(QString, mentions);
        if (windowsHelpPresent)
            write(QStringLiteral("zetron.hlp"), QByteArray("?_\x03\x00", 4));
        HelpBrowser help(*m_content);
        help.showContents(helpFile());

        HelpWindow* window = help.window();
        QVERIFY(window->isVisible());
        const QString shown = window->browser()->toPlainText();
        QVERIFY2(shown.startsWith(QStringLiteral("Nie można wyświetlić pomocy")), qPrintable(shown));
        QVERIFY2(shown.contains(mentions), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("zetron.htm")), qPrintable(shown));
        QVERIFY(!button(window, "contents")->isEnabled());
        QVERIFY(!button(window, "back")->isEnabled());
        QVERIFY(!button(window, "forward")->isEnabled());
    }

    void aSecondRequestKeepsThePageAndBringsTheWindowBack()
    {
        writeBook();
        HelpBrowser help(*m_content);
        help.showContents(helpFile());
        HelpWindow* window = help.window();
        window->browser()->setSource(QUrl(QStringLiteral("druga.htm")));

        help.showContents(helpFile());
        QCOMPARE(help.window(), window);
        QCOMPARE(window->browser()->source().fileName(), QStringLiteral("druga.htm"));
        const auto helpWindows = [] {
            int count = 0;
            for (QWidget* widget : QApplication::topLevelWidgets())
                count += widget->objectName() == QLatin1String("HelpWindow");
            return count;
        };
        QCOMPARE(helpWindows(), 1);

        // Put away by the user with Esc, it opens again at the contents page.
        QTest::keyClick(window->browser(), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        help.showContents(helpFile());
        QVERIFY(window->isVisible());
        QCOMPARE(window->browser()->source().fileName(), QStringLiteral("zetron.htm"));
        QVERIFY(!button(window, "back")->isEnabled());
        QCOMPARE(helpWindows(), 1);
    }

    void namesTheBookAfterTheHelpFile_data()
    {
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("book");
        QTest::newRow("absolute path") << "/opt/zetron/zetron.hlp" << "/opt/zetron/zetron.htm";
        QTest::newRow("dot in a folder name") << "/opt/zetron.1/help" << "/opt/zetron.1/help.htm";
        QTest::newRow("backslashes") << "C:\\ZETRON\\ZETRON.HLP" << "C:\\ZETRON\\ZETRON.htm";
    }

    void namesTheBookAfterTheHelpFile()
    {
        QFETCH(QString, help);
        QFETCH(QString, book);
        QCOMPARE(HelpBrowser::bookFor(help), book);
    }
};

QTEST_MAIN(HelpWindowTest)
#include "tst_help_window.moc"
