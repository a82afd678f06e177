// The content folder: the one place through which the guide finds and reads its data files.
#pragma once

#include "FileError.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace zetron {

class ContentSource;

// A fault of a disc image's directory tree, found when the tree was read: where (a name of the
// content as the image holds it, with backslashes, or the image's own file name for the image
// as a whole) and what is wrong, in Polish.
struct ContentDamage {
    QString place;
    QString what;
};

// The content the guide plays, named as the content tables and record files name its files: a
// relative path with backslashes (or slashes) in any case, "kt_01\txt_1.rtf" for
// "KT_01/TXT_1.RTF", so that content copied from a Windows disc works as it is.
//
// The files lie in a folder of this system or in an ISO 9660 image of a disc (an image file
// or the disc in a drive), read as it is: nothing is copied out of it. In an image the
// version suffix of a name (";1") and a trailing dot are not part of it, and the Joliet names
// are used where the disc has them.
//
// A folder's listings are read once each, the first time a name in them is looked up, and
// every later lookup is answered from them: turning pages lists no folder. A file added
// afterwards is still found under the very name it is asked for; one added in another case is
// found by the next ContentFolder made over the folder. An image's directory tree is read
// whole when it is opened. Lookups may come from several threads at once.
class ContentFolder {
public:
    // `folder` is a folder of this system; a relative one is taken from the working folder.
    explicit ContentFolder(const QString& folder);
    // The content that `source` holds (see openContent).
    explicit ContentFolder(std::unique_ptr<ContentSource> source);
    ~ContentFolder();
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    // Where the content lies: the folder, absolute, with a trailing '/'; or the image file or
    // device, absolute.
    const QString& path() const;
    // True when the content lies in a disc image, whose files have no real path.
    bool isImage() const;

    // The real path of `name` in a folder. Every part of it is taken as written where the
    // folder above holds that entry, else as an entry that differs from it only in case (the
    // first in name order through which the rest of the name is found). Where nothing matches,
    // the folder + the name as written, so that opening it fails as usual. A name that is
    // empty or has a ".." part, which could lead out of the folder, has no real path: an empty
    // string, which no file opens. Nor has any name in an image: the files there are read
    // through this object (ContentFile) or, for a program outside the guide, copied out.
    QString realPath(const QString& name) const;
    // `name` as the content holds it, relative, with '/': "KT_01/TXT_1.RTF" for
    // "kt_01\txt_1.rtf" on a disc, without an image's version suffix. Where nothing matches,
    // the name as written (with '/'); empty for a name that has no real path.
    QString foundName(const QString& name) const;
    // True when `name` is an existing file (not a folder).
    bool isFile(const QString& name) const;
    // True when `name` is an existing file or folder.
    bool exists(const QString& name) const;

    // The whole file. Throws FileError::cannotOpen when it cannot be opened and
    // FileError::cannotRead when it cannot be read to its end; a file of an image that the
    // image's damage makes unreadable throws a FileError that says why.
    QByteArray read(const QString& name) const;

    // What the image's directory tree showed damaged; empty for a folder. The guide goes on
    // with what can be read: a damaged file or folder fails when it is asked for.
    QList<ContentDamage> damage() const;

private:
    friend class ContentFile;
    std::unique_ptr<ContentSource> m_source;
};

// A file of a content folder open for reading, for readers that take it in parts. It is closed
// when the object goes. Every failure throws FileError naming the file as it was asked for.
// The file stays readable after its content folder has gone.
class ContentFile {
public:
    // Direct reads pass no buffer between the file and the reader: for readers that take large
    // blocks themselves. Throws FileError::cannotOpen.
    enum class Reads { Buffered, Direct };
    ContentFile(const ContentFolder& folder, const QString& name, Reads reads = Reads::Buffered);
    ~ContentFile();
    ContentFile(const ContentFile&) = delete;
    ContentFile& operator=(const ContentFile&) = delete;

    // The name the file was asked for.
    const QString& name() const { return m_name; }
    qint64 size() const { return m_device->size(); }

    // Reads at most `maxBytes` at the current position into `into` and returns how many it
    // read: fewer only at the end of the file, 0 there.
    qint64 read(char* into, qint64 maxBytes);
    // At most `maxBytes` from the current position.
    QByteArray read(qint64 maxBytes);
    // Everything from the current position to the end.
    QByteArray readAll();
    void seek(qint64 offset);

    // The open file itself, for decoders that read a device on their own; their failures are
    // theirs to tell. It can be positioned anywhere (it is not sequential).
    QIODevice& device() { return *m_device; }

    FileError cannotRead() const { return FileError::cannotRead(m_name); }
    FileError damaged() const { return FileError::damaged(m_name); }

private:
    QString m_name;
    std::unique_ptr<QIODevice> m_device;
};

// Opens the content the guide is told to play: a folder of this system, an ISO 9660 image
// file (levels 1 to 3, with or without Joliet or Rock Ridge) or a CD-ROM drive's device
// (/dev/sr0). Throws FileError naming `path` when it is none of these, cannot be read, or is
// no disc image that can be used.
std::shared_ptr<const ContentFolder> openContent(const QString& path);

// Names taken from data files must be a single file name: not empty, "." or "..", and with
// no separator, drive or control character. Anything else is refused as a missing file.
bool isPlainFileName(const QString& name);

} // namespace zetron
