// Films as the demo content stores them: AVI 1.0 files with Motion JPEG video (one JPEG
// picture per frame) and 16-bit mono PCM sound, which GStreamer's avidemux and jpegdec play.
#pragma once

#include "WavWriter.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace zetron::demo {

struct AviFilm {
    int width = 0;
    int height = 0;
    int framesPerSecond = 10;
    QList<QByteArray> frames;  // one complete JPEG file per frame
    PcmSamples audio;          // mono, 16 bits, kSampleRate; spread evenly over the frames
};

// The whole file: RIFF 'AVI ' with the header list (main header, a video and an audio
// stream), the 'movi' list with each frame's picture followed by its share of the sound,
// and the 'idx1' index that marks every picture as a key frame.
QByteArray aviFileBytes(const AviFilm& film);

} // namespace zetron::demo
