// The readers that take a file by its path get the fuzzer's input through one scratch file,
// kept in memory-backed storage where there is one.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace zetron::fuzzing {

// Replaces the scratch file `name` with `bytes` and gives its full path. Aborts when it
// cannot, which would make every later run meaningless.
QString writeScratchFile(const QString& name, QByteArrayView bytes);

} // namespace zetron::fuzzing
