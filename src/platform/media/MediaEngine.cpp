// What every player shares: start-up, sound output, reports to the user-interface thread,
// and the thread that takes pipelines down.
#include "MediaEngine.h"

#include "EraFormats.h"

#include "files/ContentFolder.h"
#include "platform/SoundNotice.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QPointer>
#include <QTimer>

#include <QFile>

#include <gst/app/gstappsink.h>
#include <gst/app/gstappsrc.h>
#include <gst/gst.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace zetron::media {

namespace {

// ---- Start-up -------------------------------------------------------------------------------

// Found at warm-up; read only after ensureReady().
std::string g_audioSinkFactory;

// Whether a sink can reach its server or device: it opens them going to READY.
bool sinkOpens(const char* factory)
{
    GstElement* sink = gst_element_factory_make(factory, nullptr);
    if (!sink)
        return false;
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
        reportNoSound();
    }
    g_readyPromise.set_value();
    // The era's decoders of libav are not loaded here: loading libav takes a tenth of a
    // second under GStreamer's plugin lock, which a film starting meanwhile (the intro,
    // whose start item may be clicked at once) would wait for. The first film that needs
    // them loads them on its streaming thread.
    if (GstPlugin* loaded = gst_plugin_load_by_name("adpcmdec"))
        gst_object_unref(loaded);
}

// ---- Reports --------------------------------------------------------------------------------

// Lives on the user-interface thread for the whole run and is never deleted: a streaming
// thread may still be posting to it while the last pipelines are taken down.
class Dispatcher : public QObject {
public:
    QHash<quint64, Receiver*> receivers;
    quint64 lastSession = 0;
};

std::atomic<Dispatcher*> g_dispatcher{nullptr};

Dispatcher& dispatcher()
{
    Dispatcher* existing = g_dispatcher.load();
    if (!existing) {
        existing = new Dispatcher;
        if (QCoreApplication* application = QCoreApplication::instance())
            existing->moveToThread(application->thread());
        g_dispatcher.store(existing);
    }
    return *existing;
}

// ---- Taking pipelines down ------------------------------------------------------------------

// One thread stops and releases finished pipelines in the order they were handed over. The
// lock guards only the queue; it is never held while GStreamer works.
class Reaper {
public:
    ~Reaper()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    void take(GstElement* pipeline)
    {
        {
            std::lock_guard lock(m_mutex);
            m_queue.push_back(pipeline);
            if (!m_thread.joinable())
                m_thread = std::thread([this] { run(); });
        }
        m_wake.notify_all();
    }

    void drain()
    {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
    }

private:
    void run()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_queue.empty())
                return;
            GstElement* pipeline = m_queue.front();
            m_queue.pop_front();
            m_busy = true;
            lock.unlock();
            gst_element_set_state(pipeline, GST_STATE_NULL);
            gst_object_unref(pipeline);
            lock.lock();
            m_busy = false;
            if (m_queue.empty())
                m_idle.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<GstElement*> m_queue;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;
};

Reaper& reaper()
{
    static Reaper instance;
    return instance;
}

} // namespace

namespace {

void startWarmUp()
{
    std::call_once(g_warmUpStarted, [] {
        dispatcher();
        g_ready = g_readyPromise.get_future().share();
        g_warmUpDone = std::async(std::launch::async, startUp);
    });
}

} // namespace

void warmUp()
{
    // The windows are made and the first one drawn before GStreamer takes the other
    // processor: starting at once, it held the first window up by a fifth. A film wanted
    // before then starts it itself (ensureReady).
    constexpr int kAfterStartMs = 250;
    // Every player asks; one timer is enough.
    static std::once_flag scheduled;
    std::call_once(scheduled, [] {
        if (QCoreApplication::instance())
            QTimer::singleShot(kAfterStartMs, [] { startWarmUp(); });
        else
            startWarmUp();
    });
}

void ensureReady()
{
    startWarmUp();
    g_ready.wait();
}

GstElement* makeAudioSink()
{
    GstElement* sink = gst_element_factory_make(g_audioSinkFactory.c_str(), nullptr);
    if (sink && g_audioSinkFactory == "fakesink")
        g_object_set(sink, "sync", TRUE, nullptr);
    return sink;
}

namespace {

// Takes a floating or owned sink that will not be used.
void dropSink(GstElement* sink)
{
    if (sink)
        gst_object_unref(gst_object_ref_sink(sink));
}

GstElement* makePlaybin(const char* uri, GstElement* videoSink, GstElement* audioSink)
{
    // playbin's flags (GstPlayFlags): pictures and sound; no subtitles, visualisation or
    // the like, which the era's files do not have.
    constexpr guint kPlayVideo = 1u << 0;
    constexpr guint kPlayAudio = 1u << 1;
    GstElement* pipeline = gst_element_factory_make("playbin", nullptr);
    if (!pipeline) {
        dropSink(videoSink);
        dropSink(audioSink);
        return nullptr;
    }
    gst_object_ref_sink(pipeline);
    g_object_set(pipeline, "uri", uri, "flags", kPlayVideo | kPlayAudio, nullptr);
    if (videoSink)
        g_object_set(pipeline, "video-sink", videoSink, nullptr);
    if (audioSink)
        g_object_set(pipeline, "audio-sink", audioSink, nullptr);
    watchEraFormats(pipeline);
    return pipeline;
}

// ---- Files of a disc image ------------------------------------------------------------------

// One file of an image as its pipeline's source reads it. The source asks from its streaming
// thread, one request at a time; the lock keeps a late request apart from the last release.
struct Feed {
    std::mutex mutex;
    std::unique_ptr<ContentFile> file;
};
using SharedFeed = std::shared_ptr<Feed>;

void dropFeed(gpointer data)
{
    delete static_cast<SharedFeed*>(data);
}

void dropFeedClosure(gpointer data, GClosure*)
{
    dropFeed(data);
}

// A file that cannot be read is an error of the pipeline, and the stream ends: the source
// never waits for data that will not come.
void failFeed(GstAppSrc* source, const ContentFile& file)
{
    const QByteArray text = QStringLiteral("Nie można odczytać pliku „%1” z obrazu płyty.")
                                .arg(FileError::shown(file.name()))
                                .toUtf8();
    GError* error = g_error_new_literal(GST_RESOURCE_ERROR, GST_RESOURCE_ERROR_READ, text.constData());
    gst_element_post_message(GST_ELEMENT(source), gst_message_new_error(GST_OBJECT(source), error, nullptr));
    g_error_free(error);
    gst_app_src_end_of_stream(source);
}

void onNeedData(GstAppSrc* source, guint length, gpointer data)
{
    Feed& feed = **static_cast<SharedFeed*>(data);
    std::lock_guard lock(feed.mutex);
    ContentFile& file = *feed.file;
    // A source in pull mode asks for exact ranges; the size is there for a request without one.
    constexpr guint kDefaultRequest = 64 * 1024;
    const qint64 left = file.size() - file.device().pos();
    const qint64 wanted = qMin(qint64(length == 0 || length == G_MAXUINT ? kDefaultRequest : length), left);
    if (wanted <= 0) {
        gst_app_src_end_of_stream(source);
        return;
    }
    GstBuffer* buffer = gst_buffer_new_allocate(nullptr, gsize(wanted), nullptr);
    GstMapInfo map;
    qint64 got = -1;
    if (buffer && gst_buffer_map(buffer, &map, GST_MAP_WRITE)) {
        try {
            got = 0;
            while (got < wanted) {
                const qint64 part = file.read(reinterpret_cast<char*>(map.data) + got, wanted - got);
                if (part == 0)
                    break;
                got += part;
            }
        } catch (const FileError&) {
            got = -1;
        }
        gst_buffer_unmap(buffer, &map);
    }
    if (got <= 0) {
        if (buffer)
            gst_buffer_unref(buffer);
        failFeed(source, file);
        return;
    }
    gst_buffer_set_size(buffer, gssize(got));
    gst_app_src_push_buffer(source, buffer);
}

gboolean onSeekData(GstAppSrc*, guint64 offset, gpointer data)
{
    Feed& feed = **static_cast<SharedFeed*>(data);
    std::lock_guard lock(feed.mutex);
    return offset <= guint64(feed.file->size()) && feed.file->device().seek(qint64(offset));
}

// playbin made its source for "appsrc://": it reads the feed's file.
void onSourceSetup(GstElement*, GstElement* source, gpointer data)
{
    if (!GST_IS_APP_SRC(source))
        return;
    const SharedFeed& feed = *static_cast<SharedFeed*>(data);
    g_object_set(source, "stream-type", GST_APP_STREAM_TYPE_RANDOM_ACCESS, "format", GST_FORMAT_BYTES, "size",
                 gint64(feed->file->size()), nullptr);
    GstAppSrcCallbacks callbacks{};
    callbacks.need_data = onNeedData;
    callbacks.seek_data = onSeekData;
    gst_app_src_set_callbacks(GST_APP_SRC(source), &callbacks, new SharedFeed(feed), dropFeed);
}

} // namespace

GstElement* makePipeline(const QString& absoluteFile, GstElement* videoSink, GstElement* audioSink)
{
    gchar* uri = gst_filename_to_uri(QFile::encodeName(absoluteFile).constData(), nullptr);
    GstElement* pipeline = makePlaybin(uri, videoSink, audioSink);
    g_free(uri);
    return pipeline;
}

GstElement* makePipeline(const ContentFolder& folder, const QString& name, GstElement* videoSink,
                         GstElement* audioSink)
{
    if (!folder.isImage())
        return makePipeline(folder.realPath(name), videoSink, audioSink);
    auto feed = std::make_shared<Feed>();
    try {
        feed->file = std::make_unique<ContentFile>(folder, name, ContentFile::Reads::Direct);
    } catch (const FileError&) {
        dropSink(videoSink);
        dropSink(audioSink);
        return nullptr;
    }
    GstElement* pipeline = makePlaybin("appsrc://", videoSink, audioSink);
    if (pipeline)
        g_signal_connect_data(pipeline, "source-setup", G_CALLBACK(onSourceSetup), new SharedFeed(feed),
                              dropFeedClosure, GConnectFlags(0));
    return pipeline;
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

bool soundOutputAvailable()
{
    ensureReady();
    return g_audioSinkFactory != "fakesink";
}

quint64 attach(Receiver* receiver)
{
    Dispatcher& hub = dispatcher();
    const quint64 session = ++hub.lastSession;
    hub.receivers.insert(session, receiver);
    return session;
}

void forget(quint64 session)
{
    dispatcher().receivers.remove(session);
}

void post(quint64 session, Event event, QImage frame)
{
    Dispatcher* hub = g_dispatcher.load();
    if (!hub)
        return;
    QMetaObject::invokeMethod(
        hub,
        [hub, session, event, frame = std::move(frame)] {
            if (Receiver* receiver = hub->receivers.value(session))
                receiver->mediaEvent(event, frame);
        },
        Qt::QueuedConnection);
}

void retire(GstElement* pipeline)
{
    if (pipeline)
        reaper().take(pipeline);
}

void drainRetired()
{
    reaper().drain();
}

} // namespace zetron::media
