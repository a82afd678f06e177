// Windows-1250 text of the data files.
#include "Windows1250.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace zetron::content {

namespace {

// The code page has one character for every byte, so the decoder's answer for each of the
// 256 bytes, asked once, decodes any text: a long index decodes three fields per row, and a
// call into the converter per field would cost more than the reading.
const std::array<char16_t, 256>& characterOfByte()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> characters{};
        QStringDecoder decoder("windows-1250", QStringConverter::Flag::Stateless);
        for (int byte = 0; byte < 256; ++byte) {
            const char single = char(byte);
            const QString decoded = decoder.decode(QByteArrayView(&single, 1));
            characters[byte] = decoded.size() == 1 ? decoded[0].unicode() : char16_t(QChar::ReplacementCharacter);
        }
        return characters;
    }();
    return table;
}

} // namespace

QString decodeWindows1250(QByteArrayView bytes)
{
    const std::array<char16_t, 256>& table = characterOfByte();
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const char byte : bytes)
        *out++ = table[quint8(byte)];
    return text;
}

std::optional<QByteArray> encodeWindows1250(QStringView text)
{
    // A fresh encoder each time: once an encoder has met a character it cannot hold, it
    // keeps reporting the error, whatever it is asked to encode next.
    QStringEncoder converter("windows-1250", QStringConverter::Flag::Stateless);
    QByteArray bytes = converter.encode(text);
    // The code page has one byte for each character it holds: anything else (a character
    // outside it, a lone surrogate) is an error or changes the length.
    if (converter.hasError() || bytes.size() != text.size())
        return std::nullopt;
    return bytes;
}

QString firstUnencodable(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QStringView character = text.mid(i, length);
        if (!encodeWindows1250(character))
            return character.toString();
        i += length - 1;
    }
    return {};
}

} // namespace zetron::content
