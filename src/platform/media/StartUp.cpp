// GStreamer brought up once, the sound output found once, and the sinks of every pipeline.
#include "StartUp.h"

#include "EraFormats.h"

#include "platform/FirstPaint.h"
#include "platform/SoundNotice.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

#include <gst/gst.h>

#include <cstdio>
#include <future>
#include <mutex>
#include <string>

namespace zetron::media {

namespace {

// Found at warm-up; read only after ensureReady().
std::string g_audioSinkFactory;

// Whether a sink can reach its server or device: it opens them going to READY.
bool sinkOpens(const char* factory)
{
    GstElement* sink = gst_element_factory_make(factory, nullptr);
    if (!sink)
        return false;
    gst_object_ref_sink(sink);
    const bool opened = gst_element_set_state(sink, GST_STATE_READY) != GST_STATE_CHANGE_FAILURE;
    gst_element_set_state(sink, GST_STATE_NULL);
    gst_object_unref(sink);
    return opened;
}

// A sound card for ALSA to open: without one, asking ALSA only fills standard error with its
// complaints.
bool hasPlaybackDevice()
{
    const QStringList devices = QDir(QStringLiteral("/dev/snd")).entryList({QStringLiteral("pcmC*D*p")}, QDir::System);
    return !devices.isEmpty();
}

std::once_flag g_warmUpStarted;
std::promise<void> g_readyPromise;
std::shared_future<void> g_ready;
std::future<void> g_warmUpDone;

void startUp()
{
    gst_init(nullptr, nullptr);
    rankEraDecoders();
    // The plugins of every film and cue are loaded now rather than by the first film, which
    // would otherwise wait for them.
    for (const char* plugin : {"coreelements", "playback", "typefindfunctions", "app", "avi", "wavparse", "jpeg",
                               "videoconvertscale", "audioconvert", "audioresample", "volume", "pulseaudio", "alsa"}) {
        if (GstPlugin* loaded = gst_plugin_load_by_name(plugin))
            gst_object_unref(loaded);
    }
    if (sinkOpens("pulsesink")) {
        g_audioSinkFactory = "pulsesink";
    } else if (hasPlaybackDevice() && sinkOpens("alsasink")) {
        g_audioSinkFactory = "alsasink";
    } else {
        g_audioSinkFactory = "fakesink";
        noSoundOutput();
    }
    g_readyPromise.set_value();
    // The era's decoders of libav are not loaded here: loading libav takes a tenth of a
    // second under GStreamer's plugin lock, which a film starting meanwhile (the intro,
    // whose start item may be clicked at once) would wait for. The first film that needs
    // them loads them on its streaming thread.
    if (GstPlugin* loaded = gst_plugin_load_by_name("adpcmdec"))
        gst_object_unref(loaded);
}

void startWarmUp()
{
    std::call_once(g_warmUpStarted, [] {
        g_ready = g_readyPromise.get_future().share();
        g_warmUpDone = std::async(std::launch::async, startUp);
    });
}

} // namespace

void noSoundOutput()
{
    reportNoSound();
}

void warmUp()
{
    // GStreamer takes the other processor for a while (its registry, libraries by the
    // dozen): started before the first window was on the screen it held the window up. A
    // film wanted sooner starts it itself (ensureReady).
    static std::once_flag scheduled;
    std::call_once(scheduled, [] {
        if (QCoreApplication::instance())
            afterFirstPaint([] { startWarmUp(); });
        else
            startWarmUp();
    });
}

void ensureReady()
{
    startWarmUp();
    g_ready.wait();
}

bool soundOutputAvailable()
{
    ensureReady();
    return g_audioSinkFactory != "fakesink";
}

GstElement* makeAudioSink()
{
    GstElement* sink = gst_element_factory_make(g_audioSinkFactory.c_str(), nullptr);
    if (sink && g_audioSinkFactory == "fakesink")
        g_object_set(sink, "sync", TRUE, nullptr);
    return sink;
}

GstElement* makeFrameSink(bool sync, GstAppSinkCallbacks* callbacks, void* data)
{
    GstElement* sink = gst_element_factory_make("appsink", nullptr);
    if (!sink)
        return nullptr;
    GstCaps* caps = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING,
                                        G_BYTE_ORDER == G_LITTLE_ENDIAN ? "BGRx" : "xRGB", nullptr);
    g_object_set(sink, "caps", caps, "sync", sync, "enable-last-sample", FALSE, nullptr);
    gst_caps_unref(caps);
    gst_app_sink_set_callbacks(GST_APP_SINK(sink), callbacks, data, nullptr);
    return sink;
}

} // namespace zetron::media
