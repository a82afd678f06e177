// The picture beside a chapter page (ilus_N.bmp): the page's motif on a background in the
// chapter's colour, with the page heading in a caption strip.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace zetron::demo {

// The size of the viewer's illustration control; the bitmaps are made to fill it exactly.
inline constexpr QSize kIllustrationSize{420, 338};

// The colour that marks a chapter in its pictures; grey for a folder that is no chapter.
QColor chapterColour(const QString& chapterFolder);

// The illustration of a page, kIllustrationSize, without alpha (so it is saved as 24 bits).
QImage pageIllustration(const QString& chapterFolder, const QString& heading);

} // namespace zetron::demo
