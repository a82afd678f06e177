// The bounded reader and the writer of record fields.
#include "RecordBytes.h"

#include "Windows1250.h"

#include <QList>
#include <QtEndian>

namespace zetron::content {

RecordReader::RecordReader(QByteArrayView bytes, qsizetype size)
    : m_bytes(bytes)
{
    if (bytes.size() != size)
        m_error = QStringLiteral("rekord ma %1 bajtów zamiast %2").arg(bytes.size()).arg(size);
}

QByteArrayView RecordReader::readBytes(qsizetype count)
{
    if (failed())
        return {};
    if (count < 0 || count > remaining()) {
        m_error = QStringLiteral("rekord ma %1 bajtów, a pole od bajtu %2 potrzebuje %3")
                      .arg(m_bytes.size())
                      .arg(m_position)
                      .arg(count);
        return {};
    }
    const QByteArrayView bytes = m_bytes.sliced(m_position, count);
    m_position += count;
    return bytes;
}

quint8 RecordReader::readByte()
{
    const QByteArrayView bytes = readBytes(1);
    return bytes.isEmpty() ? 0 : quint8(bytes[0]);
}

qint32 RecordReader::readInt32()
{
    const QByteArrayView bytes = readBytes(4);
    return bytes.isEmpty() ? 0 : qFromLittleEndian<qint32>(bytes.data());
}

QByteArrayView RecordReader::readShortString(int capacity, const char* field)
{
    // The whole field first, so the value is cut from the field's own bytes.
    const qsizetype start = m_position;
    const QByteArrayView bytes = readBytes(qsizetype(capacity) + 1);
    if (bytes.isEmpty())
        return {};
    const int declared = quint8(bytes[0]);
    if (declared > capacity && field)
        m_notes << QStringLiteral("pole %1 (bajt %2) ma bajt długości %3, a mieści najwyżej %4 znaków")
                       .arg(QLatin1String(field))
                       .arg(start)
                       .arg(declared)
                       .arg(capacity);
    return bytes.sliced(1, qMin(declared, capacity));
}

QString RecordReader::readText(int capacity, const char* field)
{
    return decodeWindows1250(readShortString(capacity, field));
}

bool RecordWriter::reserve(qsizetype count)
{
    if (!m_error.isEmpty())
        return false;
    // Records are laid out by the code that writes them; running past one is a fault there.
    Q_ASSERT(count >= 0 && count <= m_bytes.size() - m_position);
    return true;
}

void RecordWriter::writeByte(quint8 value)
{
    if (!reserve(1))
        return;
    m_bytes[m_position++] = char(value);
}

void RecordWriter::writeInt32(qint32 value)
{
    if (!reserve(4))
        return;
    qToLittleEndian(value, m_bytes.data() + m_position);
    m_position += 4;
}

void RecordWriter::writeText(const QString& field, const QString& text, int capacity)
{
    if (!reserve(qsizetype(capacity) + 1))
        return;
    const std::optional<QByteArray> bytes = encodeWindows1250(text);
    if (!bytes) {
        const QString character = firstUnencodable(text);
        const QString code = QString::number(character.toUcs4().value(0), 16).toUpper().rightJustified(4, u'0');
        fail(QStringLiteral("pole %1 zawiera znak „%2” (U+%3), którego nie ma w kodzie Windows-1250")
                 .arg(field, character, code));
        return;
    }
    if (bytes->size() > capacity) {
        fail(QStringLiteral("pole %1 jest za długie (%2), mieści najwyżej %3 znaków")
                 .arg(field)
                 .arg(bytes->size())
                 .arg(capacity));
        return;
    }
    m_bytes[m_position] = char(bytes->size());
    std::copy(bytes->begin(), bytes->end(), m_bytes.begin() + m_position + 1);
    m_position += qsizetype(capacity) + 1;
}

void RecordWriter::skip(qsizetype count)
{
    if (reserve(count))
        m_position += count;
}

void RecordWriter::fail(QString reason)
{
    if (m_error.isEmpty())
        m_error = std::move(reason);
}

Result<QByteArray> RecordWriter::finish() const
{
    if (!m_error.isEmpty())
        return Result<QByteArray>::failure(m_error);
    return m_bytes;
}

} // namespace zetron::content
