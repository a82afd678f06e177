// `zetron-content render`: draws a page file as the window does and tells what it drew.
#include "Commands.h"
#include "PageImages.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace zetron;
using namespace zetron::testing;

namespace {

struct Run {
    int status = 0;
    QString out;
    QString err;
};

Run render(const QStringList& args)
{
    Run run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.status = tool::runRender(args, out, err);
    out.flush();
    err.flush();
    return run;
}

} // namespace

class RenderCommandTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_page;

    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_page = path(QStringLiteral("txt_1.rtf"));
        QFile file(m_page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray body;
        for (int i = 1; i <= 60; ++i)
            body += "Wiersz " + QByteArray::number(i) + " \\'b3\\'b9cznie\\par\n";
        file.write("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial CE;}}"
                   "\\pard\\b\\f0\\fs28 Nag\\'b3\\'f3wek\\b0\\par\\fs20 " + body + "}");
    }

    void printsTheDrawnLines()
    {
        const Run run = render({m_page, QStringLiteral("--page"), QStringLiteral("chapter"), QStringLiteral("--lines")});
        QCOMPARE(run.status, 0);
        QVERIFY(run.err.isEmpty());
        QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        const QString summary = lines.takeLast();
        QCOMPARE(lines.first(), QStringLiteral("0 23 Nagłówek"));
        const QRegularExpression line(QStringLiteral("^(\\d+) (\\d+) Wiersz (\\d+) łącznie$"));
        int bottom = 23;
        for (int i = 1; i < lines.size(); ++i) {
            const QRegularExpressionMatch match = line.match(lines[i]);
            QVERIFY2(match.hasMatch(), qPrintable(lines[i]));
            QCOMPARE(match.captured(1).toInt(), bottom);
            QCOMPARE(match.captured(3).toInt(), i);
            bottom += match.captured(2).toInt();
        }
        QVERIFY(bottom <= 449);

        // The page is cut: the first character not drawn starts the next line.
        const QRegularExpressionMatch drawn =
            QRegularExpression(QStringLiteral("^drawn (\\d+) of (\\d+) characters$")).match(summary);
        QVERIFY2(drawn.hasMatch(), qPrintable(summary));
        QVERIFY(drawn.captured(1).toInt() < drawn.captured(2).toInt());
        const QString text = QStringLiteral("Nagłówek\n") + [] {
            QString all;
            for (int i = 1; i <= 60; ++i)
                all += QStringLiteral("Wiersz %1 łącznie\n").arg(i);
            return all;
        }();
        QCOMPARE(drawn.captured(2).toInt(), text.size());
        QCOMPARE(drawn.captured(1).toInt(), text.indexOf(QStringLiteral("Wiersz %1 ").arg(lines.size())));
    }

    void writesThePageAsAPicture_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QSize>("size");
        QTest::newRow("chapter") << QStringLiteral("chapter") << QSize(359, 449);
        QTest::newRow("dictionary") << QStringLiteral("dictionary") << QSize(464, 282);
    }

    void writesThePageAsAPicture()
    {
        QFETCH(QString, page);
        QFETCH(QSize, size);
        const QString png = path(page + QStringLiteral(".png"));
        const Run run = render({m_page, QStringLiteral("--page"), page, QStringLiteral("--png"), png});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.isEmpty());
        const QImage picture(png);
        QCOMPARE(picture.size(), size);
        QCOMPARE(picture.pixel(size.width() - 1, size.height() - 1), qRgb(255, 255, 255));
        QVERIFY(!inkBounds(picture, QRect(0, 10, 100, 1)).isEmpty());
    }

    void anUnreadableFileIsReported()
    {
        const QString missing = path(QStringLiteral("brak.rtf"));
        const Run run = render({missing, QStringLiteral("--page"), QStringLiteral("chapter"), QStringLiteral("--lines")});
        QCOMPARE(run.status, 1);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains(missing) && run.err.contains(QStringLiteral("nie można")), qPrintable(run.err));

        const Run unwritable = render({m_page, QStringLiteral("--page"), QStringLiteral("chapter"), QStringLiteral("--png"),
                                       path(QStringLiteral("brak/katalogu/strona.png"))});
        QCOMPARE(unwritable.status, 1);
        QVERIFY2(unwritable.err.contains(QStringLiteral("strona.png")), qPrintable(unwritable.err));
    }

    void misuseShowsTheUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("nothing") << QStringList{};
        QTest::newRow("no page") << QStringList{QStringLiteral("a.rtf")};
        QTest::newRow("unknown page") << QStringList{QStringLiteral("a.rtf"), QStringLiteral("--page"), QStringLiteral("quiz")};
        QTest::newRow("page without value") << QStringList{QStringLiteral("a.rtf"), QStringLiteral("--page")};
        QTest::newRow("png without value")
            << QStringList{QStringLiteral("a.rtf"), QStringLiteral("--page"), QStringLiteral("chapter"), QStringLiteral("--png")};
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("a.rtf"), QStringLiteral("--page"), QStringLiteral("chapter"), QStringLiteral("--all")};
        QTest::newRow("two files")
            << QStringList{QStringLiteral("a.rtf"), QStringLiteral("b.rtf"), QStringLiteral("--page"), QStringLiteral("chapter")};
    }

    void misuseShowsTheUsage()
    {
        QFETCH(QStringList, args);
        const Run run = render(args);
        QCOMPARE(run.status, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains(QStringLiteral("użycie: zetron-content render")), qPrintable(run.err));
    }
};

QTEST_MAIN(RenderCommandTest)
#include "tst_render_command.moc"
