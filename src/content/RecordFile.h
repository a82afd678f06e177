// A record file open for one user action: fixed-size records back to back, read one at a
// time by number.
#pragma once

#include "Records.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace zetron::content {

// Opened read-only when constructed and closed when destroyed: make one for each user
// action (filling a list, showing an entry, a search) and let it go when the action ends,
// so no handle outlives the action. A read positions at its record and reads from there; it
// takes a window of the records that follow along (64 KiB at most), so reading in file order
// costs one system call per window rather than two per record, and an arbitrarily long file
// is never held in memory. Every failure throws FileError naming the file relative to the
// program folder.
class RecordFile {
public:
    // `logicalPath` is the program folder + a relative path ("kt_08\slownik.adb"), or any
    // path of this system; the resolver finds it without regard to case.
    RecordFile(const QString& logicalPath, qsizetype recordSize);

    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // The file's length when it was opened divided by the record size, rounded down: the
    // bytes after the last whole record are never read.
    qsizetype count() const { return m_count; }

    // Record `index` (from 0). The view holds the record's bytes until the next read. A
    // record beyond `count()`, or one the file no longer holds in full, is a read error.
    QByteArrayView read(qsizetype index);

    const QString& logicalPath() const { return m_logicalPath; }

private:
    QString m_logicalPath;
    qsizetype m_recordSize;
    QFile m_file;
    qsizetype m_count = 0;
    QByteArray m_window;         // whole records read together, from record m_windowFirst on
    qsizetype m_windowFirst = 0;
    qsizetype m_windowCount = 0; // records the window holds
};

// A record file whose records are `Record` (THaslo, TPytanie or TIndexRecord).
template <typename Record>
class TypedRecordFile {
public:
    explicit TypedRecordFile(const QString& logicalPath)
        : m_file(logicalPath, Record::kSize)
    {
    }

    qsizetype count() const { return m_file.count(); }
    Record read(qsizetype index);
    // The record's bytes as they are, for readers that look at one field.
    QByteArrayView readBytes(qsizetype index) { return m_file.read(index); }

private:
    RecordFile m_file;
};

// The dictionary: open one with ProgramFolder::join(dictionaryFile()).
using DictionaryFile = TypedRecordFile<THaslo>;
// A question file of the quiz ("kt_08\peryf.adq" and its two siblings).
using QuestionFile = TypedRecordFile<TPytanie>;
// The index: ProgramFolder::join(indexFile()).
using IndexFile = TypedRecordFile<TIndexRecord>;

// Throws FileError::damaged for a record its type cannot read (never the case for a record
// of the full size, as every field lies within it).
[[noreturn]] void throwDamaged(const QString& logicalPath);

template <typename Record>
Record TypedRecordFile<Record>::read(qsizetype index)
{
    Result<Record> record = Record::read(m_file.read(index));
    if (!record)
        throwDamaged(m_file.logicalPath());
    return std::move(record).value();
}

} // namespace zetron::content
