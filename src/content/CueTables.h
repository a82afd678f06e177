// The sound cue tables: each cue table maps a cue name to a WAV file of "fx\".
#pragma once

#include <QString>

#include <span>

namespace zetron::content {

enum class CueTable {
    MainMenu,      // Form3.Dzwiek
    Viewer,        // Form4.Dzwiek
    Dictionary,    // Form5.Dzwiek
    QuizResult,    // Form5.Dzwiek_N
};

// The relative path of a cue ("fx\\fx_l1.wav"), or an empty string for a name the player
// does not know. Names are compared exactly, letter case included.
QString cuePath(CueTable table, const QString& name);

// Every WAV file that some table names, each once.
std::span<const char* const> allCueFiles();

} // namespace zetron::content
