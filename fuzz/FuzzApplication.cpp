// The GUI application of a fuzz target, and what its leak checker may pass over.
#include "FuzzApplication.h"

#include <QGuiApplication>

#include <cstdlib>

// The font database that Qt builds once through fontconfig lives until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libfreetype\n";
}

namespace zetron::fuzzing {

void startGuiApplication(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication* application = new QGuiApplication(*argc, *argv);
    (void)application;
}

} // namespace zetron::fuzzing
