// The control words the RTF reader acts on, and what each one does.
#pragma once

#include <QByteArrayView>

#include <string_view>

namespace zetron::richtext {

// Grouped by what they act on; the reader relies on each group staying together.
enum class Keyword : quint8 {
    // destinations
    FontTable, ColorTable, Picture, Ignorable, Shown,
    // document
    Ansi, Mac, Pc, Pca, AnsiCodePage, DefaultFont, DefaultTab, UnicodeSkip, Unicode,
    // fonts and colours
    Font, FontCharset, Red, Green, Blue,
    // characters
    Plain, FontSize, Bold, Italic, Underline, UnderlineNone, Strike, Color, Highlight,
    Super, Sub, NoSuperSub, Up, Down, Caps, Hidden, Character,
    // paragraphs
    Pard, Par, Line, AlignLeft, AlignCenter, AlignRight, Justify, LeftIndent, RightIndent,
    FirstIndent, SpaceBefore, SpaceAfter, LineSpacing, LineSpacingMultiple, TabPosition,
    TabRight, TabCenter, TabDecimal, BarTab, InTable,
    // tables
    RowDefaults, CellRight, Cell, Row, RowLeft, RowGap, RowHeight, CellBorderLeft,
    CellBorderTop, CellBorderRight, CellBorderBottom, OtherBorder, BorderNone, BorderStyle,
    NestedCell, NestedRow,
    // pictures
    PngBlip, JpegBlip, DibBitmap, OtherPicture, PictureGoalWidth, PictureGoalHeight,
    PictureScaleX, PictureScaleY,
};

struct KeywordEntry {
    std::string_view name;
    Keyword keyword;
    char16_t character = 0; // what Keyword::Character inserts
};

// The entry for a control word, or null for one the reader ignores.
const KeywordEntry* findKeyword(QByteArrayView word);

} // namespace zetron::richtext
