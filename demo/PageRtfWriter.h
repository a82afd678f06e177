// Turns a parsed page into the two files the viewer and the printing read: txt_N.rtf as the
// era's word processor wrote it (Windows-1250, "Arial CE") and its plain-text twin txt_N.txt.
#pragma once

#include "PageMarkup.h"

#include <QByteArray>
#include <QColor>

namespace zetron::demo {

// Point sizes, in RTF half-points: 9 pt is the 12-pixel body text of the page window.
inline constexpr int kBodyHalfPoints = 18;
inline constexpr int kSubHeadingHalfPoints = 20;
inline constexpr int kHeadingHalfPoints = 24;

// The inner margin of the page text on both sides, in twips (100 are 7 pixels of the page
// window): text that touches the edge of the page's area reads badly.
inline constexpr int kPageIndentTwips = 100;

// The colour of key terms.
inline constexpr QColor kKeyTermColour{128, 0, 0};

// The RTF file of a page, with CR LF line ends. The heading is bold, larger and in
// `headingColour`; key terms are dark red.
QByteArray pageRtf(const PageText& page, const QColor& headingColour);

// The plain-text twin: Windows-1250, CR LF, blocks separated by an empty line, list items as
// "- item". Printing draws each line as it stands, so lines are wrapped to fit a sheet.
QByteArray pagePlainText(const PageText& page);

// Longest line of the plain-text twin, in characters (a word longer than that stands alone).
inline constexpr int kPlainTextColumns = 78;

} // namespace zetron::demo
