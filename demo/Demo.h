// The demo content: a complete content folder of our own, written by `zetron-content demo`.
// It is made in groups (DemoGroups.h); these are the writers of the groups, each writing
// its files into the folder it is given, with the guide's folder layout.
#pragma once

#include "DemoGroups.h"

#include "content/Catalogue.h"

#include <QDir>
#include <QString>

#include <vector>

namespace zetron::demo {

// Thrown by the writers when something cannot be made or written; the message is in Polish
// and names the file.
struct DemoError {
    QString message;
};

// One chapter folder: txt_N.rtf, txt_N.txt and ilus_N.bmp for every page of the catalogue,
// made from the chapter's text in demo/text.
void writeChapterPages(const QDir& root, const content::Chapter& chapter);

// One group per chapter of the catalogue.
std::vector<DemoGroup> chapterPageGroups();

// Every WAV file that the cue tables name, in "fx\".
void writeSoundCues(const QDir& root);

// One group per film of the film table: "mov\<file>" (with music) and "mov_spk\<file>"
// (with narration), made from the film's script in demo/text/films.txt.
std::vector<DemoGroup> pageFilmGroups();

// The intro film "mov\start.avi".
void writeIntroFilm(const QDir& root);

} // namespace zetron::demo
