// The media player of the guide, on GStreamer.
#include "GstMediaPlayer.h"

#include "FilmView.h"

#include <QFileInfo>

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

namespace zetron {

namespace {

// Streaming threads know a pipeline only by its number.
quint64 sessionOf(gpointer data)
{
    return quint64(quintptr(data));
}

GstBusSyncReply onBusMessage(GstBus*, GstMessage* message, gpointer data)
{
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_EOS:
        media::post(sessionOf(data), media::Event::End);
        break;
    case GST_MESSAGE_ERROR:
        media::post(sessionOf(data), media::Event::Failure);
        break;
    default:
        break;
    }
    // Nothing reads the bus afterwards: every message ends here, and a message dropped is
    // the handler's to release (each one holds its element, and with it the pipeline).
    gst_message_unref(message);
    return GST_BUS_DROP;
}

// A copy of the frame that outlives the sample: the sink's buffers go back to its pool.
QImage imageOf(GstSample* sample)
{
    GstVideoInfo info;
    GstCaps* caps = gst_sample_get_caps(sample);
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    if (!caps || !buffer || !gst_video_info_from_caps(&info, caps))
        return {};
    GstMapInfo map;
    if (!gst_buffer_map(buffer, &map, GST_MAP_READ))
        return {};
    QImage frame;
    const int width = GST_VIDEO_INFO_WIDTH(&info);
    const int height = GST_VIDEO_INFO_HEIGHT(&info);
    const int stride = GST_VIDEO_INFO_PLANE_STRIDE(&info, 0);
    if (width > 0 && height > 0 && gsize(stride) * gsize(height) <= map.size)
        frame = QImage(map.data, width, height, stride, QImage::Format_RGB32).copy();
    gst_buffer_unmap(buffer, &map);
    return frame;
}

void deliver(GstSample* sample, gpointer data)
{
    if (!sample)
        return;
    QImage frame = imageOf(sample);
    gst_sample_unref(sample);
    if (!frame.isNull())
        media::post(sessionOf(data), media::Event::Frame, std::move(frame));
}

GstFlowReturn onPreroll(GstAppSink* sink, gpointer data)
{
    // The first frame, ready before playing starts: drawn at once.
    deliver(gst_app_sink_pull_preroll(sink), data);
    return GST_FLOW_OK;
}

GstFlowReturn onSample(GstAppSink* sink, gpointer data)
{
    deliver(gst_app_sink_pull_sample(sink), data);
    return GST_FLOW_OK;
}

} // namespace

GstMediaPlayer::GstMediaPlayer(QObject* parent)
    : MediaPlayer(parent)
{
    // Players are made with the windows, well before the first film: GStreamer comes up
    // meanwhile on a thread of its own.
    media::warmUp();
}

GstMediaPlayer::~GstMediaPlayer()
{
    release();
    delete m_view;
}

void GstMediaPlayer::open(const QString& path)
{
    close();
    const QFileInfo file(path);
    if (!file.isFile())
        return;
    start([&file](GstElement* video, GstElement* audio) {
        return media::makePipeline(file.absoluteFilePath(), video, audio);
    });
}

void GstMediaPlayer::open(const ContentFolder& folder, const QString& name)
{
    close();
    if (!folder.isFile(name))
        return;
    start([&](GstElement* video, GstElement* audio) { return media::makePipeline(folder, name, video, audio); });
}

void GstMediaPlayer::start(const std::function<GstElement*(GstElement* video, GstElement* audio)>& makePipeline)
{
    media::ensureReady();
    const quint64 session = media::attach(this);
    const gpointer tag = reinterpret_cast<gpointer>(quintptr(session));
    GstAppSinkCallbacks callbacks{};
    callbacks.new_preroll = onPreroll;
    callbacks.new_sample = onSample;
    m_pipeline = makePipeline(media::makeFrameSink(true, &callbacks, tag), media::makeAudioSink());
    if (!m_pipeline) {
        media::forget(session);
        return;
    }
    m_session = session;
    m_ended = false;

    GstBus* bus = gst_element_get_bus(m_pipeline);
    gst_bus_set_sync_handler(bus, onBusMessage, tag, nullptr);
    gst_object_unref(bus);
}

void GstMediaPlayer::setDisplay(QWidget* window, const QRect& rect)
{
    if (!m_pipeline || !window)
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
    if (!m_pipeline)
        return;
    // Returns once the pipeline has set off; the streaming threads do the rest.
    if (gst_element_set_state(m_pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
        mediaEvent(media::Event::Failure, {});
}

void GstMediaPlayer::close()
{
    release();
    if (m_view)
        m_view->clear();
}

void GstMediaPlayer::release()
{
    if (!m_pipeline)
        return;
    media::forget(m_session);
    media::retire(m_pipeline);
    m_pipeline = nullptr;
    m_session = 0;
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
        release();
        if (m_view)
            m_view->clear();
        break;
    }
}

} // namespace zetron
