// One pipeline's life in one place.
#include "Pipeline.h"

#include "MediaLog.h"
#include "StartUp.h"
#include "Teardown.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <atomic>

namespace zetron::media {

namespace {

// What the streaming threads know of a pipeline: its number, and its file for the log.
// Owned by the bus (released with the sync handler, that is with the bus itself); the frame
// sink is handed the number alone.
struct BusTag {
    quint64 session;
    QString file;
    // Set when the pipeline is closed: what its elements say while they are taken down (a
    // demuxer whose sound branch went first finds it "not linked") is no failure of the film.
    std::atomic<bool> closed{false};
};

void dropBusTag(gpointer data)
{
    delete static_cast<BusTag*>(data);
}

gpointer sessionTag(quint64 session)
{
    return reinterpret_cast<gpointer>(quintptr(session));
}

quint64 sessionOf(gpointer data)
{
    return quint64(quintptr(data));
}

GstBusSyncReply onBusMessage(GstBus*, GstMessage* message, gpointer data)
{
    const BusTag& tag = *static_cast<const BusTag*>(data);
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_EOS:
        post(tag.session, Event::End);
        break;
    case GST_MESSAGE_ERROR:
        if (!tag.closed.load())
            logProblem(message, tag.file);
        post(tag.session, Event::Failure);
        break;
    case GST_MESSAGE_WARNING:
        if (!tag.closed.load())
            logProblem(message, tag.file);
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
        post(sessionOf(data), Event::Frame, std::move(frame));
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

Pipeline::~Pipeline()
{
    close();
}

bool Pipeline::open(Receiver& receiver, const QString& file, const PipelineMaker& make, GstElement* audioSink)
{
    close();
    ensureReady();
    const quint64 session = attach(&receiver);
    GstAppSinkCallbacks callbacks{};
    callbacks.new_preroll = onPreroll;
    callbacks.new_sample = onSample;
    m_element = make(makeFrameSink(true, &callbacks, sessionTag(session)), audioSink);
    if (!m_element) {
        forget(session);
        return false;
    }
    m_session = session;
    m_file = file;
    auto* tag = new BusTag{session, file};
    m_closed = &tag->closed;
    GstBus* bus = gst_element_get_bus(m_element);
    gst_bus_set_sync_handler(bus, onBusMessage, tag, dropBusTag);
    gst_object_unref(bus);
    return true;
}

bool Pipeline::play()
{
    return m_element && gst_element_set_state(m_element, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE;
}

void Pipeline::close()
{
    if (!m_element)
        return;
    forget(m_session);
    // The bus, and its tag with it, lives as long as the pipeline, which is still ours here.
    m_closed->store(true);
    retire(m_element, m_file);
    m_element = nullptr;
    m_session = 0;
    m_closed = nullptr;
    m_file.clear();
}

} // namespace zetron::media
