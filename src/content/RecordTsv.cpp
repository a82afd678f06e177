// The TSV form of the dictionary, quiz and index files.
#include "RecordTsv.h"

#include "RecordFile.h"

#include <QStringDecoder>

namespace zetron::content {

namespace {

using content::Result;
using content::TIndexRecord;
using content::THaslo;
using content::TPytanie;

// A whole number in plain decimal digits, optionally negative, within [min, max].
Result<int> parseNumber(const QString& field, const QString& text, int min, int max)
{
    const QString reason =
        QStringLiteral("pole %1 musi być liczbą od %2 do %3, a jest „%4”").arg(field).arg(min).arg(max).arg(text);
    const QStringView digits = QStringView(text).sliced(text.startsWith(u'-') ? 1 : 0);
    bool number = !digits.isEmpty() && digits.size() <= 10;
    for (const QChar c : digits)
        number = number && c >= u'0' && c <= u'9';
    const qint64 value = number ? text.toLongLong() : 0;
    if (!number || value < min || value > max)
        return Result<int>::failure(reason);
    return int(value);
}

// What each kind's TSV line holds: the header, a record's values and a record from fields.
template <typename Record>
struct Tsv;

template <>
struct Tsv<THaslo> {
    static QStringList header()
    {
        return {QStringLiteral("Haslo"), QStringLiteral("Plik_Tekstu"), QStringLiteral("Ma_Obrazek"),
                QStringLiteral("Plik_Obrazka")};
    }
    static QVariantList values(const THaslo& entry)
    {
        return {entry.Haslo, entry.Plik_Tekstu, int(entry.Ma_Obrazek), entry.Plik_Obrazka};
    }
    static Result<THaslo> record(const QStringList& fields)
    {
        const Result<int> picture = parseNumber(QStringLiteral("Ma_Obrazek"), fields[2], 0, 255);
        if (!picture)
            return Result<THaslo>::failure(picture.error());
        return THaslo{fields[0], fields[1], quint8(picture.value()), fields[3]};
    }
};

template <>
struct Tsv<TPytanie> {
    static QStringList header()
    {
        return {QStringLiteral("Pytanie"), QStringLiteral("Ma_Obrazek"), QStringLiteral("Plik_Obrazka"),
                QStringLiteral("Odp_1"),   QStringLiteral("Odp_2"),      QStringLiteral("Odp_3"),
                QStringLiteral("Dobra")};
    }
    static QVariantList values(const TPytanie& question)
    {
        return {question.Pytanie, int(question.Ma_Obrazek), question.Plik_Obrazka,
                question.Odp_1,   question.Odp_2,           question.Odp_3,
                question.Dobra};
    }
    static Result<TPytanie> record(const QStringList& fields)
    {
        const Result<int> picture = parseNumber(QStringLiteral("Ma_Obrazek"), fields[1], 0, 255);
        if (!picture)
            return Result<TPytanie>::failure(picture.error());
        const Result<int> right = parseNumber(QStringLiteral("Dobra"), fields[6], 1, 3);
        if (!right)
            return Result<TPytanie>::failure(right.error());
        return TPytanie{fields[0], quint8(picture.value()), fields[2], fields[3], fields[4], fields[5], right.value()};
    }
};

template <>
struct Tsv<TIndexRecord> {
    static QStringList header() { return {QStringLiteral("Term"), QStringLiteral("Chapter"), QStringLiteral("Page")}; }
    static QVariantList values(const TIndexRecord& entry) { return {entry.Term, entry.Chapter, entry.Page}; }
    static Result<TIndexRecord> record(const QStringList& fields)
    {
        return TIndexRecord{fields[0], fields[1], fields[2]};
    }
};

template <typename Record>
QList<QVariantList> readAll(const ContentFolder& folder, const QString& name)
{
    content::TypedRecordFile<Record> file(folder, name);
    QList<QVariantList> records;
    records.reserve(file.count());
    for (qsizetype i = 0; i < file.count(); ++i)
        records.append(Tsv<Record>::values(file.read(i)));
    return records;
}

// One line's record bytes, or why the line makes none.
template <typename Record>
Result<QByteArray> recordBytes(const QStringList& fields)
{
    const Result<Record> record = Tsv<Record>::record(fields);
    if (!record)
        return Result<QByteArray>::failure(record.error());
    return record.value().write();
}

template <typename Record>
TsvBuild build(QByteArrayView tsv)
{
    TsvBuild result;
    const QStringList header = Tsv<Record>::header();
    QByteArrayView rest = tsv;
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    if (rest.isEmpty()) {
        result.errors << QStringLiteral("wiersz 1: brak wiersza nagłówka „%1”").arg(header.join(u'\t'));
        return result;
    }
    for (qsizetype lineNumber = 1; !rest.isEmpty(); ++lineNumber) {
        const qsizetype end = rest.indexOf('\n');
        const QByteArrayView raw = end < 0 ? rest : rest.first(end);
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        const auto refuse = [&](const QString& reason) {
            result.errors << QStringLiteral("wiersz %1: %2").arg(lineNumber).arg(reason);
        };

        QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
        const QString line = utf8.decode(raw);
        if (utf8.hasError()) {
            refuse(QStringLiteral("tekst nie jest w kodzie UTF-8"));
            continue;
        }
        if (line.contains(u'\r')) {
            refuse(QStringLiteral("znak CR w wierszu: wiersze mają się kończyć samym znakiem LF"));
            continue;
        }
        const QStringList fields = line.split(u'\t');
        if (lineNumber == 1) {
            if (fields != header)
                refuse(QStringLiteral("nagłówek musi brzmieć „%1”").arg(header.join(u'\t')));
            continue;
        }
        if (fields.size() != header.size()) {
            refuse(QStringLiteral("liczba pól %1 zamiast %2").arg(fields.size()).arg(header.size()));
            continue;
        }
        const Result<QByteArray> bytes = recordBytes<Record>(fields);
        if (!bytes)
            refuse(bytes.error());
        else if (result.errors.isEmpty())
            result.records += bytes.value();
    }
    return result;
}

template <typename R>
struct RecordType {
    using Record = R;
};

// Calls `visit` with the record type of `kind`.
template <typename Visit>
auto withRecordType(RecordKind kind, Visit visit)
{
    switch (kind) {
    case RecordKind::Dictionary:
        return visit(RecordType<THaslo>{});
    case RecordKind::Quiz:
        return visit(RecordType<TPytanie>{});
    case RecordKind::Index:
        break;
    }
    return visit(RecordType<TIndexRecord>{});
}

} // namespace

std::optional<RecordKind> recordKindNamed(const QString& name)
{
    if (name == u"dictionary")
        return RecordKind::Dictionary;
    if (name == u"quiz")
        return RecordKind::Quiz;
    if (name == u"index")
        return RecordKind::Index;
    return std::nullopt;
}

QStringList tsvHeader(RecordKind kind)
{
    return withRecordType(kind, [](auto type) { return Tsv<typename decltype(type)::Record>::header(); });
}

QList<QVariantList> readRecords(RecordKind kind, const ContentFolder& folder, const QString& name)
{
    return withRecordType(kind, [&](auto type) { return readAll<typename decltype(type)::Record>(folder, name); });
}

std::optional<QString> tsvLine(const QVariantList& values)
{
    QStringList fields;
    for (const QVariant& value : values) {
        const QString text = value.toString();
        if (text.contains(u'\t') || text.contains(u'\r') || text.contains(u'\n'))
            return std::nullopt;
        fields << text;
    }
    return fields.join(u'\t');
}

TsvBuild buildRecords(RecordKind kind, QByteArrayView tsv)
{
    return withRecordType(kind, [&](auto type) { return build<typename decltype(type)::Record>(tsv); });
}

} // namespace zetron::content
