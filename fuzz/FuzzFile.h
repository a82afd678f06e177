// The readers that take a file of a content folder get the fuzzer's input through one scratch
// file, in a folder kept in memory-backed storage where there is one.
#pragma once

#include "files/ContentFolder.h"

#include <QByteArrayView>
#include <QString>

namespace zetron::fuzzing {

// The scratch folder, as the content folder the readers open the scratch file in.
const ContentFolder& scratchFolder();

// Replaces the scratch file `name` of the scratch folder with `bytes`. Aborts when it cannot,
// which would make every later run meaningless.
void writeScratchFile(const QString& name, QByteArrayView bytes);

} // namespace zetron::fuzzing
