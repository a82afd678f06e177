// Films and sounds of the web edition: each decoded through the decoders the guide plays it
// with (the era's ranks and fixes of the media engine) and encoded as WebM, VP8 video and Opus
// sound, at the frame size and rate of the source.
#include "WebExport.h"

#include "files/ContentFolder.h"
#include "platform/media/EraFormats.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gst/gst.h>

#include <atomic>
#include <thread>
#include <vector>

namespace zetron::tool::web {

namespace {

// Part of every film's key: a change of encoder or settings transcodes everything again.
// The encoders are set for speed (a whole disc in minutes on a small machine); the films are
// small and slow, so the bit rate keeps them sharp.
const QByteArray kSettings = "vp8enc deadline=1 cpu-used=8 end-usage=vbr target-bitrate=500000 keyframe-max-dist=30; "
                             "opusenc bitrate=64000; webmmux";
// Limit on the single wait for the end of a file, in seconds of real time and not of film time. It
// also appears in the message for a file that runs out of it, so the two stay in step.
constexpr int kSecondsPerFile = 300;

// State shared between transcodeFile and onPadAdded, which GStreamer calls on its own streaming
// threads; that is why the flag is atomic. The struct lives on transcodeFile's stack, so the
// pipeline has to be stopped before that function returns. Only `pipeline` is a reference to give
// back: the muxer belongs to the pipeline once it has been added to it.
struct Transcode {
    GstElement* pipeline = nullptr;
    GstElement* mux = nullptr;
    std::atomic<bool> linkFailed{false};
};

// Builds a chain of elements from its text form and puts it in `bin`. TRUE asks for ghost pads, so
// the unlinked ends of the chain show up as pads "sink" and "src" of the returned element, the
// names onPadAdded asks for. The bin owns the result; the caller must not unref it. Null means
// that the chain could not be built, for instance because a plugin is not installed.
GstElement* branch(GstBin* bin, const char* description)
{
    GError* error = nullptr;
    GstElement* element = gst_parse_bin_from_description(description, TRUE, &error);
    if (error)
        g_error_free(error);
    if (!element)
        return nullptr;
    gst_bin_add(bin, element);
    return element;
}

// A decoded stream appears: it gets its encoder and a pad of the muxer. Streams of any other
// kind are left unlinked.
void onPadAdded(GstElement*, GstPad* pad, gpointer data)
{
    auto* transcode = static_cast<Transcode*>(data);
    // A new pad may have no negotiated caps yet; the query then gives the formats it could carry,
    // and the first of them is enough to tell picture from sound.
    GstCaps* caps = gst_pad_get_current_caps(pad);
    if (!caps)
        caps = gst_pad_query_caps(pad, nullptr);
    // The name points into the caps, so both prefix tests have to be done before the caps are
    // released. A decoded picture is "video/x-raw" and decoded sound "audio/x-raw", hence the test
    // on the part up to the slash.
    const gchar* media = gst_structure_get_name(gst_caps_get_structure(caps, 0));
    const bool video = g_str_has_prefix(media, "video/");
    const bool audio = g_str_has_prefix(media, "audio/");
    gst_caps_unref(caps);
    if (!video && !audio)
        return;
    GstBin* bin = GST_BIN(transcode->pipeline);
    // The queue gives each branch a thread of its own, so that a muxer waiting for the other
    // stream does not block the decoder. These settings are repeated by hand in kSettings, which
    // is only hashed and never parsed: a change that alters the output must be made in both
    // places, or files already transcoded would still count as up to date.
    GstElement* encoder = video
        ? branch(bin, "queue ! videoconvert ! vp8enc deadline=1 cpu-used=8 end-usage=vbr target-bitrate=500000 "
                      "keyframe-max-dist=30 threads=1")
        : branch(bin, "queue ! audioconvert ! audioresample ! opusenc bitrate=64000");
    if (!encoder) {
        // There is no way to return an error from a signal handler; transcodeFile reads the flag
        // once the pipeline has ended.
        transcode->linkFailed = true;
        return;
    }
    // The muxer has no input pads until they are requested. The template name picks the kind of
    // track, and the muxer fills in the number, as in "video_0".
    GstPad* muxPad = gst_element_request_pad_simple(transcode->mux, video ? "video_%u" : "audio_%u");
    GstPad* encoderSink = gst_element_get_static_pad(encoder, "sink");
    GstPad* encoderSrc = gst_element_get_static_pad(encoder, "src");
    // The order of the tests matters: a null muxer pad must not reach gst_pad_link. The encoder is
    // joined to the muxer first, so the way out is ready before the decoder's pad is connected.
    if (!muxPad || gst_pad_link(encoderSrc, muxPad) != GST_PAD_LINK_OK
        || gst_pad_link(pad, encoderSink) != GST_PAD_LINK_OK)
        transcode->linkFailed = true;
    // An element added to a pipeline that is already starting stays in its NULL state by itself;
    // without this the branch would never process a buffer.
    gst_element_sync_state_with_parent(encoder);
    // Both ways of getting a pad hand over a reference. Dropping it here does not undo the links,
    // because the elements keep their own pads.
    if (muxPad)
        gst_object_unref(muxPad);
    gst_object_unref(encoderSink);
    gst_object_unref(encoderSrc);
}

// Decodes `source` (a real file) into `target`; empty on success, else why not, in Polish.
QString transcodeFile(const QString& source, const QString& target, qint64& sourceMs)
{
    Transcode transcode;
    transcode.pipeline = gst_pipeline_new(nullptr);
    GstElement* decoder = gst_element_factory_make("uridecodebin", nullptr);
    transcode.mux = gst_element_factory_make("webmmux", nullptr);
    GstElement* sink = gst_element_factory_make("filesink", nullptr);
    if (!decoder || !transcode.mux || !sink) {
        gst_object_unref(transcode.pipeline);
        return QStringLiteral("GStreamer nie ma elementów uridecodebin, webmmux albo filesink");
    }
    // The conversion makes the path absolute and escapes characters such as spaces, which a URI
    // cannot hold as they are.
    gchar* uri = gst_filename_to_uri(QFile::encodeName(source).constData(), nullptr);
    g_object_set(decoder, "uri", uri, nullptr);
    g_free(uri);
    g_object_set(sink, "location", QFile::encodeName(target).constData(), nullptr);
    // From here on the pipeline owns the elements, so releasing it at the end releases them too.
    gst_bin_add_many(GST_BIN(transcode.pipeline), decoder, transcode.mux, sink, nullptr);
    // Only the tail can be linked now. The decoder has no output pads until it has looked into the
    // file, so onPadAdded makes the rest of the connections.
    gst_element_link(transcode.mux, sink);
    media::watchEraFormats(transcode.pipeline);
    // Connected before the pipeline starts, since pads may appear as soon as it does.
    g_signal_connect(decoder, "pad-added", G_CALLBACK(onPadAdded), &transcode);

    QString problem;
    if (gst_element_set_state(transcode.pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
        problem = QStringLiteral("GStreamer nie może otworzyć pliku");
    GstBus* bus = gst_element_get_bus(transcode.pipeline);
    // Skipped when the pipeline did not start. Otherwise it makes one wait: end of stream and a
    // timeout break out, and an error fills `problem`, which ends the loop.
    while (problem.isEmpty()) {
        // Messages of other types are dropped while waiting, so they neither end the wait nor
        // restart its time limit.
        GstMessage* message = gst_bus_timed_pop_filtered(
            bus, GstClockTime(kSecondsPerFile) * GST_SECOND, GstMessageType(GST_MESSAGE_ERROR | GST_MESSAGE_EOS));
        if (!message) {
            problem = QStringLiteral("dekodowanie nie skończyło się w ciągu %1 s").arg(kSecondsPerFile);
            break;
        }
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
            GError* error = nullptr;
            gst_message_parse_error(message, &error, nullptr);
            problem = QStringLiteral("GStreamer: ") + QString::fromUtf8(error ? error->message : "błąd");
            if (error)
                g_error_free(error);
        } else {
            // Asked while the pipeline is still up, because a stopped one no longer knows its
            // duration. The answer is in nanoseconds: 2,500,000,000 becomes 2500 ms. When the
            // decoder cannot tell, `sourceMs` keeps the value the caller gave it and the file
            // still counts as done.
            gint64 duration = -1;
            if (gst_element_query_duration(decoder, GST_FORMAT_TIME, &duration) && duration >= 0)
                sourceMs = duration / GST_MSECOND;
            gst_message_unref(message);
            break;
        }
        gst_message_unref(message);
    }
    // A stream that could not be joined need not stop the pipeline, so reaching the end is not
    // enough for success. An error already reported by GStreamer is kept, as it says more.
    if (problem.isEmpty() && transcode.linkFailed)
        problem = QStringLiteral("nie można połączyć strumienia z koderem WebM");
    gst_object_unref(bus);
    // Going to NULL stops the streaming threads, which may still use `transcode`, and closes the
    // target file, so the caller can rename it. It has to come before the last reference is
    // dropped.
    gst_element_set_state(transcode.pipeline, GST_STATE_NULL);
    gst_object_unref(transcode.pipeline);
    return problem;
}

} // namespace

// Gives one result per job, in the order of `jobs`. A file that cannot be read, decoded or written
// only fills its own `problem`, and the remaining jobs go on. The workers call `folder` and `out`
// at the same time, so the methods used here have to bear concurrent calls.
QList<MediaResult> transcodeMedia(const ContentFolder& folder, const QList<MediaJob>& jobs, Output& out, int threads)
{
    // Runs once per process, however often media are transcoded. GStreamer must be initialised
    // before the ranks of its decoders can be changed.
    static const bool initialised = [] {
        gst_init(nullptr, nullptr);
        media::rankEraDecoders();
        return true;
    }();
    Q_UNUSED(initialised);

    // Sized in advance so that each worker writes only to the slot of its own job and needs no
    // lock. The list must not be resized or copied while the workers run.
    QList<MediaResult> results(jobs.size());
    // Unfinished files and copies of sources live here. Its path comes from `out`, like the
    // targets', so the final rename stays within the output. The folder and whatever is left in it
    // go away when the function returns.
    QTemporaryDir scratch(out.path(QStringLiteral(".work-XXXXXX")));
    std::atomic<qsizetype> next{0};
    auto work = [&] {
        // Fetching and advancing is one atomic step, so no job is taken twice. With three jobs and
        // two workers, the workers share out 0, 1 and 2, then draw 3 and 4 and stop.
        for (qsizetype i = next++; i < jobs.size(); i = next++) {
            const MediaJob& job = jobs[i];
            MediaResult& result = results[i];
            result.relative = job.relative;
            QByteArray bytes;
            try {
                bytes = folder.read(job.name);
            } catch (const FileError& error) {
                result.problem = error.message();
                continue;
            }
            // The key joins the hash of the source's bytes with that of the settings, so a change
            // to either one makes the stored file out of date. The file's name is not part of it.
            const QByteArray key = keyOf(bytes) + ' ' + keyOf(kSettings);
            if (out.upToDate(job.relative, key)) {
                result.ok = true;
                // The duration is taken from the stored facts, since a reused file is not decoded
                // again; -1 stands for one that was not stored.
                result.sourceMs = out.factsOf(job.relative).value(QStringLiteral("sourceMs")).toInteger(-1);
                // A reused file is recorded again with the same key and facts, so every successful
                // job passes through `recorded`.
                out.recorded(job.relative, key, out.factsOf(job.relative));
                continue;
            }
            // The source as a real file: a folder's own, or a copy of a disc image's.
            QString source = folder.isImage() ? QString() : folder.realPath(job.name);
            // Empty for a disc image, and also for a folder that has no real path to give. The
            // copy is named after the job's index, which keeps the workers' files apart. The block
            // closes the copy before GStreamer opens it.
            if (source.isEmpty()) {
                source = scratch.filePath(QString::number(i));
                QFile copy(source);
                if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size()) {
                    result.problem = QStringLiteral("nie można zapisać pliku „%1”").arg(source);
                    continue;
                }
            }
            const QString target = out.path(job.relative);
            QDir().mkpath(QFileInfo(target).path());
            // Encoding goes to a scratch file first, so a failed or interrupted run leaves an
            // earlier target as it was.
            const QString partial = scratch.filePath(QString::number(i) + QStringLiteral(".webm"));
            result.problem = transcodeFile(source, partial, result.sourceMs);
            // For an image the source is the scratch copy made above, and removing it at once
            // keeps the scratch folder small. For a folder it may be the user's own file, which
            // must not be deleted.
            if (folder.isImage())
                QFile::remove(source);
            if (!result.problem.isEmpty()) {
                QFile::remove(partial);
                continue;
            }
            // QFile::rename refuses to replace an existing file, so the old one has to go first.
            QFile::remove(target);
            if (!QFile::rename(partial, target)) {
                result.problem = QStringLiteral("nie można zapisać pliku „%1”").arg(target);
                continue;
            }
            // Recorded only once the file is in place; recording earlier could mark a missing file
            // as up to date after a failed rename.
            out.recorded(job.relative, key, {{QStringLiteral("sourceMs"), result.sourceMs}});
            result.ok = true;
        }
    };
    std::vector<std::thread> workers;
    // Zero or a negative `threads` still gives one worker, so the jobs are always processed.
    for (int t = 0; t < std::max(1, threads); ++t)
        workers.emplace_back(work);
    // The workers use `results`, `next` and `scratch` by reference, so they have to finish before
    // these go out of scope.
    for (std::thread& worker : workers)
        worker.join();
    return results;
}

} // namespace zetron::tool::web
