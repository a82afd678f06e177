// The media player over Qt Multimedia.
#include "QtMediaPlayer.h"

#include "ProgramFolder.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoWidget>

namespace zetron {

QtMediaPlayer::QtMediaPlayer(QObject* parent)
    : MediaPlayer(parent)
{
}

QtMediaPlayer::~QtMediaPlayer()
{
    close();
    delete m_video;
}

// The backend is brought up on first use: most players of a run never play anything.
void QtMediaPlayer::ensurePlayer()
{
    if (m_player)
        return;
    m_player = new QMediaPlayer(this);
    m_audio = new QAudioOutput(this);
    m_player->setAudioOutput(m_audio);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &QtMediaPlayer::onStatusChanged);
    connect(m_player, &QMediaPlayer::errorOccurred, this, &QtMediaPlayer::giveUp);
    // Some damaged files stall the backend while it looks for their streams, with no error
    // and no picture: a film still loading this long after play() gives its area back.
    m_loadingLimit.setSingleShot(true);
    m_loadingLimit.setInterval(5000);
    connect(&m_loadingLimit, &QTimer::timeout, this, [this] {
        if (m_video && m_player->mediaStatus() == QMediaPlayer::LoadingMedia)
            m_video->hide();
    });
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

void QtMediaPlayer::setDisplay(QWidget* window, const QRect& rect)
{
    if (!m_open || !window)
        return;
    if (!m_video || m_video->parentWidget() != window) {
        delete m_video;
        m_video = new QVideoWidget(window);
        m_video->setAspectRatioMode(Qt::IgnoreAspectRatio);
        m_video->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    m_video->setGeometry(rect);
    m_video->raise();
    m_video->show();
    m_player->setVideoOutput(m_video.data());
}

void QtMediaPlayer::play()
{
    if (!m_open)
        return;
    m_player->play();
    m_loadingLimit.start();
}

void QtMediaPlayer::close()
{
    m_loadingLimit.stop();
    if (m_player) {
        m_player->stop();
        m_player->setVideoOutput(static_cast<QObject*>(nullptr));
        m_player->setSource(QUrl());
    }
    if (m_video)
        m_video->hide();
    m_open = false;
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
