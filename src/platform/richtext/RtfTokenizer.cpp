#include "platform/richtext/RtfTokenizer.h"

#include <algorithm>

namespace zetron::richtext {

namespace {

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isTextByte(char c)
{
    return c != '\\' && c != '{' && c != '}' && c != '\r' && c != '\n';
}

} // namespace

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}


Token RtfTokenizer::next()
{
    Token token;
    while (!atEnd()) {
        const char c = peek();
        switch (c) {
        case '{':
            ++m_pos;
            token.kind = TokenKind::GroupStart;
            return token;
        case '}':
            ++m_pos;
            token.kind = TokenKind::GroupEnd;
            return token;
        case '\r':
        case '\n':
            ++m_pos;
            continue;
        case '\\':
            if (readControl(token))
                return token;
            continue;
        default: {
            const qsizetype start = m_pos;
            while (!atEnd() && isTextByte(peek()))
                ++m_pos;
            token.kind = TokenKind::Text;
            token.bytes = m_data.sliced(start, m_pos - start);
            return token;
        }
        }
    }
    return token;
}

bool RtfTokenizer::readControl(Token& token)
{
    ++m_pos; // the backslash
    if (atEnd())
        return false;
    const char c = peek();

    if (isLetter(c)) {
        const qsizetype start = m_pos;
        while (!atEnd() && isLetter(peek()))
            ++m_pos;
        token.kind = TokenKind::ControlWord;
        token.bytes = m_data.sliced(start, std::min<qsizetype>(m_pos - start, kMaxWordLength));

        bool negative = false;
        if (!atEnd() && peek() == '-' && m_pos + 1 < m_data.size() && isDigit(m_data[m_pos + 1])) {
            negative = true;
            ++m_pos;
        }
        if (!atEnd() && isDigit(peek())) {
            qint64 value = 0;
            while (!atEnd() && isDigit(peek())) {
                value = std::min(value * 10 + (peek() - '0'), kParameterLimit);
                ++m_pos;
            }
            token.hasParameter = true;
            token.parameter = int(negative ? -value : value);
        }
        if (!atEnd() && peek() == ' ')
            ++m_pos;

        // \binN: the next N bytes are data, whatever they look like.
        if (token.bytes == "bin") {
            const qsizetype length = std::clamp<qsizetype>(token.parameter, 0, m_data.size() - m_pos);
            token.kind = TokenKind::Binary;
            token.bytes = m_data.sliced(m_pos, length);
            m_pos += length;
        }
        return true;
    }

    ++m_pos;
    if (c == '\'') {
        const int high = atEnd() ? -1 : hexValue(peek());
        if (high < 0)
            return false;
        ++m_pos;
        const int low = atEnd() ? -1 : hexValue(peek());
        if (low < 0)
            return false;
        ++m_pos;
        token.kind = TokenKind::HexByte;
        token.byte = quint8(high << 4 | low);
        return true;
    }

    token.kind = TokenKind::ControlSymbol;
    token.symbol = c;
    return true;
}

} // namespace zetron::richtext
