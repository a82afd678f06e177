// What each page film is about: the title drawn in its title strip and the sentences the
// narrator speaks in its "mov_spk" version.
#pragma once

#include <QString>

#include <span>

namespace zetron::demo {

struct FilmScript {
    const char* file;       // the film's file name, as the film table has it
    const char* title;      // UTF-8
    const char* narration;  // UTF-8; one or two sentences, numbers written out for speech
};

std::span<const FilmScript> filmScripts();

// The script of a film file name (exact match), or nullptr.
const FilmScript* filmScriptFor(const QString& file);

} // namespace zetron::demo
