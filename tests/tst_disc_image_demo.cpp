// The disc images of the demo content that the build makes, read as the folder beside the
// program is: films and cues through the media engine, help pages, the read-me page handed to
// the desktop, and the content tool (the check finds nothing on either image and, on a damaged
// copy, each fault planted in it and only what follows from them; every page is drawn from an
// image as from the folder).
#include "ContentCheck.h"
#include "ContentProblems.h"
#include "DiscImageFixture.h"
#include "FakeServices.h"

#include "files/ContentFolder.h"
#include "platform/DesktopShell.h"
#include "platform/HelpBrowser.h"
#include "platform/media/FileExamination.h"
#include "platform/media/GstMediaPlayer.h"
#include "platform/media/MediaEngine.h"

#include <QSignalSpy>
#include <QTextBrowser>

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace zetron;
using namespace zetron::testing;

namespace {

QString tool()
{
    return QStringLiteral(ZETRON_DEMO_DIR "/zetron-content");
}

// Runs the content tool to its end; its exit code, with what it printed.
int runTool(const QStringList& arguments, QByteArray* out = nullptr, QByteArray* err = nullptr)
{
    QProcess process;
    process.start(tool(), arguments);
    if (!process.waitForFinished(900000))
        return -1;
    if (out)
        *out = process.readAllStandardOutput();
    if (err)
        *err = process.readAllStandardError();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace

class DiscImageDemoTest : public QObject {
    Q_OBJECT

private slots:
    void filmsAndSoundsPlayFromAnImageAsFromTheFolder_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("name");
        QTest::newRow("level 1 + Joliet: the intro film") << QStringLiteral(ZETRON_DISC_ERA) << "mov\\start.avi";
        QTest::newRow("level 2: a film with narration") << QStringLiteral(ZETRON_DISC_PLAIN) << "MOV_SPK\\crt_obr.avi";
        QTest::newRow("level 2: a name the disc holds as H_ZX128_.AVI")
            << QStringLiteral(ZETRON_DISC_PLAIN) << "mov\\h_zx128+.avi";
        QTest::newRow("level 1 + Joliet: a cue") << QStringLiteral(ZETRON_DISC_ERA) << "fx\\fx_b1.wav";
    }

    // Every frame and all the sound, through the guide's own pipeline.
    void filmsAndSoundsPlayFromAnImageAsFromTheFolder()
    {
        QFETCH(QString, image);
        QFETCH(QString, name);
        const auto disc = openContent(image);
        const ContentFolder folder(QStringLiteral(ZETRON_DEMO_DIR));
        const media::Examination fromDisc = media::examine(*disc, name, 60);
        const media::Examination fromFolder = media::examine(folder, name, 60);
        QVERIFY2(fromDisc.played, qPrintable(fromDisc.error));
        QVERIFY(fromFolder.played);
        QCOMPARE(fromDisc.container, fromFolder.container);
        QCOMPARE(fromDisc.frames, fromFolder.frames);
        QCOMPARE(fromDisc.videoStreams, fromFolder.videoStreams);
        QCOMPARE(fromDisc.audioStreams, fromFolder.audioStreams);
        QCOMPARE(fromDisc.soundSeconds, fromFolder.soundSeconds);
        QVERIFY(fromDisc.frames > 0 || fromDisc.soundSeconds > 0.2);
    }

    // The guide's player: a cue from the image sounds to its end; a film from it is shown
    // frame by frame in the window it is given.
    void thePlayerPlaysFromAnImage()
    {
        const auto disc = openContent(QStringLiteral(ZETRON_DISC_ERA));
        GstMediaPlayer cue;
        QSignalSpy ended(&cue, &MediaPlayer::notify);
        cue.open(*disc, QStringLiteral("fx\\fx_b1.wav"));
        cue.play();
        QVERIFY(ended.wait(10000));

        QWidget window;
        window.resize(500, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        GstMediaPlayer film;
        QSignalSpy filmEnded(&film, &MediaPlayer::notify);
        // A short film: the intro lasts 35 seconds.
        film.open(*disc, QStringLiteral("MOV\\H_LAMPY.AVI"));
        film.setDisplay(&window, QRect(10, 10, 420, 336));
        film.play();
        QWidget* view = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((view = window.findChild<QWidget*>()) && view->isVisible(), 10000);
        QVERIFY(filmEnded.wait(60000));
        film.close();
        media::drainRetired();
    }

    // The help book and a page it links to, read from the image.
    void helpReadsItsPagesFromAnImage()
    {
        const auto disc = openContent(QStringLiteral(ZETRON_DISC_PLAIN));
        HelpBrowser help(*disc);
        help.showContents(QStringLiteral("zetron.hlp"));
        QTextBrowser* browser = help.window()->browser();
        const QString contents = browser->toPlainText();
        QVERIFY2(contents.contains(QStringLiteral("ZETRON")), qPrintable(contents.left(200)));
        QVERIFY(help.window()->findChild<QWidget*>(QStringLiteral("contents"))->isEnabled());
        browser->setSource(QUrl(QStringLiteral("czytaj.htm")));
        const QString readMe = browser->toPlainText();
        QVERIFY(readMe != contents);
        QCOMPARE(readMe.trimmed().isEmpty(), false);
    }

    // The browser gets a copy of the read-me page with the pages it links to, removed when the
    // guide ends once the browser has opened it.
    void theReadMePageGoesToTheBrowserAsACopy()
    {
        const auto disc = openContent(QStringLiteral(ZETRON_DISC_ERA));
        QList<QUrl> opened;
        QString copy;
        {
            FakeMessageBoxes boxes;
            DesktopShell shell(*disc, boxes, [&](const QUrl& url) {
                opened << url;
                return true;
            });
            shell.openDocument(QStringLiteral("czytaj.htm"));
            QCOMPARE(opened.size(), 1);
            QVERIFY(opened.first().isLocalFile());
            copy = opened.first().toLocalFile();
            QCOMPARE(QFileInfo(copy).fileName(), QStringLiteral("czytaj.htm"));
            QFile page(copy);
            QVERIFY(page.open(QIODevice::ReadOnly));
            QCOMPARE(page.readAll(), disc->read(QStringLiteral("czytaj.htm")));
            // The help book it links to lies beside it.
            QCOMPARE(QFileInfo(QFileInfo(copy).dir(), QStringLiteral("zetron.htm")).size(),
                     disc->read(QStringLiteral("zetron.htm")).size());
        }
        QVERIFY(!QFileInfo::exists(copy));
        QVERIFY(!QFileInfo::exists(QFileInfo(copy).path()));
    }

    void theCheckFindsNothingOnEitherImage_data()
    {
        QTest::addColumn<QString>("image");
        QTest::newRow("level 1 + Joliet") << QStringLiteral(ZETRON_DISC_ERA);
        QTest::newRow("level 2") << QStringLiteral(ZETRON_DISC_PLAIN);
    }

    void theCheckFindsNothingOnEitherImage()
    {
        QFETCH(QString, image);
        const tool::ContentReport report = tool::checkContent(image, {});
        const QStringList lines = problemLines(report);
        QVERIFY2(lines.isEmpty(), qPrintable(lines.mid(0, 40).join(u'\n')));
        QVERIFY(report.filesChecked > 1000);
    }

    void theCheckFindsEveryPlantedFault()
    {
        QTemporaryDir scratch;
        const QString damaged = scratch.filePath(QStringLiteral("zetron-uszkodzony.iso"));
        QVERIFY(QFile::copy(QStringLiteral(ZETRON_DISC_PLAIN), damaged));
        QFile(damaged).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        const quint32 blocks = discBlocks(damaged);
        const auto page = findDiscRecord(damaged, QStringLiteral("KT_02/TXT_3.RTF"));
        const auto pictures = findDiscRecord(damaged, QStringLiteral("KT_09"));
        const auto chapter = findDiscRecord(damaged, QStringLiteral("KT_10"));
        const auto named = findDiscRecord(damaged, QStringLiteral("KT_01/TXT_1.RTF"));
        const auto root = discRoot(damaged);
        QVERIFY(blocks && page && pictures && chapter && named && root);
        QVERIFY(setDiscExtent(damaged, *page, blocks + 7));       // a file's data past the end
        QVERIFY(setDiscExtent(damaged, *pictures, blocks + 900)); // a folder record outside
        QVERIFY(setDiscExtent(damaged, *chapter, root->extent));  // a loop in the tree
        QByteArray name = named->name;
        name[name.indexOf('_')] = '\x07';
        QVERIFY(setDiscName(damaged, *named, name)); // a name with a control character
        // Cut short: the last megabyte is gone, in the middle of the last films.
        QVERIFY(QFile::resize(damaged, QFileInfo(damaged).size() - 1024 * 1024 - 1000));

        QByteArray out;
        QCOMPARE(runTool({QStringLiteral("check"), damaged, QStringLiteral("--json")}, &out), 1);
        const QJsonObject report = QJsonDocument::fromJson(out).object();
        QStringList lines;
        for (const QJsonValue& problem : report.value(QStringLiteral("problems")).toArray())
            lines << problem[QStringLiteral("file")].toString() + QStringLiteral(": ")
                         + problem[QStringLiteral("problem")].toString();
        const QString all = lines.join(u'\n');
        // Whether a line tells `what` of `place` (compared without regard to case).
        const auto told = [&lines](const QString& place, const QString& what) {
            for (const QString& line : lines) {
                if (line.startsWith(place + QStringLiteral(": "), Qt::CaseInsensitive) && line.contains(what))
                    return true;
            }
            return false;
        };
        QVERIFY2(told(QStringLiteral("kt_02\\txt_3.rtf"), QStringLiteral("dane pliku sięgają poza koniec obrazu")),
                 qPrintable(all));
        QVERIFY2(told(QStringLiteral("kt_09"), QStringLiteral("katalog leży poza końcem obrazu")), qPrintable(all));
        QVERIFY2(told(QStringLiteral("kt_10"), QStringLiteral("pętla w drzewie katalogów")), qPrintable(all));
        QVERIFY2(told(QStringLiteral("kt_01\\txt<07>1.rtf"), QStringLiteral("nazwa zawiera znaki sterujące")),
                 qPrintable(all));
        QVERIFY2(told(QStringLiteral("zetron-uszkodzony.iso"), QStringLiteral("obraz jest urwany")), qPrintable(all));

        // Everything else follows from them: the files behind the damaged folders and name, and
        // those whose data the cut took (the planted one and at least one film at the end).
        // A file by its name on a plain disc, where "+" was recorded as "_".
        const auto key = [](const QString& line) {
            return line.section(QStringLiteral(": "), 0, 0).toCaseFolded().replace(u'+', u'_');
        };
        QStringList cut;
        for (const QString& line : std::as_const(lines)) {
            if (line.contains(QStringLiteral("dane pliku sięgają poza koniec obrazu")))
                cut << key(line);
        }
        QVERIFY2(cut.size() >= 2, qPrintable(all));
        QStringList unexplained;
        for (const QString& line : std::as_const(lines)) {
            const QString file = key(line);
            const bool explained = file.startsWith(u"kt_09") || file.startsWith(u"kt_10") || file.contains(u"<07>")
                                   || file == u"kt_01\\txt_1.rtf" || file == u"zetron-uszkodzony.iso"
                                   || cut.contains(file);
            if (!explained)
                unexplained << line;
        }
        QVERIFY2(unexplained.isEmpty(), qPrintable(unexplained.join(u'\n')));
    }

    void aFileThatIsNoImageIsRefusedByName()
    {
        QTemporaryDir scratch;
        const QString file = scratch.filePath(QStringLiteral("notatki.iso"));
        QFile notes(file);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write(QByteArray(40000, 'z'));
        notes.close();
        QByteArray err;
        QCOMPARE(runTool({QStringLiteral("check"), file}, nullptr, &err), 1);
        QVERIFY2(QString::fromUtf8(err).contains(QStringLiteral("Plik „%1” nie jest obrazem płyty CD").arg(file)),
                 err.constData());
    }

    // Every page drawn from the image as from the folder, named as the image holds it.
    void everyPageIsDrawnFromAnImage()
    {
        QTemporaryDir fromImage;
        QTemporaryDir fromFolder;
        QByteArray err;
        QCOMPARE(runTool({QStringLiteral("render"), QStringLiteral("--all"), QStringLiteral(ZETRON_DISC_PLAIN),
                          fromImage.path()},
                         nullptr, &err),
                 0);
        QVERIFY2(!err.contains("zetron-content:"), err.constData());
        QCOMPARE(runTool({QStringLiteral("render"), QStringLiteral("--all"), QStringLiteral(ZETRON_DEMO_DIR),
                          fromFolder.path()}),
                 0);
        const auto drawn = [](const QString& folder) {
            QMap<QString, QByteArray> pictures; // by name, case-folded
            for (QDirIterator it(folder, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
                 it.hasNext();) {
                QFile picture(it.next());
                picture.open(QIODevice::ReadOnly);
                pictures.insert(QDir(folder).relativeFilePath(picture.fileName()).toCaseFolded(), picture.readAll());
            }
            return pictures;
        };
        const QMap<QString, QByteArray> image = drawn(fromImage.path());
        QVERIFY(QFileInfo::exists(fromImage.filePath(QStringLiteral("KT_01/TXT_1.RTF.png"))));
        QVERIFY(image.size() > 100);
        QCOMPARE(image.keys(), drawn(fromFolder.path()).keys());
        QVERIFY(image == drawn(fromFolder.path()));
    }
};

QTEST_MAIN(DiscImageDemoTest)
#include "tst_disc_image_demo.moc"
