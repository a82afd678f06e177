// The hidden rich-text control: holds one page file and draws it into a page bitmap.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>

#include <memory>

class QPainter;

namespace zetron {
class ContentFolder;
}

namespace zetron::richtext {

// One line that a format-range request laid out and drew.
struct DrawnLine {
    int y = 0;        // top of the line in page pixels
    int height = 0;   // line height in pixels
    QString text;     // the characters of the line, as shown
};

struct RangeResult {
    int firstNotDrawn = 0;   // the first character position that did not fit
    QList<DrawnLine> lines;  // the lines that fit whole, top to bottom
};

class Document;    // the parsed page, private to the renderer
class PageLayout;  // the lines of the last request
class TextFormats; // the document's fonts for the default font

// Stand-in for the platform's rich edit control and its format-range request. It loads an
// RTF file (one starting with "{\rtf") or plain Windows-1250 text, and lays the text out at
// 96 pixels per inch from the top-left corner of a rectangle, wrapped at its width, drawing
// only the lines that fit whole. Damaged input never crashes or hangs it.
class RichEdit {
public:
    // `defaultFont` is the control's font: used for plain text and where RTF names none.
    explicit RichEdit(const QFont& defaultFont);
    ~RichEdit();
    RichEdit(const RichEdit&) = delete;
    RichEdit& operator=(const RichEdit&) = delete;

    void setDefaultFont(const QFont& font);
    const QFont& defaultFont() const { return m_defaultFont; }

    // Replaces the contents. Never throws.
    void load(const QByteArray& data);
    // Reads the file `name` of `folder`; throws FileError when it cannot be read.
    void loadFromFile(const ContentFolder& folder, const QString& name);

    // Number of character positions of the loaded text.
    int textLength() const;
    // The loaded text as characters (paragraph ends as '\n').
    QString text() const;

    // The format-range request. `rectTwips` is the rendering rectangle in twips (1440 to the
    // inch): its x, y, width and height, so QRect(0, 0, right, bottom) for a rectangle with
    // those right and bottom edges. Characters [from, to) are laid out from its top; with
    // `render` the lines that fit whole are drawn with `painter` (which may be null when not
    // rendering). The painter's background is left as it is: only the glyphs, rules and
    // pictures are drawn.
    RangeResult formatRange(QPainter* painter, const QRect& rectTwips, int from, int to, bool render);

    // Drops the layout kept from the last request.
    void releaseLayout();

private:
    QFont m_defaultFont;
    std::unique_ptr<Document> m_document;
    std::unique_ptr<TextFormats> m_formats;
    std::unique_ptr<PageLayout> m_layout;
};

} // namespace zetron::richtext
