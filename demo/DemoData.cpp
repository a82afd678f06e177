#include "DemoData.h"

#include "Demo.h"

#include <QFile>
#include <QStringDecoder>

namespace zetron::demo {

std::optional<QByteArray> demoData(const QString& name)
{
    QFile file(QStringLiteral(":/demo/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QByteArray demoDataFile(const QString& name)
{
    std::optional<QByteArray> data = demoData(name);
    if (!data)
        throw DemoError{QStringLiteral("brak pliku danych demo/%1 w programie").arg(name)};
    return *std::move(data);
}

QByteArray dataInputs(const QStringList& names)
{
    QByteArray inputs;
    for (const QString& name : names) {
        const QByteArray data = demoDataFile(name);
        // each file's name and length go first, so that no two lists give the same bytes
        inputs += name.toUtf8() + '\0' + QByteArray::number(data.size()) + '\0' + data;
    }
    return inputs;
}

QString utf8Text(const QByteArray& bytes, const QString& sourceName)
{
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
    const QStringList lines = utf8Text(tsv, sourceName).split(u'\n');
    if (lines.first() != header.join(u'\t')) {
        throw DemoError{dataError(sourceName, 1, QStringLiteral("nagłówek ma brzmieć „%1”")
                                                     .arg(header.join(QStringLiteral("<TAB>"))))};
    }
    QList<TsvRow> rows;
    for (int i = 1; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (line.isEmpty())
            continue;
        if (line.contains(u'\r'))
            throw DemoError{dataError(sourceName, i + 1, QStringLiteral("znak CR w wierszu (wiersze mają się kończyć LF)"))};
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
