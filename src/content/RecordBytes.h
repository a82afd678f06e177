// The bytes of one fixed-layout record: a bounded reader and a writer for its fields.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace zetron::content {

// A value, or the short reason why there is none.
template <typename T>
class Result {
public:
    Result(T value)
        : m_value(std::move(value))
    {
    }
    static Result failure(QString reason)
    {
        Result result;
        result.m_error = std::move(reason);
        return result;
    }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return *m_value; }
    T&& value() && { return std::move(*m_value); }
    const QString& error() const { return m_error; }
    // What the reader mended on the way, in Polish: a length byte beyond its field's capacity.
    const QStringList& notes() const { return m_notes; }
    void setNotes(QStringList notes) { m_notes = std::move(notes); }

private:
    Result() = default;

    std::optional<T> m_value;
    QString m_error;
    QStringList m_notes;
};

// Reads the fields of one record in order. Every read first checks that the bytes it needs
// are still there; a read that does not fit reads nothing, gives an empty value and keeps
// the reason, and every later read fails too, so a damaged or short record can never make
// a read run past its end. `finish` turns the fields read into the record or the failure.
class RecordReader {
public:
    explicit RecordReader(QByteArrayView bytes)
        : m_bytes(bytes)
    {
    }
    // A record that must be exactly `size` bytes long; any other length fails at once.
    RecordReader(QByteArrayView bytes, qsizetype size);

    qsizetype position() const { return m_position; }
    qsizetype remaining() const { return m_bytes.size() - m_position; }

    QByteArrayView readBytes(qsizetype count);
    quint8 readByte();
    // Signed, little-endian.
    qint32 readInt32();
    // A short string of `capacity` characters: a length byte, then `capacity` character
    // bytes of which the first `length` are the value. A length above the capacity (a damaged
    // file) is cut to the capacity, so a value never reaches into the next field, and noted
    // under the name `field`. The view holds the value's Windows-1250 bytes.
    QByteArrayView readShortString(int capacity, const char* field = nullptr);
    // The same, decoded from Windows-1250.
    QString readText(int capacity, const char* field = nullptr);

    bool failed() const { return !m_error.isEmpty(); }
    const QString& error() const { return m_error; }

    template <typename T>
    Result<T> finish(T value) const
    {
        if (failed())
            return Result<T>::failure(m_error);
        Result<T> result(std::move(value));
        result.setNotes(m_notes);
        return result;
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_position = 0;
    QString m_error;
    QStringList m_notes;
};

// Writes the fields of one record in order into a record of zeros, so every byte after a
// value and every byte no field covers stays zero. The first field that cannot be written
// is kept as the record's error; later writes are ignored.
class RecordWriter {
public:
    explicit RecordWriter(qsizetype size)
        : m_bytes(size, '\0')
    {
    }

    void writeByte(quint8 value);
    void writeInt32(qint32 value);
    // A short string of `capacity`; fails when `text` holds a character that Windows-1250
    // has no code for or is longer than the capacity. `field` names it in the error.
    void writeText(const QString& field, const QString& text, int capacity);
    void skip(qsizetype count);
    void fail(QString reason);

    // The finished record, or the first error.
    Result<QByteArray> finish() const;

private:
    bool reserve(qsizetype count);

    QByteArray m_bytes;
    qsizetype m_position = 0;
    QString m_error;
};

} // namespace zetron::content
