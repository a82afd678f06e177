// Where a pipeline's data come from: a file on disk, or a file inside a disc image.
#include "Sources.h"

#include "EraFormats.h"

#include "files/ContentFolder.h"

#include <QFile>

#include <gst/app/gstappsrc.h>
#include <gst/gst.h>

#include <memory>
#include <mutex>

namespace zetron::media {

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

} // namespace zetron::media
