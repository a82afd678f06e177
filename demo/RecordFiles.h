// The demo's record files: the dictionary, the three question files and the index, built
// from their TSV sources in demo/data by the same code as `zetron-content build`.
#pragma once

#include <QDir>

namespace zetron::demo {

void writeRecordFiles(const QDir& root);

} // namespace zetron::demo
