// Disc images for tests: made with xorriso from a folder, and damaged on purpose by changing
// one directory record in place.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace zetron::testing {

// How the era's discs were made, and the other usual way.
enum class DiscLayout {
    Era,    // ISO 9660 level 1 (upper-case 8.3 names) with the long names in a Joliet tree
    Plain,  // level 2 (upper-case names up to 31 characters), no Joliet
};

// Writes an image of `folder` (no Rock Ridge) to `image`; empty on success, else xorriso's
// complaint.
QString makeDiscImage(const QString& folder, const QString& image, DiscLayout layout);

// One directory record of an image, where it lies in the file.
struct DiscRecord {
    qint64 offset = 0;   // of the record in the image file
    quint32 extent = 0;  // first block of its data
    quint32 size = 0;
    bool directory = false;
    QByteArray name;     // as recorded: "TXT_1.RTF;1"
};

// The record of `path` ("KT_01/TXT_1.RTF", parts compared without regard to case and version)
// in the primary tree, or with `joliet` in the Joliet tree.
std::optional<DiscRecord> findDiscRecord(const QString& image, const QString& path, bool joliet = false);
// The image's root folder, as its volume descriptor records it.
std::optional<DiscRecord> discRoot(const QString& image, bool joliet = false);
// The image's size in blocks as its primary volume descriptor gives it.
quint32 discBlocks(const QString& image);

// Rewrites the record's extent (both byte orders), or its name's bytes (the same length).
bool setDiscExtent(const QString& image, const DiscRecord& record, quint32 extent);
bool setDiscName(const QString& image, const DiscRecord& record, const QByteArray& name);
// Rewrites bytes at `offset` of the file.
bool patchFile(const QString& file, qint64 offset, const QByteArray& bytes);

} // namespace zetron::testing
