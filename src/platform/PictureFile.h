// Picture files of the content: decoded by their extension, as the platform's loader did.
#pragma once

#include <QImage>
#include <QString>

class QIODevice;

namespace zetron {

class ContentFolder;

// Loads the picture file `name` of `folder` by its extension (BMP, JPEG, GIF); throws
// FileError when the file cannot be opened or decoded, and when a Windows bitmap ends before
// its pixels do.
QImage loadPicture(const ContentFolder& folder, const QString& name);

// True for a Windows bitmap whose uncompressed pixel rows end before the file does, which is
// what a bitmap cut short looks like. Qt's decoder would fill the missing rows and show the
// damaged picture as if it were whole; the platform's loader refused it.
bool bitmapCutShort(QIODevice& file);

} // namespace zetron
