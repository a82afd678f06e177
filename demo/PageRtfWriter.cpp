#include "PageRtfWriter.h"

#include "Demo.h"

#include <QStringEncoder>
#include <QStringList>

namespace zetron::demo {

namespace {

constexpr char kLineEnd[] = "\r\n";
// Long paragraphs are broken into lines of about this many bytes, as word processors do;
// readers ignore the line ends, so they only make the file readable.
constexpr int kRtfColumns = 78;
// The byte that the Windows-1250 encoder puts for a character it has no code for.
constexpr char kUnencodable = 0x1a;

QStringEncoder windows1250()
{
    QStringEncoder encoder("windows-1250", QStringConverter::Flag::Stateless);
    if (!encoder.isValid())
        throw DemoError{QStringLiteral("brak kodowania windows-1250 w tej instalacji Qt")};
    return encoder;
}

// Appends `text` with the characters RTF gives a meaning escaped, everything outside ASCII
// as \'hh of Windows-1250 and, failing that, as \uN with a '?' for readers without Unicode.
void appendRtfText(QByteArray& out, const QString& text, QStringEncoder& encoder)
{
    for (const QChar ch : text) {
        const char16_t code = ch.unicode();
        if (code == u'\\' || code == u'{' || code == u'}') {
            out += '\\';
            out += char(code);
        } else if (code == u'\t') {
            out += "\\tab ";
        } else if (code >= 0x20 && code < 0x7f) {
            out += char(code);
        } else if (code < 0x20) {
            continue; // no control characters in page text
        } else {
            const QByteArray encoded = encoder.encode(QStringView(&ch, 1));
            if (encoded.size() == 1 && encoded.at(0) != kUnencodable) {
                out += "\\'";
                out += QByteArray::number(uchar(encoded.at(0)), 16).rightJustified(2, '0');
            } else {
                out += "\\u" + QByteArray::number(qint16(code)) + '?';
            }
        }
    }
}

void appendSpans(QByteArray& out, const PageLine& line, QStringEncoder& encoder)
{
    for (const PageSpan& span : line) {
        switch (span.style) {
        case SpanStyle::Plain:
            appendRtfText(out, span.text, encoder);
            break;
        case SpanStyle::Bold:
            out += "\\b ";
            appendRtfText(out, span.text, encoder);
            out += "\\b0 ";
            break;
        case SpanStyle::Italic:
            out += "\\i ";
            appendRtfText(out, span.text, encoder);
            out += "\\i0 ";
            break;
        case SpanStyle::KeyTerm:
            out += "\\cf2 ";
            appendRtfText(out, span.text, encoder);
            out += "\\cf0 ";
            break;
        }
    }
}

// Writes one paragraph's code, breaking it after spaces: a space either ends a control word
// or is text that stays at the end of its line, so the breaks change nothing for a reader.
void appendWrapped(QByteArray& out, const QByteArray& paragraph)
{
    qsizetype start = 0;
    while (paragraph.size() - start > kRtfColumns) {
        qsizetype cut = paragraph.lastIndexOf(' ', start + kRtfColumns);
        if (cut < start)
            cut = paragraph.indexOf(' ', start + kRtfColumns);
        if (cut < 0 || cut + 1 >= paragraph.size())
            break;
        out += paragraph.mid(start, cut + 1 - start);
        out += kLineEnd;
        start = cut + 1;
    }
    out += paragraph.mid(start);
    out += kLineEnd;
}

QByteArray fontSize(int halfPoints)
{
    return "\\fs" + QByteArray::number(halfPoints);
}

// Every paragraph keeps the page's inner margin on both sides; the properties hold until the
// next \pard, so a list only moves its left indent further in.
QByteArray pageIndents()
{
    return "\\li" + QByteArray::number(kPageIndentTwips) + "\\ri" + QByteArray::number(kPageIndentTwips);
}

QByteArray colourEntry(const QColor& colour)
{
    return "\\red" + QByteArray::number(colour.red()) + "\\green" + QByteArray::number(colour.green())
           + "\\blue" + QByteArray::number(colour.blue()) + ';';
}

// Splits `text` into lines of at most `columns` characters at spaces.
QStringList wrapWords(const QString& text, int columns)
{
    QStringList lines;
    QString current;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!current.isEmpty() && current.size() + 1 + word.size() > columns) {
            lines.append(current);
            current.clear();
        }
        if (!current.isEmpty())
            current += u' ';
        current += word;
    }
    if (!current.isEmpty())
        lines.append(current);
    return lines;
}

} // namespace

QByteArray pageRtf(const PageText& page, const QColor& headingColour)
{
    QStringEncoder encoder = windows1250();
    QByteArray out;
    out += "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1045{\\fonttbl{\\f0\\fswiss\\fcharset238"
           "{\\*\\fname Arial;}Arial CE;}{\\f1\\fnil\\fcharset2 Symbol;}}";
    out += kLineEnd;
    out += "{\\colortbl ;" + colourEntry(headingColour) + colourEntry(kKeyTermColour) + '}';
    out += kLineEnd;

    QByteArray paragraph = "{\\*\\generator zetron-content;}\\viewkind4\\uc1\\pard" + pageIndents() + "\\f0"
                           + fontSize(kHeadingHalfPoints) + "\\cf1\\b ";
    appendRtfText(paragraph, page.heading, encoder);
    paragraph += "\\cf0\\b0" + fontSize(kBodyHalfPoints) + "\\par";
    appendWrapped(out, paragraph);

    bool afterSubHeading = false;
    for (const PageBlock& block : page.blocks) {
        // An empty paragraph between blocks, as people separate them when typing; a
        // sub-heading stays with the text it introduces.
        if (!afterSubHeading)
            appendWrapped(out, "\\par");
        afterSubHeading = block.kind == PageBlockKind::SubHeading;

        switch (block.kind) {
        case PageBlockKind::Paragraph:
            paragraph.clear();
            appendSpans(paragraph, block.lines.value(0), encoder);
            paragraph += "\\par";
            appendWrapped(out, paragraph);
            break;
        case PageBlockKind::SubHeading:
            paragraph = "\\b" + fontSize(kSubHeadingHalfPoints) + ' ';
            appendSpans(paragraph, block.lines.value(0), encoder);
            paragraph += "\\b0" + fontSize(kBodyHalfPoints) + "\\par";
            appendWrapped(out, paragraph);
            break;
        case PageBlockKind::BulletList:
            for (qsizetype item = 0; item < block.lines.size(); ++item) {
                // The bullet's text for every reader, and the list definition that the
                // paragraph properties then carry to the following items.
                paragraph = "{\\pntext\\f1\\'B7\\tab}";
                if (item == 0)
                    paragraph += "{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-200\\li"
                                 + QByteArray::number(kPageIndentTwips + 200) + ' ';
                appendSpans(paragraph, block.lines.at(item), encoder);
                paragraph += "\\par";
                appendWrapped(out, paragraph);
            }
            out += "\\pard" + pageIndents();
            out += kLineEnd;
            break;
        }
    }
    out += '}';
    out += kLineEnd;
    return out;
}

QByteArray pagePlainText(const PageText& page)
{
    QStringList lines = wrapWords(page.heading, kPlainTextColumns);
    bool afterSubHeading = false;
    for (const PageBlock& block : page.blocks) {
        if (!afterSubHeading)
            lines.append(QString());
        afterSubHeading = block.kind == PageBlockKind::SubHeading;
        if (block.kind == PageBlockKind::BulletList) {
            for (const PageLine& item : block.lines) {
                const QStringList wrapped = wrapWords(plainText(item), kPlainTextColumns - 2);
                for (qsizetype i = 0; i < wrapped.size(); ++i)
                    lines.append((i == 0 ? QStringLiteral("- ") : QStringLiteral("  ")) + wrapped.at(i));
            }
        } else {
            lines += wrapWords(plainText(block.lines.value(0)), kPlainTextColumns);
        }
    }

    QStringEncoder encoder = windows1250();
    QByteArray out;
    for (const QString& line : lines) {
        out += encoder.encode(line);
        out += kLineEnd;
    }
    out.replace(kUnencodable, '?');
    return out;
}

} // namespace zetron::demo
