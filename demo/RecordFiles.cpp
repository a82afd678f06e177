// The demo's record files.
#include "RecordFiles.h"

#include "Demo.h"
#include "DemoData.h"
#include "DemoFiles.h"
#include "content/RecordTsv.h"

namespace zetron::demo {

void writeRecordFiles(const QDir& root)
{
    using content::RecordKind;
    struct Source {
        RecordKind kind;
        const char* tsv;
        const char* file;
    };
    const Source sources[] = {
        {.kind = RecordKind::Dictionary, .tsv = "data/slownik.tsv", .file = "kt_08/slownik.adb"},
        {.kind = RecordKind::Quiz, .tsv = "data/peryf.tsv", .file = "kt_08/peryf.adq"},
        {.kind = RecordKind::Quiz, .tsv = "data/podze.tsv", .file = "kt_08/podze.adq"},
        {.kind = RecordKind::Quiz, .tsv = "data/pamie.tsv", .file = "kt_08/pamie.adq"},
        {.kind = RecordKind::Index, .tsv = "data/indeks.tsv", .file = "kt_08/indeks.adb"},
    };
    for (const Source& source : sources) {
        const QString name = QString::fromLatin1(source.tsv);
        const content::TsvBuild built = content::buildRecords(source.kind, demoDataFile(name));
        if (!built.errors.isEmpty())
            throw DemoError{name + QStringLiteral(": ") + built.errors.first()};
        writeDemoFile(root, QString::fromLatin1(source.file), built.records);
    }
}

} // namespace zetron::demo
