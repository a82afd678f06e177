// The text of a printed sheet: a plain Windows-1250 file read line by line.
#pragma once

#include <QStringList>

namespace zetron {
class ContentFolder;
}

namespace zetron::printing {

// Reads the lines of the text file `name` of `folder` in file order. A line ends at a CR; a LF right after the CR
// belongs to the line end, while any other LF is a character of the line. A Ctrl-Z or the end
// of the file ends the text. Nothing is wrapped or joined.
//
// A sheet shows a bounded part of any file, so reading is bounded too: at most `maxLines`
// lines are read, and each keeps at most `maxLength` characters; the rest of a long line is
// passed over without being kept. Throws FileError when the file cannot be opened or read.
QStringList readPrintText(const ContentFolder& folder, const QString& name, int maxLines, int maxLength);

} // namespace zetron::printing
