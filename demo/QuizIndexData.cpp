#include "QuizIndexData.h"

#include "Demo.h"
#include "DemoData.h"

#include <QStringList>

namespace zetron::demo {

namespace {

const QString kPicturesTable = QStringLiteral("pictures_extra.tsv");

[[noreturn]] void fail(int line, const QString& what)
{
    throw DemoError{dataError(QStringLiteral("demo/data/") + kPicturesTable, line, what)};
}

} // namespace

std::optional<QString> quizIndexDataText(const QString& fileName)
{
    const std::optional<QByteArray> data = demoData(QStringLiteral("data/") + fileName);
    if (!data)
        return std::nullopt;
    return utf8Text(*data, QStringLiteral("demo/data/") + fileName);
}

QList<ExtraPicture> extraPictures()
{
    const std::optional<QString> text = quizIndexDataText(kPicturesTable);
    if (!text)
        throw DemoError{QStringLiteral("brak tabeli demo/data/%1 z listą obrazków").arg(kPicturesTable)};
    const QStringList lines = text->split(u'\n');
    if (lines.first().trimmed() != QLatin1String("File\tSize\tSubject"))
        fail(1, QStringLiteral("nagłówek musi brzmieć „File, Size, Subject” (rozdzielone tabulatorem)"));
    QList<ExtraPicture> rows;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const int line = int(i) + 1;
        QString row = lines.at(i);
        if (row.endsWith(u'\r'))
            row.chop(1);
        if (row.isEmpty())
            continue;
        const QStringList fields = row.split(u'\t');
        if (fields.size() != 3)
            fail(line, QStringLiteral("oczekiwano 3 pól, jest %1").arg(fields.size()));
        const QStringList size = fields.at(1).split(u'x');
        bool wideOk = false;
        bool highOk = false;
        const int width = size.size() == 2 ? size.at(0).toInt(&wideOk) : 0;
        const int height = size.size() == 2 ? size.at(1).toInt(&highOk) : 0;
        if (!wideOk || !highOk || width <= 0 || height <= 0)
            fail(line, QStringLiteral("rozmiar „%1” nie ma postaci SZEROKOŚĆxWYSOKOŚĆ").arg(fields.at(1)));
        if (fields.at(0).isEmpty() || fields.at(2).isEmpty())
            fail(line, QStringLiteral("pusta nazwa pliku albo temat"));
        rows.append({fields.at(0), QSize(width, height), fields.at(2), line});
    }
    return rows;
}

} // namespace zetron::demo
