// Whether the display the application object would open can be reached. Qt ends a program
// whose display it cannot open with an abort (and a core dump) and an English message that
// suggests reinstalling it; the guide asks first, and says in Polish which display it could
// not reach.
#pragma once

#include <QString>

namespace zetron {

// What the application object is to use: Qt's -platform and -display options as given
// (empty without them) and the environment's QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY,
// XDG_RUNTIME_DIR and XDG_SESSION_TYPE.
struct DisplayRequest {
    QString platformOption;
    QString displayOption;
    static DisplayRequest fromEnvironment(const QString& platformOption, const QString& displayOption);
    QString platform;       // QT_QPA_PLATFORM
    QString x11Display;     // DISPLAY
    QString waylandDisplay; // WAYLAND_DISPLAY
    QString runtimeFolder;  // XDG_RUNTIME_DIR
    QString sessionType;    // XDG_SESSION_TYPE
};

// Empty when one of the platforms Qt would try reaches its display, or when the platform is
// not one of a desktop (offscreen, minimal, a frame buffer), which needs none; otherwise the
// reason, one Polish sentence that names the display.
QString unreachableDisplay(const DisplayRequest& request);

} // namespace zetron
