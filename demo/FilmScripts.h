// What each page film is about: the title drawn in its title strip and the sentences the
// narrator speaks in its "mov_spk" version, kept in demo/text/films.txt.
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace zetron::demo {

struct FilmScript {
    QString file;       // the film's file name, as the film table has it
    QString title;
    QString narration;  // one or two sentences, numbers written out for speech
};

// Parses a film script file: each film starts with "=== FILE", its title follows as
// "# TITLE" and the narration takes the lines after it, joined by spaces. Blank lines are
// ignored. `fileName` only names the file in errors. Throws DemoError on a malformed file.
QList<FilmScript> parseFilmScripts(const QString& text, const QString& fileName);

// The scripts of demo/text/films.txt; throws DemoError when the file is missing or malformed.
QList<FilmScript> filmScripts();

// The script of a film file name (exact match) among `scripts`.
std::optional<FilmScript> filmScriptFor(const QList<FilmScript>& scripts, const QString& file);

} // namespace zetron::demo
