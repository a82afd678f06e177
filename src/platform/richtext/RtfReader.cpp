// The RTF reader: one pass over the tokens of a page file, building the document (text runs
// with their character styles, paragraphs, table rows, pictures) that the layout draws. Group
// state is a stack of what each brace level changed; words are handed to a handler by the
// group of the keyword table they belong to. Every count and size the file can raise is
// bounded, and a bound hit is recorded in the document's limits rather than failing the read.
#include "platform/richtext/CodePages.h"
#include "platform/richtext/Readers.h"
#include "platform/richtext/RtfKeywords.h"
#include "platform/richtext/RtfPicture.h"
#include "platform/richtext/RtfTokenizer.h"

#include "platform/Fonts.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace zetron::richtext {

namespace {

constexpr int kMaxGroupDepth = 256;
constexpr int kMaxTwips = 31680;          // 22 inches: more than any page
constexpr int kMaxHalfPoints = 3276;      // 1638 points, the largest size the platform takes
constexpr int kDefaultHalfPoints = 24;
constexpr int kMaxFonts = 4096;
constexpr int kMaxColors = 4096;
constexpr int kMaxTabs = 64;
constexpr int kMaxCellDefinitions = 63;
constexpr int kMaxFontNameBytes = 64;
constexpr int kMaxUnicodeSkip = 16;
constexpr int kMaxPictures = 256;
constexpr qint64 kMaxShownPicturePixels = 16 * 1024 * 1024;
constexpr int kSymbolCharset = 2;

enum class Destination : quint8 {
    Body,        // text that is shown
    FontTable,
    ColorTable,
    Picture,
    Skip,        // a group whose content is not shown
};

bool switchedOn(const Token& token)
{
    return !token.hasParameter || token.parameter != 0;
}

struct CharState {
    int fontNumber = -1;     // -1: the document's default font
    int halfPoints = 0;      // 0: the control's size
    int baselineShift = 0;
    int color = -1;          // colour table index; -1 automatic
    int highlight = 0;       // colour table index; 0 none
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool caps = false;
    bool hidden = false;
    VerticalPosition vertical = VerticalPosition::Baseline;
};

struct GroupState {
    Destination destination = Destination::Body;
    CharState chars;
    ParagraphFormat paragraph;
    TabKind pendingTab = TabKind::Left;
    bool inTable = false;
    int unicodeSkip = 1;
};

struct FontInfo {
    int index = -1;          // in Document::fonts
    int charset = 1;
    SymbolSet symbols = SymbolSet::None;
};

struct TableColor {
    QRgb rgb = 0;
    bool automatic = true;
};

enum class BorderSide : quint8 { None, Left, Top, Right, Bottom };

class RtfReader {
public:
    explicit RtfReader(QByteArrayView data)
        : m_tokenizer(data), m_document(std::make_unique<Document>()), m_builder(*m_document)
    {
        m_stack.reserve(64);
        m_stack.emplace_back();
    }

    std::unique_ptr<Document> read();

private:
    GroupState& top() { return m_stack.back(); }
    void hitLimit(ReadLimit limit) { m_document->limits |= limit; }
    // `value` within [low, high]; a value outside is cut to the range, and that is a limit hit.
    int bounded(int value, int low, int high);
    int boundTwips(int value) { return bounded(value, -kMaxTwips, kMaxTwips); }

    bool skipFallback(Token& token);
    bool handle(const Token& token);
    void pushGroup();
    bool popGroup();

    void onText(QByteArrayView bytes);
    void onSymbol(char symbol);
    void onWord(const Token& token);
    void bodyWord(const KeywordEntry& entry, const Token& token);
    void destinationWord(Keyword keyword);
    void documentWord(Keyword keyword, const Token& token);
    void unicodeCharacter(int code);
    void characterWord(Keyword keyword, const Token& token);
    void paragraphWord(Keyword keyword, const Token& token);
    void tabWord(Keyword keyword, const Token& token);
    void tableWord(Keyword keyword, const Token& token);
    void borderWord(Keyword keyword);
    void pictureWord(Keyword keyword, const Token& token);

    void appendBytes(QByteArrayView bytes);
    void appendCharacter(QChar c);
    void flushBytes();
    void ensureStyle();
    void endParagraph();
    void endCell();
    void endRow();

    void commitFont();
    void commitColor();
    void appendPictureHex(QByteArrayView hex);
    void appendPictureData(QByteArrayView data);
    void finishPicture();

    RtfTokenizer m_tokenizer;
    std::unique_ptr<Document> m_document;
    DocumentBuilder m_builder;
    std::vector<GroupState> m_stack;
    int m_overflowDepth = 0;     // groups opened beyond kMaxGroupDepth
    bool m_ignorablePending = false;
    int m_fallbackToSkip = 0;    // characters after \u that stand in for it

    int m_ansiCodePage = kDefaultCodePage;
    int m_defaultFontNumber = -1;
    QHash<int, FontInfo> m_fonts;
    int m_pendingFontNumber = -1;
    int m_pendingFontCharset = 1;
    QByteArray m_pendingFontName;
    std::vector<TableColor> m_colors;
    TableColor m_pendingColor;

    // What the bytes waiting to be decoded are in; valid while !m_styleDirty.
    bool m_styleDirty = true;
    int m_codePage = kDefaultCodePage;
    SymbolSet m_symbols = SymbolSet::None;
    QByteArray m_pendingBytes;

    TableRow m_rowDefinition;
    TableCell m_pendingCell;
    BorderSide m_borderSide = BorderSide::None;

    PictureSource m_picture;
    int m_pictureNibble = -1;
    int m_pictureCount = 0;
    qint64 m_picturePixels = 0;
};

int RtfReader::bounded(int value, int low, int high)
{
    if (value < low || value > high)
        hitLimit(ReadLimit::ParameterRange);
    return std::clamp(value, low, high);
}

std::unique_ptr<Document> RtfReader::read()
{
    bool closed = false;
    while (!m_builder.full()) {
        Token token = m_tokenizer.next();
        if (token.kind == TokenKind::End)
            break;
        if (m_fallbackToSkip > 0 && skipFallback(token))
            continue;
        if (!handle(token)) {
            closed = true;
            break;
        }
    }
    if (!closed && !m_builder.full())
        hitLimit(ReadLimit::UnclosedGroups);
    flushBytes();
    ensureStyle();
    const int format = m_builder.internParagraphFormat(top().paragraph);
    if (m_builder.rowOpen())
        m_builder.closeRow(m_rowDefinition, false);
    m_builder.finish(format);
    return std::move(m_document);
}

// The characters after \uN that readers without Unicode show instead; true when the whole
// token was one of them.
bool RtfReader::skipFallback(Token& token)
{
    switch (token.kind) {
    case TokenKind::Text:
        if (token.bytes.size() <= m_fallbackToSkip) {
            m_fallbackToSkip -= int(token.bytes.size());
            return true;
        }
        token.bytes = token.bytes.sliced(m_fallbackToSkip);
        m_fallbackToSkip = 0;
        return false;
    case TokenKind::GroupStart:
    case TokenKind::GroupEnd:
    case TokenKind::End:
        m_fallbackToSkip = 0;
        return false;
    case TokenKind::ControlWord:
    case TokenKind::ControlSymbol:
    case TokenKind::HexByte:
    case TokenKind::Binary:
        --m_fallbackToSkip;
        return true;
    }
    return false;
}

// False once the outermost group has closed: nothing after it belongs to the document.
bool RtfReader::handle(const Token& token)
{
    switch (token.kind) {
    case TokenKind::Text:
        m_ignorablePending = false;
        onText(token.bytes);
        return true;
    case TokenKind::HexByte: {
        m_ignorablePending = false;
        const char byte = char(token.byte);
        onText(QByteArrayView(&byte, 1));
        return true;
    }
    case TokenKind::Binary:
        flushBytes();
        m_ignorablePending = false;
        if (top().destination == Destination::Picture)
            appendPictureData(token.bytes);
        return true;
    case TokenKind::GroupStart:
        flushBytes();
        m_ignorablePending = false;
        pushGroup();
        return true;
    case TokenKind::GroupEnd:
        flushBytes();
        m_ignorablePending = false;
        return popGroup();
    case TokenKind::ControlSymbol:
        flushBytes();
        onSymbol(token.symbol);
        return true;
    case TokenKind::ControlWord:
        flushBytes();
        onWord(token);
        return true;
    case TokenKind::End:
        return false;
    }
    return false;
}

void RtfReader::pushGroup()
{
    if (int(m_stack.size()) >= kMaxGroupDepth) {
        hitLimit(ReadLimit::GroupDepth);
        ++m_overflowDepth;
        return;
    }
    m_stack.push_back(m_stack.back());
}

bool RtfReader::popGroup()
{
    if (m_overflowDepth > 0) {
        --m_overflowDepth;
        return true;
    }
    // The outermost group stays: its state is what the last paragraph ends with.
    if (m_stack.size() <= 2)
        return false;
    const Destination closed = m_stack.back().destination;
    m_stack.pop_back();
    m_styleDirty = true;
    if (closed == Destination::FontTable)
        commitFont();
    if (closed == Destination::Picture && top().destination != Destination::Picture)
        finishPicture();
    return true;
}

void RtfReader::onText(QByteArrayView bytes)
{
    switch (top().destination) {
    case Destination::Body:
        if (!top().chars.hidden)
            appendBytes(bytes);
        return;
    case Destination::FontTable:
        for (const char c : bytes) {
            if (c == ';')
                commitFont();
            else if (m_pendingFontNumber >= 0 && m_pendingFontName.size() < kMaxFontNameBytes)
                m_pendingFontName.append(c);
            else if (m_pendingFontNumber >= 0)
                hitLimit(ReadLimit::FontName);
        }
        return;
    case Destination::ColorTable:
        for (const char c : bytes) {
            if (c == ';')
                commitColor();
        }
        return;
    case Destination::Picture:
        appendPictureHex(bytes);
        return;
    case Destination::Skip:
        return;
    }
}

void RtfReader::onSymbol(char symbol)
{
    if (symbol == '*') {
        m_ignorablePending = true;
        return;
    }
    m_ignorablePending = false;
    if (top().destination != Destination::Body)
        return;
    switch (symbol) {
    case '\\':
    case '{':
    case '}':
        appendCharacter(QLatin1Char(symbol));
        return;
    case '~':
        appendCharacter(QChar(0x00A0));
        return;
    case '-':
        appendCharacter(QChar(0x00AD));
        return;
    case '_':
        appendCharacter(QChar(0x2011));
        return;
    case '\t':
        appendCharacter(u'\t');
        return;
    case '\n':
    case '\r':
        endParagraph();
        return;
    default:
        return;
    }
}

void RtfReader::onWord(const Token& token)
{
    const KeywordEntry* entry = findKeyword(token.bytes);
    if (m_ignorablePending) {
        m_ignorablePending = false;
        // A \* destination is shown only when we know it holds the document's own text.
        if (!entry || (entry->keyword != Keyword::Shown && entry->keyword != Keyword::Picture)) {
            top().destination = Destination::Skip;
            return;
        }
    }
    if (!entry)
        return;

    switch (top().destination) {
    case Destination::Skip:
        return;
    case Destination::FontTable:
        if (entry->keyword == Keyword::Font) {
            commitFont();
            m_pendingFontNumber = std::max(0, token.parameter);
            m_pendingFontCharset = 1;
            m_pendingFontName.clear();
        } else if (entry->keyword == Keyword::FontCharset) {
            m_pendingFontCharset = token.parameter;
        }
        return;
    case Destination::ColorTable: {
        const int value = bounded(token.parameter, 0, 255);
        if (entry->keyword == Keyword::Red)
            m_pendingColor.rgb = qRgb(value, qGreen(m_pendingColor.rgb), qBlue(m_pendingColor.rgb));
        else if (entry->keyword == Keyword::Green)
            m_pendingColor.rgb = qRgb(qRed(m_pendingColor.rgb), value, qBlue(m_pendingColor.rgb));
        else if (entry->keyword == Keyword::Blue)
            m_pendingColor.rgb = qRgb(qRed(m_pendingColor.rgb), qGreen(m_pendingColor.rgb), value);
        else
            return;
        m_pendingColor.automatic = false;
        return;
    }
    case Destination::Picture:
        pictureWord(entry->keyword, token);
        return;
    case Destination::Body:
        bodyWord(*entry, token);
        return;
    }
}

// A control word of the shown text, handed to the group of words it belongs to.
void RtfReader::bodyWord(const KeywordEntry& entry, const Token& token)
{
    const Keyword keyword = entry.keyword;
    if (keyword <= Keyword::Shown) {
        destinationWord(keyword);
    } else if (keyword <= Keyword::Unicode) {
        documentWord(keyword, token);
    } else if (keyword == Keyword::Font) {
        top().chars.fontNumber = std::max(0, token.parameter);
        m_styleDirty = true;
    } else if (keyword == Keyword::Character) {
        appendCharacter(QChar(entry.character));
    } else if (keyword >= Keyword::Plain && keyword <= Keyword::Hidden) {
        characterWord(keyword, token);
    } else if (keyword >= Keyword::Pard && keyword <= Keyword::InTable) {
        paragraphWord(keyword, token);
    } else if (keyword >= Keyword::RowDefaults && keyword <= Keyword::NestedRow) {
        tableWord(keyword, token);
    }
    // Font charsets and colour values count only inside their tables, picture words only
    // inside \pict.
}

// A word that opens a group of something other than shown text.
void RtfReader::destinationWord(Keyword keyword)
{
    GroupState& state = top();
    switch (keyword) {
    case Keyword::FontTable:
        state.destination = Destination::FontTable;
        m_pendingFontNumber = -1;
        return;
    case Keyword::ColorTable:
        state.destination = Destination::ColorTable;
        m_pendingColor = TableColor();
        return;
    case Keyword::Picture:
        state.destination = Destination::Picture;
        m_picture = PictureSource();
        m_pictureNibble = -1;
        return;
    case Keyword::Ignorable:
        state.destination = Destination::Skip;
        return;
    default:
        return;
    }
}

// The document's code page, default font and tab width, and the Unicode escapes.
void RtfReader::documentWord(Keyword keyword, const Token& token)
{
    switch (keyword) {
    case Keyword::Ansi:
        m_ansiCodePage = kDefaultCodePage;
        return;
    case Keyword::Mac:
        m_ansiCodePage = 10000;
        return;
    case Keyword::Pc:
        m_ansiCodePage = 437;
        return;
    case Keyword::Pca:
        m_ansiCodePage = 850;
        return;
    case Keyword::AnsiCodePage:
        if (isKnownCodePage(token.parameter))
            m_ansiCodePage = token.parameter;
        m_styleDirty = true;
        return;
    case Keyword::DefaultFont:
        m_defaultFontNumber = std::max(0, token.parameter);
        m_styleDirty = true;
        return;
    case Keyword::DefaultTab:
        if (token.parameter > 0)
            m_document->defaultTabTwips = bounded(token.parameter, 1, kMaxTwips);
        return;
    case Keyword::UnicodeSkip:
        top().unicodeSkip = bounded(token.parameter, 0, kMaxUnicodeSkip);
        return;
    case Keyword::Unicode:
        unicodeCharacter(token.parameter);
        return;
    default:
        return;
    }
}

// \uN: the character N (negative for the upper half), followed by characters that readers
// without Unicode show instead, which are skipped.
void RtfReader::unicodeCharacter(int code)
{
    if (code < 0)
        code += 0x10000;
    if (code >= 0 && code <= 0xFFFF) {
        ensureStyle();
        // Symbol fonts' characters also arrive in the private area at U+F000.
        if (m_symbols != SymbolSet::None && code >= 0xF020 && code <= 0xF0FF)
            appendCharacter(symbolCharacter(m_symbols, quint8(code & 0xFF)));
        else
            appendCharacter(QChar(char16_t(code)));
    }
    m_fallbackToSkip = top().unicodeSkip;
}

void RtfReader::characterWord(Keyword keyword, const Token& token)
{
    CharState& chars = top().chars;
    m_styleDirty = true;
    switch (keyword) {
    case Keyword::Plain:
        chars = CharState();
        return;
    case Keyword::FontSize:
        chars.halfPoints = token.hasParameter ? bounded(token.parameter, 1, kMaxHalfPoints)
                                              : kDefaultHalfPoints;
        return;
    case Keyword::Bold:
        chars.bold = switchedOn(token);
        return;
    case Keyword::Italic:
        chars.italic = switchedOn(token);
        return;
    case Keyword::Underline:
        chars.underline = switchedOn(token);
        return;
    case Keyword::UnderlineNone:
        chars.underline = false;
        return;
    case Keyword::Strike:
        chars.strike = switchedOn(token);
        return;
    case Keyword::Color:
        chars.color = std::max(0, token.parameter);
        return;
    case Keyword::Highlight:
        chars.highlight = std::max(0, token.parameter);
        return;
    case Keyword::Super:
        chars.vertical = switchedOn(token) ? VerticalPosition::Super : VerticalPosition::Baseline;
        return;
    case Keyword::Sub:
        chars.vertical = switchedOn(token) ? VerticalPosition::Sub : VerticalPosition::Baseline;
        return;
    case Keyword::NoSuperSub:
        chars.vertical = VerticalPosition::Baseline;
        return;
    case Keyword::Up:
        chars.baselineShift = token.hasParameter ? bounded(token.parameter, 0, kMaxHalfPoints) : 6;
        return;
    case Keyword::Down:
        chars.baselineShift = -(token.hasParameter ? bounded(token.parameter, 0, kMaxHalfPoints) : 6);
        return;
    case Keyword::Caps:
        chars.caps = switchedOn(token);
        return;
    case Keyword::Hidden:
        chars.hidden = switchedOn(token);
        return;
    default:
        return;
    }
}

void RtfReader::paragraphWord(Keyword keyword, const Token& token)
{
    GroupState& state = top();
    ParagraphFormat& format = state.paragraph;
    switch (keyword) {
    case Keyword::Pard:
        format = ParagraphFormat();
        state.pendingTab = TabKind::Left;
        state.inTable = false;
        return;
    case Keyword::Par:
        endParagraph();
        return;
    case Keyword::Line:
        appendCharacter(kLineBreak);
        return;
    case Keyword::AlignLeft:
        format.alignment = Alignment::Left;
        return;
    case Keyword::AlignCenter:
        format.alignment = Alignment::Center;
        return;
    case Keyword::AlignRight:
        format.alignment = Alignment::Right;
        return;
    case Keyword::Justify:
        format.alignment = Alignment::Justify;
        return;
    case Keyword::LeftIndent:
        format.leftIndent = boundTwips(token.parameter);
        return;
    case Keyword::RightIndent:
        format.rightIndent = boundTwips(token.parameter);
        return;
    case Keyword::FirstIndent:
        format.firstIndent = boundTwips(token.parameter);
        return;
    case Keyword::SpaceBefore:
        format.spaceBefore = bounded(token.parameter, 0, kMaxTwips);
        return;
    case Keyword::SpaceAfter:
        format.spaceAfter = bounded(token.parameter, 0, kMaxTwips);
        return;
    case Keyword::LineSpacing:
        format.lineSpacing = boundTwips(token.parameter);
        return;
    case Keyword::LineSpacingMultiple:
        format.lineSpacingMultiple = switchedOn(token);
        return;
    case Keyword::TabPosition:
    case Keyword::TabRight:
    case Keyword::TabCenter:
    case Keyword::TabDecimal:
    case Keyword::BarTab:
        tabWord(keyword, token);
        return;
    case Keyword::InTable:
        state.inTable = true;
        return;
    default:
        return;
    }
}

// A tab stop: its kind comes first, then its position, which adds it to the paragraph.
void RtfReader::tabWord(Keyword keyword, const Token& token)
{
    GroupState& state = top();
    ParagraphFormat& format = state.paragraph;
    switch (keyword) {
    case Keyword::TabRight:
        state.pendingTab = TabKind::Right;
        return;
    case Keyword::TabCenter:
        state.pendingTab = TabKind::Center;
        return;
    case Keyword::TabDecimal:
        state.pendingTab = TabKind::Right;
        return;
    case Keyword::BarTab:
        state.pendingTab = TabKind::Left;
        return;
    case Keyword::TabPosition: {
        const TabStop tab{bounded(token.parameter, 0, kMaxTwips), state.pendingTab};
        state.pendingTab = TabKind::Left;
        auto at = std::lower_bound(format.tabs.begin(), format.tabs.end(), tab.twips,
                                   [](const TabStop& t, int twips) { return t.twips < twips; });
        if (at != format.tabs.end() && at->twips == tab.twips)
            *at = tab;
        else if (format.tabs.size() < kMaxTabs)
            format.tabs.insert(at, tab);
        else
            hitLimit(ReadLimit::Tabs);
        return;
    }
    default:
        return;
    }
}

void RtfReader::tableWord(Keyword keyword, const Token& token)
{
    switch (keyword) {
    case Keyword::RowDefaults:
        m_rowDefinition = TableRow();
        m_pendingCell = TableCell();
        m_borderSide = BorderSide::None;
        return;
    case Keyword::CellRight:
        if (m_rowDefinition.cells.size() < kMaxCellDefinitions) {
            m_pendingCell.rightTwips = boundTwips(token.parameter);
            m_rowDefinition.cells.append(m_pendingCell);
        } else {
            hitLimit(ReadLimit::TableCells);
        }
        m_pendingCell = TableCell();
        m_borderSide = BorderSide::None;
        return;
    case Keyword::Cell:
        endCell();
        return;
    case Keyword::Row:
        endRow();
        return;
    case Keyword::RowLeft:
        m_rowDefinition.leftTwips = boundTwips(token.parameter);
        return;
    case Keyword::RowGap:
        m_rowDefinition.gapTwips = bounded(token.parameter, 0, kMaxTwips);
        return;
    case Keyword::RowHeight:
        m_rowDefinition.heightTwips = boundTwips(token.parameter);
        return;
    case Keyword::CellBorderLeft:
    case Keyword::CellBorderTop:
    case Keyword::CellBorderRight:
    case Keyword::CellBorderBottom:
    case Keyword::OtherBorder:
    case Keyword::BorderNone:
    case Keyword::BorderStyle:
        borderWord(keyword);
        return;
    case Keyword::NestedCell:
        appendCharacter(u'\t');
        return;
    case Keyword::NestedRow:
        appendCharacter(kLineBreak);
        return;
    default:
        return;
    }
}

// A cell's borders: a side is named first, then whether it has a line.
void RtfReader::borderWord(Keyword keyword)
{
    switch (keyword) {
    case Keyword::CellBorderLeft:
        m_borderSide = BorderSide::Left;
        return;
    case Keyword::CellBorderTop:
        m_borderSide = BorderSide::Top;
        return;
    case Keyword::CellBorderRight:
        m_borderSide = BorderSide::Right;
        return;
    case Keyword::CellBorderBottom:
        m_borderSide = BorderSide::Bottom;
        return;
    case Keyword::OtherBorder:
        m_borderSide = BorderSide::None;
        return;
    case Keyword::BorderNone:
    case Keyword::BorderStyle: {
        const bool on = keyword == Keyword::BorderStyle;
        switch (m_borderSide) {
        case BorderSide::Left: m_pendingCell.borderLeft = on; break;
        case BorderSide::Top: m_pendingCell.borderTop = on; break;
        case BorderSide::Right: m_pendingCell.borderRight = on; break;
        case BorderSide::Bottom: m_pendingCell.borderBottom = on; break;
        case BorderSide::None: break;
        }
        return;
    }
    default:
        return;
    }
}

void RtfReader::pictureWord(Keyword keyword, const Token& token)
{
    switch (keyword) {
    case Keyword::PngBlip:
        m_picture.format = PictureFormat::Png;
        return;
    case Keyword::JpegBlip:
        m_picture.format = PictureFormat::Jpeg;
        return;
    case Keyword::DibBitmap:
        m_picture.format = PictureFormat::Dib;
        return;
    case Keyword::OtherPicture:
        m_picture.format = PictureFormat::Unsupported;
        return;
    case Keyword::PictureGoalWidth:
        m_picture.goalWidthTwips = bounded(token.parameter, 0, kMaxTwips);
        return;
    case Keyword::PictureGoalHeight:
        m_picture.goalHeightTwips = bounded(token.parameter, 0, kMaxTwips);
        return;
    case Keyword::PictureScaleX:
        m_picture.scaleX = token.parameter;
        return;
    case Keyword::PictureScaleY:
        m_picture.scaleY = token.parameter;
        return;
    default:
        return;
    }
}

void RtfReader::ensureStyle()
{
    if (!m_styleDirty)
        return;
    m_styleDirty = false;
    const CharState& chars = top().chars;
    CharStyle style;
    m_codePage = m_ansiCodePage;
    m_symbols = SymbolSet::None;
    const int number = chars.fontNumber >= 0 ? chars.fontNumber : m_defaultFontNumber;
    const auto font = m_fonts.constFind(number);
    if (font != m_fonts.cend()) {
        style.font = font->index;
        m_codePage = codePageForCharset(font->charset, m_ansiCodePage);
        m_symbols = font->symbols;
    }
    style.halfPoints = chars.halfPoints;
    style.baselineShift = chars.baselineShift;
    if (chars.color >= 0 && size_t(chars.color) < m_colors.size() && !m_colors[chars.color].automatic) {
        style.hasColor = true;
        style.color = m_colors[chars.color].rgb;
    }
    if (chars.highlight > 0 && size_t(chars.highlight) < m_colors.size()
        && !m_colors[chars.highlight].automatic) {
        style.hasHighlight = true;
        style.highlight = m_colors[chars.highlight].rgb;
    }
    style.bold = chars.bold;
    style.italic = chars.italic;
    style.underline = chars.underline;
    style.strike = chars.strike;
    style.caps = chars.caps;
    style.vertical = chars.vertical;
    m_builder.setStyle(style);
}

void RtfReader::appendBytes(QByteArrayView bytes)
{
    ensureStyle();
    // Control bytes are not text; a literal tab is.
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar c = uchar(bytes[i]);
        if (c < 0x20 && c != '\t') {
            m_pendingBytes.append(bytes.sliced(start, i - start));
            start = i + 1;
        }
    }
    m_pendingBytes.append(bytes.sliced(start));
}

void RtfReader::flushBytes()
{
    if (m_pendingBytes.isEmpty())
        return;
    if (m_symbols != SymbolSet::None) {
        for (const char c : std::as_const(m_pendingBytes))
            m_builder.appendChar(symbolCharacter(m_symbols, quint8(c)));
    } else {
        m_builder.appendText(QString(decoderFor(m_codePage).decode(m_pendingBytes)));
    }
    m_pendingBytes.resize(0);
}

void RtfReader::appendCharacter(QChar c)
{
    if (top().destination != Destination::Body || top().chars.hidden)
        return;
    if (c.unicode() < 0x20 && c != u'\t' && c != kLineBreak)
        return;
    ensureStyle();
    m_builder.appendChar(c);
}

void RtfReader::endParagraph()
{
    if (top().destination != Destination::Body)
        return;
    ensureStyle();
    const int format = m_builder.internParagraphFormat(top().paragraph);
    // A paragraph outside the table ends the row even where the file forgot \row.
    if (!top().inTable && m_builder.rowOpen())
        m_builder.closeRow(m_rowDefinition, false);
    m_builder.endParagraph(format, top().inTable);
}

void RtfReader::endCell()
{
    if (top().destination != Destination::Body)
        return;
    ensureStyle();
    m_builder.endCell(m_builder.internParagraphFormat(top().paragraph));
}

void RtfReader::endRow()
{
    if (top().destination != Destination::Body)
        return;
    // Text between the last \cell and \row would otherwise belong nowhere: it is a cell too.
    if (m_builder.rowOpen() && m_builder.hasOpenText())
        endCell();
    if (m_builder.rowOpen())
        m_builder.closeRow(m_rowDefinition, true);
}

void RtfReader::commitFont()
{
    if (m_pendingFontNumber < 0)
        return;
    const int number = m_pendingFontNumber;
    m_pendingFontNumber = -1;
    const int charset = m_pendingFontCharset;
    m_pendingFontCharset = 1;
    const QByteArray nameBytes = std::exchange(m_pendingFontName, QByteArray());
    if (m_fonts.size() >= kMaxFonts && !m_fonts.contains(number)) {
        hitLimit(ReadLimit::Fonts);
        return;
    }

    const int codePage = charset == kSymbolCharset ? kDefaultCodePage
                                                   : codePageForCharset(charset, m_ansiCodePage);
    FontEntry entry;
    entry.family = baseFontFamily(QString(decoderFor(codePage).decode(nameBytes)));
    FontInfo info;
    info.charset = charset;
    if (entry.family.startsWith(u"Wingdings", Qt::CaseInsensitive))
        info.symbols = SymbolSet::Wingdings;
    else if (charset == kSymbolCharset || entry.family.compare(u"Symbol", Qt::CaseInsensitive) == 0)
        info.symbols = SymbolSet::Symbol;
    entry.symbol = info.symbols != SymbolSet::None;
    // A number defined again names the new face; the table does not grow.
    const auto known = m_fonts.constFind(number);
    info.index = known != m_fonts.cend() ? m_builder.setFont(known->index, entry) : m_builder.addFont(entry);
    m_fonts.insert(number, info);
    m_styleDirty = true;
}

void RtfReader::commitColor()
{
    if (m_colors.size() < size_t(kMaxColors))
        m_colors.push_back(m_pendingColor);
    else
        hitLimit(ReadLimit::Colors);
    m_pendingColor = TableColor();
    m_styleDirty = true;
}

void RtfReader::appendPictureHex(QByteArrayView hex)
{
    if (m_picture.tooLarge)
        return;
    for (const char c : hex) {
        const int value = hexValue(c);
        if (value < 0)
            continue;
        if (m_pictureNibble < 0) {
            m_pictureNibble = value;
            continue;
        }
        if (m_picture.data.size() >= kMaxPictureBytes) {
            m_picture.tooLarge = true;
            m_picture.data = QByteArray();
            return;
        }
        m_picture.data.append(char(m_pictureNibble << 4 | value));
        m_pictureNibble = -1;
    }
}

void RtfReader::appendPictureData(QByteArrayView data)
{
    if (m_picture.tooLarge)
        return;
    if (m_picture.data.size() + data.size() > kMaxPictureBytes) {
        m_picture.tooLarge = true;
        m_picture.data = QByteArray();
        return;
    }
    m_picture.data.append(data);
}

void RtfReader::finishPicture()
{
    const PictureSource source = std::exchange(m_picture, PictureSource());
    if (top().destination != Destination::Body || top().chars.hidden)
        return;
    if (m_pictureCount >= kMaxPictures || source.tooLarge) {
        hitLimit(ReadLimit::Pictures);
        return;
    }
    QImage image = decodePicture(source);
    if (image.isNull()) {
        hitLimit(ReadLimit::UnreadablePicture);
        return;
    }
    const qint64 pixels = qint64(image.width()) * image.height();
    if (m_picturePixels + pixels > kMaxShownPicturePixels) {
        hitLimit(ReadLimit::Pictures);
        return;
    }
    m_picturePixels += pixels;
    ++m_pictureCount;
    ensureStyle();
    m_builder.appendPicture(std::move(image));
}

} // namespace

std::unique_ptr<Document> readRtf(QByteArrayView data)
{
    return RtfReader(data).read();
}

} // namespace zetron::richtext
