// Where a content folder's files lie: a folder of this system or a disc image. Only the content
// folder and its files talk to a source; everything else asks the content folder.
#pragma once

#include "ContentFolder.h"

#include <QIODevice>
#include <QStringList>

#include <memory>

namespace zetron {

// A name reaches a source split into its parts, none empty, "." or "..": "kt_01\txt_1.rtf"
// as {"kt_01", "txt_1.rtf"}. Each part is found as written or, failing that, without regard
// to case. Lookups may come from several threads at once.
class ContentSource {
public:
    virtual ~ContentSource() = default;

    virtual const QString& path() const = 0;
    virtual bool isImage() const = 0;

    // The file of this system that holds the name; empty where there is none (in an image).
    virtual QString realPath(const QStringList& parts) const = 0;
    // The name as the source holds it, parts joined by '/'; the parts as written where
    // nothing matches.
    virtual QString foundName(const QStringList& parts) const = 0;
    virtual bool exists(const QStringList& parts) const = 0;
    virtual bool isFile(const QStringList& parts) const = 0;
    // The file open for reading, positioned at its start. `name` is the name as asked for,
    // for the errors: throws FileError naming it.
    virtual std::unique_ptr<QIODevice> open(const QStringList& parts, const QString& name, bool direct) const = 0;

    virtual QList<ContentDamage> damage() const { return {}; }
};

} // namespace zetron
