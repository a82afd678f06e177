// The media player over Qt Multimedia.
#include "QtMediaPlayer.h"

#include "FilmSurface.h"
#include "ProgramFolder.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QThread>
#include <QUrl>
#include <QVideoSink>

namespace zetron {

namespace {

// How long a closing film's sink is given to hand over the frames it holds.
constexpr int kSinkDrainMilliseconds = 15;

} // namespace

QtMediaPlayer::QtMediaPlayer(QObject* parent)
    : MediaPlayer(parent)
{
    // Some damaged files stall the backend while it looks for their streams, with no error
    // and no picture: a film still loading this long after play() gives its area back.
    m_loadingLimit.setSingleShot(true);
    m_loadingLimit.setInterval(5000);
    connect(&m_loadingLimit, &QTimer::timeout, this, [this] {
        if (m_video && m_player && m_player->mediaStatus() == QMediaPlayer::LoadingMedia)
            m_video->hide();
    });
}

QtMediaPlayer::~QtMediaPlayer()
{
    close();
    delete m_video;
}

// The backend is brought up on first use: most players of a run never play anything. The
// player's sink hands the frames to the film surface.
void QtMediaPlayer::ensurePlayer()
{
    if (m_player)
        return;
    m_player = new QMediaPlayer(this);
    m_player->setAudioOutput(new QAudioOutput(m_player));
    m_sink = new QVideoSink(m_player);
    connect(m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        if (m_video)
            m_video->showFrame(frame);
    });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &QtMediaPlayer::onStatusChanged);
    connect(m_player, &QMediaPlayer::errorOccurred, this, &QtMediaPlayer::giveUp);
}

// Errors are the player's own business: the guide shows no message and goes on. The film
// area, raised before the player found out, gives way to what lies beneath it, so an
// unplayable film shows nothing.
void QtMediaPlayer::giveUp()
{
    m_open = false;
    if (m_video)
        m_video->hide();
}

void QtMediaPlayer::open(const QString& logicalPath)
{
    close();
    const QString real = resolvePath(logicalPath);
    if (!QFileInfo(real).isFile())
        return;
    ensurePlayer();
    m_ended = false;
    m_open = true;
    m_player->setSource(QUrl::fromLocalFile(QFileInfo(real).absoluteFilePath()));
}

void QtMediaPlayer::ensureSurface(QWidget* window)
{
    if (m_video && m_video->parentWidget() == window)
        return;
    delete m_video;
    m_video = new FilmSurface(window);
    m_video->hide();
}

// The media backend and the film's surface are the slow part of a player's first film: made
// ahead, the first film starts as quickly as the next.
void QtMediaPlayer::prepare(QWidget* window)
{
    ensurePlayer();
    if (window)
        ensureSurface(window);
}

void QtMediaPlayer::setDisplay(QWidget* window, const QRect& rect)
{
    if (!m_open || !window)
        return;
    ensureSurface(window);
    m_video->clear();
    m_video->setGeometry(rect);
    m_video->raise();
    m_video->show();
    m_player->setVideoOutput(m_sink);
}

void QtMediaPlayer::play()
{
    if (!m_open)
        return;
    m_player->play();
    m_loadingLimit.start();
}

// A playing film's sink hands each frame to this thread, by an event posted to it, and waits
// until it is taken: a film stopped while its sink waits holds the stop up until the sink
// gives up, about a third of a second later. So a playing film is first paused, and the
// sink's frames already on their way are taken (the sink's events alone are delivered, for
// a few milliseconds at most) before the film is stopped and released.
void QtMediaPlayer::close()
{
    m_loadingLimit.stop();
    if (m_video)
        m_video->hide();
    m_open = false;
    if (!m_player)
        return;
    if (m_player->playbackState() == QMediaPlayer::PlayingState && m_player->videoOutput()) {
        m_player->pause();
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < kSinkDrainMilliseconds) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            QThread::msleep(1);
        }
    }
    m_player->stop();
    m_player->setVideoOutput(static_cast<QObject*>(nullptr));
    m_player->setSource(QUrl());
}

void QtMediaPlayer::onStatusChanged()
{
    if (m_player->mediaStatus() == QMediaPlayer::InvalidMedia) {
        giveUp();
        return;
    }
    if (!m_open || m_ended)
        return;
    if (m_player->mediaStatus() == QMediaPlayer::EndOfMedia) {
        m_ended = true;
        // The film area gives way to the window beneath it; the film stays open until closed.
        if (m_video)
            m_video->hide();
        emit notify();
    }
}

} // namespace zetron
