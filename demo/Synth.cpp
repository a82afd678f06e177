// The synthesiser behind the cues and the film music.
#include "Synth.h"

#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zetron::demo {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A film's music has hundreds of thousands of oscillator steps; a table with linear
// interpolation keeps them cheap and is far below what 16 bits can tell apart.
class SineTable {
public:
    static constexpr int kSize = 4096;

    SineTable()
    {
        for (int i = 0; i <= kSize; ++i)
            m_values[i] = float(std::sin(kTwoPi * i / kSize));
    }

    // `cycles` is the phase in whole turns; only its fraction matters.
    float operator()(double cycles) const
    {
        const double turn = cycles - std::floor(cycles);
        const double position = turn * kSize;
        const int index = int(position);
        const float t = float(position - index);
        return m_values[index] + (m_values[index + 1] - m_values[index]) * t;
    }

private:
    std::array<float, kSize + 1> m_values{};
};

const SineTable& sine()
{
    static const SineTable table;
    return table;
}

int sampleIndex(double seconds)
{
    return int(std::lround(seconds * kSampleRate));
}

// Attack ramp, optional exponential fade and a release ramp at the end, so no note clicks.
double envelopeAt(double t, double length, double attack, double decay, double release)
{
    double level = attack > 0.0 && t < attack ? t / attack : 1.0;
    if (decay > 0.0 && t > attack)
        level *= std::exp(-(t - attack) / decay);
    const double untilEnd = length - t;
    if (release > 0.0 && untilEnd < release)
        level *= std::max(0.0, untilEnd / release);
    return level;
}

} // namespace

double midiFrequency(double note)
{
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

Track::Track(double seconds)
    : m_samples(std::size_t(std::max(0, sampleIndex(seconds))), 0.0f)
{
}

double Track::duration() const
{
    return double(m_samples.size()) / kSampleRate;
}

void Track::add(const Note& note)
{
    const int first = std::max(0, sampleIndex(note.start));
    const int last = std::min(int(m_samples.size()), sampleIndex(note.start + note.length));
    const SineTable& table = sine();
    const double nyquist = kSampleRate / 2.0;
    // The glide and the fade are products of a constant step per sample: a film's music runs
    // through millions of samples, and pow() or exp() for each would dominate its cost.
    const double glideStep = note.glideTo > 0.0 && note.length > 0.0
        ? std::pow(note.glideTo / note.frequency, 1.0 / (note.length * kSampleRate)) : 1.0;
    const double decayStep = note.decay > 0.0 ? std::exp(-1.0 / (note.decay * kSampleRate)) : 1.0;
    double glide = 1.0;
    double fade = 1.0;
    double phase = 0.0;  // in turns of the fundamental
    for (int i = first; i < last; ++i) {
        const double t = double(i - first) / kSampleRate;
        double frequency = note.frequency * glide;
        glide *= glideStep;
        if (note.vibrato > 0.0)
            frequency *= 1.0 + note.vibrato * table(5.0 * t);
        phase += frequency / kSampleRate;
        double value = 0.0;
        for (std::size_t h = 0; h < note.harmonics.size(); ++h) {
            if (frequency * double(h + 1) >= nyquist)
                break;
            value += note.harmonics[h] * table(phase * double(h + 1));
        }
        double level = fade;
        if (t < note.attack)
            level *= t / note.attack;
        else
            fade *= decayStep;
        const double untilEnd = note.length - t;
        if (note.release > 0.0 && untilEnd < note.release)
            level *= std::max(0.0, untilEnd / note.release);
        m_samples[std::size_t(i)] += float(value * note.gain * level);
    }
}

void Track::add(const NoiseBurst& burst)
{
    const int first = std::max(0, sampleIndex(burst.start));
    const int last = std::min(int(m_samples.size()), sampleIndex(burst.start + burst.length));
    QRandomGenerator random(burst.seed);
    // One-pole filters: gentle slopes that suit clicks, hiss and crashes.
    const double dt = 1.0 / kSampleRate;
    const double lowAlpha = burst.lowpass > 0.0
        ? dt / (dt + 1.0 / (kTwoPi * burst.lowpass)) : 1.0;
    const double highAlpha = burst.highpass > 0.0
        ? (1.0 / (kTwoPi * burst.highpass)) / (dt + 1.0 / (kTwoPi * burst.highpass)) : 0.0;
    double low = 0.0;
    double highIn = 0.0;
    double highOut = 0.0;
    for (int i = first; i < last; ++i) {
        const double t = double(i - first) / kSampleRate;
        double source = 0.0;
        if (burst.density >= 1.0 || random.generateDouble() < burst.density)
            source = random.generateDouble() * 2.0 - 1.0;
        low += lowAlpha * (source - low);
        double value = low;
        if (burst.highpass > 0.0) {
            highOut = highAlpha * (highOut + value - highIn);
            highIn = value;
            value = highOut;
        }
        m_samples[std::size_t(i)] += float(
            value * burst.gain * envelopeAt(t, burst.length, burst.attack, burst.decay, 0.002));
    }
}

void Track::mix(const Track& other, double at, double gain)
{
    const int offset = sampleIndex(at);
    for (std::size_t i = 0; i < other.m_samples.size(); ++i) {
        const long long target = offset + (long long)i;
        if (target < 0)
            continue;
        if (target >= (long long)m_samples.size())
            break;
        m_samples[std::size_t(target)] += float(other.m_samples[i] * gain);
    }
}

void Track::fade(double in, double out)
{
    const int count = int(m_samples.size());
    const int inSamples = std::min(count, sampleIndex(in));
    const int outSamples = std::min(count, sampleIndex(out));
    for (int i = 0; i < inSamples; ++i)
        m_samples[std::size_t(i)] *= float(i) / float(inSamples);
    for (int i = 0; i < outSamples; ++i)
        m_samples[std::size_t(count - 1 - i)] *= float(i) / float(outSamples);
}

PcmSamples Track::toPcm(double peak) const
{
    float loudest = 0.0f;
    for (const float value : m_samples)
        loudest = std::max(loudest, std::abs(value));
    const double scale = loudest > 0.0f ? peak * 32767.0 / loudest : 0.0;
    PcmSamples out;
    out.reserve(qsizetype(m_samples.size()));
    for (const float value : m_samples)
        out.append(qint16(std::clamp<long>(std::lround(value * scale), -32768, 32767)));
    return out;
}

} // namespace zetron::demo
