// The guide's command line. It is read before the application object exists, so that
// --help, --version and a misused option are answered without a display.
#pragma once

#include <QString>
#include <QStringList>

namespace zetron {

struct GuideCommandLine {
    enum class Action { Run, Help, Version, Misuse };
    Action action = Action::Run;
    // --content as given, empty without the option.
    QString content;
    // Qt's -platform as given: a platform nobody sees (offscreen) shows no message box.
    QString platform;
    // Qt's -display as given: the X display to open instead of $DISPLAY.
    QString display;
    // For Misuse: what is wrong, in Polish, one line.
    QString problem;
};

// `arguments` as the program got them, its own name first. Qt's own options (-platform,
// -display, -style, ...) are accepted and left to the application object.
GuideCommandLine parseGuideCommandLine(const QStringList& arguments);

// The text of --help, ending with a line break.
QString guideUsage();

// Where the guide's content is: the --content option, else the ZETRON_CONTENT variable of
// the environment, else the folder of the program where content lies beside it, else the
// installed content (`installedFolder`, /usr/share/zetron for the packaged guide) where that
// exists, else the folder of the program again. A relative location is taken from the
// current folder.
QString guideContentLocation(const QString& option, const QString& environment, const QString& programFolder,
                             const QString& installedFolder = QString());

// Whether a folder holds the guide's content: its chapter or film folders, in any case.
bool holdsContent(const QString& folder);

} // namespace zetron
