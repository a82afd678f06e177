// The guide's program entry.
#include "windows/Forms.h"
#include "Guide.h"
#include "platform/Allocator.h"
#include "platform/Fonts.h"
#include "windows/zoz_1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    zetron::limitAllocatorArenas();
    QApplication application(argc, argv);
    zetron::installFontSubstitutes();

    zetron::Guide guide(zetron::systemServices());
    guide.createWindows();
    zetron::Form1->showWindow();
    return application.exec();
}
