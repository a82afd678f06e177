// RIFF WAVE files for the sound cues, and the reader for the narrations espeak-ng records.
#include "WavWriter.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace zetron::demo {

namespace {

void appendU16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void appendU32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

quint16 u16At(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 u32At(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// Linear interpolation is enough for speech that only moves between nearby rates.
PcmSamples resampled(const PcmSamples& in, int fromRate)
{
    if (fromRate == kSampleRate || in.isEmpty())
        return in;
    const qsizetype outCount = qsizetype(double(in.size()) * kSampleRate / fromRate);
    PcmSamples out;
    out.reserve(outCount);
    const double step = double(fromRate) / kSampleRate;
    for (qsizetype i = 0; i < outCount; ++i) {
        const double position = i * step;
        const qsizetype left = std::min<qsizetype>(qsizetype(position), in.size() - 1);
        const qsizetype right = std::min<qsizetype>(left + 1, in.size() - 1);
        const double t = position - double(left);
        out.append(qint16(std::lround(in[left] * (1.0 - t) + in[right] * t)));
    }
    return out;
}

} // namespace

QByteArray wavFileBytes(const PcmSamples& samples, int sampleRate)
{
    const quint32 dataSize = quint32(samples.size() * 2);
    QByteArray out;
    out.reserve(44 + dataSize);
    out.append("RIFF", 4);
    appendU32(out, 36 + dataSize);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    appendU32(out, 16);
    appendU16(out, 1);                      // PCM
    appendU16(out, 1);                      // mono
    appendU32(out, quint32(sampleRate));
    appendU32(out, quint32(sampleRate) * 2); // bytes per second
    appendU16(out, 2);                      // bytes per sample frame
    appendU16(out, 16);                     // bits per sample
    out.append("data", 4);
    appendU32(out, dataSize);
    for (const qint16 sample : samples)
        appendU16(out, quint16(sample));
    return out;
}

std::optional<PcmSamples> readWavSamples(const QByteArray& bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    int channels = 0;
    int sampleRate = 0;
    bool formatSeen = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype declared = u32At(bytes, at + 4);
        const qsizetype body = at + 8;
        const qsizetype available = std::min<qsizetype>(declared, bytes.size() - body);
        if (id == "fmt ") {
            if (available < 16 || u16At(bytes, body) != 1 || u16At(bytes, body + 14) != 16)
                return std::nullopt;
            channels = u16At(bytes, body + 2);
            sampleRate = int(u32At(bytes, body + 4));
            if (channels < 1 || sampleRate < 1000 || sampleRate > 192000)
                return std::nullopt;
            formatSeen = true;
        } else if (id == "data") {
            if (!formatSeen)
                return std::nullopt;
            const qsizetype frames = available / (2 * channels);
            PcmSamples mono;
            mono.reserve(frames);
            for (qsizetype frame = 0; frame < frames; ++frame) {
                int sum = 0;
                for (int channel = 0; channel < channels; ++channel)
                    sum += qint16(u16At(bytes, body + (frame * channels + channel) * 2));
                mono.append(qint16(sum / channels));
            }
            return resampled(mono, sampleRate);
        }
        at = body + declared + (declared & 1);
    }
    return std::nullopt;
}

} // namespace zetron::demo
