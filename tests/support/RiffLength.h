// Lengths of WAVE and AVI files read from their RIFF chunks, for tests that judge how long
// a file played.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <functional>
#include <optional>

namespace zetron::testing {

inline quint32 le32(const QByteArray& bytes, qsizetype at)
{
    return at >= 0 && at + 4 <= bytes.size() ? qFromLittleEndian<quint32>(bytes.constData() + at) : 0;
}

inline quint16 le16(const QByteArray& bytes, qsizetype at)
{
    return at >= 0 && at + 2 <= bytes.size() ? qFromLittleEndian<quint16>(bytes.constData() + at) : 0;
}

// The length of the sound of a WAVE file or of the first sound stream of an AVI file, in
// seconds, counted from the coded sound itself rather than from any duration a header
// states: the sample frames of PCM, the "fact" count of a compressed WAVE, or the ADPCM
// blocks times the samples each holds.
inline std::optional<double> soundSeconds(const QString& path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    const QByteArray file = in.readAll();
    if (!file.startsWith("RIFF") || file.size() < 12)
        return {};
    const QByteArray form = file.mid(8, 4);

    quint16 tag = 0;
    quint32 rate = 0;
    quint16 blockAlign = 0;
    quint16 samplesPerBlock = 0;
    qint64 bytes = 0;
    qint64 factSamples = -1;
    int stream = -1; // the AVI stream whose "strl" list is being read
    int soundStream = -1;
    QByteArray soundChunk; // the AVI chunk id of the sound stream's data, "01wb"

    std::function<void(qsizetype, qsizetype)> walk = [&](qsizetype at, qsizetype end) {
        while (at + 8 <= end) {
            const QByteArray id = file.mid(at, 4);
            const qsizetype data = at + 8;
            const qsizetype size = std::min<qsizetype>(le32(file, at + 4), end - data);
            if (id == "LIST" && size >= 4) {
                if (file.mid(data, 4) == "strl")
                    ++stream;
                walk(data + 4, data + size);
            } else if (id == "strh" && soundStream < 0 && file.mid(data, 4) == "auds") {
                soundStream = stream;
                soundChunk = QString::asprintf("%02dwb", stream).toLatin1();
            } else if ((form == "WAVE" && id == "fmt ") || (id == "strf" && stream == soundStream && stream >= 0)) {
                tag = le16(file, data);
                rate = le32(file, data + 4);
                blockAlign = le16(file, data + 12);
                if (size >= 20 && le16(file, data + 16) >= 2)
                    samplesPerBlock = le16(file, data + 18);
            } else if (form == "WAVE" && id == "fact") {
                factSamples = le32(file, data);
            } else if ((form == "WAVE" && id == "data") || (!soundChunk.isEmpty() && id == soundChunk)) {
                bytes += size;
            }
            at = data + size + (size & 1);
        }
    };
    walk(12, file.size());

    if (rate == 0 || blockAlign == 0)
        return {};
    double samples = 0;
    if (tag == 1) // PCM
        samples = double(bytes / blockAlign);
    else if (factSamples >= 0)
        samples = double(factSamples);
    else if (samplesPerBlock > 0)
        samples = double(bytes) / blockAlign * samplesPerBlock;
    else
        return {};
    return samples / rate;
}

} // namespace zetron::testing
