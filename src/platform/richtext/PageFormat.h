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

// Draws the text of `edit` into `page` as the windows do: a format-range request over the
// whole text, with the page's edges in twips at 96 pixels per inch, then the release of the
// layout. Only the text is drawn; the page keeps what it had under it.
RangeResult drawPage(RichEdit& edit, QImage& page);

} // namespace zetron::richtext
