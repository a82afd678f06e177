// The guide's program entry.
#include "windows/Forms.h"
#include "Guide.h"
#include "platform/Allocator.h"
#include "platform/Fonts.h"
#include "windows/zoz_1.h"
#include "windows/zoz_2.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    zetron::limitAllocatorArenas();
    QApplication application(argc, argv);
    zetron::installFontSubstitutes();

    zetron::Guide guide(zetron::systemServices());
    guide.createWindows();
    zetron::Form1->showWindow();
    // Once the start window is up, the intro's film player is readied while the user reads it.
    QTimer::singleShot(400, zetron::Form2, &zetron::TForm2::prepareFilm);
    return application.exec();
}
