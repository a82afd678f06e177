// The sound cues of the demo content: every WAV file the cue tables name, each a short
// synthesised sound that fits its cue's name.
#include "Demo.h"
#include "DemoFiles.h"
#include "Synth.h"
#include "WavWriter.h"

#include "content/CueTables.h"

#include <algorithm>
#include <functional>
#include <map>

namespace zetron::demo {

namespace {

// "listwa": the click of every button.
PcmSamples buttonClick()
{
    Track track(0.08);
    track.add(NoiseBurst{.length = 0.012, .gain = 0.6, .attack = 0.0005, .decay = 0.003,
                         .highpass = 2000.0, .seed = 11});
    track.add(Note{.length = 0.05, .frequency = 2200.0, .gain = 0.5, .attack = 0.0005,
                   .decay = 0.008, .harmonics = {1.0, 0.3}});
    track.add(Note{.length = 0.06, .frequency = 180.0, .gain = 0.3, .attack = 0.001,
                   .decay = 0.015});
    return track.toPcm(0.7);
}

// "swiatlo": a soft chime when the pointer lights an item.
PcmSamples softChime(double note)
{
    Track track(0.7);
    const double base = midiFrequency(note);
    const double fifth = midiFrequency(note + 7);
    track.add(Note{.length = 0.68, .frequency = base, .gain = 0.5, .attack = 0.004,
                   .decay = 0.22, .harmonics = {1.0, 0.0, 0.08}});
    track.add(Note{.length = 0.68, .frequency = base * 2.01, .gain = 0.15, .attack = 0.004,
                   .decay = 0.1});
    track.add(Note{.start = 0.06, .length = 0.62, .frequency = fifth, .gain = 0.3,
                   .attack = 0.004, .decay = 0.2});
    return track.toPcm(0.45);
}

Note brass(double start, double length, double midi, double gain)
{
    return Note{.start = start, .length = length, .frequency = midiFrequency(midi), .gain = gain,
                .attack = 0.02, .release = std::min(0.25, length / 3.0), .vibrato = 0.004,
                .harmonics = {1.0, 0.75, 0.55, 0.4, 0.28, 0.18, 0.1}};
}

// "wiwat": a fanfare for the best quiz result.
PcmSamples fanfare()
{
    Track track(1.85);
    track.add(brass(0.00, 0.13, 72, 0.5));
    track.add(brass(0.15, 0.13, 72, 0.5));
    track.add(brass(0.30, 0.13, 72, 0.5));
    track.add(brass(0.45, 0.32, 76, 0.55));
    track.add(brass(0.79, 0.13, 72, 0.5));
    track.add(brass(0.94, 0.10, 76, 0.5));
    for (const double midi : {72.0, 76.0, 79.0, 84.0})
        track.add(brass(1.06, 0.78, midi, 0.35));
    track.add(brass(1.06, 0.78, 48, 0.4));
    track.add(NoiseBurst{.start = 1.06, .length = 0.5, .gain = 0.15, .attack = 0.002,
                         .decay = 0.12, .highpass = 4000.0, .seed = 4});
    return track.toPcm(0.8);
}

// "kraksa": a crash for a poor quiz result.
PcmSamples crash()
{
    Track track(0.95);
    track.add(Note{.length = 0.4, .frequency = 75.0, .glideTo = 38.0, .gain = 0.9,
                   .attack = 0.002, .decay = 0.12});
    track.add(NoiseBurst{.length = 0.9, .gain = 1.0, .attack = 0.001, .decay = 0.2,
                         .lowpass = 5000.0, .seed = 21});
    track.add(NoiseBurst{.length = 0.3, .gain = 0.5, .attack = 0.001, .decay = 0.05,
                         .highpass = 3000.0, .seed = 22});
    const double clang[][2] = {{420, 0.2}, {1010, 0.16}, {1730, 0.12}, {2650, 0.09}};
    for (const auto& [frequency, decay] : clang)
        track.add(Note{.start = 0.04, .length = 0.8, .frequency = frequency, .gain = 0.18,
                       .attack = 0.001, .decay = decay});
    track.add(NoiseBurst{.start = 0.28, .length = 0.4, .gain = 0.5, .attack = 0.001,
                         .decay = 0.07, .lowpass = 3000.0, .seed = 23});
    for (const double start : {0.42, 0.55, 0.63})
        track.add(Note{.start = start, .length = 0.2, .frequency = 3200.0 + start * 2000.0,
                       .gain = 0.12, .attack = 0.001, .decay = 0.04, .harmonics = {1.0, 0.0, 0.3}});
    return track.toPcm(0.85);
}

Note mallet(double start, double length, double midi, double gain, double decay)
{
    return Note{.start = start, .length = length, .frequency = midiFrequency(midi), .gain = gain,
                .attack = 0.003, .decay = decay, .release = 0.05,
                .harmonics = {1.0, 0.0, 0.0, 0.22, 0.0, 0.0, 0.0, 0.0, 0.06}};
}

// "wynik": a bright jingle that announces the result.
PcmSamples resultJingle()
{
    Track track(1.45);
    const double rising[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i)
        track.add(mallet(0.13 * i, 0.5, rising[i], 0.5, 0.18));
    for (const double midi : {76.0, 79.0, 84.0})
        track.add(mallet(0.56, 0.88, midi, 0.35, 0.35));
    track.add(mallet(0.56, 0.88, 48, 0.4, 0.4));
    return track.toPcm(0.75);
}

Note bell(double start, double length, double midi, double gain, double decay)
{
    return Note{.start = start, .length = length, .frequency = midiFrequency(midi), .gain = gain,
                .attack = 0.004, .decay = decay, .release = 0.08, .harmonics = {1.0, 0.3, 0.1}};
}

// "koniec" of the menu and the quiz: three falling notes.
PcmSamples endingFall()
{
    Track track(1.2);
    track.add(bell(0.00, 0.4, 79, 0.5, 0.2));
    track.add(bell(0.22, 0.4, 76, 0.5, 0.2));
    track.add(bell(0.44, 0.76, 72, 0.55, 0.35));
    track.add(bell(0.44, 0.76, 60, 0.3, 0.4));
    return track.toPcm(0.7);
}

// "koniec" of the chapter viewer: a gentler falling arpeggio that settles on a soft chord.
PcmSamples endingChord()
{
    Track track(1.25);
    const double falling[] = {84, 79, 76, 72};
    for (int i = 0; i < 4; ++i)
        track.add(bell(0.12 * i, 0.5, falling[i], 0.4, 0.2));
    for (const double midi : {60.0, 64.0, 67.0})
        track.add(Note{.start = 0.4, .length = 0.85, .frequency = midiFrequency(midi), .gain = 0.2,
                       .attack = 0.15, .release = 0.4, .harmonics = {1.0, 0.2}});
    return track.toPcm(0.6);
}

// "butelka": a cork pulled out of a bottle.
PcmSamples bottlePop()
{
    Track track(0.25);
    track.add(Note{.length = 0.06, .frequency = 350.0, .glideTo = 1100.0, .gain = 0.8,
                   .attack = 0.001, .decay = 0.03});
    track.add(NoiseBurst{.length = 0.02, .gain = 0.5, .attack = 0.0005, .decay = 0.006,
                         .lowpass = 3000.0, .seed = 31});
    track.add(Note{.start = 0.03, .length = 0.2, .frequency = 720.0, .gain = 0.25,
                   .attack = 0.005, .decay = 0.05, .harmonics = {1.0, 0.0, 0.2}});
    return track.toPcm(0.75);
}

// "drewno": a knock on wood.
PcmSamples woodKnock()
{
    Track track(0.15);
    track.add(Note{.length = 0.14, .frequency = 520.0, .gain = 0.7, .attack = 0.0008,
                   .decay = 0.025});
    track.add(Note{.length = 0.08, .frequency = 1340.0, .gain = 0.4, .attack = 0.0008,
                   .decay = 0.012});
    track.add(Note{.length = 0.05, .frequency = 2260.0, .gain = 0.2, .attack = 0.0008,
                   .decay = 0.008});
    track.add(NoiseBurst{.length = 0.01, .gain = 0.3, .attack = 0.0005, .decay = 0.002,
                         .lowpass = 4000.0, .seed = 41});
    return track.toPcm(0.75);
}

// "bep": a plain electronic beep.
PcmSamples beep()
{
    Track track(0.16);
    track.add(Note{.length = 0.15, .frequency = 1000.0, .gain = 0.6, .attack = 0.005,
                   .release = 0.02, .harmonics = {1.0, 0.0, 0.12, 0.0, 0.04}});
    return track.toPcm(0.35);
}

// "klucz": a bunch of keys: short metallic pings at uneven moments.
PcmSamples keyJingle()
{
    Track track(0.5);
    const double pings[][2] = {{0.00, 3100}, {0.04, 4200}, {0.09, 2700}, {0.13, 3800},
                               {0.19, 4600}, {0.24, 3300}, {0.30, 2900}, {0.34, 4000}};
    quint32 seed = 51;
    for (const auto& [start, frequency] : pings) {
        for (const double ratio : {1.0, 2.76, 5.4})
            track.add(Note{.start = start, .length = 0.15, .frequency = frequency * ratio / 1.4,
                           .gain = 0.3 / ratio, .attack = 0.0005, .decay = 0.04});
        track.add(NoiseBurst{.start = start, .length = 0.02, .gain = 0.15, .attack = 0.0005,
                             .decay = 0.004, .highpass = 5000.0, .seed = seed++});
    }
    return track.toPcm(0.6);
}

// "pyk": a small pop.
PcmSamples pop()
{
    Track track(0.07);
    track.add(Note{.length = 0.05, .frequency = 900.0, .glideTo = 300.0, .gain = 0.8,
                   .attack = 0.0008, .decay = 0.015});
    return track.toPcm(0.7);
}

// "woda": a drop falling into water.
PcmSamples waterDrop()
{
    Track track(0.25);
    track.add(Note{.length = 0.14, .frequency = 600.0, .glideTo = 1700.0, .gain = 0.8,
                   .attack = 0.002, .decay = 0.045});
    track.add(Note{.start = 0.09, .length = 0.08, .frequency = 900.0, .glideTo = 1500.0,
                   .gain = 0.25, .attack = 0.002, .decay = 0.03});
    return track.toPcm(0.7);
}

// "metal": a struck piece of metal with its inharmonic ring.
PcmSamples metalClang()
{
    Track track(0.7);
    const double partials[][3] = {{311, 1.0, 0.35}, {737, 0.7, 0.25}, {1213, 0.5, 0.18},
                                  {1847, 0.35, 0.12}, {2600, 0.25, 0.08}};
    for (const auto& [frequency, gain, decay] : partials)
        track.add(Note{.length = 0.7, .frequency = frequency, .gain = gain * 0.4,
                       .attack = 0.0008, .decay = decay});
    track.add(NoiseBurst{.length = 0.02, .gain = 0.4, .attack = 0.0005, .decay = 0.005,
                         .highpass = 2000.0, .seed = 61});
    return track.toPcm(0.7);
}

// "plastik": the tick of a plastic button.
PcmSamples plasticTick()
{
    Track track(0.04);
    track.add(NoiseBurst{.length = 0.015, .gain = 0.8, .attack = 0.0003, .decay = 0.003,
                         .lowpass = 9000.0, .highpass = 2500.0, .seed = 71});
    track.add(Note{.length = 0.03, .frequency = 3100.0, .gain = 0.4, .attack = 0.0005,
                   .decay = 0.006});
    track.add(Note{.length = 0.03, .frequency = 1500.0, .gain = 0.3, .attack = 0.0005,
                   .decay = 0.008});
    return track.toPcm(0.65);
}

// "trzask": a crackle, like a spark.
PcmSamples crackle()
{
    Track track(0.5);
    track.add(NoiseBurst{.length = 0.48, .gain = 1.0, .attack = 0.002, .decay = 0.2,
                         .highpass = 1500.0, .density = 0.006, .seed = 81});
    track.add(NoiseBurst{.length = 0.4, .gain = 0.6, .attack = 0.002, .decay = 0.15,
                         .lowpass = 3000.0, .density = 0.0015, .seed = 82});
    return track.toPcm(0.7);
}

// "k0" to "k5": key presses of a keyboard, each key a little different.
PcmSamples keyPress(int key)
{
    Track track(0.12);
    const quint32 seed = 90 + quint32(key) * 3;
    track.add(NoiseBurst{.length = 0.02, .gain = 0.7, .attack = 0.0003, .decay = 0.004,
                         .highpass = 1800.0, .seed = seed});
    track.add(Note{.length = 0.05, .frequency = 180.0 + 20.0 * key, .gain = 0.5,
                   .attack = 0.0008, .decay = 0.012});
    track.add(Note{.length = 0.03, .frequency = 1800.0 + 150.0 * key, .gain = 0.25,
                   .attack = 0.0005, .decay = 0.006});
    track.add(NoiseBurst{.start = 0.06 + 0.005 * key, .length = 0.015, .gain = 0.35,
                         .attack = 0.0003, .decay = 0.003, .highpass = 2500.0, .seed = seed + 1});
    return track.toPcm(0.65);
}

using Recipe = std::function<PcmSamples()>;

const std::map<QString, Recipe>& recipes()
{
    static const std::map<QString, Recipe> table = {
        {QStringLiteral("fx_l1.wav"), buttonClick},
        {QStringLiteral("fx_k4.wav"), [] { return softChime(88); }},   // E6
        {QStringLiteral("fx_hg.wav"), [] { return softChime(91); }},   // G6
        {QStringLiteral("sf_04.wav"), fanfare},
        {QStringLiteral("sf_01.wav"), crash},
        {QStringLiteral("sf_03.wav"), resultJingle},
        {QStringLiteral("sf_02.wav"), endingFall},
        {QStringLiteral("koniec.wav"), endingChord},
        {QStringLiteral("fx_b1.wav"), bottlePop},
        {QStringLiteral("fx_d1.wav"), woodKnock},
        {QStringLiteral("fx_k1.wav"), beep},
        {QStringLiteral("fx_k2.wav"), keyJingle},
        {QStringLiteral("fx_k3.wav"), pop},
        {QStringLiteral("fx_w1.wav"), waterDrop},
        {QStringLiteral("fx_m1.wav"), metalClang},
        {QStringLiteral("fx_p1.wav"), plasticTick},
        {QStringLiteral("fx_t1.wav"), crackle},
        {QStringLiteral("klaw_0.wav"), [] { return keyPress(0); }},
        {QStringLiteral("klaw_1.wav"), [] { return keyPress(1); }},
        {QStringLiteral("klaw_2.wav"), [] { return keyPress(2); }},
        {QStringLiteral("klaw_3.wav"), [] { return keyPress(3); }},
        {QStringLiteral("klaw_4.wav"), [] { return keyPress(4); }},
        {QStringLiteral("klaw_5.wav"), [] { return keyPress(5); }},
    };
    return table;
}

} // namespace

void writeSoundCues(const QDir& root)
{
    for (const char* const entry : content::allCueFiles()) {
        // The tables name "fx\fx_l1.wav"; the file goes to the same place on this system.
        const QString name = QString::fromLatin1(entry);
        const auto recipe = recipes().find(name.section(QLatin1Char('\\'), -1));
        if (recipe == recipes().end())
            throw DemoError{QStringLiteral("Brak przepisu na dźwięk pliku „%1”.").arg(name)};
        writeDemoFile(root, name, wavFileBytes(recipe->second()));
    }
}

} // namespace zetron::demo
