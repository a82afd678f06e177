// The demo content: a complete content folder of our own, written by `zetron-content demo`.
#pragma once

#include <QDir>
#include <QString>

namespace zetron::demo {

// The eight chapter folders: txt_N.rtf, txt_N.txt and ilus_N.bmp for every page of the
// catalogue, made from the texts in demo/text (compiled into the tool).
void writeChapterPages(const QDir& root);

// Every WAV file that the cue tables name, in "fx\".
void writeSoundCues(const QDir& root);

// Every film of the film table in "mov\" (with music) and "mov_spk\" (with narration), and
// the intro film "mov\start.avi".
void writeFilms(const QDir& root);

// Thrown by the writers when something cannot be written; the message is in Polish.
struct DemoError {
    QString message;
};

} // namespace zetron::demo
