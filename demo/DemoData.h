// The data files of the demo generator (demo/text, demo/data, demo/html, demo/art), compiled
// into it, and the reading of their common formats.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zetron::demo {

// The bytes of data file `name`, named below demo/ ("data/slownik.tsv", "text/kt_01.txt");
// nothing when the generator was built without it.
std::optional<QByteArray> demoData(const QString& name);

// The same for a file that must be there: throws DemoError naming a missing one.
QByteArray demoDataFile(const QString& name);

// The named data files as the inputs of a group (DemoGroups.h); throws DemoError naming a
// missing one.
QByteArray dataInputs(const QStringList& names);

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
