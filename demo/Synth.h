// A small additive synthesiser for the demo sounds: notes made of harmonics under an
// envelope, frequency glides, filtered noise bursts and crackle, mixed into one track.
#pragma once

#include "WavWriter.h"

#include <QtGlobal>

#include <vector>

namespace zetron::demo {

struct Note {
    double start = 0.0;     // seconds from the start of the track
    double length = 0.2;    // seconds until the end of the release
    double frequency = 440.0;
    double glideTo = 0.0;   // frequency at the end of the note; 0 keeps it steady
    double gain = 0.5;
    double attack = 0.005;  // seconds
    double decay = 0.0;     // time constant of an exponential fade; 0 holds the level
    double release = 0.02;  // seconds of fade before `length` runs out
    double vibrato = 0.0;   // depth as a fraction of the frequency, at 5 Hz
    std::vector<double> harmonics{1.0};  // gain of harmonic 1, 2, 3, ...
};

struct NoiseBurst {
    double start = 0.0;
    double length = 0.05;
    double gain = 0.5;
    double attack = 0.001;
    double decay = 0.01;    // time constant of the fade
    double lowpass = 0.0;   // cut-off in Hz, 0 for none
    double highpass = 0.0;  // cut-off in Hz, 0 for none
    double density = 1.0;   // below 1: sparse clicks (crackle) instead of a hiss
    quint32 seed = 1;
};

// Frequency of a MIDI note number (69 = A 440 Hz).
double midiFrequency(double note);

class Track {
public:
    explicit Track(double seconds);

    double duration() const;
    void add(const Note& note);
    void add(const NoiseBurst& burst);
    // Mixes `other` in at `at` seconds, scaled by `gain`; what runs past the end is dropped.
    void mix(const Track& other, double at, double gain);

    // Scales the loudest sample to `peak` (of full scale) and rounds to 16 bits. A silent
    // track stays silent.
    PcmSamples toPcm(double peak = 0.8) const;
    // Fades the first and last seconds linearly in and out.
    void fade(double in, double out);

private:
    std::vector<float> m_samples;
};

} // namespace zetron::demo
