// The dictionary's search: the first headword in file order that begins with the search
// text, with the letters a-z and the nine Polish letters folded to capitals.
#pragma once

#include "Records.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace zetron {
class ContentFolder;
}

namespace zetron::content {

// `text` with a-z and ą ć ę ł ń ó ś ź ż turned into capitals. Nothing else changes (ä, é
// and č stay as they are), nor does the length.
QString Zamien(const QString& text);

// The same fold on Windows-1250 bytes, where the search compares.
QByteArray zamienBytes(QByteArrayView bytes);

// The folded Windows-1250 bytes a headword must begin with, or nothing when `text` holds a
// character Windows-1250 cannot hold: such a text matches no headword.
std::optional<QByteArray> searchKey(const QString& text);

// True when the headword's Windows-1250 bytes, folded, begin with `key`. A headword shorter
// than the key never matches; an empty key matches every headword.
bool headwordMatches(QByteArrayView headword, QByteArrayView key);

struct DictionaryMatch {
    qsizetype index; // record number, from 0: the list row to scroll to
    THaslo entry;
};

// Opens the dictionary `name` of `folder`, reads it record by record from the start and
// returns the first entry whose headword matches `text` (an empty text matches record 0),
// then closes it. Nothing when no headword matches. A file that cannot be opened or read
// throws FileError, even when the text could match nothing.
std::optional<DictionaryMatch> Szukaj(const ContentFolder& folder, const QString& name, const QString& text);

} // namespace zetron::content
