// `zetron-content export-web`: what the export reports and writes when content is damaged, a
// second export over the same folder, and the same edition from a disc image as from the
// folder. The edition in the browsers is tested by tests/web.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>


namespace {

struct Run {
    int status = 0;
    QString out;
    QString err;
    int written = -1;
};

// The built tool, as a person runs it: one export a process.
Run exportWeb(const QStringList& args)
{
    Run run;
    QProcess tool;
    tool.start(QStringLiteral(ZETRON_CONTENT_TOOL_PROGRAM), QStringList{QStringLiteral("export-web")} + args);
    if (!tool.waitForFinished(600000))
        qFatal("export-web did not end");
    run.status = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
    run.out = QString::fromUtf8(tool.readAllStandardOutput());
    run.err = QString::fromUtf8(tool.readAllStandardError());
    const QRegularExpressionMatch written = QRegularExpression(QStringLiteral("zapisane pliki (\\d+)")).match(run.out);
    if (written.hasMatch())
        run.written = written.captured(1).toInt();
    return run;
}

// A content folder of links to the demo content's files, but for the films: of those only
// the ones named in `films` are linked.
void linkDemo(const QString& target, const QStringList& films)
{
    const QDir demo(QStringLiteral(ZETRON_DEMO_DIR));
    QDirIterator files(demo.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = demo.relativeFilePath(path);
        const bool film = relative.endsWith(QStringLiteral(".avi"));
        if ((film && !films.contains(relative)) || relative.startsWith(u'.') || relative == u"zetron"
            || relative == u"zetron-content")
            continue;
        QDir().mkpath(QFileInfo(target + u'/' + relative).path());
        QVERIFY(QFile::link(path, target + u'/' + relative));
    }
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestWebExport : public QObject {
    Q_OBJECT
private slots:
    void damagedContent();
    void discImage();
};

// A film that cannot be decoded is named and the rest exported; a page that cannot be read
// keeps its place with a message; the exit status says so. A second export redoes only what
// changed.
void TestWebExport::damagedContent()
{
    QTemporaryDir content;
    QTemporaryDir edition;
    linkDemo(content.path(), {QStringLiteral("mov/crt_obr.avi"), QStringLiteral("mov_spk/crt_obr.avi")});
    // A film cut to a tenth, and a missing page.
    const QByteArray film = readAll(QStringLiteral(ZETRON_DEMO_DIR "/mov/crt_osd.avi"));
    QFile cut(content.filePath(QStringLiteral("mov/crt_osd.avi")));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write(QByteArray(film.size() / 10, 'x'));
    cut.close();
    QVERIFY(QFile::remove(content.filePath(QStringLiteral("kt_03/txt_2.rtf"))));

    const Run first = exportWeb({content.path(), edition.path()});
    QCOMPARE(first.status, 1);
    QVERIFY2(first.err.contains(QStringLiteral("mov\\crt_osd.avi:")), qPrintable(first.err));
    QVERIFY2(first.err.contains(QStringLiteral("kt_03\\txt_2.rtf")), qPrintable(first.err));
    QVERIFY(!QFile::exists(edition.filePath(QStringLiteral("media/mov/crt_osd.webm"))));
    for (const char* made : {"media/mov/crt_obr.webm", "media/mov_spk/crt_obr.webm", "media/fx/fx_l1.webm",
                             "pages/kt_03/txt_1.png", "pages/kt_03/txt_3@2x.png", "index.html", "data/layout.js"})
        QVERIFY2(QFileInfo(edition.filePath(QString::fromLatin1(made))).size() > 0, made);
    const QByteArray chapters = readAll(edition.filePath(QStringLiteral("data/chapters.js")));
    QVERIFY(chapters.contains(QStringLiteral("Nie można odczytać tej strony").toUtf8()));

    // Nothing changed: nothing is written again, no film transcoded.
    const QDateTime filmMade = QFileInfo(edition.filePath(QStringLiteral("media/mov/crt_obr.webm"))).lastModified();
    const Run second = exportWeb({content.path(), edition.path()});

    QCOMPARE(second.status, 1);
    QCOMPARE(second.written, 0);
    QCOMPARE(QFileInfo(edition.filePath(QStringLiteral("media/mov/crt_obr.webm"))).lastModified(), filmMade);

    // One page changed: its two pictures and the chapters' data, nothing else.
    const QString page = content.filePath(QStringLiteral("kt_01/txt_3.rtf"));
    QByteArray text = readAll(page);
    QVERIFY(QFile::remove(page));
    text.replace("komputer", "KOMPUTER");
    QFile changed(page);
    QVERIFY(changed.open(QIODevice::WriteOnly));
    changed.write(text);
    changed.close();
    const Run third = exportWeb({content.path(), edition.path()});
    QCOMPARE(third.written, 3);
    QCOMPARE(QFileInfo(edition.filePath(QStringLiteral("media/mov/crt_obr.webm"))).lastModified(), filmMade);
}

// A disc image gives the same edition as the folder it was made from (the suite's export of
// the demo folder, build/web-edition).
void TestWebExport::discImage()
{
    QTemporaryDir fromImage;
    const QString fromFolder = QStringLiteral(ZETRON_WEB_EDITION);
    const Run image = exportWeb({QStringLiteral(ZETRON_DISC_PLAIN), fromImage.path(), QStringLiteral("--no-media")});
    QVERIFY2(image.status == 0, qPrintable(image.err));
    for (const char* data : {"data/layout.js", "data/chapters.js", "data/dictionary.js", "data/quiz.js",
                             "data/index.js", "data/cues.js", "pages/kt_05/txt_4@2x.png", "pictures/kt_09/dysk3.png"}) {
        const QByteArray made = readAll(fromImage.filePath(QString::fromLatin1(data)));
        QVERIFY2(!made.isEmpty() && made == readAll(fromFolder + u'/' + QString::fromLatin1(data)), data);
    }
}

QTEST_MAIN(TestWebExport)
#include "tst_web_export.moc"
