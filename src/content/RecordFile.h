// A record file open for one user action: fixed-size records back to back, read one at a
// time by number.
#pragma once

#include "Records.h"

#include "files/ContentFolder.h"

#include <QByteArray>
#include <QString>

namespace zetron::content {

// Opened read-only when constructed and closed when destroyed: make one for each user
// action (filling a list, showing an entry, a search) and let it go when the action ends,
// so no handle outlives the action. A read positions at its record and reads from there; it
// takes a window of the records that follow along (64 KiB at most), so reading in file order
// costs one system call per window rather than two per record, and an arbitrarily long file
// is never held in memory. Every failure throws FileError naming the file as it was asked for.
class RecordFile {
public:
    // `name` is a name of the content folder ("kt_08\slownik.adb"), found as the folder finds names.
    RecordFile(const ContentFolder& folder, const QString& name, qsizetype recordSize);

    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // The file's length when it was opened divided by the record size, rounded down: the
    // bytes after the last whole record are never read.
    qsizetype count() const { return m_count; }

    // Record `index` (from 0). The view holds the record's bytes until the next read. A
    // record beyond `count()`, or one the file no longer holds in full, is a read error.
    QByteArrayView read(qsizetype index);

    const QString& name() const { return m_file.name(); }

private:
    qsizetype m_recordSize;
    ContentFile m_file;
    qsizetype m_count = 0;
    QByteArray m_window;         // whole records read together, from record m_windowFirst on
    qsizetype m_windowFirst = 0;
    qsizetype m_windowCount = 0; // records the window holds
};

// A record file whose records are `Record` (THaslo, TPytanie or TIndexRecord).
template <typename Record>
class TypedRecordFile {
public:
    TypedRecordFile(const ContentFolder& folder, const QString& name)
        : m_file(folder, name, Record::kSize)
    {
    }

    qsizetype count() const { return m_file.count(); }
    Record read(qsizetype index);
    // The record's bytes as they are, for readers that look at one field.
    QByteArrayView readBytes(qsizetype index) { return m_file.read(index); }

private:
    RecordFile m_file;
};

// The dictionary: open one as dictionaryFile() of the content folder.
using DictionaryFile = TypedRecordFile<THaslo>;
// A question file of the quiz ("kt_08\peryf.adq" and its two siblings).
using QuestionFile = TypedRecordFile<TPytanie>;
// The index: indexFile() of the content folder.
using IndexFile = TypedRecordFile<TIndexRecord>;

// Throws FileError::damaged for a record its type cannot read (never the case for a record
// of the full size, as every field lies within it).
[[noreturn]] void throwDamaged(const QString& name);

template <typename Record>
Record TypedRecordFile<Record>::read(qsizetype index)
{
    Result<Record> record = Record::read(m_file.read(index));
    if (!record)
        throwDamaged(m_file.name());
    return std::move(record).value();
}

} // namespace zetron::content
