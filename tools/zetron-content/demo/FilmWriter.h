// The pieces of writeFilms, one film at a time. The "mov" and "mov_spk" folders must exist.
#pragma once

#include "FilmScripts.h"
#include "SpeechSynth.h"

#include <QDir>
#include <QString>

namespace zetron::demo {

// Writes "mov/<file>" (one animation cycle with its own tune) and "mov_spk/<file>" (the same
// pictures in a loop for as long as the narrator speaks). `chapterFolder` chooses the motif
// and the colours.
void writePageFilm(const QDir& root, const QString& chapterFolder, const FilmScript& script,
                   SpeechSynth& speech);

// Writes the intro film "mov/start.avi".
void writeIntroFilm(const QDir& root);

} // namespace zetron::demo
