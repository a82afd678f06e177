// Form1: the start window, the main window of the application.
#include "zoz_1.h"

#include "platform/DisplayChecks.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace zetron {

TForm1::TForm1(Services& services)
    : Window(services, {.name = QStringLiteral("Form1"), .clientSize = kStartWindowSize, .background = Qt::white})
{
    // Only this window follows the system's DPI; the others keep their pixel sizes.
    setFixedSize(scaledStartWindowSize(services.display->logicalDpi()));
    FormCreate();
}

void TForm1::FormCreate()
{
    if (dpiCheckFails(size())) {
        services().messages->show(nullptr, kDpiMessage, kDpiCaption, MessageIcon::Error,
                                  MessageButtons::Ok);
        services().termination->request();
    }
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    // Alt+F4 is swallowed: the start window is left only through its own items.
    if (event->key() == Qt::Key_F4 && (event->modifiers() & Qt::AltModifier)) {
        event->accept();
        return;
    }
    Window::keyPressEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // A close asked for by the window manager (Alt+F4 there) is refused the same way.
    if (event->spontaneous())
        event->ignore();
}

} // namespace zetron
