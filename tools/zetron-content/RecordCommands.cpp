// `zetron-content dump|build|search`: the record files of the dictionary, quiz and index as
// TSV and back, and the dictionary's search as the window runs it.
#include "Commands.h"
#include "content/RecordTsv.h"

#include "content/DictionarySearch.h"
#include "files/ContentFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace zetron::tool {

using namespace content;

namespace {

const QString kKinds = QStringLiteral("dictionary|quiz|index");

// The kind that begins `args` when they are `count` words long; otherwise the usage or the
// refusal of an unknown kind goes to `err`, and nothing comes back.
std::optional<RecordKind> kindOfCall(const QString& command, const QStringList& args, qsizetype count,
                                     const QString& operands, QTextStream& err)
{
    if (args.size() != count) {
        err << "użycie: zetron-content " << command << ' ' << kKinds << ' ' << operands << '\n';
        return std::nullopt;
    }
    const std::optional<RecordKind> kind = recordKindNamed(args[0]);
    if (!kind)
        err << "zetron-content " << command << ": rodzaj pliku musi być " << kKinds << ", a jest „" << args[0]
            << "”\n";
    return kind;
}

// Paths on the command line are this system's own; messages show them as they were typed.
void cannotRead(const QString& path, QTextStream& err)
{
    err << "zetron-content: nie można odczytać pliku „" << path << "”\n";
}

// A record file named on the command line, read as the guide reads its own: the name found in
// its folder as the content folder finds names.
struct CommandLineFile {
    explicit CommandLineFile(const QString& path)
        : folder(QFileInfo(path).absolutePath())
        , name(QFileInfo(path).fileName())
    {
    }

    const ContentFolder folder;
    const QString name;
};

void printJson(const QStringList& header, const QList<QVariantList>& records, QTextStream& out)
{
    QJsonArray array;
    for (qsizetype i = 0; i < records.size(); ++i) {
        QJsonObject object{{QStringLiteral("record"), i}};
        for (qsizetype field = 0; field < header.size(); ++field)
            object.insert(header[field], QJsonValue::fromVariant(records[i][field]));
        array.append(object);
    }
    out << QJsonDocument(array).toJson(QJsonDocument::Indented);
}

} // namespace

int runDump(const QStringList& args, QTextStream& out, QTextStream& err)
{
    const bool json = args.contains(QStringLiteral("--json"));
    QStringList rest = args;
    rest.removeAll(QStringLiteral("--json"));
    const std::optional<RecordKind> kind =
        kindOfCall(QStringLiteral("dump"), rest, 2, QStringLiteral("PLIK [--json]"), err);
    if (!kind)
        return 2;
    const QString& path = rest[1];

    QList<QVariantList> records;
    try {
        const CommandLineFile file(path);
        records = readRecords(*kind, file.folder, file.name);
    } catch (const FileError&) {
        cannotRead(path, err);
        return 1;
    }
    const QStringList header = tsvHeader(*kind);
    if (json) {
        printJson(header, records, out);
        return 0;
    }
    // Every line first, so a record TSV cannot carry never leaves half a table behind.
    QStringList lines{header.join(u'\t')};
    for (qsizetype i = 0; i < records.size(); ++i) {
        const std::optional<QString> line = tsvLine(records[i]);
        if (!line) {
            err << "zetron-content: " << path << ", rekord " << i
                << ": pole zawiera znak tabulacji lub końca wiersza, którego TSV nie zapisze; użyj --json\n";
            return 1;
        }
        lines << *line;
    }
    out << lines.join(u'\n') << '\n';
    return 0;
}

int runBuild(const QStringList& args, QTextStream& out, QTextStream& err)
{
    Q_UNUSED(out);
    const std::optional<RecordKind> kind =
        kindOfCall(QStringLiteral("build"), args, 3, QStringLiteral("WEJŚCIE.tsv WYJŚCIE"), err);
    if (!kind)
        return 2;
    const QString& input = args[1];
    const QString& output = args[2];

    QFile tsv(input);
    if (!tsv.open(QIODevice::ReadOnly)) {
        cannotRead(input, err);
        return 1;
    }
    const QByteArray text = tsv.readAll();
    if (tsv.error() != QFileDevice::NoError) {
        cannotRead(input, err);
        return 1;
    }

    const TsvBuild built = buildRecords(*kind, text);
    for (const QString& error : built.errors)
        err << "zetron-content: " << input << ", " << error << '\n';
    if (!built.errors.isEmpty())
        return 1;

    // All or nothing: a refused line never leaves a half-written record file behind.
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly) || file.write(built.records) != built.records.size() || !file.commit()) {
        err << "zetron-content: nie można zapisać pliku „" << output << "”\n";
        return 1;
    }
    return 0;
}

int runSearch(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 2) {
        err << "użycie: zetron-content search SŁOWNIK TEKST\n";
        return 2;
    }
    const QString& path = args[0];
    const QString& text = args[1];

    std::optional<content::DictionaryMatch> match;
    try {
        const CommandLineFile file(path);
        match = content::Szukaj(file.folder, file.name, text);
    } catch (const FileError&) {
        cannotRead(path, err);
        return 1;
    }
    if (!match && !content::searchKey(text)) {
        err << "zetron-content: tekstu „" << text
            << "” nie da się zapisać w kodzie Windows-1250, więc nie pasuje do żadnego hasła\n";
        return 1;
    }
    if (!match) {
        err << "zetron-content: żadne hasło słownika nie zaczyna się od „" << text << "”\n";
        return 1;
    }
    out << match->index << '\t' << match->entry.Haslo << '\n';
    return 0;
}

} // namespace zetron::tool
