// The data files of the demo content (demo/data), compiled into the tool, and the reading of
// their common formats.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace zetron::demo {

// The bytes of data file `name` ("slownik.tsv"). Throws DemoError when the tool was built
// without it.
QByteArray demoDataFile(const QString& name);

// `bytes` as UTF-8 text. Throws DemoError naming `sourceName` when they are not UTF-8.
QString utf8Text(const QByteArray& bytes, const QString& sourceName);

// One record line of a TSV file and its line number (the header is line 1).
struct TsvRow {
    QStringList fields;
    int line = 0;
};

// The record lines of a TSV file in the shared format: UTF-8, LF line ends, a header line
// naming the fields exactly as `header`, one record per line with one TAB between fields.
// Empty lines are skipped. Throws DemoError naming `sourceName` and the line for a wrong
// header, a CR in a line or a line with another number of fields.
QList<TsvRow> readTsv(const QByteArray& tsv, const QString& sourceName, const QStringList& header);

// "SOURCE, wiersz LINE: WHAT", the form of every data error.
QString dataError(const QString& sourceName, int line, const QString& what);

} // namespace zetron::demo
