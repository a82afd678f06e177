#include "platform/richtext/Layout.h"

#include <QPainter>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

namespace zetron::richtext {

namespace {

// Text is given to a layout in pieces of at most this many characters and runs of one style,
// and a larger piece only when the lines of a page really reach the end of one: a paragraph
// of megabytes, or of a style change at every letter, costs no more than the page it fills.
constexpr int kFirstChunk = 8192;
constexpr int kFirstChunkRuns = 256;
constexpr int kMaxDefaultTabStops = 256;

// The line breaker must not see a picture as a place to break, and must give it the
// picture's width: a zero-width joiner widened by letter spacing does both.
constexpr QChar kPictureStandIn = QChar(0x2060);

Qt::Alignment qtAlignment(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Left: return Qt::AlignLeft;
    case Alignment::Center: return Qt::AlignHCenter;
    case Alignment::Right: return Qt::AlignRight;
    case Alignment::Justify: return Qt::AlignJustify;
    }
    return Qt::AlignLeft;
}

QTextOption::TabType qtTabType(TabKind kind)
{
    switch (kind) {
    case TabKind::Left: return QTextOption::LeftTab;
    case TabKind::Center: return QTextOption::CenterTab;
    case TabKind::Right: return QTextOption::RightTab;
    }
    return QTextOption::LeftTab;
}

bool containsTab(const QString& text, int from, int to)
{
    return QStringView(text).sliced(from, to - from).contains(u'\t');
}

} // namespace

TextFormats::TextFormats(const Document& document, const QFont& defaultFont)
    : m_document(document),
      m_defaultFont(defaultFont),
      m_formats(size_t(document.styles.size())),
      m_fonts(size_t(document.styles.size())),
      m_built(size_t(document.styles.size()), false)
{
    m_defaultFont.setKerning(false);
}

const QTextCharFormat& TextFormats::format(int style)
{
    build(style);
    return m_formats[size_t(style)];
}

const QFont& TextFormats::font(int style)
{
    build(style);
    return m_fonts[size_t(style)];
}

void TextFormats::build(int style)
{
    if (m_built[size_t(style)])
        return;
    m_built[size_t(style)] = true;
    const CharStyle& s = m_document.styles[style];

    QFont font = m_defaultFont;
    if (s.font >= 0 && s.font < m_document.fonts.size()) {
        const FontEntry& entry = m_document.fonts[s.font];
        // Symbol fonts were mapped to Unicode; their marks are in the ordinary faces.
        if (!entry.symbol && !entry.family.isEmpty())
            font.setFamily(entry.family);
    }
    if (s.halfPoints > 0)
        font.setPixelSize(std::max(1, (s.halfPoints * 2 + 1) / 3)); // half-points at 96 ppi
    // Raised and lowered text is drawn smaller still; it must keep a size.
    if (s.vertical != VerticalPosition::Baseline && font.pixelSize() < 2)
        font.setPixelSize(2);
    font.setBold(s.bold);
    font.setItalic(s.italic);
    font.setUnderline(s.underline);
    font.setStrikeOut(s.strike);
    font.setCapitalization(s.caps ? QFont::AllUppercase : QFont::MixedCase);
    font.setKerning(false);

    QTextCharFormat format;
    format.setFont(font, QTextCharFormat::FontPropertiesAll);
    format.setForeground(s.hasColor ? QColor(s.color) : QColor(Qt::black));
    if (s.hasHighlight)
        format.setBackground(QColor(s.highlight));
    if (s.vertical == VerticalPosition::Super)
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (s.vertical == VerticalPosition::Sub)
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (s.baselineShift != 0) {
        const int pixelSize = std::max(1, font.pixelSize());
        format.setBaselineOffset(s.baselineShift * 2.0 / 3.0 * 100.0 / pixelSize);
    }
    m_formats[size_t(style)] = format;
    m_fonts[size_t(style)] = font;
}

PageLayout::PageLayout(const Document& document, TextFormats& formats, const QSize& page)
    : m_document(document), m_formats(formats), m_page(page)
{
    const int length = int(document.text.size());
    m_firstNotDrawn = length;
    if (length == 0)
        return;
    if (page.width() <= 0 || page.height() <= 0) {
        m_firstNotDrawn = 0;
        return;
    }

    const Column column{0, page.width(), page.height()};
    int y = 0;
    for (int i = 0; i < document.paragraphs.size();) {
        const Paragraph& paragraph = document.paragraphs[i];
        if (paragraph.start >= length)
            break;
        if (paragraph.row >= 0) {
            const TableRow& row = document.rows[paragraph.row];
            if (!layoutRow(paragraph.row, column, y)) {
                m_firstNotDrawn = row.start;
                return;
            }
            i = std::max(i + 1, row.endParagraph);
            continue;
        }
        std::vector<LineBox> boxes;
        const int stop = layoutParagraph(paragraph, paragraph.start, paragraph.end, column, y, boxes);
        for (const LineBox& box : boxes)
            m_lines.append({.top = box.top, .height = box.height, .start = box.start, .end = box.end,
                            .firstPlaced = box.placed, .placedCount = 1});
        if (stop >= 0) {
            m_firstNotDrawn = stop;
            return;
        }
        ++i;
    }
}

PageLayout::~PageLayout() = default;

int PageLayout::layoutParagraph(const Paragraph& paragraph, int from, int to, const Column& column,
                                int& y, std::vector<LineBox>& boxes)
{
    const ParagraphFormat& format = m_document.paragraphFormats[paragraph.format];
    const bool startsHere = from == paragraph.start;
    if (startsHere)
        y += twipsToPixels(format.spaceBefore);

    // Tab stops count from the start of a line, and the first line of an indented paragraph
    // starts elsewhere than the rest: with tabs in it, it gets a layout of its own.
    const bool splitFirstLine = startsHere && format.firstIndent != 0 && containsTab(m_document.text, from, to);
    PartResult part = layoutPart(paragraph, from, to, startsHere, splitFirstLine, column, y, boxes);
    if (part.stop < 0 && splitFirstLine && part.next < to)
        part = layoutPart(paragraph, part.next, to, false, false, column, y, boxes);
    if (part.stop >= 0)
        return part.stop;
    y += twipsToPixels(format.spaceAfter);
    return -1;
}

int PageLayout::lineHeight(const ParagraphFormat& format, int natural) const
{
    if (format.lineSpacing == 0)
        return natural;
    if (format.lineSpacingMultiple)
        return std::max(1, natural * std::abs(format.lineSpacing) / 240);
    if (format.lineSpacing > 0)
        return std::max(natural, twipsToPixels(format.lineSpacing));
    return std::max(1, twipsToPixels(-format.lineSpacing));
}

void PageLayout::setUpLayout(QTextLayout& layout, const Paragraph& paragraph, int from, int to,
                             int lineOffset, bool firstLine, const Column& column)
{
    const ParagraphFormat& format = m_document.paragraphFormats[paragraph.format];

    QString text = m_document.text.mid(from, to - from);
    for (QChar& c : text) {
        if (c == kLineBreak)
            c = QChar::LineSeparator;
    }
    QList<QTextLayout::FormatRange> ranges;
    for (int r = m_document.runAt(from); r < m_document.runs.size(); ++r) {
        const Run& run = m_document.runs[r];
        if (run.start >= to)
            break;
        const int runEnd = r + 1 < m_document.runs.size() ? m_document.runs[r + 1].start : to;
        const int start = std::max(from, run.start);
        const int end = std::min(to, runEnd);
        if (end > start)
            ranges.append({start - from, end - start, m_formats.format(run.style)});
    }
    for (int p = m_document.pictureFrom(from); p < m_document.pictures.size(); ++p) {
        const InlinePicture& picture = m_document.pictures[p];
        if (picture.position >= to)
            break;
        text[picture.position - from] = kPictureStandIn;
        QTextCharFormat width;
        width.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        width.setFontLetterSpacing(picture.image.width());
        ranges.append({picture.position - from, 1, width});
    }

    // Stops are measured from the left of the column; the layout measures from the line.
    QList<QTextOption::Tab> tabs;
    auto addStop = [&](int pixels, TabKind kind) {
        if (pixels > lineOffset)
            tabs.append(QTextOption::Tab(pixels - lineOffset, qtTabType(kind)));
    };
    const int leftIndent = twipsToPixels(format.leftIndent);
    bool hangingStop = firstLine && format.firstIndent < 0;
    int last = 0;
    for (const TabStop& stop : format.tabs) {
        const int pixels = twipsToPixels(stop.twips);
        if (hangingStop && leftIndent <= pixels) {
            if (leftIndent < pixels)
                addStop(leftIndent, TabKind::Left);
            hangingStop = false;
        }
        addStop(pixels, stop.kind);
        last = std::max(last, pixels);
    }
    if (hangingStop && leftIndent > last) {
        addStop(leftIndent, TabKind::Left);
        last = leftIndent;
    }
    const int defaultTab = std::max(1, twipsToPixels(m_document.defaultTabTwips));
    for (int n = last / defaultTab + 1, count = 0; n * defaultTab <= column.width && count < kMaxDefaultTabStops;
         ++n, ++count)
        addStop(n * defaultTab, TabKind::Left);

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setAlignment(qtAlignment(format.alignment));
    option.setTextDirection(Qt::LeftToRight);
    option.setTabs(tabs);
    option.setTabStopDistance(defaultTab);

    layout.setText(text);
    layout.setFont(m_formats.font(paragraph.endStyle));
    layout.setTextOption(option);
    layout.setFormats(ranges);
    layout.setCacheEnabled(true);
}

PageLayout::PartResult PageLayout::layoutPart(const Paragraph& paragraph, int from, int to, bool firstLine,
                                              bool onlyFirstLine, const Column& column, int& y,
                                              std::vector<LineBox>& boxes)
{
    const ParagraphFormat& format = m_document.paragraphFormats[paragraph.format];
    const int leftIndent = twipsToPixels(format.leftIndent);
    const int rightIndent = twipsToPixels(format.rightIndent);
    const int firstIndent = firstLine ? twipsToPixels(format.firstIndent) : 0;
    auto lineLeft = [&](bool first) {
        return std::clamp(leftIndent + (first ? firstIndent : 0), 0, std::max(0, column.width - 1));
    };

    const int firstRun = m_document.runAt(from);
    for (qint64 chunk = kFirstChunk, runs = kFirstChunkRuns;; chunk *= 4, runs *= 4) {
        int end = to - from > chunk ? int(from + chunk) : to;
        // Runs after the one at `from` start after it, so the piece is never empty.
        if (firstRun + runs < m_document.runs.size())
            end = std::min(end, m_document.runs[firstRun + runs].start);
        const bool truncated = end < to;

        auto layout = std::make_unique<QTextLayout>();
        setUpLayout(*layout, paragraph, from, end, lineLeft(firstLine), firstLine, column);

        std::vector<LineBox> lines;
        PartResult result{-1, end};
        bool needMore = false;
        int top = y;
        layout->beginLayout();
        for (int number = 0;; ++number) {
            QTextLine line = layout->createLine();
            if (!line.isValid())
                break;
            const bool first = firstLine && number == 0;
            const int left = lineLeft(first);
            line.setLineWidth(std::max(1, column.width - left - rightIndent));
            const int start = from + line.textStart();
            const int lineEnd = start + line.textLength();
            // The last line of a piece may break differently once the text goes on.
            if (truncated && lineEnd >= end) {
                needMore = true;
                break;
            }
            if (line.textLength() == 0 && end > from) {
                result.stop = start;
                break;
            }

            int ascent = qCeil(line.ascent());
            const int descent = qCeil(line.descent());
            for (int p = m_document.pictureFrom(start); p < m_document.pictures.size(); ++p) {
                const InlinePicture& picture = m_document.pictures[p];
                if (picture.position >= lineEnd)
                    break;
                ascent = std::max(ascent, picture.image.height());
            }
            const int height = lineHeight(format, ascent + descent);
            if (top + height > column.bottom) {
                result.stop = start;
                break;
            }
            const int baseline = top + height - descent;
            line.setPosition(QPointF(column.left + left, baseline - line.ascent()));
            lines.push_back({top, height, start, lineEnd, number});
            top += height;
            if (onlyFirstLine) {
                result.next = lineEnd;
                break;
            }
        }
        layout->endLayout();
        if (needMore)
            continue;

        const int layoutIndex = int(m_layouts.size());
        for (LineBox& box : lines) {
            const int lineNumber = box.placed;
            box.placed = int(m_placed.size());
            m_placed.push_back({layoutIndex, lineNumber, from, box.start, box.end});
            boxes.push_back(box);
        }
        m_layouts.push_back(std::move(layout));
        y = top;
        return result;
    }
}

bool PageLayout::layoutRow(int rowIndex, const Column& page, int& y)
{
    const TableRow& row = m_document.rows[rowIndex];
    const int cellCount = std::max(1, row.cellCount);

    // Cell borders are measured from the left of the text area; without definitions the
    // cells share the width.
    std::vector<int> edges(size_t(cellCount) + 1);
    // A row may start left of the text area by its gap, so that the texts line up with it.
    edges[0] = std::clamp(twipsToPixels(row.leftTwips), -page.width, page.width);
    for (int c = 0; c < cellCount; ++c) {
        int right;
        if (row.cells.isEmpty())
            right = edges[0] + (page.width - edges[0]) * (c + 1) / cellCount;
        else if (c < row.cells.size())
            right = twipsToPixels(row.cells[c].rightTwips);
        else
            right = edges[size_t(c)] + twipsToPixels(1440);
        edges[size_t(c) + 1] = std::max(right, edges[size_t(c)] + 1);
    }
    const int gap = twipsToPixels(row.gapTwips);

    const size_t layoutMark = m_layouts.size();
    const size_t placedMark = m_placed.size();
    const int top = y;
    // A row of exact height shows of its cells what fits in it; any other row grows to hold
    // them, and does not fit when they do not fit on the page.
    const bool exactHeight = row.heightTwips < 0;
    const int exactPixels = std::max(1, twipsToPixels(-row.heightTwips));
    const int cellLimit = exactHeight ? std::min(page.bottom, top + exactPixels) : page.bottom;
    std::vector<int> cellBottom(size_t(cellCount), top);
    std::vector<bool> cellFull(size_t(cellCount), false);
    bool fits = true;
    for (int i = row.firstParagraph; i < row.endParagraph && fits; ++i) {
        const Paragraph& paragraph = m_document.paragraphs[i];
        if (paragraph.start >= int(m_document.text.size()))
            break;
        const size_t cell = size_t(std::clamp(paragraph.cell, 0, cellCount - 1));
        const int left = std::max(0, edges[cell] + gap);
        if (left >= page.width || cellFull[cell])
            continue; // off the page, or cut at the bottom of the row
        const Column column{left, std::max(1, edges[cell + 1] - gap - left), cellLimit};
        std::vector<LineBox> boxes;
        const int stop = layoutParagraph(paragraph, paragraph.start, paragraph.end, column, cellBottom[cell], boxes);
        if (stop >= 0) {
            cellFull[cell] = true;
            fits = exactHeight;
        }
    }
    int height = exactHeight ? exactPixels : std::max(1, *std::max_element(cellBottom.begin(), cellBottom.end()) - top);
    if (row.heightTwips > 0)
        height = std::max(height, twipsToPixels(row.heightTwips));
    if (!fits || top + height > page.bottom) {
        m_layouts.resize(layoutMark);
        m_placed.resize(placedMark);
        return false;
    }

    m_lines.append({.top = top, .height = height, .start = row.start, .end = row.end,
                    .firstPlaced = int(placedMark), .placedCount = int(m_placed.size() - placedMark),
                    .row = rowIndex, .clipped = exactHeight});
    for (int c = 0; c < cellCount && c < row.cells.size(); ++c) {
        const TableCell& cell = row.cells[c];
        const int left = edges[size_t(c)];
        const int right = edges[size_t(c) + 1];
        const int bottom = top + height - 1;
        if (cell.borderLeft)
            m_borders.append(QLine(left, top, left, bottom));
        if (cell.borderTop)
            m_borders.append(QLine(left, top, right, top));
        if (cell.borderRight)
            m_borders.append(QLine(right, top, right, bottom));
        if (cell.borderBottom)
            m_borders.append(QLine(left, bottom, right, bottom));
    }
    y = top + height;
    return true;
}

QString PageLayout::lineText(const PageLine& line) const
{
    QString text = m_document.text.mid(line.start, line.end - line.start);
    if (line.row >= 0) {
        // A row reads as its cells separated by tabs.
        while (text.endsWith(kParagraphMark) || text.endsWith(kCellMark))
            text.chop(1);
        text.replace(kParagraphMark, u' ');
    }
    text.replace(kLineBreak, u' ');
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

QList<QRect> PageLayout::characterPlaces(const PageLine& line, int count) const
{
    QList<QRect> places;
    places.reserve(count);
    int placedIndex = line.firstPlaced;
    const int lastPlaced = line.firstPlaced + line.placedCount - 1;
    for (int i = 0; i < count; ++i) {
        const int position = line.start + i;
        // A table row's cells are placed lines of their own, in document order.
        while (placedIndex < lastPlaced && position >= m_placed[size_t(placedIndex)].end)
            ++placedIndex;
        if (line.placedCount == 0) {
            places.append(QRect(0, line.top, 0, line.height));
            continue;
        }
        const PlacedLine& placed = m_placed[size_t(placedIndex)];
        const QTextLine textLine = m_layouts[size_t(placed.layout)]->lineAt(placed.line);
        const int inLayout = std::clamp(position, placed.start, placed.end) - placed.offset;
        const int nextInLayout = std::min(position + 1, placed.end) - placed.offset;
        const qreal left = textLine.cursorToX(inLayout);
        const qreal right = textLine.cursorToX(nextInLayout);
        const int x = qFloor(std::min(left, right));
        places.append(QRect(x, line.top, std::max(1, qCeil(std::max(left, right)) - x), line.height));
    }
    return places;
}

void PageLayout::draw(QPainter& painter) const
{
    painter.save();
    painter.setClipRect(QRect(QPoint(0, 0), m_page), Qt::IntersectClip);
    for (const PageLine& pageLine : m_lines) {
        if (pageLine.clipped) {
            painter.save();
            painter.setClipRect(QRect(0, pageLine.top, m_page.width(), pageLine.height), Qt::IntersectClip);
        }
        for (int i = pageLine.firstPlaced; i < pageLine.firstPlaced + pageLine.placedCount; ++i) {
            const PlacedLine& placed = m_placed[size_t(i)];
            const QTextLine line = m_layouts[size_t(placed.layout)]->lineAt(placed.line);
            line.draw(&painter, QPointF());
            for (int p = m_document.pictureFrom(placed.start); p < m_document.pictures.size(); ++p) {
                const InlinePicture& picture = m_document.pictures[p];
                if (picture.position >= placed.end)
                    break;
                const qreal x = line.cursorToX(picture.position - placed.offset);
                const qreal baseline = line.y() + line.ascent();
                painter.drawImage(QPointF(x, baseline - picture.image.height()), picture.image);
            }
        }
        if (pageLine.clipped)
            painter.restore();
    }
    if (!m_borders.isEmpty()) {
        painter.setPen(QPen(Qt::black, 0));
        painter.drawLines(m_borders);
    }
    painter.restore();
}

} // namespace zetron::richtext
