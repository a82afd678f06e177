// Films and sound cues in the formats of the era's discs, each through the media engine's own
// pipeline, as fast as it decodes: every file plays to its end, every picture decodes, and the
// sound covers the whole file on timestamps that follow one another without overlap.
#include "platform/media/MediaEngine.h"

#include <QFileInfo>
#include <QtTest>

#include <gst/app/gstappsink.h>
#include <gst/audio/audio.h>
#include <gst/gst.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace zetron;

namespace {

constexpr double kFilmFps = 10.0;
// The background of the fixtures' picture, a colour of the MS RLE film's palette.
constexpr int kBackground[3] = {0, 51, 153};

// What the sinks saw, written on their streaming threads and read once the pipeline stopped.
struct Playback {
    int frames = 0;
    int firstPixel[3] = {-1, -1, -1}; // red, green, blue of the first picture's top-left corner

    struct Chunk {
        GstClockTime pts;
        GstClockTime duration;
        guint64 samples;
    };
    std::vector<Chunk> sound;
    int soundRate = 0;
    int soundPeak = 0;
};

GstFlowReturn onFrame(GstAppSink* sink, gpointer data)
{
    auto* playback = static_cast<Playback*>(data);
    GstSample* sample = gst_app_sink_pull_sample(sink);
    if (!sample)
        return GST_FLOW_ERROR;
    GstMapInfo map;
    if (playback->frames++ == 0 && gst_buffer_map(gst_sample_get_buffer(sample), &map, GST_MAP_READ)) {
        // BGRx
        playback->firstPixel[0] = map.data[2];
        playback->firstPixel[1] = map.data[1];
        playback->firstPixel[2] = map.data[0];
        gst_buffer_unmap(gst_sample_get_buffer(sample), &map);
    }
    gst_sample_unref(sample);
    return GST_FLOW_OK;
}

GstFlowReturn onSound(GstAppSink* sink, gpointer data)
{
    auto* playback = static_cast<Playback*>(data);
    GstSample* sample = gst_app_sink_pull_sample(sink);
    if (!sample)
        return GST_FLOW_ERROR;
    GstAudioInfo info;
    GstBuffer* buffer = gst_sample_get_buffer(sample);
    GstMapInfo map;
    if (gst_audio_info_from_caps(&info, gst_sample_get_caps(sample)) && gst_buffer_map(buffer, &map, GST_MAP_READ)) {
        playback->soundRate = GST_AUDIO_INFO_RATE(&info);
        playback->sound.push_back({GST_BUFFER_PTS(buffer), GST_BUFFER_DURATION(buffer),
                                   map.size / GST_AUDIO_INFO_BPF(&info)});
        const auto* samples = reinterpret_cast<const gint16*>(map.data);
        for (gsize i = 0; i < map.size / 2; ++i)
            playback->soundPeak = std::max(playback->soundPeak, std::abs(int(samples[i])));
        gst_buffer_unmap(buffer, &map);
    }
    gst_sample_unref(sample);
    return GST_FLOW_OK;
}

GstElement* makeSoundSink(Playback* playback)
{
    GstElement* sink = gst_element_factory_make("appsink", nullptr);
    GstCaps* filter = gst_caps_from_string("audio/x-raw, format=S16LE, layout=interleaved");
    g_object_set(sink, "caps", filter, "sync", FALSE, "enable-last-sample", FALSE, nullptr);
    gst_caps_unref(filter);
    GstAppSinkCallbacks callbacks{};
    callbacks.new_sample = onSound;
    gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, playback, nullptr);
    return sink;
}

double seconds(GstClockTime time)
{
    return double(time) / double(GST_SECOND);
}

} // namespace

class EraFormatsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // GStreamer as the guide brings it up: the era's decoders ranked.
        media::ensureReady();
    }

    void playsEveryPictureAndAllTheSound_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("soundSamples");
        QTest::addColumn<int>("soundRate");
        // As tests/fixtures/media/README.md lists them.
        QTest::newRow("Cinepak film, IMA ADPCM sound") << "cinepak-ima.avi" << 20 << 43731 << 22050;
        QTest::newRow("MS Video 1 film, MS ADPCM sound") << "msvideo1-msadpcm.avi" << 20 << 44528 << 22050;
        QTest::newRow("MS Video 1 film, 16-bit PCM sound") << "msvideo1-s16.avi" << 20 << 22060 << 11025;
        QTest::newRow("MS RLE film, 8-bit PCM sound") << "msrle-u8.avi" << 20 << 22060 << 11025;
        QTest::newRow("8-bit PCM cue") << "cue-u8.wav" << 0 << 16545 << 11025;
        QTest::newRow("16-bit PCM cue") << "cue-s16.wav" << 0 << 16545 << 11025;
        QTest::newRow("IMA ADPCM cue") << "cue-ima.wav" << 0 << 33561 << 22050;
        QTest::newRow("MS ADPCM cue") << "cue-msadpcm.wav" << 0 << 33396 << 22050;
        QTest::newRow("stereo IMA ADPCM cue") << "cue-ima-stereo.wav" << 0 << 11187 << 22050;
    }

    void playsEveryPictureAndAllTheSound()
    {
        QFETCH(QString, file);
        QFETCH(int, frames);
        QFETCH(int, soundSamples);
        QFETCH(int, soundRate);
        const QString path = QFINDTESTDATA(QStringLiteral("fixtures/media/") + file);
        QVERIFY2(!path.isEmpty(), qPrintable(file));
        const double soundLength = double(soundSamples) / soundRate;
        const double fileLength = std::max(frames / kFilmFps, soundLength);

        Playback playback;
        // The guide's own pipeline and frame sink, with a sink that counts the sound.
        GstAppSinkCallbacks pictures{};
        pictures.new_sample = onFrame;
        GstElement* playbin =
            media::makePipeline(QFileInfo(path).absoluteFilePath(), media::makeFrameSink(false, &pictures, &playback),
                                makeSoundSink(&playback));
        QVERIFY(playbin);

        gst_element_set_state(playbin, GST_STATE_PLAYING);
        GstBus* bus = gst_element_get_bus(playbin);
        GstMessage* message = gst_bus_timed_pop_filtered(bus, 30 * GST_SECOND,
                                                         GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
        QString failure = message ? QString() : QStringLiteral("no end within 30 s");
        if (message && GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
            GError* error = nullptr;
            gst_message_parse_error(message, &error, nullptr);
            failure = QString::fromUtf8(error->message);
            g_error_free(error);
        }
        gint64 duration = -1;
        const bool knowsDuration = gst_element_query_duration(playbin, GST_FORMAT_TIME, &duration);
        if (message)
            gst_message_unref(message);
        gst_object_unref(bus);
        gst_element_set_state(playbin, GST_STATE_NULL);
        gst_object_unref(playbin);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        QCOMPARE(playback.frames, frames);
        if (frames > 0) {
            for (int channel = 0; channel < 3; ++channel)
                QVERIFY2(std::abs(playback.firstPixel[channel] - kBackground[channel]) <= 40,
                         qPrintable(QStringLiteral("first picture's corner: %1 %2 %3")
                                        .arg(playback.firstPixel[0])
                                        .arg(playback.firstPixel[1])
                                        .arg(playback.firstPixel[2])));
        }

        QVERIFY(!playback.sound.empty());
        QVERIFY2(playback.soundPeak > 8000, "the tone is heard");
        guint64 decoded = 0;
        GstClockTime end = 0;
        for (const Playback::Chunk& chunk : playback.sound) {
            QVERIFY(GST_CLOCK_TIME_IS_VALID(chunk.pts) && GST_CLOCK_TIME_IS_VALID(chunk.duration));
            // Each chunk follows the one before; a microsecond covers rounding.
            QVERIFY2(std::abs(GST_CLOCK_DIFF(end, chunk.pts)) <= gint64(GST_USECOND),
                     qPrintable(QStringLiteral("chunk %1 at %2 s after one ending at %3 s")
                                    .arg(&chunk - playback.sound.data())
                                    .arg(seconds(chunk.pts))
                                    .arg(seconds(end))));
            end = chunk.pts + chunk.duration;
            decoded += chunk.samples;
        }
        QVERIFY2(std::abs(double(decoded) / playback.soundRate - soundLength) <= 0.05,
                 qPrintable(QStringLiteral("%1 s of sound decoded").arg(double(decoded) / playback.soundRate)));
        QVERIFY2(std::abs(seconds(end) - soundLength) <= 0.05,
                 qPrintable(QStringLiteral("the sound ends at %1 s").arg(seconds(end))));

        QVERIFY(knowsDuration);
        QVERIFY2(std::abs(seconds(duration) - fileLength) <= 0.05,
                 qPrintable(QStringLiteral("a duration of %1 s").arg(seconds(duration))));
    }
};

QTEST_GUILESS_MAIN(EraFormatsTest)
#include "tst_era_formats.moc"
