// The yardstick for the guide's resident memory: the least a Qt Multimedia program does to
// show one film in a window of the guide's size. Plays the film named on the command line
// until its first frame is on show, lets the program settle for a second, and prints its
// resident memory.
#include "ResidentMemory.h"

#include <QApplication>
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bare_player FILM\n");
        return 2;
    }
    QWidget window;
    window.resize(790, 590);
    auto* video = new QVideoWidget(&window);
    video->setGeometry(3, 94, 420, 336);
    QMediaPlayer player;
    QAudioOutput audio;
    player.setAudioOutput(&audio);
    player.setVideoOutput(video);
    player.setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));

    bool shown = false;
    QObject::connect(video->videoSink(), &QVideoSink::videoFrameChanged, &window,
                     [&shown](const QVideoFrame& frame) { shown = shown || frame.isValid(); });
    window.show();
    player.play();
    if (!zetron::bench::waitUntil([&shown] { return shown; }, 10000)) {
        std::fprintf(stderr, "bare_player: no frame of %s was shown\n", argv[1]);
        return 1;
    }
    zetron::bench::settle(1000);
    std::printf("resident: %lld KiB\n", zetron::bench::residentKiB());
    return 0;
}
