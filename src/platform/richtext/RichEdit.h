// The hidden rich-text control: holds one page file and draws it into a page bitmap.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

class QPainter;

namespace zetron {
class ContentFolder;
}

namespace zetron::richtext {

// One line that a draw laid out and drew.
struct DrawnLine {
    int y = 0;        // top of the line in page pixels
    int height = 0;   // line height in pixels
    QString text;     // the characters of the line, as shown
    // Where each character of `text` was drawn, in page pixels: a screen reader's review and
    // caret follow the drawing rather than the line as a whole.
    QList<QRect> places;
};

class Document;    // the parsed page, private to the renderer
class TextFormats; // the document's fonts for the default font

// Stand-in for the platform's rich edit control and its format-range request. It loads an
// RTF file (one starting with "{\rtf") or plain Windows-1250 text, and lays the text out at
// 96 pixels per inch from the top-left corner of a page, wrapped at its width, drawing only
// the lines that fit whole. Damaged input never crashes or hangs it.
class RichEdit {
public:
    // `defaultFont` is the control's font: used for plain text and where RTF names none.
    explicit RichEdit(const QFont& defaultFont);
    ~RichEdit();
    RichEdit(const RichEdit&) = delete;
    RichEdit& operator=(const RichEdit&) = delete;

    const QFont& defaultFont() const { return m_defaultFont; }

    // Replaces the contents. Never throws.
    void load(const QByteArray& data);
    // Reads the file `name` of `folder`; throws FileError when it cannot be read.
    void loadFromFile(const ContentFolder& folder, const QString& name);

    // Number of character positions of the loaded text.
    int textLength() const;
    // The loaded text as characters (paragraph ends as '\n').
    QString text() const;

    // Lays the whole text out on a page of `page` pixels and draws with `painter` the lines
    // that fit whole: only the glyphs, rules and pictures, the background is left as it is.
    // Returns the first character position not drawn, textLength() when all fitted. The
    // drawn lines are listed in `lines` when it is given.
    int draw(QPainter& painter, const QSize& page, QList<DrawnLine>* lines = nullptr);

private:
    QFont m_defaultFont;
    std::unique_ptr<Document> m_document;
    std::unique_ptr<TextFormats> m_formats;
};

} // namespace zetron::richtext
