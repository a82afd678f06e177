// Windows-1250 text of the data files.
#include "Windows1250.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace zetron::content {

namespace {

// One decoder for the thread: a long dictionary decodes a headword per row, and building a
// decoder per call would cost more than the decoding. Every byte has a character, so the
// decoder never fails and its state never needs clearing.
QStringDecoder& decoder()
{
    thread_local QStringDecoder converter("windows-1250", QStringConverter::Flag::Stateless);
    return converter;
}

} // namespace

QString decodeWindows1250(QByteArrayView bytes)
{
    return decoder().decode(bytes);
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
