#include "DictionaryContent.h"

#include "DemoData.h"
#include "Demo.h"
#include "DemoFiles.h"
#include "pictures/SubjectPictures.h"

#include "files/ContentFolder.h"

#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

namespace zetron::demo {

namespace {

// Field capacities of the dictionary record.
constexpr int kHeadwordCapacity = 30;
constexpr int kTextFileCapacity = 20;
constexpr int kPictureFileCapacity = 166;

const QString kFolder = QStringLiteral("kt_08\\");
const QString kDictionarySource = QStringLiteral("demo/data/slownik.tsv");
const QString kDefinitionsSource = QStringLiteral("demo/data/definitions.txt");

// Windows-1250 bytes of `text`, or nothing when a character has no code there. The encoder
// puts a substitute for such a character, so the bytes are decoded again and compared.
std::optional<QByteArray> windows1250(const QString& text)
{
    QStringEncoder encoder("windows-1250", QStringConverter::Flag::Stateless);
    QStringDecoder decoder("windows-1250", QStringConverter::Flag::Stateless);
    if (!encoder.isValid() || !decoder.isValid())
        throw DemoError{QStringLiteral("brak kodowania windows-1250 w tej instalacji Qt")};
    QByteArray bytes = encoder(text);
    if (encoder.hasError() || QString(decoder(bytes)) != text)
        return std::nullopt;
    return bytes;
}

// The name of a file in "kt_08" as the guide resolves it: without regard to case.
QString fileKey(const QString& name)
{
    return name.toLower();
}

void checkName(const QString& name, int capacity, const QString& field, const QString& sourceName, const TsvRow& row)
{
    if (!isPlainFileName(name))
        throw DemoError{dataError(sourceName, row.line,
                                  QStringLiteral("%1 „%2” nie jest zwykłą nazwą pliku").arg(field, name))};
    if (name.size() > capacity)
        throw DemoError{dataError(sourceName, row.line,
                                  QStringLiteral("%1 „%2” ma więcej niż %3 znaków").arg(field, name).arg(capacity))};
}

} // namespace

bool fitsWindows1250(const QString& text)
{
    return windows1250(text).has_value();
}

QList<DictionaryEntry> parseDictionaryTsv(const QByteArray& tsv, const QString& sourceName)
{
    const QStringList header{QStringLiteral("Haslo"), QStringLiteral("Plik_Tekstu"), QStringLiteral("Ma_Obrazek"),
                             QStringLiteral("Plik_Obrazka")};
    QList<DictionaryEntry> entries;
    for (const TsvRow& row : readTsv(tsv, sourceName, header)) {
        auto fail = [&](const QString& what) { return DemoError{dataError(sourceName, row.line, what)}; };
        DictionaryEntry entry{row.fields.at(0), row.fields.at(1), 0, row.fields.at(3), row.line};
        for (const QString& field : row.fields) {
            if (!fitsWindows1250(field))
                throw fail(QStringLiteral("„%1” ma znak spoza strony kodowej Windows-1250").arg(field));
        }
        if (entry.headword.isEmpty() || entry.headword.size() > kHeadwordCapacity)
            throw fail(QStringLiteral("hasło „%1” musi mieć od 1 do %2 znaków").arg(entry.headword).arg(kHeadwordCapacity));
        bool number = false;
        entry.hasPicture = row.fields.at(2).toInt(&number);
        if (!number || entry.hasPicture < 0 || entry.hasPicture > 255)
            throw fail(QStringLiteral("Ma_Obrazek „%1” nie jest liczbą od 0 do 255").arg(row.fields.at(2)));
        checkName(entry.textFile, kTextFileCapacity, QStringLiteral("Plik_Tekstu"), sourceName, row);
        if (entry.hasPicture == 1 || !entry.pictureFile.isEmpty())
            checkName(entry.pictureFile, kPictureFileCapacity, QStringLiteral("Plik_Obrazka"), sourceName, row);
        entries.append(entry);
    }
    return entries;
}

QList<Definition> parseDefinitions(const QByteArray& bytes, const QString& sourceName)
{
    const QStringList lines = utf8Text(bytes, sourceName).split(u'\n');
    QList<Definition> definitions;
    QHash<QString, int> seen;  // file key -> line of its block
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const int number = i + 1;
        if (line.startsWith(QStringLiteral("== "))) {
            const QString name = line.mid(3).trimmed();
            if (!isPlainFileName(name))
                throw DemoError{dataError(sourceName, number, QStringLiteral("„%1” nie jest zwykłą nazwą pliku").arg(name))};
            if (seen.contains(fileKey(name))) {
                throw DemoError{dataError(sourceName, number, QStringLiteral("definicja %1 jest już w wierszu %2")
                                                                  .arg(name)
                                                                  .arg(seen.value(fileKey(name))))};
            }
            seen.insert(fileKey(name), number);
            definitions.append({name, {}, number});
            continue;
        }
        if (line.contains(u'\r'))
            throw DemoError{dataError(sourceName, number, QStringLiteral("znak CR w wierszu (wiersze mają się kończyć LF)"))};
        if (definitions.isEmpty()) {
            if (!line.trimmed().isEmpty())
                throw DemoError{dataError(sourceName, number, QStringLiteral("tekst przed pierwszym wierszem „== NAZWA”"))};
            continue;
        }
        if (line.size() > kDefinitionLineLimit) {
            throw DemoError{dataError(sourceName, number, QStringLiteral("wiersz ma %1 znaków, a może mieć najwyżej %2")
                                                              .arg(line.size())
                                                              .arg(kDefinitionLineLimit))};
        }
        definitions.last().lines.append(line);
    }
    for (Definition& definition : definitions) {
        while (!definition.lines.isEmpty() && definition.lines.last().trimmed().isEmpty())
            definition.lines.removeLast();
    }
    return definitions;
}

QByteArray definitionFileBytes(const Definition& definition)
{
    QByteArray bytes;
    for (int i = 0; i < definition.lines.size(); ++i) {
        const std::optional<QByteArray> line = windows1250(definition.lines.at(i));
        if (!line) {
            throw DemoError{QStringLiteral("definicja %1, wiersz %2 bloku: znak spoza strony kodowej Windows-1250")
                                .arg(definition.name)
                                .arg(i + 1)};
        }
        bytes += *line;
        bytes += "\r\n";
    }
    return bytes;
}

void writeDictionaryContent(const QDir& root)
{
    const QList<DictionaryEntry> entries =
        parseDictionaryTsv(demoDataFile(QStringLiteral("data/slownik.tsv")), kDictionarySource);
    const QList<Definition> definitions =
        parseDefinitions(demoDataFile(QStringLiteral("data/definitions.txt")), kDefinitionsSource);
    const QList<PictureRow> rows = pictureRows();

    // Everything is matched and encoded first, so that a fault in the data leaves no
    // half-written dictionary behind.
    QHash<QString, const Definition*> byName;
    for (const Definition& definition : definitions)
        byName.insert(fileKey(definition.name), &definition);
    QHash<QString, const PictureRow*> byFile;
    for (const PictureRow& row : rows)
        byFile.insert(fileKey(row.file), &row);

    QSet<QString> used;
    QList<const PictureRow*> pictures;
    for (const DictionaryEntry& entry : entries) {
        if (!byName.contains(fileKey(entry.textFile))) {
            throw DemoError{dataError(kDictionarySource, entry.line, QStringLiteral("hasło „%1”: brak definicji %2 w %3")
                                                                         .arg(entry.headword, entry.textFile,
                                                                              kDefinitionsSource))};
        }
        used.insert(fileKey(entry.textFile));
        if (entry.hasPicture != 1)
            continue;
        const PictureRow* row = byFile.value(fileKey(kFolder + entry.pictureFile));
        if (!row) {
            throw DemoError{dataError(kDictionarySource, entry.line,
                                      QStringLiteral("hasło „%1”: obrazka %2 nie ma w demo/data/pictures.tsv")
                                          .arg(entry.headword, kFolder + entry.pictureFile))};
        }
        if (!isPictureSubject(row->subject)) {
            throw DemoError{dataError(QStringLiteral("demo/data/pictures.tsv"), row->line,
                                      QStringLiteral("brak rysunku tematu „%1”").arg(row->subject))};
        }
        if (row->size.width() > kEntryPictureWidth || row->size.height() > kEntryPictureHeight) {
            throw DemoError{dataError(QStringLiteral("demo/data/pictures.tsv"), row->line,
                                      QStringLiteral("obrazek hasła %1 ma %2x%3, a może mieć najwyżej %4x%5")
                                          .arg(row->file)
                                          .arg(row->size.width())
                                          .arg(row->size.height())
                                          .arg(kEntryPictureWidth)
                                          .arg(kEntryPictureHeight))};
        }
        pictures.append(row);
    }
    QList<std::pair<QString, QByteArray>> files;
    for (const Definition& definition : definitions) {
        if (!used.contains(fileKey(definition.name))) {
            throw DemoError{dataError(kDefinitionsSource, definition.line,
                                      QStringLiteral("definicja %1 nie należy do żadnego hasła").arg(definition.name))};
        }
        files.append({kFolder + definition.name, definitionFileBytes(definition)});
    }

    for (const auto& [name, bytes] : files)
        writeDemoFile(root, name, bytes);
    for (const PictureRow* row : pictures)
        writeSubjectPicture(root, *row);
}

} // namespace zetron::demo
