// The demo's HTML pages: the help book and the two pages of the start window, written into
// the content folder as pages that any browser and the guide's help window read alike.
#include "ExpectError.h"

#include "demo/Demo.h"
#include "demo/HtmlPages.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

using namespace zetron;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The names of the elements whose end tag HTML forbids.
bool isVoidElement(const QString& name)
{
    static const QSet<QString> names{QStringLiteral("meta"), QStringLiteral("br"), QStringLiteral("hr"),
                                     QStringLiteral("img"), QStringLiteral("link"), QStringLiteral("input")};
    return names.contains(name);
}

// Every element is closed explicitly, in the order it was opened. Returns the first fault.
QString nestingFault(const QString& html)
{
    static const QRegularExpression tag(QStringLiteral("<(/?)([a-zA-Z][a-zA-Z0-9]*)\\b[^>]*>"));
    QStringList open;
    for (const QRegularExpressionMatch& match : tag.globalMatch(html)) {
        const QString name = match.captured(2).toLower();
        if (isVoidElement(name))
            continue;
        if (match.captured(1).isEmpty()) {
            open << name;
        } else if (open.isEmpty() || open.takeLast() != name) {
            return QStringLiteral("</%1> at %2").arg(name).arg(match.capturedStart());
        }
    }
    return open.isEmpty() ? QString() : QStringLiteral("<%1> never closed").arg(open.last());
}

QStringList captures(const QString& html, const QString& pattern)
{
    QStringList found;
    for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(html))
        found << match.captured(1);
    return found;
}

// The anchors Qt's rich text finds, which the help window scrolls to.
QSet<QString> anchorsOf(const QTextDocument& document)
{
    QSet<QString> anchors;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            for (const QString& name : it.fragment().charFormat().anchorNames())
                anchors.insert(name);
        }
    }
    return anchors;
}

} // namespace

class DemoHtmlTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_content;

private slots:
    void initTestCase() { demo::writeHtmlPages(m_content.path()); }

    void pagesAreWellFormedPolishHtml_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : demo::htmlPageNames())
            QTest::newRow(qPrintable(name)) << name;
    }

    void pagesAreWellFormedPolishHtml()
    {
        QFETCH(QString, name);
        const QByteArray bytes = readAll(m_content.filePath(name));
        QVERIFY(!bytes.isEmpty());

        // The encoding is declared where a browser looks for it: in the first 1024 bytes,
        // before any character that needs it.
        QVERIFY(bytes.startsWith("<!DOCTYPE html>\n<html lang=\"pl\">"));
        const qsizetype declaration = bytes.indexOf("<meta charset=\"utf-8\">");
        QVERIFY(declaration > 0 && declaration < 1024);
        for (qsizetype i = 0; i < declaration; ++i)
            QVERIFY(uchar(bytes[i]) < 0x80);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString html = utf8(bytes);
        QVERIFY2(!utf8.hasError(), "not UTF-8 throughout");

        const QString fault = nestingFault(html);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        // Links within the page land on a target, links out of it on the other pages.
        const QStringList ids = captures(html, QStringLiteral("\\bid=\"([^\"]+)\""));
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());
        for (const QString& target : captures(html, QStringLiteral("href=\"#([^\"]*)\"")))
            QVERIFY2(ids.contains(target), qPrintable(target));
        for (const QString& page : captures(html, QStringLiteral("href=\"([^\"#:]+)\"")))
            QVERIFY2(demo::htmlPageNames().contains(page), qPrintable(page));

        // Qt finds the declared encoding itself, as the help window does when it opens a page.
        QTextDocument document;
        document.setHtml(QStringDecoder::decoderForHtml(bytes)(bytes));
        QVERIFY(document.metaInformation(QTextDocument::DocumentTitle).contains(QStringLiteral("ZETRON")));
        QVERIFY(document.toPlainText().contains(QStringLiteral("ę")));
        const QSet<QString> anchors = anchorsOf(document);
        for (const QString& id : ids)
            QVERIFY2(anchors.contains(id), qPrintable(id));
    }

    void helpBookOpensWithContentsThatReachEverySection()
    {
        const QString html = QString::fromUtf8(readAll(m_content.filePath(QStringLiteral("zetron.htm"))));
        const QStringList sections = captures(html, QStringLiteral("<h2 id=\"([^\"]+)\""));
        QVERIFY(sections.size() > 10);
        QCOMPARE(sections.first(), QStringLiteral("spis"));
        const qsizetype contentsEnd = html.indexOf(QStringLiteral("</ol>"));
        const QStringList listed = captures(html.left(contentsEnd), QStringLiteral("href=\"#([^\"]+)\""));
        QCOMPARE(listed, sections.mid(1));
    }

    void aFolderThatCannotTakeThePagesIsReported()
    {
        QTemporaryDir scratch;
        const QString blocked = scratch.filePath(QStringLiteral("treść"));
        QFile file(blocked); // a file where the content folder should be
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const auto error = zetron::testing::errorFrom<demo::DemoError>([&] { demo::writeHtmlPages(blocked); });
        QVERIFY2(error, "no error reported");
        QVERIFY2(error->message.contains(QStringLiteral("zetron.htm")), qPrintable(error->message));
    }
};

QTEST_MAIN(DemoHtmlTest)
#include "tst_demo_html.moc"
