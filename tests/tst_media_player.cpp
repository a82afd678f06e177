// The real media player: demo films and cues through Qt Multimedia, with no display and
// no sound device.
#include "platform/QtMediaPlayer.h"

#include "PageImages.h"
#include "platform/FilmSurface.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVideoFrame>
#include <QWidget>
#include <QtTest>

#include <algorithm>

using namespace zetron;
using namespace zetron::testing;

class MediaPlayerTest : public QObject {
    Q_OBJECT

private:
    static QString demoFile(const QString& relative)
    {
        return QStringLiteral(ZETRON_DEMO_DIR "/") + relative;
    }

    // The JPEG standard's equations over the samples of a full-range frame, sample by sample.
    static QImage fullRangeReference(QVideoFrame frame)
    {
        frame.map(QVideoFrame::ReadOnly);
        QImage image(frame.width(), frame.height(), QImage::Format_RGB32);
        const auto format = frame.pixelFormat();
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                int luma = 0, cb = 0, cr = 0;
                const uchar* line0 = frame.bits(0) + y * frame.bytesPerLine(0);
                if (format == QVideoFrameFormat::Format_YUV420P || format == QVideoFrameFormat::Format_YV12) {
                    const int cbPlane = format == QVideoFrameFormat::Format_YV12 ? 2 : 1;
                    luma = line0[x];
                    cb = frame.bits(cbPlane)[(y / 2) * frame.bytesPerLine(cbPlane) + x / 2];
                    cr = frame.bits(3 - cbPlane)[(y / 2) * frame.bytesPerLine(3 - cbPlane) + x / 2];
                } else if (format == QVideoFrameFormat::Format_NV12 || format == QVideoFrameFormat::Format_NV21) {
                    const uchar* pair = frame.bits(1) + (y / 2) * frame.bytesPerLine(1) + (x / 2) * 2;
                    const bool swapped = format == QVideoFrameFormat::Format_NV21;
                    luma = line0[x];
                    cb = pair[swapped ? 1 : 0];
                    cr = pair[swapped ? 0 : 1];
                } else {
                    const uchar* quad = line0 + (x / 2) * 4;
                    const bool lumaFirst = format == QVideoFrameFormat::Format_YUYV;
                    luma = lumaFirst ? quad[(x % 2) * 2] : quad[1 + (x % 2) * 2];
                    cb = lumaFirst ? quad[1] : quad[0];
                    cr = lumaFirst ? quad[3] : quad[2];
                }
                const auto channel = [](double value) { return int(std::clamp(std::lround(value), 0L, 255L)); };
                image.setPixel(x, y, qRgb(channel(luma + 1.402 * (cr - 128)),
                                          channel(luma - 0.344136 * (cb - 128) - 0.714136 * (cr - 128)),
                                          channel(luma + 1.772 * (cb - 128))));
            }
        }
        frame.unmap();
        return image;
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
        const auto surfaces = window.findChildren<FilmSurface*>();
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

    // A film closed while it plays stops at once, and nothing of it reaches the surface or
    // the guide after the close.
    void closingCutsPlaybackShortWithoutANotification()
    {
        const QString film = demoFile(QStringLiteral("mov/h_lampy.avi"));
        if (!QFile::exists(film))
            QSKIP("the demo content is written by the build; build the project first");
        QWidget window;
        window.resize(790, 590);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QtMediaPlayer player;
        QSignalSpy ended(&player, &MediaPlayer::notify);
        player.open(film);
        player.setDisplay(&window, QRect(3, 94, 420, 336));
        player.play();
        FilmSurface* surface = window.findChild<FilmSurface*>();
        QVERIFY(surface);
        QSignalSpy painted(surface, &FilmSurface::framePainted);
        QTRY_VERIFY_WITH_TIMEOUT(painted.count() > 0, 10000);
        // The film's picture is drawn with the window, so a grab of the window shows it.
        const QImage shot = window.grab(QRect(3, 94, 420, 336)).toImage();
        saveWindowPicture(&window, QStringLiteral("film-playing"));
        QVERIFY(boundsOf(shot, [](QRgb pixel) { return qGray(pixel) > 40; }).width() > 200);
        player.close();
        QVERIFY(!surface->isVisible());
        QTest::qWait(600);
        QCOMPARE(ended.count(), 0);
        // Opening again after a close plays from the start, on a surface cleared of the old film.
        player.open(film);
        player.setDisplay(&window, QRect(3, 94, 420, 336));
        QVERIFY(!surface->frame().isValid());
        player.play();
        QVERIFY(ended.wait(30000));
        QVERIFY(surface->frame().isValid());
        player.close();
        player.close(); // harmless on a closed player
    }

    // The surface converts the decoders' frames itself; the picture is the one Qt's own
    // converter makes of the same frame.
    void framesConvertAsQtConvertsThem_data()
    {
        QTest::addColumn<QVideoFrameFormat::PixelFormat>("pixelFormat");
        QTest::addColumn<QVideoFrameFormat::ColorRange>("range");
        const QVideoFrameFormat::PixelFormat formats[] = {
            QVideoFrameFormat::Format_YUV420P, QVideoFrameFormat::Format_YV12, QVideoFrameFormat::Format_NV12,
            QVideoFrameFormat::Format_NV21, QVideoFrameFormat::Format_YUYV, QVideoFrameFormat::Format_UYVY,
            QVideoFrameFormat::Format_BGRA8888};
        for (const auto format : formats) {
            const QByteArray name = QVideoFrameFormat::pixelFormatToString(format).toLatin1();
            QTest::newRow(name + " full range") << format << QVideoFrameFormat::ColorRange_Full;
            QTest::newRow(name + " video range") << format << QVideoFrameFormat::ColorRange_Video;
        }
    }

    void framesConvertAsQtConvertsThem()
    {
        QFETCH(QVideoFrameFormat::PixelFormat, pixelFormat);
        QFETCH(QVideoFrameFormat::ColorRange, range);
        QVideoFrameFormat format(QSize(48, 32), pixelFormat);
        format.setColorRange(range);
        format.setColorSpace(QVideoFrameFormat::ColorSpace_BT601);
        QVideoFrame frame(format);
        QVERIFY(frame.map(QVideoFrame::WriteOnly));
        // Every plane a different ramp, so that a plane or a sample taken from the wrong place
        // shows.
        for (int plane = 0; plane < frame.planeCount(); ++plane) {
            const int rows = plane == 0 || pixelFormat == QVideoFrameFormat::Format_YUYV
                    || pixelFormat == QVideoFrameFormat::Format_UYVY || pixelFormat == QVideoFrameFormat::Format_BGRA8888
                ? frame.height()
                : frame.height() / 2;
            for (int row = 0; row < rows; ++row) {
                uchar* line = frame.bits(plane) + row * frame.bytesPerLine(plane);
                for (int column = 0; column < frame.bytesPerLine(plane); ++column)
                    line[column] = uchar(16 + (row * 7 + column * (3 + plane * 2)) % 224);
                if (pixelFormat == QVideoFrameFormat::Format_BGRA8888) {
                    for (int column = 3; column < frame.bytesPerLine(plane); column += 4)
                        line[column] = 255; // opaque, as a film's frames are
                }
            }
        }
        frame.unmap();

        const QImage ours = filmFrameImage(frame).convertToFormat(QImage::Format_RGB32);
        // Qt's converter reads every frame as video range; a full-range frame (what a JPEG
        // decoder gives) is held against the JPEG standard's own equations instead.
        QImage expected = frame.toImage().convertToFormat(QImage::Format_RGB32);
        if (range == QVideoFrameFormat::ColorRange_Full && pixelFormat != QVideoFrameFormat::Format_BGRA8888)
            expected = fullRangeReference(frame);
        QCOMPARE(ours.size(), expected.size());
        int worst = 0;
        for (int y = 0; y < ours.height(); ++y) {
            for (int x = 0; x < ours.width(); ++x) {
                const QRgb a = ours.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        }
        QVERIFY2(worst <= 3, qPrintable(QStringLiteral("a channel differs by %1").arg(worst)));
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

        QtMediaPlayer player;
        QSignalSpy ended(&player, &MediaPlayer::notify);
        player.open(path);
        player.setDisplay(&window, QRect(3, 94, 420, 336));
        player.play();
        auto surfaceShown = [&] {
            const auto surfaces = window.findChildren<FilmSurface*>();
            return std::any_of(surfaces.begin(), surfaces.end(), [](FilmSurface* s) { return !s->isHidden(); });
        };
        // At once on an error; a file that stalls the backend gives up after a few seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!surfaceShown(), 15000);
        QTest::qWait(300); // and nothing raises it again
        QVERIFY(!surfaceShown());
        QVERIFY(illustration.isVisible());
        player.close();
        player.close(); // harmless on a closed player
        QCOMPARE(ended.count(), 0);
    }
};

QTEST_MAIN(MediaPlayerTest)
#include "tst_media_player.moc"
