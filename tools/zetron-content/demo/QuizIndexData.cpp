/*
 * Reads tab-separated tables built into the program as a Qt resource and turns the picture table
 * into checked rows. quizIndexDataText registers the resource on its first call and returns a
 * table's decoded text, or nullopt if it cannot be opened. extraPictures takes that text, checks
 * the heading and then the non-empty rows in order, and throws DemoError at the first bad one, so
 * a caller gets the complete list or none.
 */
#include "QuizIndexData.h"

#include "Demo.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringList>

// The tables are a resource of the static tool library, so they must be registered by hand;
// the macro has to be used outside any namespace.
static void registerQuizIndexData()
{
    Q_INIT_RESOURCE(demo_data);
}

namespace zetron::demo {

namespace {

const QString kPicturesTable = QStringLiteral("pictures_extra.tsv");

[[noreturn]] void fail(int line, const QString& what)
{
    throw DemoError{QStringLiteral("demo/data/%1, wiersz %2: %3").arg(kPicturesTable).arg(line).arg(what)};
}

} // namespace

std::optional<QString> quizIndexDataText(const QString& fileName)
{
    static const bool registered = (registerQuizIndexData(), true);
    Q_UNUSED(registered);
    QFile file(QStringLiteral(":/demo/data/") + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    return QString(decoder(file.readAll()));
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
        // "640x480" gives 640 and 480, while "640" or "1x2x3" leaves both flags false and fails
        // below.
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
