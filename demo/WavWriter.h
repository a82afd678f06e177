// PCM sound as the demo content stores it: 16-bit mono at 22050 Hz, in RIFF WAVE files of
// its own and inside the films.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace zetron::demo {

inline constexpr int kSampleRate = 22050;

using PcmSamples = QList<qint16>;

// A complete WAVE file: RIFF header, a 16-byte PCM "fmt " chunk and the "data" chunk.
QByteArray wavFileBytes(const PcmSamples& samples, int sampleRate = kSampleRate);

// Reads the samples of a 16-bit PCM WAVE file (as espeak-ng writes them), mixing several
// channels down to one and resampling to kSampleRate. A "data" size larger than the file
// (streaming writers leave it at its maximum) is cut to what is there. Anything that is not
// 16-bit PCM gives nullopt.
std::optional<PcmSamples> readWavSamples(const QByteArray& bytes);

} // namespace zetron::demo
