// A film or sound taken through the guide's own pipeline from start to end.
#include "FileExamination.h"

#include "MediaLog.h"
#include "Sources.h"
#include "StartUp.h"

#include "files/FileError.h"

#include <gst/app/gstappsink.h>
#include <gst/audio/audio.h>
#include <gst/gst.h>
#include <gst/pbutils/pbutils.h>

#include <functional>
#include <mutex>

namespace zetron::media {

namespace {

// Filled from streaming threads while the file plays.
struct Findings {
    std::mutex mutex;
    Examination result;
    quint64 soundSamples = 0;
    int soundRate = 0;
};

QString capsText(GstCaps* caps)
{
    if (!caps)
        return {};
    gchar* text = gst_caps_to_string(caps);
    const QString result = QString::fromUtf8(text);
    g_free(text);
    return result;
}

// What the pipeline made of the file, read from its elements once it has stopped moving:
// the file's type from the typefinder, the streams from the demuxer's pads.
void readStreams(GstElement* pipeline, Examination& result)
{
    GstIterator* elements = gst_bin_iterate_recurse(GST_BIN(pipeline));
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(elements, &item) == GST_ITERATOR_OK) {
        auto* element = GST_ELEMENT(g_value_get_object(&item));
        GstElementFactory* factory = gst_element_get_factory(element);
        const gchar* klass = factory ? gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS) : nullptr;
        if (factory && g_str_equal(GST_OBJECT_NAME(factory), "typefind") && result.container.isEmpty()) {
            GstCaps* caps = nullptr;
            g_object_get(element, "caps", &caps, nullptr);
            result.container = capsText(caps);
            if (caps)
                gst_caps_unref(caps);
        } else if (klass && g_strrstr(klass, "Demux")) {
            GstIterator* pads = gst_element_iterate_src_pads(element);
            GValue padItem = G_VALUE_INIT;
            while (gst_iterator_next(pads, &padItem) == GST_ITERATOR_OK) {
                GstCaps* caps = gst_pad_get_current_caps(GST_PAD(g_value_get_object(&padItem)));
                const QString text = capsText(caps);
                if (caps)
                    gst_caps_unref(caps);
                if (text.startsWith(u"video/") || text.startsWith(u"image/"))
                    result.videoStreams << text;
                else if (text.startsWith(u"audio/"))
                    result.audioStreams << text;
                g_value_reset(&padItem);
            }
            g_value_unset(&padItem);
            gst_iterator_free(pads);
        }
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(elements);
}

GstFlowReturn onFrame(GstAppSink* sink, gpointer data)
{
    if (GstSample* sample = gst_app_sink_pull_sample(sink)) {
        gst_sample_unref(sample);
        auto* findings = static_cast<Findings*>(data);
        std::lock_guard lock(findings->mutex);
        ++findings->result.frames;
    }
    return GST_FLOW_OK;
}

GstFlowReturn onPrerollFrame(GstAppSink* sink, gpointer)
{
    if (GstSample* sample = gst_app_sink_pull_preroll(sink))
        gst_sample_unref(sample);
    return GST_FLOW_OK;
}

// The sound's length is counted from the samples that reach the sink, not from timestamps.
GstPadProbeReturn onSound(GstPad* pad, GstPadProbeInfo* info, gpointer data)
{
    GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    GstCaps* caps = gst_pad_get_current_caps(pad);
    GstAudioInfo audio;
    if (caps && gst_audio_info_from_caps(&audio, caps) && GST_AUDIO_INFO_BPF(&audio) > 0) {
        auto* findings = static_cast<Findings*>(data);
        std::lock_guard lock(findings->mutex);
        findings->soundSamples += gst_buffer_get_size(buffer) / GST_AUDIO_INFO_BPF(&audio);
        findings->soundRate = GST_AUDIO_INFO_RATE(&audio);
    }
    if (caps)
        gst_caps_unref(caps);
    return GST_PAD_PROBE_OK;
}

} // namespace

namespace {

Examination examine(const QString& file,
                    const std::function<GstElement*(GstElement* video, GstElement* audio)>& makePipeline,
                    int timeoutSeconds)
{
    ensureReady();
    gst_pb_utils_init();
    Findings findings;
    GstAppSinkCallbacks callbacks{};
    callbacks.new_preroll = onPrerollFrame;
    callbacks.new_sample = onFrame;
    GstElement* frames = makeFrameSink(false, &callbacks, &findings);
    GstElement* sound = gst_element_factory_make("fakesink", nullptr);
    if (sound) {
        g_object_set(sound, "sync", FALSE, nullptr);
        GstPad* pad = gst_element_get_static_pad(sound, "sink");
        gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, onSound, &findings, nullptr);
        gst_object_unref(pad);
    }
    GstElement* pipeline = makePipeline(frames, sound);
    if (!pipeline) {
        findings.result.error = QStringLiteral("nie można otworzyć pliku albo GStreamer nie ma elementu playbin");
        return findings.result;
    }

    GstBus* bus = gst_element_get_bus(pipeline);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    const gint64 deadline = g_get_monotonic_time() + gint64(timeoutSeconds) * G_USEC_PER_SEC;
    for (;;) {
        const gint64 left = deadline - g_get_monotonic_time();
        if (left <= 0) {
            findings.result.timedOut = true;
            break;
        }
        GstMessage* message = gst_bus_timed_pop_filtered(
            bus, GstClockTime(left) * GST_USECOND,
            GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR | GST_MESSAGE_WARNING | GST_MESSAGE_ELEMENT));
        if (!message) {
            findings.result.timedOut = true;
            break;
        }
        bool done = false;
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS) {
            findings.result.played = true;
            done = true;
        } else if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
            // The same words as the guide's log gives for the same file.
            logProblem(message, file);
            std::lock_guard lock(findings.mutex);
            findings.result.error = problemOf(message).text();
            done = true;
        } else if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_WARNING) {
            logProblem(message, file);
        } else if (gst_is_missing_plugin_message(message)) {
            gchar* description = gst_missing_plugin_message_get_description(message);
            std::lock_guard lock(findings.mutex);
            findings.result.missingDecoders << QString::fromUtf8(description);
            g_free(description);
        }
        gst_message_unref(message);
        if (done)
            break;
    }
    {
        std::lock_guard lock(findings.mutex);
        readStreams(pipeline, findings.result);
    }
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(bus);
    gst_object_unref(pipeline);

    std::lock_guard lock(findings.mutex);
    if (findings.soundRate > 0)
        findings.result.soundSeconds = double(findings.soundSamples) / findings.soundRate;
    return findings.result;
}

} // namespace

Examination examine(const QString& absoluteFile, int timeoutSeconds)
{
    return examine(
        absoluteFile, [&](GstElement* video, GstElement* audio) { return makePipeline(absoluteFile, video, audio); },
        timeoutSeconds);
}

Examination examine(const ContentFolder& folder, const QString& name, int timeoutSeconds)
{
    return examine(
        FileError::shown(name),
        [&](GstElement* video, GstElement* audio) { return makePipeline(folder, name, video, audio); }, timeoutSeconds);
}

} // namespace zetron::media
