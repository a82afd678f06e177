// The AVI container, written by hand: the layout follows the AVI 1.0 RIFF format
// (MainAVIHeader, AVIStreamHeader, BITMAPINFOHEADER, WAVEFORMATEX, AVIOLDINDEX).
#include "AviWriter.h"

#include <QtEndian>

#include <algorithm>
#include <vector>

namespace zetron::demo {

namespace {

constexpr quint32 kHasIndex = 0x10;      // AVIF_HASINDEX
constexpr quint32 kInterleaved = 0x100;  // AVIF_ISINTERLEAVED
constexpr quint32 kKeyFrame = 0x10;      // AVIIF_KEYFRAME

class RiffBuilder {
public:
    void u16(quint16 value)
    {
        char bytes[2];
        qToLittleEndian(value, bytes);
        m_out.append(bytes, 2);
    }

    void u32(quint32 value)
    {
        char bytes[4];
        qToLittleEndian(value, bytes);
        m_out.append(bytes, 4);
    }

    void fourcc(const char* code) { m_out.append(code, 4); }

    // "RIFF" or "LIST" with its form type; the size is filled in by end().
    void begin(const char* kind, const char* type)
    {
        fourcc(kind);
        m_open.push_back(m_out.size());
        u32(0);
        fourcc(type);
    }

    void end()
    {
        const qsizetype sizeAt = m_open.back();
        m_open.pop_back();
        qToLittleEndian(quint32(m_out.size() - sizeAt - 4), m_out.data() + sizeAt);
    }

    // A chunk whose body the caller writes next; the size is filled in by end().
    void beginChunk(const char* id)
    {
        fourcc(id);
        m_open.push_back(m_out.size());
        u32(0);
    }

    // A chunk with its body, padded to an even length as RIFF asks; the size field
    // counts the body without the pad byte.
    void chunk(const char* id, const char* data, qsizetype size)
    {
        fourcc(id);
        u32(quint32(size));
        m_out.append(data, size);
        if (size & 1)
            m_out.append('\0');
    }

    qsizetype position() const { return m_out.size(); }
    QByteArray take() { return std::move(m_out); }
    void reserve(qsizetype size) { m_out.reserve(size); }

private:
    QByteArray m_out;
    std::vector<qsizetype> m_open;
};

struct IndexEntry {
    const char* id;
    quint32 flags;
    quint32 offset;
    quint32 size;
};

} // namespace

QByteArray aviFileBytes(const AviFilm& film)
{
    const qsizetype frameCount = film.frames.size();
    const qsizetype sampleCount = film.audio.size();
    // Frame i carries samples [i * total / n, (i + 1) * total / n), so picture and sound
    // stay together wherever a player starts reading.
    const qsizetype slices = std::max<qsizetype>(1, frameCount);
    auto sliceStart = [&](qsizetype i) { return i * sampleCount / slices; };

    qsizetype largestFrame = 0;
    qsizetype videoBytes = 0;
    for (const QByteArray& frame : film.frames) {
        largestFrame = std::max(largestFrame, frame.size());
        videoBytes += frame.size() + 9;
    }
    qsizetype largestSound = 0;
    for (qsizetype i = 0; i < slices; ++i)
        largestSound = std::max(largestSound, (sliceStart(i + 1) - sliceStart(i)) * 2);
    const quint32 fps = quint32(std::max(1, film.framesPerSecond));

    RiffBuilder riff;
    riff.reserve(videoBytes + sampleCount * 2 + slices * 40 + 1024);
    riff.begin("RIFF", "AVI ");

    riff.begin("LIST", "hdrl");
    riff.beginChunk("avih");
    riff.u32(1000000 / fps);                                   // microseconds per frame
    riff.u32(quint32((largestFrame + largestSound) * fps));  // max bytes per second
    riff.u32(0);                                               // padding granularity
    riff.u32(kHasIndex | kInterleaved);
    riff.u32(quint32(frameCount));
    riff.u32(0);                                               // initial frames
    riff.u32(2);                                               // streams
    riff.u32(quint32(std::max(largestFrame, largestSound) + 8)); // suggested buffer size
    riff.u32(quint32(film.width));
    riff.u32(quint32(film.height));
    for (int i = 0; i < 4; ++i)
        riff.u32(0);                                           // reserved
    riff.end();

    riff.begin("LIST", "strl");
    riff.beginChunk("strh");
    riff.fourcc("vids");
    riff.fourcc("MJPG");
    riff.u32(0);                      // flags
    riff.u16(0);                      // priority
    riff.u16(0);                      // language
    riff.u32(0);                      // initial frames
    riff.u32(1);                      // scale
    riff.u32(fps);                    // rate: frames per second
    riff.u32(0);                      // start
    riff.u32(quint32(frameCount));    // length in frames
    riff.u32(quint32(largestFrame));  // suggested buffer size
    riff.u32(0xFFFFFFFF);             // quality: the default
    riff.u32(0);                      // sample size: frames vary
    riff.u16(0);                      // frame rectangle
    riff.u16(0);
    riff.u16(quint16(film.width));
    riff.u16(quint16(film.height));
    riff.end();
    riff.beginChunk("strf");          // BITMAPINFOHEADER
    riff.u32(40);
    riff.u32(quint32(film.width));
    riff.u32(quint32(film.height));
    riff.u16(1);                      // planes
    riff.u16(24);                     // bits per pixel once decoded
    riff.fourcc("MJPG");
    riff.u32(quint32(film.width * film.height * 3));
    for (int i = 0; i < 4; ++i)
        riff.u32(0);                  // resolution and palette: none
    riff.end();
    riff.end();

    riff.begin("LIST", "strl");
    riff.beginChunk("strh");
    riff.fourcc("auds");
    riff.u32(0);                      // handler: none for PCM
    riff.u32(0);
    riff.u16(0);
    riff.u16(0);
    riff.u32(0);
    riff.u32(1);                      // scale: one block, which for mono 16-bit PCM ...
    riff.u32(kSampleRate);            // ... makes the rate the sample rate
    riff.u32(0);
    riff.u32(quint32(sampleCount));   // length in blocks (samples)
    riff.u32(quint32(largestSound));
    riff.u32(0xFFFFFFFF);
    riff.u32(2);                      // sample size: one block
    for (int i = 0; i < 4; ++i)
        riff.u16(0);
    riff.end();
    riff.beginChunk("strf");          // WAVEFORMATEX
    riff.u16(1);                      // PCM
    riff.u16(1);                      // mono
    riff.u32(kSampleRate);
    riff.u32(kSampleRate * 2);        // bytes per second
    riff.u16(2);                      // block align
    riff.u16(16);                     // bits per sample
    riff.u16(0);                      // no extra format bytes
    riff.end();
    riff.end();
    riff.end();                       // hdrl

    std::vector<IndexEntry> index;
    index.reserve(std::size_t(slices) * 2);
    riff.begin("LIST", "movi");
    // Index offsets count from the 'movi' form type, as most writers and readers have it.
    const qsizetype moviAt = riff.position() - 4;
    QByteArray sound;
    for (qsizetype i = 0; i < slices; ++i) {
        if (i < frameCount) {
            const QByteArray& frame = film.frames[i];
            index.push_back({"00dc", kKeyFrame, quint32(riff.position() - moviAt),
                             quint32(frame.size())});
            riff.chunk("00dc", frame.constData(), frame.size());
        }
        const qsizetype first = sliceStart(i);
        const qsizetype count = sliceStart(i + 1) - first;
        if (count > 0) {
            sound.resize(count * 2);
            for (qsizetype s = 0; s < count; ++s)
                qToLittleEndian(quint16(film.audio[first + s]), sound.data() + s * 2);
            index.push_back({"01wb", kKeyFrame, quint32(riff.position() - moviAt),
                             quint32(sound.size())});
            riff.chunk("01wb", sound.constData(), sound.size());
        }
    }
    riff.end();

    riff.beginChunk("idx1");
    for (const IndexEntry& entry : index) {
        riff.fourcc(entry.id);
        riff.u32(entry.flags);
        riff.u32(entry.offset);
        riff.u32(entry.size);
    }
    riff.end();

    riff.end();                       // RIFF
    return riff.take();
}

} // namespace zetron::demo
