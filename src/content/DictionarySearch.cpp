// The dictionary's search and its letter fold.
#include "DictionarySearch.h"

#include "RecordFile.h"
#include "Windows1250.h"

#include <array>

namespace zetron::content {

namespace {

// The Polish letters the fold knows, small and capital, as characters and as their
// Windows-1250 bytes. No other accented letter is folded.
struct PolishLetter {
    char16_t small;
    char16_t capital;
    quint8 smallByte;
    quint8 capitalByte;
};

constexpr std::array<PolishLetter, 9> kPolishLetters = {{
    {u'ą', u'Ą', 0xB9, 0xA5},
    {u'ć', u'Ć', 0xE6, 0xC6},
    {u'ę', u'Ę', 0xEA, 0xCA},
    {u'ł', u'Ł', 0xB3, 0xA3},
    {u'ó', u'Ó', 0xF3, 0xD3},
    {u'ń', u'Ń', 0xF1, 0xD1},
    {u'ś', u'Ś', 0x9C, 0x8C},
    {u'ż', u'Ż', 0xBF, 0xAF},
    {u'ź', u'Ź', 0x9F, 0x8F},
}};

constexpr std::array<quint8, 256> makeByteFold()
{
    std::array<quint8, 256> fold{};
    for (int byte = 0; byte < 256; ++byte)
        fold[byte] = quint8(byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte);
    for (const PolishLetter& letter : kPolishLetters)
        fold[letter.smallByte] = letter.capitalByte;
    return fold;
}

constexpr std::array<quint8, 256> kByteFold = makeByteFold();

char16_t foldCharacter(char16_t c)
{
    if (c >= u'a' && c <= u'z')
        return char16_t(c - u'a' + u'A');
    for (const PolishLetter& letter : kPolishLetters) {
        if (c == letter.small)
            return letter.capital;
    }
    return c;
}

} // namespace

QString Zamien(const QString& text)
{
    QString folded = text;
    for (QChar& c : folded)
        c = QChar(foldCharacter(c.unicode()));
    return folded;
}

QByteArray zamienBytes(QByteArrayView bytes)
{
    QByteArray folded(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        folded[i] = char(kByteFold[quint8(bytes[i])]);
    return folded;
}

std::optional<QByteArray> searchKey(const QString& text)
{
    const std::optional<QByteArray> bytes = encodeWindows1250(text);
    if (!bytes)
        return std::nullopt;
    return zamienBytes(*bytes);
}

bool headwordMatches(QByteArrayView headword, QByteArrayView key)
{
    if (headword.size() < key.size())
        return false;
    for (qsizetype i = 0; i < key.size(); ++i) {
        if (kByteFold[quint8(headword[i])] != quint8(key[i]))
            return false;
    }
    return true;
}

std::optional<DictionaryMatch> Szukaj(const ContentFolder& folder, const QString& name, const QString& text)
{
    DictionaryFile file(folder, name);
    const std::optional<QByteArray> key = searchKey(text);
    if (!key)
        return std::nullopt;
    for (qsizetype i = 0; i < file.count(); ++i) {
        if (headwordMatches(THaslo::headwordBytes(file.readBytes(i)), *key))
            return DictionaryMatch{i, file.read(i)};
    }
    return std::nullopt;
}

} // namespace zetron::content
