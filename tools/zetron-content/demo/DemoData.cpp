/*
 * Reads data files that are linked into the program as Qt resources and turns them into checked
 * records. The bytes come from the resource system, are decoded as strict UTF-8 and are then split
 * into lines and fields. Whatever does not fit stops the reading with a DemoError that names the
 * source and, for a bad record, its line. The resource is registered on the first request for a
 * file, so callers need no set-up of their own.
 */
#include "DemoData.h"

#include "Demo.h"

#include <QFile>
#include <QStringDecoder>

// The data files are a resource of the static tool library, so they must be registered by
// hand; the macro has to be used outside any namespace.
static void registerDemoData()
{
    Q_INIT_RESOURCE(demo_data);
}

namespace zetron::demo {

QByteArray demoDataFile(const QString& name)
{
    // The comma expression registers the resource and yields true; as the initialiser of a static
    // it runs once, before the first file is opened, even when several threads arrive together.
    static const bool registered = (registerDemoData(), true);
    Q_UNUSED(registered);
    QFile file(QStringLiteral(":/demo/data/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw DemoError{QStringLiteral("brak pliku danych demo/data/%1 w programie").arg(name)};
    return file.readAll();
}

QString utf8Text(const QByteArray& bytes, const QString& sourceName)
{
    // The decoder drops a leading byte order mark by default, so one does not spoil the comparison
    // of a header line. Its error state is known only after the bytes have been decoded.
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    if (decoder.hasError())
        throw DemoError{QStringLiteral("%1: plik nie jest zapisany w UTF-8").arg(sourceName)};
    return text;
}

QString dataError(const QString& sourceName, int line, const QString& what)
{
    return QStringLiteral("%1, wiersz %2: %3").arg(sourceName).arg(line).arg(what);
}

QList<TsvRow> readTsv(const QByteArray& tsv, const QString& sourceName, const QStringList& header)
{
    // Splitting always gives at least one element, so `first()` is valid even for an empty file,
    // which then fails the header check. A file with CRLF line ends fails there too, because its
    // first line still ends in CR.
    const QStringList lines = utf8Text(tsv, sourceName).split(u'\n');
    if (lines.first() != header.join(u'\t')) {
        throw DemoError{dataError(sourceName, 1, QStringLiteral("nagłówek ma brzmieć „%1”")
                                                     .arg(header.join(QStringLiteral("<TAB>"))))};
    }
    QList<TsvRow> rows;
    for (int i = 1; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        // A final LF leaves one empty string after the split, so this also covers the normal end
        // of a file.
        if (line.isEmpty())
            continue;
        if (line.contains(u'\r'))
            throw DemoError{dataError(sourceName, i + 1, QStringLiteral("znak CR w wierszu (wiersze mają się kończyć LF)"))};
        // Empty fields are kept: "a<TAB><TAB>b" has three fields, so a record may leave a value
        // out but not its TAB.
        const QStringList fields = line.split(u'\t');
        if (fields.size() != header.size()) {
            throw DemoError{dataError(sourceName, i + 1, QStringLiteral("wiersz ma %1 pól zamiast %2")
                                                             .arg(fields.size())
                                                             .arg(header.size()))};
        }
        rows.append({fields, i + 1});
    }
    return rows;
}

} // namespace zetron::demo
