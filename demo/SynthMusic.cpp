// The tunes are built from diatonic triads in close voicing, so any progression from the
// table sounds smooth without further voice-leading rules.
#include "SynthMusic.h"

#include "Synth.h"

#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace zetron::demo {

namespace {

constexpr std::array<int, 7> kMajorScale{0, 2, 4, 5, 7, 9, 11};

// Scale degrees counted from 0 (I = 0, vi = 5).
constexpr std::array<std::array<int, 4>, 9> kProgressions{{
    {0, 4, 5, 3}, {0, 5, 3, 4}, {3, 0, 4, 5}, {0, 3, 5, 4}, {5, 3, 0, 4},
    {0, 2, 3, 4}, {1, 4, 0, 5}, {0, 4, 3, 0}, {0, 3, 0, 4},
}};

const std::array<std::vector<double>, 3> kLeadTimbres{{
    {1.0, 0.3, 0.1},                            // bell
    {1.0, 0.0, 0.0, 0.22, 0.0, 0.0, 0.0, 0.06},  // mallet
    {1.0, 0.5, 0.25, 0.12},                      // plucked string
}};

enum class Arpeggio { Up, UpDown, Broken };

struct TunePlan {
    int root = 60;                // MIDI note of the key
    std::vector<int> degrees;     // one chord per entry
    double chordLength = 1.25;    // seconds
    int steps = 4;                // arpeggio notes per chord
    Arpeggio arpeggio = Arpeggio::Up;
    int timbre = 0;
    bool walkingBass = false;
};

// The three notes of the triad on `degree`, each moved into [low, low + 12).
std::array<int, 3> triad(int root, int degree, int low)
{
    std::array<int, 3> notes{};
    for (int i = 0; i < 3; ++i) {
        const int step = degree + 2 * i;
        int note = root + kMajorScale[std::size_t(step % 7)] + 12 * (step / 7);
        while (note < low)
            note += 12;
        while (note >= low + 12)
            note -= 12;
        notes[std::size_t(i)] = note;
    }
    std::sort(notes.begin(), notes.end());
    return notes;
}

int arpeggioNote(const std::array<int, 3>& chord, Arpeggio shape, int step)
{
    // Four chord tones: the triad and its lowest note an octave up.
    const int tones[4] = {chord[0], chord[1], chord[2], chord[0] + 12};
    switch (shape) {
    case Arpeggio::Up:
        return tones[step % 4];
    case Arpeggio::UpDown: {
        static constexpr int order[6] = {0, 1, 2, 3, 2, 1};
        return tones[order[step % 6]];
    }
    case Arpeggio::Broken: {
        static constexpr int order[4] = {0, 2, 1, 3};
        return tones[order[step % 4]];
    }
    }
    return tones[0];
}

void play(Track& track, const TunePlan& plan)
{
    for (std::size_t c = 0; c < plan.degrees.size(); ++c) {
        const double at = double(c) * plan.chordLength;
        const int degree = plan.degrees[c];
        // The pad: slow attack and a release that overlaps the next chord.
        for (const int midi : triad(plan.root, degree, plan.root - 2)) {
            track.add(Note{.start = std::max(0.0, at - 0.05), .length = plan.chordLength + 0.3,
                           .frequency = midiFrequency(midi), .gain = 0.12, .attack = 0.2,
                           .release = 0.35, .harmonics = {1.0, 0.3, 0.12}});
        }
        const int bass = triad(plan.root, degree, plan.root - 22)[0];
        const Note bassNote{.start = at, .length = plan.chordLength * 0.95,
                            .frequency = midiFrequency(bass), .gain = 0.3, .attack = 0.01,
                            .decay = 0.5, .release = 0.1, .harmonics = {1.0, 0.4, 0.1}};
        track.add(bassNote);
        if (plan.walkingBass) {
            Note fifth = bassNote;
            fifth.start = at + plan.chordLength / 2;
            fifth.length = plan.chordLength * 0.45;
            fifth.frequency = midiFrequency(bass + 7);
            fifth.gain = 0.2;
            track.add(fifth);
        }
        const auto upper = triad(plan.root, degree, plan.root + 10);
        const double step = plan.chordLength / plan.steps;
        for (int s = 0; s < plan.steps; ++s) {
            track.add(Note{.start = at + s * step, .length = step * 2.0,
                           .frequency = midiFrequency(arpeggioNote(upper, plan.arpeggio, s)),
                           .gain = 0.16, .attack = 0.004, .decay = 0.22, .release = 0.05,
                           .harmonics = kLeadTimbres[std::size_t(plan.timbre)]});
        }
    }
}

// FNV-1a: stable across runs and platforms, unlike qHash with its per-process seed.
quint32 stableHash(const QString& text)
{
    quint32 hash = 2166136261u;
    for (const char byte : text.toUtf8()) {
        hash ^= quint8(byte);
        hash *= 16777619u;
    }
    return hash;
}

} // namespace

PcmSamples filmTune(const QString& name, double seconds)
{
    QRandomGenerator random(stableHash(name));
    static constexpr int roots[] = {55, 57, 58, 60, 62, 63, 65};
    TunePlan plan;
    plan.root = roots[random.bounded(int(std::size(roots)))];
    const auto& progression = kProgressions[std::size_t(random.bounded(int(kProgressions.size())))];
    plan.degrees.assign(progression.begin(), progression.end());
    plan.chordLength = seconds / double(plan.degrees.size());
    plan.steps = random.bounded(2) == 0 ? 4 : 6;
    plan.arpeggio = Arpeggio(random.bounded(3));
    plan.timbre = random.bounded(int(kLeadTimbres.size()));
    plan.walkingBass = random.bounded(2) == 1;

    Track track(seconds);
    play(track, plan);
    track.fade(0.05, std::min(0.6, seconds / 4));
    return track.toPcm(0.5);
}

PcmSamples introTune(double seconds, double logoAt)
{
    TunePlan plan;
    plan.root = 60;
    // The progression as often as keeps each chord near two seconds.
    const std::vector<int> progression{0, 5, 3, 4, 0, 5, 1, 4};
    const int rounds = std::max(1, int(std::lround((seconds - 1.5) / (2.0 * double(progression.size())))));
    plan.degrees.clear();
    for (int round = 0; round < rounds; ++round)
        plan.degrees.insert(plan.degrees.end(), progression.begin(), progression.end());
    plan.chordLength = (seconds - 1.5) / double(plan.degrees.size());
    plan.steps = 6;
    plan.arpeggio = Arpeggio::UpDown;
    plan.timbre = 0;
    plan.walkingBass = true;

    Track track(seconds);
    play(track, plan);
    // The home chord, held until the end.
    const double finalAt = plan.chordLength * double(plan.degrees.size());
    for (const int midi : {48, 60, 64, 67, 72, 76}) {
        track.add(Note{.start = finalAt, .length = seconds - finalAt, .frequency = midiFrequency(midi),
                       .gain = 0.14, .attack = 0.05, .decay = 1.2, .release = 0.3,
                       .harmonics = {1.0, 0.35, 0.15}});
    }
    // A quick rising run of bells as the name appears.
    for (int i = 0; i < 8; ++i) {
        track.add(Note{.start = logoAt + 0.05 * i, .length = 0.6,
                       .frequency = midiFrequency(84 + kMajorScale[std::size_t(i % 7)] + 12 * (i / 7)),
                       .gain = 0.1, .attack = 0.002, .decay = 0.2, .harmonics = {1.0, 0.0, 0.1}});
    }
    track.fade(0.3, 0.8);
    return track.toPcm(0.6);
}

} // namespace zetron::demo
