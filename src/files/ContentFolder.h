// The content folder: the one place through which the guide finds and reads its data files.
#pragma once

#include "FileError.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

namespace zetron {

// A folder of content, named as the content tables and record files name its files: a
// relative path with backslashes (or slashes) in any case, "kt_01\txt_1.rtf" for
// "KT_01/TXT_1.RTF", so that content copied from a Windows disc works as it is.
//
// Each folder's listing is read once, the first time a name in it is looked up, and every
// later lookup is answered from it: turning pages lists no folder. A file added afterwards is
// still found under the very name it is asked for; one added in another case is found by the
// next ContentFolder made over the folder. Lookups may come from several threads at once.
class ContentFolder {
public:
    // `folder` is a folder of this system; a relative one is taken from the working folder.
    explicit ContentFolder(const QString& folder);
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    // The folder, absolute, with a trailing '/'.
    const QString& path() const { return m_path; }

    // The real path of `name`. Every part of it is taken as written where the folder above
    // holds that entry, else as an entry that differs from it only in case (the first in name
    // order through which the rest of the name is found). Where nothing matches, the folder +
    // the name as written, so that opening it fails as usual. A name that is empty or has a
    // ".." part, which could lead out of the folder, has no real path: an empty string, which
    // no file opens.
    QString realPath(const QString& name) const;
    // True when `name` is an existing file (not a folder).
    bool isFile(const QString& name) const;

    // The whole file. Throws FileError::cannotOpen when it cannot be opened and
    // FileError::cannotRead when it cannot be read to its end.
    QByteArray read(const QString& name) const;

private:
    // The entries of one folder by their case-folded name: the names that fold to it, in name
    // order.
    using Listing = QHash<QString, QStringList>;

    const Listing& listing(const QString& below) const;
    bool find(const QString& below, const QStringList& parts, qsizetype index, QString& found) const;

    QString m_path;
    mutable QMutex m_mutex; // guards the listings
    // The listings read so far, by the folder's real path below m_path ("" for m_path itself).
    mutable QHash<QString, Listing> m_listings;
};

// A file of a content folder open for reading, for readers that take it in parts. It is closed
// when the object goes. Every failure throws FileError naming the file as it was asked for.
class ContentFile {
public:
    // Direct reads pass no buffer between the file and the reader: for readers that take large
    // blocks themselves. Throws FileError::cannotOpen.
    enum class Reads { Buffered, Direct };
    ContentFile(const ContentFolder& folder, const QString& name, Reads reads = Reads::Buffered);
    ContentFile(const ContentFile&) = delete;
    ContentFile& operator=(const ContentFile&) = delete;

    // The name the file was asked for.
    const QString& name() const { return m_name; }
    qint64 size() const { return m_file.size(); }

    // Reads at most `maxBytes` at the current position into `into` and returns how many it
    // read: fewer only at the end of the file, 0 there.
    qint64 read(char* into, qint64 maxBytes);
    // At most `maxBytes` from the current position.
    QByteArray read(qint64 maxBytes);
    // Everything from the current position to the end.
    QByteArray readAll();
    void seek(qint64 offset);

    // The open file itself, for decoders that read a device on their own; their failures are
    // theirs to tell.
    QIODevice& device() { return m_file; }

    FileError cannotRead() const { return FileError::cannotRead(m_name); }
    FileError damaged() const { return FileError::damaged(m_name); }

private:
    QString m_name;
    QFile m_file;
};

// Names taken from data files must be a single file name: not empty, "." or "..", and with
// no separator, drive or control character. Anything else is refused as a missing file.
bool isPlainFileName(const QString& name);

} // namespace zetron
