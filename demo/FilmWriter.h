// One page film of the demo content, in both versions.
#pragma once

#include "FilmScripts.h"
#include "SpeechSynth.h"

#include <QDir>
#include <QString>

namespace zetron::demo {

// Writes "mov\<file>" (one animation cycle with its own tune) and "mov_spk\<file>" (the same
// pictures in a loop for as long as the narrator speaks) below `root`. `chapterFolder`
// chooses the motif and the colours.
void writePageFilm(const QDir& root, const QString& chapterFolder, const FilmScript& script,
                   SpeechSynth& speech);

} // namespace zetron::demo
