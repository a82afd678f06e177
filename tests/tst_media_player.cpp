// The real media player: demo films and cues through GStreamer, with no display and
// whatever sound output the machine has.
#include "files/ContentFolder.h"
#include "platform/media/FilmView.h"
#include "platform/media/GstMediaPlayer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMutex>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <algorithm>

using namespace zetron;

namespace {

// A window of the guide's size on the screen, for the films to be drawn in.
class GuideSizedWindow : public QWidget {
public:
    GuideSizedWindow()
    {
        resize(790, 590);
        show();
    }
};

// The media engine's log lines (category zetron.media) written while it lives, from any thread.
class MediaLogCapture {
public:
    MediaLogCapture()
    {
        s_capture = this;
        m_previous = qInstallMessageHandler(handle);
    }
    ~MediaLogCapture()
    {
        qInstallMessageHandler(m_previous);
        s_capture = nullptr;
    }
    QStringList lines() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        MediaLogCapture* capture = s_capture;
        if (capture && context.category && qstrcmp(context.category, "zetron.media") == 0) {
            QMutexLocker lock(&capture->m_mutex);
            capture->m_lines << message;
        }
        if (capture && capture->m_previous)
            capture->m_previous(type, context, message);
    }

    static inline MediaLogCapture* s_capture = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QStringList m_lines;
};

} // namespace

class MediaPlayerTest : public QObject {
    Q_OBJECT

private:
    static QString demoFile(const QString& relative)
    {
        return QStringLiteral(ZETRON_DEMO_DIR "/") + relative;
    }

private slots:
    void playsADemoFilmIntoAWindowToItsEnd()
    {
        const QString film = demoFile(QStringLiteral("mov_spk/h_lampy.avi"));
        if (!QFile::exists(film))
            QSKIP("the demo content is written by the build; build the project first");
        GuideSizedWindow window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        GstMediaPlayer player;
        QSignalSpy ended(&player, &MediaPlayer::notify);
        // Backslashes and another letter case, as the content tables write names: the content
        // folder finds the file, and the player is handed the file it found.
        const ContentFolder demo(QStringLiteral(ZETRON_DEMO_DIR));
        player.open(demo.realPath(QStringLiteral("MOV_SPK\\H_Lampy.avi")));
        player.setDisplay(&window, QRect(3, 94, 420, 336));
        player.play();
        const auto surfaces = window.findChildren<FilmView*>();
        QCOMPARE(surfaces.size(), 1);
        FilmView* surface = surfaces.first();
        QCOMPARE(surface->geometry(), QRect(3, 94, 420, 336));
        // Frames come and are drawn, one after another, while the film plays.
        QTRY_VERIFY_WITH_TIMEOUT(surface->isVisible() && surface->framesPainted() >= 5, 10000);
        const QImage drawn = window.grab(QRect(3, 94, 420, 336)).toImage();
        QVERIFY2(drawn.pixelColor(210, 168) != QColor(Qt::black) || drawn.pixelColor(50, 50) != QColor(Qt::black),
                 "the film area shows no picture");
        QVERIFY(ended.wait(30000));
        QCOMPARE(ended.count(), 1);
        // At the end the film area gives way to what lies beneath it.
        QVERIFY(!surface->isVisible());
        player.close();
    }

    void playsACueToItsEnd()
    {
        const QString cue = demoFile(QStringLiteral("fx/fx_l1.wav"));
        if (!QFile::exists(cue))
            QSKIP("the demo content is written by the build; build the project first");
        GstMediaPlayer player;
        QSignalSpy ended(&player, &MediaPlayer::notify);
        player.open(cue);
        player.play();
        QVERIFY(ended.wait(10000));
    }

    // The formats of the era's discs, small fixtures of our own: films show their pictures
    // and every file plays to its full length (ADPCM sound once ended at 60 % of it).
    void playsTheEraFormatsToTheirEnd_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("milliseconds"); // the length of the file
        QTest::addColumn<bool>("film");
        QTest::newRow("Cinepak, IMA ADPCM") << "cinepak-ima.avi" << 2000 << true;
        QTest::newRow("MS Video 1, MS ADPCM") << "msvideo1-msadpcm.avi" << 2000 << true;
        QTest::newRow("MS Video 1, PCM s16") << "msvideo1-s16.avi" << 2000 << true;
        QTest::newRow("MS RLE, PCM u8") << "msrle-u8.avi" << 2000 << true;
        QTest::newRow("IMA ADPCM cue") << "cue-ima.wav" << 1500 << false;
        QTest::newRow("MS ADPCM cue") << "cue-msadpcm.wav" << 1500 << false;
        QTest::newRow("PCM u8 cue") << "cue-u8.wav" << 1500 << false;
    }

    void playsTheEraFormatsToTheirEnd()
    {
        QFETCH(QString, file);
        QFETCH(int, milliseconds);
        QFETCH(bool, film);
        const QString path = QFINDTESTDATA(QStringLiteral("fixtures/media/") + file);
        QVERIFY(!path.isEmpty());
        GuideSizedWindow window;
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        GstMediaPlayer player;
        QSignalSpy ended(&player, &MediaPlayer::notify);
        player.open(path);
        player.setDisplay(&window, QRect(3, 94, 420, 336));
        QElapsedTimer clock;
        clock.start();
        player.play();
        QVERIFY(ended.wait(15000));
        // Played in time, whether to a sound server or to the silent sink: never cut short.
        QVERIFY2(clock.elapsed() >= milliseconds - 100, qPrintable(QStringLiteral("ended after %1 ms").arg(clock.elapsed())));
        const auto surfaces = window.findChildren<FilmView*>();
        QCOMPARE(surfaces.size(), 1);
        if (film)
            QVERIFY(surfaces.first()->framesPainted() >= 5);
        else
            QCOMPARE(surfaces.first()->framesPainted(), 0);
        player.close();
    }

    void closingCutsPlaybackShortWithoutANotification()
    {
        const QString film = demoFile(QStringLiteral("mov/h_lampy.avi"));
        if (!QFile::exists(film))
            QSKIP("the demo content is written by the build; build the project first");
        GstMediaPlayer player;
        QSignalSpy ended(&player, &MediaPlayer::notify);
        player.open(film);
        player.play();
        QTest::qWait(300);
        player.close();
        QTest::qWait(300);
        QCOMPARE(ended.count(), 0);
        // Opening again after a close plays from the start.
        player.open(film);
        player.play();
        QVERIFY(ended.wait(30000));
    }

    void failuresAreSilentAndShowNothing_data()
    {
        QTest::addColumn<QByteArray>("contents"); // empty: no file at all
        QTest::addColumn<QString>("name");
        QByteArray noise(64 * 1024, Qt::Uninitialized);
        for (qsizetype i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919 + (i >> 5) * 31) & 0xff);
        QTest::newRow("missing file") << QByteArray() << "brak.avi";
        QTest::newRow("empty file") << QByteArray("") << "pusty.wav";
        QTest::newRow("not a film") << QByteArray("RIFF\x10\0\0\0AVI garbage garbage", 24) << "zly.avi";
        QTest::newRow("noise under a film's name") << noise << "szum.avi";
        QTest::newRow("AVI header over noise") << QByteArray("RIFF\0\0\1\0AVI LIST", 16) + noise << "uszkodzony.avi";
        QTest::newRow("a folder") << QByteArray() << "";
    }

    // A film that cannot be played shows nothing: whatever the film area lies over (the
    // viewer's illustration) stays in sight.
    void failuresAreSilentAndShowNothing()
    {
        QFETCH(QByteArray, contents);
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString path = dir.path() + QLatin1Char('/') + name;
        if (!contents.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        QWidget window;
        window.resize(790, 590);
        QLabel illustration(&window);
        illustration.setGeometry(3, 94, 420, 338);
        QPixmap picture(420, 338);
        picture.fill(QColor(40, 120, 200));
        illustration.setPixmap(picture);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        GstMediaPlayer player;
        QSignalSpy ended(&player, &MediaPlayer::notify);
        MediaLogCapture log;
        player.open(path);
        player.setDisplay(&window, QRect(3, 94, 420, 336));
        player.play();
        auto surfaceShown = [&] {
            const auto surfaces = window.findChildren<FilmView*>();
            return std::any_of(surfaces.begin(), surfaces.end(), [](FilmView* s) { return !s->isHidden(); });
        };
        // The film area comes into sight only with a frame, and none ever comes.
        QTest::qWait(1500);
        QVERIFY(!surfaceShown());
        QVERIFY(illustration.isVisible());
        player.close();
        player.close(); // harmless on a closed player
        QCOMPARE(ended.count(), 0);
        // The log says why, in GStreamer's words: which element, its message, its debug text.
        if (!contents.isNull() && !name.isEmpty()) {
            const QRegularExpression why(QStringLiteral("^error in .*%1 - \\w+: .+ \\(.+\\)$")
                                             .arg(QRegularExpression::escape(name)));
            const QStringList lines = log.lines();
            QVERIFY2(std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return why.match(line).hasMatch(); }),
                     qPrintable(lines.join(u'\n')));
        }
    }
};

QTEST_MAIN(MediaPlayerTest)
#include "tst_media_player.moc"
