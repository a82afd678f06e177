// Which code page the bytes of a run are in, and the decoders for them.
#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QStringDecoder>

namespace zetron::richtext {

inline constexpr int kDefaultCodePage = 1252;
inline constexpr int kCentralEuropeanCodePage = 1250;

// The fonts whose characters are pictures: their bytes are not in any code page.
enum class SymbolSet : quint8 { None, Symbol, Wingdings };

// The code page of a font's character set (\fcharset); `fallback` (the document's \ansicpg)
// for the default character set and for ones we do not know.
int codePageForCharset(int charset, int fallback);

// True when text in `codePage` can be decoded here (the code pages named in our table).
bool isKnownCodePage(int codePage);

// A decoder for `codePage`, reset; Windows-1252 when the code page is unknown. The decoders
// live for the thread, so loading a page never builds one anew.
QStringDecoder& decoderFor(int codePage);

// The Unicode character a symbol font shows for `byte`: the bullets and marks that lists
// use. Anything else is taken as Windows-1252, as those fonts' plain letters are.
QChar symbolCharacter(SymbolSet set, quint8 byte);

} // namespace zetron::richtext
