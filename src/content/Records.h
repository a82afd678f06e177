// The records of the guide's three record files: the dictionary, the quiz questions and the
// index. Each struct mirrors its record byte for byte; the offsets in the comments are the
// layout, the same one the README's table of record files gives for content authors.
// Integers are little-endian; a short string of capacity C is a length byte and C
// Windows-1250 character bytes. `read` takes one whole record; `write` gives one back with
// every byte after a value zero.
#pragma once

#include "RecordBytes.h"

#include <QString>

#include <utility>

namespace zetron::content {

// The record files, as names of the content folder.
QString dictionaryFile(); // "kt_08\slownik.adb"
QString indexFile();      // "kt_08\indeks.adb"

// A file that a record of the dictionary or the quiz names: the name the record holds, of a
// file in "kt_08".
class NamedFile {
public:
    explicit NamedFile(QString name) : m_name(std::move(name)) {}

    // The name as the record holds it.
    const QString& name() const { return m_name; }
    // "kt_08\" + name: how the content tables name files, and how messages show this one.
    QString path() const;
    // True for one plain file name; anything else (empty, ".", "..", a separator, a drive, a
    // control character) is refused as a missing file, so that a damaged or hostile record
    // can never reach outside "kt_08".
    bool isPlain() const;
    // path(), to be opened: throws FileError::cannotOpen naming path() for a refused name.
    QString pathToOpen() const;

private:
    QString m_name;
};

// A dictionary entry, 220 bytes:
//     0   31  Haslo         short string, capacity 30: the headword
//    31   21  Plik_Tekstu   short string, capacity 20: definition file in kt_08
//    52    1  Ma_Obrazek    byte: 1 alone means the entry has a picture
//    53  167  Plik_Obrazka  short string, capacity 166: picture file in kt_08
struct THaslo {
    static constexpr qsizetype kSize = 220;
    static constexpr int kHasloCapacity = 30;
    static constexpr int kPlikTekstuCapacity = 20;
    static constexpr int kPlikObrazkaCapacity = 166;

    QString Haslo;
    QString Plik_Tekstu;
    quint8 Ma_Obrazek = 0;
    QString Plik_Obrazka; // read only when Ma_Obrazek is 1; empty otherwise

    bool hasPicture() const { return Ma_Obrazek == 1; }
    // Plik_Tekstu, never shortened: what the window keeps as Plik_Hasla.
    NamedFile definitionFile() const { return NamedFile(Plik_Tekstu); }
    // Plik_Obrazka, of an entry with a picture.
    NamedFile pictureFile() const { return NamedFile(Plik_Obrazka); }

    static Result<THaslo> read(QByteArrayView record);
    // The headword alone, for readers that need nothing else of the record (the list, the
    // search): its Windows-1250 bytes, and decoded. Empty for a record too short to hold it.
    static QByteArrayView headwordBytes(QByteArrayView record);
    static QString headword(QByteArrayView record);
    // Refuses a field too long or outside Windows-1250, a definition name that is not a plain
    // file name, and a picture name that is not plain or that no reader would look at.
    Result<QByteArray> write() const;
};

// A quiz question, 348 bytes:
//     0  201  Pytanie       short string, capacity 200
//   201    1  Ma_Obrazek    byte: 1 alone means the question has a picture
//   202   21  Plik_Obrazka  short string, capacity 20: picture file in kt_08
//   223   31  Odp_1         short string, capacity 30
//   254   31  Odp_2         short string, capacity 30
//   285   31  Odp_3         short string, capacity 30
//   316    4  Dobra         signed 32-bit integer: the right answer, 1 to 3
//   320   28  -             not read; written as zeros
struct TPytanie {
    static constexpr qsizetype kSize = 348;
    static constexpr int kPytanieCapacity = 200;
    static constexpr int kPlikObrazkaCapacity = 20;
    static constexpr int kOdpCapacity = 30;
    static constexpr qsizetype kUnusedTail = 28;

    QString Pytanie;
    quint8 Ma_Obrazek = 0;
    QString Plik_Obrazka; // read only when Ma_Obrazek is 1; empty otherwise
    QString Odp_1;
    QString Odp_2;
    QString Odp_3;
    qint32 Dobra = 0;

    bool hasPicture() const { return Ma_Obrazek == 1; }
    NamedFile pictureFile() const { return NamedFile(Plik_Obrazka); }

    static Result<TPytanie> read(QByteArrayView record);
    // As THaslo::write, and refuses a Dobra outside 1 to 3.
    Result<QByteArray> write() const;
};

// The page number an index entry gives, read as the jump reads it: leading blanks skipped,
// then the decimal digits up to the first other character.
struct IndexPage {
    enum class Problem { None, NoDigits, Negative, TooLarge };
    Problem problem = Problem::None;
    int page = 0; // when problem is None
};

// An index entry, 220 bytes:
//     0  168  Term          short string, capacity 167
//   168   26  Chapter       short string, capacity 25: the chapter's name
//   194   26  Page          short string, capacity 25: the page number in decimal
struct TIndexRecord {
    static constexpr qsizetype kSize = 220;
    static constexpr int kTermCapacity = 167;
    static constexpr int kChapterCapacity = 25;
    static constexpr int kPageCapacity = 25;

    QString Term;
    QString Chapter;
    QString Page;

    IndexPage pageNumber() const;

    static Result<TIndexRecord> read(QByteArrayView record);
    Result<QByteArray> write() const;
};

} // namespace zetron::content
