// Lays a document out on a page at 96 pixels per inch and draws the lines that fit.
#pragma once

#include "platform/richtext/Document.h"
#include "platform/richtext/Twips.h"

#include <QFont>
#include <QLine>
#include <QList>
#include <QSize>
#include <QTextCharFormat>

#include <memory>
#include <vector>

class QPainter;
class QTextLayout;

namespace zetron::richtext {

// The fonts and character formats of a document's styles for one default font. Built on
// first use and kept, so that laying out a page creates no font per character or run.
class TextFormats {
public:
    TextFormats(const Document& document, const QFont& defaultFont);

    const QTextCharFormat& format(int style);
    const QFont& font(int style);

private:
    void build(int style);

    const Document& m_document;
    QFont m_defaultFont;
    std::vector<QTextCharFormat> m_formats;
    std::vector<QFont> m_fonts;
    std::vector<bool> m_built;
};

// One line of one text layout, placed on the page.
struct PlacedLine {
    int layout = 0;   // index of its text layout
    int line = 0;     // line number within that layout
    int offset = 0;   // document position of the layout's first character
    int start = 0;    // document positions of the line's characters
    int end = 0;
};

// What the page lists and draws as a whole: a line of a paragraph, or a table row with the
// lines of all its cells. Positions are page pixels.
struct PageLine {
    int top = 0;
    int height = 0;
    int start = 0;        // first character
    int end = 0;          // one past the last character
    int firstPlaced = 0;  // its lines of text
    int placedCount = 0;
    int row = -1;         // table row, or -1
    bool clipped = false; // a row of exact height: its cells' lines are cut at its bottom
};

class PageLayout {
public:
    // Lays the text out from the top-left corner of a page of `page` pixels and keeps the
    // lines whose bottom is within it. Stops at the first line that is not.
    PageLayout(const Document& document, TextFormats& formats, const QSize& page);
    ~PageLayout();
    PageLayout(const PageLayout&) = delete;
    PageLayout& operator=(const PageLayout&) = delete;

    const QList<PageLine>& lines() const { return m_lines; }
    // The first character of the first line that did not fit; the text length when all did.
    int firstNotDrawn() const { return m_firstNotDrawn; }
    // The characters of a line as shown (paragraph and cell marks left out).
    QString lineText(const PageLine& line) const;
    // Where each of the first `count` characters of the line was drawn (the characters of
    // lineText, which keeps the document's positions).
    QList<QRect> characterPlaces(const PageLine& line, int count) const;

    void draw(QPainter& painter) const;

private:
    // A column of text: the page, or the inside of a table cell.
    struct Column {
        int left = 0;
        int width = 0;
        int bottom = 0;
    };
    struct LineBox {
        int top = 0;
        int height = 0;
        int start = 0;
        int end = 0;
        int placed = 0;
    };
    struct PartResult {
        int stop = -1;   // first character of a line that did not fit, or -1
        int next = 0;    // where the next part starts
    };

    int layoutParagraph(const Paragraph& paragraph, int from, int to, const Column& column, int& y,
                        std::vector<LineBox>& boxes);
    PartResult layoutPart(const Paragraph& paragraph, int from, int to, bool firstLine,
                          bool onlyFirstLine, const Column& column, int& y, std::vector<LineBox>& boxes);
    bool layoutRow(int rowIndex, const Column& page, int& y);
    void setUpLayout(QTextLayout& layout, const Paragraph& paragraph, int from, int to,
                     int lineOffset, bool firstLine, const Column& column);
    int lineHeight(const ParagraphFormat& format, int natural) const;

    const Document& m_document;
    TextFormats& m_formats;
    QSize m_page;
    int m_firstNotDrawn = 0;
    QList<PageLine> m_lines;
    std::vector<std::unique_ptr<QTextLayout>> m_layouts;
    std::vector<PlacedLine> m_placed;
    QList<QLine> m_borders;
};

} // namespace zetron::richtext
