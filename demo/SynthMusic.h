// Background music for the films: a few soft chords with a bass and an arpeggio on top.
#pragma once

#include "WavWriter.h"

#include <QString>

namespace zetron::demo {

// A tune of exactly `seconds` for the film `name`: key, chords, rhythm and instrument all
// follow from the name, so each film has its own tune and every run writes the same one.
PcmSamples filmTune(const QString& name, double seconds);

// The intro film's tune: a longer progression that rises to a held final chord, with a
// sparkle at `logoAt` seconds, when the product name appears.
PcmSamples introTune(double seconds, double logoAt);

} // namespace zetron::demo
