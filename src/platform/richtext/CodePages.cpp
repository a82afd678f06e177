#include "platform/richtext/CodePages.h"

#include <QByteArray>

#include <map>

namespace zetron::richtext {

namespace {

struct CharsetCodePage {
    int charset;
    int codePage;
};

// Windows character sets (\fcharset) and their ANSI code pages.
constexpr CharsetCodePage kCharsets[] = {
    {0, 1252},   {77, 10000}, {128, 932},  {129, 949},  {134, 936},  {136, 950},
    {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257},
    {204, 1251}, {222, 874},  {238, 1250}, {255, 437},
};

struct CodePageName {
    int codePage;
    const char* name;
};

constexpr CodePageName kCodePageNames[] = {
    {437, "IBM437"},      {850, "IBM850"},     {852, "IBM852"},       {866, "IBM866"},
    {874, "windows-874"}, {932, "Shift_JIS"},  {936, "GBK"},          {949, "windows-949"},
    {950, "Big5"},        {1250, "windows-1250"}, {1251, "windows-1251"}, {1252, "windows-1252"},
    {1253, "windows-1253"}, {1254, "windows-1254"}, {1255, "windows-1255"}, {1256, "windows-1256"},
    {1257, "windows-1257"}, {1258, "windows-1258"}, {10000, "macintosh"},
};

struct SymbolGlyph {
    SymbolSet set;
    quint8 byte;
    char16_t unicode;
};

// The marks that word processors put before list items.
constexpr SymbolGlyph kSymbolGlyphs[] = {
    {SymbolSet::Symbol, 0xB7, u'\u2022'},    {SymbolSet::Symbol, 0xA8, u'\u2666'},
    {SymbolSet::Symbol, 0xDE, u'\u21D2'},    {SymbolSet::Symbol, 0xAE, u'\u2192'},
    {SymbolSet::Wingdings, 0x6C, u'\u25CF'}, {SymbolSet::Wingdings, 0x6E, u'\u25A0'},
    {SymbolSet::Wingdings, 0x71, u'\u2751'}, {SymbolSet::Wingdings, 0x76, u'\u2756'},
    {SymbolSet::Wingdings, 0x77, u'\u2B25'}, {SymbolSet::Wingdings, 0xA7, u'\u25AA'},
    {SymbolSet::Wingdings, 0xA8, u'\u25FB'}, {SymbolSet::Wingdings, 0xD8, u'\u27A2'},
    {SymbolSet::Wingdings, 0xE0, u'\u2794'}, {SymbolSet::Wingdings, 0xFC, u'\u2713'},
};

const char* codePageName(int codePage)
{
    for (const CodePageName& entry : kCodePageNames) {
        if (entry.codePage == codePage)
            return entry.name;
    }
    return nullptr;
}

} // namespace

int codePageForCharset(int charset, int fallback)
{
    for (const CharsetCodePage& entry : kCharsets) {
        if (entry.charset == charset)
            return entry.codePage;
    }
    return fallback;
}

bool isKnownCodePage(int codePage)
{
    return codePageName(codePage) != nullptr;
}

QStringDecoder& decoderFor(int codePage)
{
    thread_local std::map<int, QStringDecoder> decoders;
    auto found = decoders.find(codePage);
    if (found == decoders.end()) {
        const char* name = codePageName(codePage);
        QStringDecoder decoder(name ? name : "windows-1252");
        if (!decoder.isValid())
            decoder = QStringDecoder("windows-1252");
        found = decoders.emplace(codePage, std::move(decoder)).first;
    }
    found->second.resetState();
    return found->second;
}

QChar symbolCharacter(SymbolSet set, quint8 byte)
{
    for (const SymbolGlyph& glyph : kSymbolGlyphs) {
        if (glyph.set == set && glyph.byte == byte)
            return QChar(glyph.unicode);
    }
    const char c = char(byte);
    const QString plain = decoderFor(kDefaultCodePage).decode(QByteArrayView(&c, 1));
    return plain.isEmpty() ? QChar(u' ') : plain.front();
}

} // namespace zetron::richtext
