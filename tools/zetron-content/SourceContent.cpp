#include "SourceContent.h"

#include "files/FileError.h"

#include <QFileInfo>

namespace zetron::tool {

std::shared_ptr<const ContentFolder> openSourceContent(const QString& path, QTextStream& err)
{
    if (!QFileInfo::exists(path)) {
        err << "zetron-content: nie ma katalogu ani obrazu płyty „" << path << "”\n";
        return nullptr;
    }
    try {
        return openContent(path);
    } catch (const FileError& error) {
        err << "zetron-content: " << error.message() << '\n';
        return nullptr;
    }
}

} // namespace zetron::tool
