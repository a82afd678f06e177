// The TSV form of the record files, which content authors write and `dump` prints: UTF-8,
// LF line ends, a header line naming the fields, one record a line, fields split by one TAB.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace zetron {
class ContentFolder;
}

namespace zetron::content {

enum class RecordKind { Dictionary, Quiz, Index };

// "dictionary", "quiz" or "index".
std::optional<RecordKind> recordKindNamed(const QString& name);

// The header line's fields of a kind, in record order.
QStringList tsvHeader(RecordKind kind);

// Every record of the record file `name` of `folder`, read as the guide reads it, as its
// field values in header order: texts as strings, Ma_Obrazek and Dobra as integers. Throws
// FileError.
QList<QVariantList> readRecords(RecordKind kind, const ContentFolder& folder, const QString& name);

// One record's values as a TSV line without its LF, or nothing when a text holds a TAB, CR
// or LF, which TSV cannot carry.
std::optional<QString> tsvLine(const QVariantList& values);

struct TsvBuild {
    QByteArray records;  // the record file, complete only when `errors` is empty
    QStringList errors;  // "wiersz N: reason", in line order
};

// Turns TSV text into the bytes of a record file, refusing every line that does not make a
// record: a wrong header or field count, text that is not UTF-8, a CR, and whatever the
// record's writer refuses (a field too long, a character outside Windows-1250, a Dobra
// outside 1 to 3, a Ma_Obrazek that is not a byte).
TsvBuild buildRecords(RecordKind kind, QByteArrayView tsv);

} // namespace zetron::content
