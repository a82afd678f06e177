// The pictures of the demo films, drawn and compressed to JPEG frame by frame.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

namespace zetron::demo {

// The film area of the viewer and of the intro window.
inline constexpr int kFilmWidth = 420;
inline constexpr int kFilmHeight = 336;
inline constexpr int kFilmFramesPerSecond = 10;

// One frame as a complete JPEG file.
QByteArray jpegFrame(const QImage& picture);

// A page film's pictures: the title strip with `title` over the chapter's motif for `file`,
// animated through one full cycle in `count` frames, so the frames can be played in a loop
// for a film of any length.
QList<QByteArray> pageFilmFrames(const QString& chapterFolder, const QString& file,
                                 const QString& title, int count);

// The intro film's pictures: `count` frames of the opening titles at kFilmFramesPerSecond.
// The product name is in place at `logoAt` seconds.
QList<QByteArray> introFilmFrames(int count, double logoAt);

} // namespace zetron::demo
