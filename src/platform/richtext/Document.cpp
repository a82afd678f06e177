#include "platform/richtext/Document.h"

#include <algorithm>

namespace zetron::richtext {

size_t qHash(const TabStop& tab, size_t seed)
{
    return qHashMulti(seed, tab.twips, int(tab.kind));
}

size_t qHash(const ParagraphFormat& format, size_t seed)
{
    seed = qHashMulti(seed, format.leftIndent, format.rightIndent, format.firstIndent,
                      format.spaceBefore, format.spaceAfter, format.lineSpacing,
                      format.lineSpacingMultiple, int(format.alignment));
    return qHashRange(format.tabs.cbegin(), format.tabs.cend(), seed);
}

size_t qHash(const CharStyle& style, size_t seed)
{
    const int flags = int(style.hasColor) | int(style.hasHighlight) << 1 | int(style.bold) << 2
                      | int(style.italic) << 3 | int(style.underline) << 4 | int(style.strike) << 5
                      | int(style.caps) << 6 | int(style.vertical) << 7;
    return qHashMulti(seed, style.font, style.halfPoints, style.baselineShift, style.color,
                      style.highlight, flags);
}

int Document::runAt(int position) const
{
    const auto after = std::upper_bound(runs.cbegin(), runs.cend(), position,
                                        [](int pos, const Run& run) { return pos < run.start; });
    return after == runs.cbegin() ? 0 : int(after - runs.cbegin()) - 1;
}

int Document::pictureFrom(int position) const
{
    const auto found = std::lower_bound(pictures.cbegin(), pictures.cend(), position,
                                        [](const InlinePicture& p, int pos) { return p.position < pos; });
    return int(found - pictures.cbegin());
}

DocumentBuilder::DocumentBuilder(Document& document)
    : m_document(document)
{
    setStyle(CharStyle());
    internParagraphFormat(ParagraphFormat());
}

void DocumentBuilder::setStyle(const CharStyle& style)
{
    auto found = m_styleIndex.constFind(style);
    if (found == m_styleIndex.cend()) {
        // Each style needs a font of its own; past the limit the text keeps the style it has.
        if (m_document.styles.size() >= kMaxStyles) {
            m_document.limits |= ReadLimit::Styles;
            return;
        }
        found = m_styleIndex.insert(style, int(m_document.styles.size()));
        m_document.styles.append(style);
    }
    m_style = found.value();
}

int DocumentBuilder::internParagraphFormat(const ParagraphFormat& format)
{
    auto found = m_formatIndex.constFind(format);
    if (found == m_formatIndex.cend()) {
        found = m_formatIndex.insert(format, int(m_document.paragraphFormats.size()));
        m_document.paragraphFormats.append(format);
    }
    return found.value();
}

int DocumentBuilder::addFont(const FontEntry& font)
{
    m_document.fonts.append(font);
    return int(m_document.fonts.size()) - 1;
}

int DocumentBuilder::setFont(int index, const FontEntry& font)
{
    m_document.fonts[index] = font;
    return index;
}

// Room for `count` more characters; once the limit is reached nothing more is taken.
bool DocumentBuilder::reserve(int count)
{
    if (m_full)
        return false;
    if (m_document.text.size() + count > kMaxTextLength) {
        m_full = true;
        m_document.limits |= ReadLimit::TextLength;
        return false;
    }
    return true;
}

void DocumentBuilder::appendText(QStringView text)
{
    if (text.isEmpty())
        return;
    if (!reserve(int(text.size()))) {
        const qsizetype room = kMaxTextLength - m_document.text.size();
        if (room <= 0)
            return;
        text = text.first(room);
    }
    const int position = int(m_document.text.size());
    QList<Run>& runs = m_document.runs;
    if (runs.isEmpty() || runs.last().style != m_style) {
        if (!runs.isEmpty() && runs.last().start == position)
            runs.last().style = m_style;
        else
            runs.append({position, m_style});
    }
    m_document.text.append(text);
}

void DocumentBuilder::appendPicture(QImage image)
{
    if (!reserve(1))
        return;
    m_document.pictures.append({int(m_document.text.size()), std::move(image)});
    appendChar(kPictureMark);
}

void DocumentBuilder::addParagraph(int format, int row, int cell)
{
    Paragraph paragraph;
    paragraph.start = m_paragraphStart;
    paragraph.end = int(m_document.text.size());
    paragraph.format = format;
    paragraph.endStyle = m_style;
    paragraph.row = row;
    paragraph.cell = cell;
    m_document.paragraphs.append(paragraph);
}

void DocumentBuilder::endParagraph(int format, bool inTable)
{
    if (!reserve(1))
        return;
    if (inTable && m_row < 0)
        openRow();
    addParagraph(format, inTable ? m_row : -1, inTable ? m_cell : -1);
    appendChar(kParagraphMark);
    m_paragraphStart = int(m_document.text.size());
}

void DocumentBuilder::endCell(int format)
{
    if (!reserve(1))
        return;
    if (m_row < 0)
        openRow();
    addParagraph(format, m_row, m_cell);
    appendChar(kCellMark);
    m_paragraphStart = int(m_document.text.size());
    ++m_cell;
}

void DocumentBuilder::openRow()
{
    TableRow row;
    row.firstParagraph = int(m_document.paragraphs.size());
    row.start = m_paragraphStart;
    m_row = int(m_document.rows.size());
    m_document.rows.append(row);
    m_cell = 0;
}

void DocumentBuilder::closeRow(const TableRow& definition, bool withMark)
{
    if (m_row < 0)
        return;
    TableRow& row = m_document.rows[m_row];
    const int firstParagraph = row.firstParagraph;
    const int start = row.start;
    row = definition;
    row.firstParagraph = firstParagraph;
    row.start = start;
    row.endParagraph = int(m_document.paragraphs.size());
    // Paragraphs ended with \par after the last \cell still belong to a cell of their own.
    int cells = m_cell;
    if (row.endParagraph > firstParagraph && m_document.paragraphs.last().cell >= cells)
        cells = m_document.paragraphs.last().cell + 1;
    row.cellCount = cells;
    if (withMark && reserve(1)) {
        appendChar(kParagraphMark);
        m_paragraphStart = int(m_document.text.size());
    }
    row.end = m_paragraphStart;
    m_row = -1;
    m_cell = 0;
}

void DocumentBuilder::finish(int format)
{
    if (m_paragraphStart < m_document.text.size()) {
        Paragraph paragraph;
        paragraph.start = m_paragraphStart;
        paragraph.end = int(m_document.text.size());
        paragraph.format = format;
        paragraph.endStyle = m_style;
        m_document.paragraphs.append(paragraph);
        m_paragraphStart = paragraph.end;
    }
}

} // namespace zetron::richtext
