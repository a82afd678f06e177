// The content checker: every file the guide can ask for in a content folder, looked at as
// the guide will read it, so that a content maker learns of a fault before a user does.
#pragma once

#include "MediaProbe.h"

#include <QList>
#include <QString>

#include <functional>

namespace zetron {
class ContentFolder;
}

namespace zetron::tool {

struct ContentProblem {
    QString file; // as the guide names it, relative to the content folder: "kt_01\txt_3.rtf"
    QString what; // what is wrong, in Polish
};

struct ContentReport {
    int filesChecked = 0;          // distinct files looked at (present or not)
    QList<ContentProblem> problems; // by file in a stable order, each file's in the order found
};

struct CheckSettings {
    MediaProbe probe;
    // Told how many of the films and sounds GStreamer has looked at, and of how many.
    std::function<void(int done, int total)> mediaProgress;
};

// Checks the content, a folder or a disc image. Names are found without regard to case, as
// the guide finds them; what a damaged image's directory tree showed comes first. Needs a GUI
// application for the pictures and the fonts.
ContentReport checkContent(const ContentFolder& content, const CheckSettings& settings);
// The same for the folder or disc image at `path`; throws FileError where openContent does.
ContentReport checkContent(const QString& path, const CheckSettings& settings);

// The order of the report: paths compared without regard to case, with runs of digits
// compared as numbers, so "txt_2.rtf" comes before "txt_10.rtf".
bool pathBefore(const QString& a, const QString& b);

} // namespace zetron::tool
