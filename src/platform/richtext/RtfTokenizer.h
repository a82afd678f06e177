// Splits RTF bytes into tokens in a single pass. Every read checks what remains, so damaged
// input yields odd tokens, never a read past the end; no token allocates.
#pragma once

#include <QByteArrayView>

namespace zetron::richtext {

enum class TokenKind {
    End,            // no more input
    GroupStart,     // {
    GroupEnd,       // }
    ControlWord,    // \name with an optional signed parameter
    ControlSymbol,  // \ and one non-letter
    HexByte,        // \'hh
    Text,           // a run of literal bytes (line ends dropped)
    Binary,         // the data of \binN
};

struct Token {
    TokenKind kind = TokenKind::End;
    QByteArrayView bytes;   // word name, text run or binary data; views into the input
    int parameter = 0;
    bool hasParameter = false;
    char symbol = 0;        // of a control symbol
    quint8 byte = 0;        // of a hex byte
};

// The value of one hexadecimal digit, or -1 for any other byte.
int hexValue(char c);

class RtfTokenizer {
public:
    // A control word is at most 32 letters; longer ones are cut (and match nothing).
    static constexpr int kMaxWordLength = 32;
    // Parameters saturate here; the reader bounds each to its own sensible range.
    static constexpr qint64 kParameterLimit = 0x7fffffff;

    explicit RtfTokenizer(QByteArrayView data) : m_data(data) {}

    Token next();
    qsizetype position() const { return m_pos; }

private:
    bool atEnd() const { return m_pos >= m_data.size(); }
    char peek() const { return m_data[m_pos]; }
    // Reads what follows a backslash; false when it yields no token (a broken \'h).
    bool readControl(Token& token);

    QByteArrayView m_data;
    qsizetype m_pos = 0;
};

} // namespace zetron::richtext
