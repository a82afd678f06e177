// The content a command reads: a folder, a disc image or the drive, opened as the guide opens
// it beside its program.
#pragma once

#include "files/ContentFolder.h"

#include <QString>
#include <QTextStream>

#include <memory>

namespace zetron::tool {

// The content at `path`, or null after saying on `err` why it cannot be read (the path is not
// there, or the image is damaged past reading): bad input, exit status 1.
std::shared_ptr<const ContentFolder> openSourceContent(const QString& path, QTextStream& err);

} // namespace zetron::tool
