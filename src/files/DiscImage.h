// Content read straight from an ISO 9660 disc image: an image file or the disc in a drive.
#pragma once

#include "ContentSource.h"

#include <QHash>

#include <memory>
#include <vector>

namespace zetron {

struct ImageData;

// The directory tree is read whole when the image is opened, through GNU libcdio's
// libiso9660, and kept; the files' data are read at their extents as they are asked for,
// never copied out. Names are found without regard to case, with the version suffix (";1")
// and a trailing dot left out; the Joliet tree is read where the disc has one.
//
// A damaged tree is read as far as it safely can be: a folder whose records lie outside the
// image, are malformed or lead back up the tree, a name with control characters and a file
// whose data run past the end of the image are each set aside and told in damage(). Nothing
// is read outside the image, and the walk is bounded in depth and size.
class DiscImage : public ContentSource {
public:
    // Opens the image file or device at `path` and reads its tree. Throws FileError naming
    // `path` when it cannot be opened, is no ISO 9660 image, or its volume or root directory
    // cannot be read.
    static std::unique_ptr<DiscImage> open(const QString& path);
    ~DiscImage() override;

    const QString& path() const override { return m_path; }
    bool isImage() const override { return true; }
    QString realPath(const QStringList&) const override { return {}; }
    QString foundName(const QStringList& parts) const override;
    bool exists(const QStringList& parts) const override;
    bool isFile(const QStringList& parts) const override;
    std::unique_ptr<QIODevice> open(const QStringList& parts, const QString& name, bool direct) const override;
    QList<ContentDamage> damage() const override { return m_damage; }

    // A name as the image is searched for it: without a version suffix or a trailing dot,
    // case-folded.
    static QString folded(const QString& name);

private:
    friend class TreeReader;

    struct Entry {
        QString name;          // as the disc gives it, without a version suffix or a trailing dot
        int parent = -1;
        bool directory = false;
        quint32 sector = 0;    // the first logical block of its data
        quint32 size = 0;      // bytes
        int listing = -1;      // a folder's entries (index into m_listings); -1 where they could not be read
        QString fault;         // why the entry cannot be read; empty when it can
    };
    // The entries of one folder by their folded name, in the order the disc lists them.
    using Listing = QHash<QString, QList<int>>;

    DiscImage() = default;
    // The entry a name leads to, or -1; `damaged` is then the damaged folder on its way, if any.
    int find(const QStringList& parts, int* damaged = nullptr) const;
    bool find(int folder, const QStringList& parts, qsizetype index, int& found, int* damaged) const;
    QString placeOf(int entry) const;

    QString m_path;
    std::shared_ptr<const ImageData> m_data;
    std::vector<Entry> m_entries; // [0] is the root folder
    std::vector<Listing> m_listings;
    QList<ContentDamage> m_damage;
};

} // namespace zetron
