// The two kinds of page the guide draws rich text into, shared by the windows and the tool.
#pragma once

#include "platform/richtext/RichEdit.h"

#include <QFont>
#include <QImage>
#include <QSize>

namespace zetron::richtext {

struct PageFormat {
    QSize size;   // the page bitmap, in pixels
    QFont font;   // the rich-text control's default font
};

// A chapter page: 359 x 449 pixels, Arial with characters 12 pixels high.
PageFormat chapterPageFormat();
// A dictionary definition: 464 x 282 pixels, Arial 8 points (11 pixels at 96 per inch).
PageFormat dictionaryPageFormat();

// The blank page: a white bitmap of the format's size.
QImage blankPage(const PageFormat& format);

// What a page shows of its text.
struct RangeResult {
    int firstNotDrawn = 0;   // the first character position that did not fit
};

// Draws the text of `edit` into `page` as the windows do: the whole text, from the page's
// top-left corner. Only the text is drawn; the page keeps what it had under it. The drawn
// lines, top to bottom, are listed in `lines` when it is given.
RangeResult drawPage(RichEdit& edit, QImage& page, QList<DrawnLine>* lines = nullptr);

} // namespace zetron::richtext
