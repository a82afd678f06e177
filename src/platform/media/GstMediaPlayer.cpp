// The media player of the guide, on GStreamer.
#include "GstMediaPlayer.h"

#include "FilmView.h"
#include "Sources.h"

#include "files/ContentFolder.h"
#include "files/FileError.h"

#include <QFileInfo>

namespace zetron {

GstMediaPlayer::GstMediaPlayer(QObject* parent, GstElement* (*makeAudioSink)())
    : MediaPlayer(parent)
    , m_makeAudioSink(makeAudioSink)
{
    // Players are made with the windows, well before the first film: GStreamer comes up
    // meanwhile on a thread of its own.
    media::warmUp();
}

GstMediaPlayer::~GstMediaPlayer()
{
    m_pipeline.close();
    delete m_view;
}

void GstMediaPlayer::open(const QString& path)
{
    close();
    const QFileInfo file(path);
    if (!file.isFile())
        return;
    const QString absolute = file.absoluteFilePath();
    start(absolute, [&absolute](GstElement* video, GstElement* audio) {
        return media::makePipeline(absolute, video, audio);
    });
}

void GstMediaPlayer::open(const ContentFolder& folder, const QString& name)
{
    close();
    if (!folder.isFile(name))
        return;
    start(FileError::shown(name),
          [&](GstElement* video, GstElement* audio) { return media::makePipeline(folder, name, video, audio); });
}

void GstMediaPlayer::start(const QString& file, const media::PipelineMaker& make)
{
    media::ensureReady();
    if (m_pipeline.open(*this, file, make, m_makeAudioSink()))
        m_ended = false;
}

void GstMediaPlayer::setDisplay(QWidget* window, const QRect& rect)
{
    if (!m_pipeline.isOpen() || !window)
        return;
    if (!m_view || m_view->parentWidget() != window) {
        delete m_view;
        m_view = new FilmView(window);
    }
    m_view->setGeometry(rect);
    m_view->raise();
}

void GstMediaPlayer::play()
{
    if (m_pipeline.isOpen() && !m_pipeline.play())
        mediaEvent(media::Event::Failure, {});
}

void GstMediaPlayer::close()
{
    m_pipeline.close();
    if (m_view)
        m_view->clear();
}

void GstMediaPlayer::mediaEvent(media::Event event, const QImage& frame)
{
    switch (event) {
    case media::Event::Frame:
        if (m_view && !m_ended)
            m_view->showFrame(frame);
        break;
    case media::Event::End:
        if (m_ended)
            return;
        m_ended = true;
        // The film area gives way to the window beneath it; the file stays open until
        // closed, as a finished film does.
        if (m_view)
            m_view->clear();
        emit notify();
        break;
    case media::Event::Failure:
        // Errors are the player's own business: the guide shows no message and goes on.
        m_pipeline.close();
        if (m_view)
            m_view->clear();
        break;
    }
}

} // namespace zetron
