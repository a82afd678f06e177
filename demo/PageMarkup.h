// The light markup in which the demo page texts are written (demo/text/kt_NN.txt), and the
// page structure that the RTF and plain-text writers turn into page files.
#pragma once

#include <QList>
#include <QString>

namespace zetron::demo {

enum class SpanStyle { Plain, Bold, Italic, KeyTerm };

struct PageSpan {
    QString text;
    SpanStyle style = SpanStyle::Plain;

    bool operator==(const PageSpan&) const = default;
};

// One run of text: a paragraph, a sub-heading or one list item.
using PageLine = QList<PageSpan>;

enum class PageBlockKind { Paragraph, SubHeading, BulletList };

struct PageBlock {
    PageBlockKind kind = PageBlockKind::Paragraph;
    QList<PageLine> lines;  // one for a paragraph or sub-heading, one per item of a list
};

struct PageText {
    int number = 0;       // the N of txt_N.rtf
    QString heading;
    QList<PageBlock> blocks;
};

// Splits `**bold**`, `*italic*` and `[[key term]]` out of one line. A marker without its
// closing partner is kept as plain text.
PageLine parseInline(const QString& line);

// Parses a whole chapter text file: pages start with "=== N" and must come in order from 1.
// `fileName` only names the file in errors. Throws DemoError on a malformed file.
QList<PageText> parseChapterText(const QString& text, const QString& fileName);

// The characters of a run without its markup.
QString plainText(const PageLine& line);

} // namespace zetron::demo
