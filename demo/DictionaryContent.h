// The dictionary of the demo content: the definition files and the entry pictures in "kt_08\",
// made from demo/data/slownik.tsv, definitions.txt and pictures.tsv. (The record file
// "kt_08\slownik.adb" itself is written from slownik.tsv by the record writer.)
#pragma once

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>

namespace zetron::demo {

// The most characters of a definition line, so that every line prints unbroken.
inline constexpr int kDefinitionLineLimit = 70;
// The largest entry picture: the picture area of the dictionary window.
inline constexpr int kEntryPictureWidth = 190;
inline constexpr int kEntryPictureHeight = 145;

// One row of slownik.tsv; `line` is its line number in the file (the header is line 1).
struct DictionaryEntry {
    QString headword;
    QString textFile;
    int hasPicture = 0;
    QString pictureFile;
    int line = 0;
};

// One block of definitions.txt: the definition file's name and its lines; `line` is the
// line number of the block's "== NAME" line.
struct Definition {
    QString name;
    QStringList lines;
    int line = 0;
};

// True when every character of `text` has a code in Windows-1250.
bool fitsWindows1250(const QString& text);

// The rows of a dictionary TSV (header "Haslo<TAB>Plik_Tekstu<TAB>Ma_Obrazek<TAB>Plik_Obrazka").
// Throws DemoError naming `sourceName` and the line for a row that the record file cannot
// hold: a wrong field count, a headword over 30 or a text file name over 20 characters, a
// character outside Windows-1250, a file name that is not a plain name, Ma_Obrazek outside
// 0..255, or Ma_Obrazek 1 without a picture file.
QList<DictionaryEntry> parseDictionaryTsv(const QByteArray& tsv, const QString& sourceName);

// The blocks of a definitions file: a block starts with a line "== NAME" and holds the lines
// up to the next block, without the empty lines at its end. Throws DemoError naming
// `sourceName` and the line for text before the first block, a name that is not a plain
// name or that appears twice (in any case), or a line longer than kDefinitionLineLimit.
QList<Definition> parseDefinitions(const QByteArray& text, const QString& sourceName);

// A definition file as the guide reads it: Windows-1250 text, every line ended by CR LF.
// Throws DemoError naming the definition and its line for a character outside Windows-1250.
QByteArray definitionFileBytes(const Definition& definition);

// Writes every definition file of the demo dictionary and every entry picture into
// root/kt_08, creating the folder. Everything is checked before the first file is written:
// every entry needs its definition and, with Ma_Obrazek 1, a row of the picture list no
// larger than the picture area; every definition must belong to an entry. Throws DemoError.
void writeDictionaryContent(const QDir& root);

} // namespace zetron::demo
