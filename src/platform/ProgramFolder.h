// The program folder and the resolver that turns content paths into real files.
#pragma once

#include <QString>

namespace zetron {

// Content paths are written as the content tables write them: the program folder followed
// by a relative path with backslashes ("kt_01\txt_1.rtf"). These helpers turn them into
// real paths on this system and back into the short form used in messages.
class ProgramFolder {
public:
    // The folder of the running executable, with a trailing '/'.
    static QString path();
    // Lets tests and the content tool point the program at another folder; an empty one
    // goes back to the executable's. Returns the folder set before (empty: none).
    static QString setPath(const QString& folder);

    // path() + relative, exactly as the content tables concatenate them.
    static QString join(const QString& relative);

    // The part of a logical path below the program folder, with backslashes, for messages.
    static QString relative(const QString& logicalPath);
};

// Turns a logical path (separators '\' or '/') into an existing file's real path. Each
// component that does not exist with its exact case is matched, without regard to case,
// against the entries of its folder. Returns the best candidate even when nothing exists,
// so that opening it fails with the ordinary error.
QString resolvePath(const QString& logicalPath);

// Names taken from data files must be a single file name: not empty, "." or "..", and with
// no separator, drive or control character.
bool isPlainFileName(const QString& name);

} // namespace zetron
