// The parsed page: its characters, and the formatting that the layout needs, in flat tables.
#pragma once

#include <QFlags>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRgb>
#include <QString>

namespace zetron::richtext {

// A page shows a few thousand characters; beyond this many a file is cut, which bounds the
// memory that a damaged or hostile file can make us hold.
inline constexpr int kMaxTextLength = 1 << 20;
// Real pages use a few dozen character styles.
inline constexpr int kMaxStyles = 4096;

// A paragraph end in the text. A table cell ends with a tab, a manual line break is the
// vertical tab, as the platform's control reports them.
inline constexpr QChar kParagraphMark = u'\n';
inline constexpr QChar kCellMark = u'\t';
inline constexpr QChar kLineBreak = u'\v';
inline constexpr QChar kPictureMark = QChar(0xFFFC);

// What a reader left out of a page because of one of its limits, or because it could not use
// it. The guide shows the rest without a word; the content checker reports each of these.
enum class ReadLimit : quint16 {
    TextLength = 1 << 0,        // text beyond kMaxTextLength
    GroupDepth = 1 << 1,        // groups nested deeper than the reader follows
    Styles = 1 << 2,            // more character styles than kMaxStyles
    Fonts = 1 << 3,             // a font table too long
    Colors = 1 << 4,            // a colour table too long
    Tabs = 1 << 5,              // too many tab stops in one paragraph
    TableCells = 1 << 6,        // too many cells in one table row
    FontName = 1 << 7,          // a font name too long
    ParameterRange = 1 << 8,    // a value outside the range the reader takes, cut to it
    Pictures = 1 << 9,          // pictures beyond the number, size or area the page shows
    UnreadablePicture = 1 << 10, // a picture whose data cannot be decoded or whose format is not read
    UnclosedGroups = 1 << 11,   // the file ends inside a group: it was cut short
};
Q_DECLARE_FLAGS(ReadLimits, ReadLimit)
Q_DECLARE_OPERATORS_FOR_FLAGS(ReadLimits)

enum class Alignment : quint8 { Left, Center, Right, Justify };
enum class TabKind : quint8 { Left, Center, Right };
enum class VerticalPosition : quint8 { Baseline, Super, Sub };

struct TabStop {
    int twips = 0; // from the left edge of the text area
    TabKind kind = TabKind::Left;
    bool operator==(const TabStop&) const = default;
};

// Paragraph properties, all distances in twips.
struct ParagraphFormat {
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;     // relative to leftIndent, negative for a hanging indent
    int spaceBefore = 0;
    int spaceAfter = 0;
    int lineSpacing = 0;     // 0 auto, > 0 at least, < 0 exactly (unless lineSpacingMultiple)
    bool lineSpacingMultiple = false; // lineSpacing / 240 times the natural line height
    Alignment alignment = Alignment::Left;
    QList<TabStop> tabs;     // ascending
    bool operator==(const ParagraphFormat&) const = default;
};

// Character properties of one run. Fonts, sizes and colours are resolved here, so the
// layout never looks at RTF tables.
struct CharStyle {
    int font = -1;           // index into Document::fonts; -1 for the control's own font
    int halfPoints = 0;      // 0 for the control's own size
    int baselineShift = 0;   // half-points, positive raises the text
    QRgb color = 0;
    QRgb highlight = 0;
    bool hasColor = false;
    bool hasHighlight = false;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool caps = false;
    VerticalPosition vertical = VerticalPosition::Baseline;
    bool operator==(const CharStyle&) const = default;
};

size_t qHash(const TabStop& tab, size_t seed = 0);
size_t qHash(const ParagraphFormat& format, size_t seed = 0);
size_t qHash(const CharStyle& style, size_t seed = 0);

struct FontEntry {
    QString family;          // without the Windows character-set suffix
    bool symbol = false;     // a symbol font: its characters were mapped to Unicode
};

// A run of characters sharing one style: from `start` up to the next run's start.
struct Run {
    int start = 0;
    int style = 0;
};

struct Paragraph {
    int start = 0;           // first character
    int end = 0;             // position of its end mark (the text length for the last one)
    int format = 0;          // index into Document::paragraphFormats
    int endStyle = 0;        // style of the end mark: the height of an empty paragraph
    int row = -1;            // index into Document::rows for the paragraphs of a table cell
    int cell = -1;
};

// A picture sits in the text as kPictureMark; its image is already at its shown size.
struct InlinePicture {
    int position = 0;
    QImage image;
};

struct TableCell {
    int rightTwips = 0;      // right border, from the left edge of the text area
    bool borderLeft = false;
    bool borderTop = false;
    bool borderRight = false;
    bool borderBottom = false;
};

// One row of a simple table: its cells' paragraphs lie side by side.
struct TableRow {
    int firstParagraph = 0;
    int endParagraph = 0;    // one past the last paragraph of the row
    int start = 0;           // first character
    int end = 0;             // one past the row's last character (its end mark, if any)
    int leftTwips = 0;
    int gapTwips = 0;        // half the space between the texts of two cells
    int heightTwips = 0;     // > 0 at least, < 0 exactly
    int cellCount = 0;
    QList<TableCell> cells;  // as defined; may be fewer than cellCount in damaged files
};

class Document {
public:
    QString text;
    QList<Paragraph> paragraphs;   // in text order
    QList<Run> runs;               // in text order
    QList<CharStyle> styles;
    QList<ParagraphFormat> paragraphFormats;
    QList<FontEntry> fonts;
    QList<InlinePicture> pictures;       // in text order
    QList<TableRow> rows;
    int defaultTabTwips = 720;
    ReadLimits limits;             // what the reader had to leave out

    // The run index that covers `position`.
    int runAt(int position) const;
    // The first picture at or after `position`.
    int pictureFrom(int position) const;
};

// Appends to a document with interning of styles and formats and the length limit.
class DocumentBuilder {
public:
    explicit DocumentBuilder(Document& document);

    bool full() const { return m_full; }

    void setStyle(const CharStyle& style);
    int internParagraphFormat(const ParagraphFormat& format);
    int addFont(const FontEntry& font);
    int setFont(int index, const FontEntry& font);

    void appendText(QStringView text);
    void appendChar(QChar c) { appendText(QStringView(&c, 1)); }
    void appendPicture(QImage image);

    // Ends the current paragraph. Inside a table it becomes part of the open row's current cell.
    void endParagraph(int format, bool inTable);
    // Ends the current cell of the open row (opening one if none is).
    void endCell(int format);
    bool rowOpen() const { return m_row >= 0; }
    // True when characters follow the last paragraph or cell end.
    bool hasOpenText() const { return m_paragraphStart < m_document.text.size(); }
    // Closes the open row with its definition; `withMark` adds the row's end mark. Text
    // after its last cell that has not ended yet stays outside the row.
    void closeRow(const TableRow& definition, bool withMark);

    // Makes the text after the last paragraph end a paragraph of its own.
    void finish(int format);

private:
    bool reserve(int count);
    void addParagraph(int format, int row, int cell);
    void openRow();

    Document& m_document;
    QHash<CharStyle, int> m_styleIndex;
    QHash<ParagraphFormat, int> m_formatIndex;
    int m_style = -1;
    int m_paragraphStart = 0;
    int m_row = -1;          // open row
    int m_cell = 0;          // its current cell
    bool m_full = false;
};

} // namespace zetron::richtext
