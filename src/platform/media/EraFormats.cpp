// The era's formats: decoder ranks, and the timestamps of ADPCM sound.
//
// GStreamer's RIFF library (behind avidemux and wavparse) does not trust the byte rate in an
// ADPCM header and works one out from the block size, taking the count of data bytes in a
// block for its count of samples. Mono 4-bit ADPCM holds two samples a byte, so the rate is
// twice too high (for stereo a sample a block too few). Both demuxers stamp each chunk at its
// byte position over that rate: a mono 4,096-byte chunk of 0.369 s comes 0.184 s after the
// one before, the decoder's output overlaps itself, the sound ends early and the stream's
// duration is half. A chunk's true length follows from its size, so the chunks are stamped
// afresh from a running byte count where they enter the decoder.
#include "EraFormats.h"

#include <gst/gst.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>

namespace zetron::media {

namespace {

// ---- Decoder ranks --------------------------------------------------------------------------

struct DecoderRank {
    const char* factory;
    guint rank;
};

constexpr DecoderRank kEraDecoderRanks[] = {
    // Decodes IMA and MS ADPCM; it must win over libav's decoders of the same formats.
    {"adpcmdec", GST_RANK_PRIMARY + 1},
    // gst-libav does not hand libav's IMA WAV decoder the bits per sample it needs, so it
    // never opens: not worth trying.
    {"avdec_adpcm_ima_wav", GST_RANK_NONE},
};

// ---- ADPCM timestamps -----------------------------------------------------------------------

// One ADPCM decoder's input. All but `stretch` belong to the streaming thread that feeds
// the decoder; `stretch` is also read by whoever asks the pipeline's duration.
struct AdpcmInput {
    guint64 rate = 0;
    guint64 blockAlign = 0;
    guint64 samplesPerBlock = 0; // 0: not ADPCM that this knows, left alone
    GstClockTime start = GST_CLOCK_TIME_NONE; // of the first chunk since a segment or flush
    guint64 bytes = 0; // since that chunk
    // The true length of a chunk over the length the demuxer gives it; 0 until measured.
    std::atomic<double> stretch{0.0};

    GstClockTime timeOf(guint64 byteCount) const
    {
        return gst_util_uint64_scale(byteCount, samplesPerBlock * GST_SECOND, rate * blockAlign);
    }
};

using SharedInput = std::shared_ptr<AdpcmInput>;

void dropInput(gpointer data)
{
    delete static_cast<SharedInput*>(data);
}

// Samples per channel in one block, as the format's definition lays a block out: a header
// per channel holding the first sample (IMA) or the first two (MS), then 4 bits a sample.
guint64 blockSamples(const GstStructure* caps)
{
    const char* layout = gst_structure_get_string(caps, "layout");
    int blockAlign = 0;
    int channels = 0;
    if (!layout || !gst_structure_get_int(caps, "block_align", &blockAlign)
        || !gst_structure_get_int(caps, "channels", &channels) || channels < 1 || channels > 2)
        return 0;
    const int headerBytes = std::strcmp(layout, "dvi") == 0 ? 4 : std::strcmp(layout, "microsoft") == 0 ? 7 : 0;
    const int headerSamples = headerBytes == 4 ? 1 : 2;
    if (headerBytes == 0 || blockAlign <= headerBytes * channels)
        return 0;
    return guint64((blockAlign - headerBytes * channels) * 2 / channels + headerSamples);
}

void readCaps(AdpcmInput& input, GstCaps* caps)
{
    input.samplesPerBlock = 0;
    const GstStructure* s = caps && gst_caps_get_size(caps) > 0 ? gst_caps_get_structure(caps, 0) : nullptr;
    int rate = 0;
    int blockAlign = 0;
    if (!s || !gst_structure_has_name(s, "audio/x-adpcm") || !gst_structure_get_int(s, "rate", &rate)
        || !gst_structure_get_int(s, "block_align", &blockAlign) || rate <= 0)
        return;
    input.rate = guint64(rate);
    input.blockAlign = guint64(blockAlign);
    input.samplesPerBlock = blockSamples(s);
}

GstPadProbeReturn onDecoderInput(GstPad*, GstPadProbeInfo* info, gpointer data)
{
    AdpcmInput& input = **static_cast<SharedInput*>(data);
    if (!(info->type & GST_PAD_PROBE_TYPE_BUFFER)) {
        GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
        if (GST_EVENT_TYPE(event) == GST_EVENT_CAPS) {
            GstCaps* caps = nullptr;
            gst_event_parse_caps(event, &caps);
            readCaps(input, caps);
        }
        if (GST_EVENT_TYPE(event) == GST_EVENT_CAPS || GST_EVENT_TYPE(event) == GST_EVENT_SEGMENT
            || GST_EVENT_TYPE(event) == GST_EVENT_FLUSH_STOP) {
            input.start = GST_CLOCK_TIME_NONE;
            input.bytes = 0;
        }
        return GST_PAD_PROBE_OK;
    }

    GstBuffer* buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    if (input.samplesPerBlock == 0)
        return GST_PAD_PROBE_OK;
    const guint64 size = gst_buffer_get_size(buffer);
    double stretch = input.stretch.load(std::memory_order_relaxed);
    if (stretch == 0.0 && GST_BUFFER_DURATION_IS_VALID(buffer) && GST_BUFFER_DURATION(buffer) > 0 && size > 0) {
        stretch = double(input.timeOf(size)) / double(GST_BUFFER_DURATION(buffer));
        input.stretch.store(stretch, std::memory_order_relaxed);
    }
    if (input.start == GST_CLOCK_TIME_NONE) {
        // At the start this is 0. After a seek it is the demuxer's time of the chunk brought
        // to the true scale: misled by the same rate, the demuxer resumes the sound later than
        // the picture, and it is then heard at its own place in the film.
        if (!GST_BUFFER_PTS_IS_VALID(buffer))
            return GST_PAD_PROBE_OK;
        input.start = GstClockTime(std::llround(double(GST_BUFFER_PTS(buffer)) * (stretch > 0.0 ? stretch : 1.0)));
    }
    buffer = gst_buffer_make_writable(buffer);
    const GstClockTime begin = input.start + input.timeOf(input.bytes);
    const GstClockTime end = input.start + input.timeOf(input.bytes + size);
    input.bytes += size;
    GST_BUFFER_PTS(buffer) = begin;
    GST_BUFFER_DURATION(buffer) = end - begin;
    if (GST_BUFFER_DTS_IS_VALID(buffer))
        GST_BUFFER_DTS(buffer) = begin;
    GST_PAD_PROBE_INFO_DATA(info) = buffer;
    return GST_PAD_PROBE_OK;
}

// The demuxer's duration of the sound, on its way back down, at the true scale.
GstPadProbeReturn onDecoderQuery(GstPad*, GstPadProbeInfo* info, gpointer data)
{
    if (!(info->type & GST_PAD_PROBE_TYPE_PULL))
        return GST_PAD_PROBE_OK;
    GstQuery* query = GST_PAD_PROBE_INFO_QUERY(info);
    if (GST_QUERY_TYPE(query) != GST_QUERY_DURATION)
        return GST_PAD_PROBE_OK;
    GstFormat format = GST_FORMAT_UNDEFINED;
    gint64 duration = -1;
    gst_query_parse_duration(query, &format, &duration);
    const double stretch = (*static_cast<SharedInput*>(data))->stretch.load(std::memory_order_relaxed);
    if (format == GST_FORMAT_TIME && duration > 0 && stretch > 0.0)
        gst_query_set_duration(query, GST_FORMAT_TIME, std::llround(double(duration) * stretch));
    return GST_PAD_PROBE_OK;
}

bool decodesAdpcm(GstElementFactory* factory)
{
    static GstStaticCaps adpcm = GST_STATIC_CAPS("audio/x-adpcm, layout = (string) { dvi, microsoft }");
    const char* klass = gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS);
    if (!klass || !std::strstr(klass, "Decoder") || !std::strstr(klass, "Audio"))
        return false;
    GstCaps* caps = gst_static_caps_get(&adpcm);
    const bool can = gst_element_factory_can_sink_any_caps(factory, caps);
    gst_caps_unref(caps);
    return can;
}

// Called on the thread that adds the element (a streaming thread), before it is linked.
void onElementAdded(GstBin*, GstBin*, GstElement* element, gpointer)
{
    GstElementFactory* factory = gst_element_get_factory(element);
    if (!factory || !decodesAdpcm(factory))
        return;
    GstPad* sink = gst_element_get_static_pad(element, "sink");
    GstPad* src = gst_element_get_static_pad(element, "src");
    if (sink && src) {
        auto input = std::make_shared<AdpcmInput>();
        gst_pad_add_probe(sink,
                          GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM
                                          | GST_PAD_PROBE_TYPE_EVENT_FLUSH),
                          onDecoderInput, new SharedInput(input), dropInput);
        gst_pad_add_probe(src, GST_PAD_PROBE_TYPE_QUERY_UPSTREAM, onDecoderQuery, new SharedInput(input),
                          dropInput);
    }
    if (sink)
        gst_object_unref(sink);
    if (src)
        gst_object_unref(src);
}

} // namespace

void rankEraDecoders()
{
    GstRegistry* registry = gst_registry_get();
    for (const DecoderRank& entry : kEraDecoderRanks) {
        if (GstPluginFeature* feature = gst_registry_lookup_feature(registry, entry.factory)) {
            gst_plugin_feature_set_rank(feature, entry.rank);
            gst_object_unref(feature);
        }
    }
}

void watchEraFormats(GstElement* playbin)
{
    g_signal_connect(playbin, "deep-element-added", G_CALLBACK(onElementAdded), nullptr);
}

} // namespace zetron::media
