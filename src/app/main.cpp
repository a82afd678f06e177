// The guide's program entry.
#include "windows/Forms.h"
#include "Guide.h"
#include "platform/Allocator.h"
#include "platform/Fonts.h"
#include "platform/media/MediaEngine.h"
#include "windows/zoz_1.h"

#include <QApplication>

#include <clocale>
#include <cstring>
#include <langinfo.h>

namespace {

// Qt hands window titles to Xlib as UTF-8 bytes, and Xlib reads them in the C library's
// character set when it writes the old title property (WM_NAME) that X tools and task bars
// still read. Qt 6.4 leaves a "C" or missing locale (and one that is not installed) as it
// is, so there "Błąd!" would arrive as Latin-1 garbage: the character set is made UTF-8,
// as Qt itself assumes. Only LC_CTYPE changes, after Qt has read the environment.
void useUtf8CharacterSet()
{
    const char* codeset = nl_langinfo(CODESET);
    if (std::strcmp(codeset, "UTF-8") != 0 && std::strcmp(codeset, "utf8") != 0)
        std::setlocale(LC_CTYPE, "C.UTF-8");
}

} // namespace

int main(int argc, char* argv[])
{
    zetron::limitAllocatorArenas();
    QApplication application(argc, argv);
    useUtf8CharacterSet();
    zetron::installFontSubstitutes();

    int status = 0;
    {
        // The content lies beside the program file.
        zetron::Guide guide(zetron::systemServices(
            std::make_shared<const zetron::ContentFolder>(QCoreApplication::applicationDirPath())));
        guide.createWindows();
        zetron::Form1->showWindow();
        status = application.exec();
    }
    // The players went with their windows; their pipelines wind down while the application
    // still stands.
    zetron::media::drainRetired();
    return status;
}
