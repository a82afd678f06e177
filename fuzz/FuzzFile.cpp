// The scratch folder of a fuzz target: one per process, removed when it ends.
#include "FuzzFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace zetron::fuzzing {

namespace {

QTemporaryDir& scratch()
{
    static QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/zetron-fuzz-XXXXXX")
                                                                           : QDir::tempPath() + QStringLiteral("/zetron-fuzz-XXXXXX"));
    if (!folder.isValid())
        std::abort();
    return folder;
}

} // namespace

const ContentFolder& scratchFolder()
{
    static const ContentFolder folder(scratch().path());
    return folder;
}

void writeScratchFile(const QString& name, QByteArrayView bytes)
{
    QFile file(scratch().filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes.data(), bytes.size()) != bytes.size())
        std::abort();
}

} // namespace zetron::fuzzing
