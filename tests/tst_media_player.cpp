// The real media player: demo films and cues through Qt Multimedia, with no display and
// no sound device.
#include "platform/QtMediaPlayer.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVideoWidget>
#include <QWidget>
#include <QtTest>

using namespace zetron;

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
        QWidget window;
        window.resize(790, 590);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QtMediaPlayer player;
        QSignalSpy ended(&player, &MediaPlayer::notify);
        // Backslashes and another letter case, as the content tables write names.
        player.open(QStringLiteral(ZETRON_DEMO_DIR "/MOV_SPK\\H_Lampy.avi"));
        player.setDisplay(&window, QRect(3, 94, 420, 336));
        player.play();
        const auto surfaces = window.findChildren<QVideoWidget*>();
        QCOMPARE(surfaces.size(), 1);
        QCOMPARE(surfaces.first()->geometry(), QRect(3, 94, 420, 336));
        QVERIFY(surfaces.first()->isVisible());
        QVERIFY(ended.wait(30000));
        QCOMPARE(ended.count(), 1);
        // At the end the film area gives way to what lies beneath it.
        QVERIFY(!surfaces.first()->isVisible());
        player.close();
    }

    void playsACueToItsEnd()
    {
        const QString cue = demoFile(QStringLiteral("fx/fx_l1.wav"));
        if (!QFile::exists(cue))
            QSKIP("the demo content is written by the build; build the project first");
        QtMediaPlayer player;
        QSignalSpy ended(&player, &MediaPlayer::notify);
        player.open(cue);
        player.play();
        QVERIFY(ended.wait(10000));
    }

    void closingCutsPlaybackShortWithoutANotification()
    {
        const QString film = demoFile(QStringLiteral("mov/h_lampy.avi"));
        if (!QFile::exists(film))
            QSKIP("the demo content is written by the build; build the project first");
        QtMediaPlayer player;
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

    void failuresAreSilent_data()
    {
        QTest::addColumn<QByteArray>("contents"); // empty: no file at all
        QTest::addColumn<QString>("name");
        QTest::newRow("missing file") << QByteArray() << "brak.avi";
        QTest::newRow("empty file") << QByteArray("") << "pusty.wav";
        QTest::newRow("not a film") << QByteArray("RIFF\x10\0\0\0AVI garbage garbage", 24) << "zly.avi";
        QTest::newRow("a folder") << QByteArray() << "";
    }

    void failuresAreSilent()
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
        QtMediaPlayer player;
        QSignalSpy ended(&player, &MediaPlayer::notify);
        player.open(path);
        player.setDisplay(&window, QRect(3, 94, 420, 336));
        player.play();
        QTest::qWait(500);
        player.close();
        player.close(); // harmless on a closed player
        QCOMPARE(ended.count(), 0);
    }
};

QTEST_MAIN(MediaPlayerTest)
#include "tst_media_player.moc"
