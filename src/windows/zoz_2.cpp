// Form2: the intro film window, afterwards the grey full-screen backdrop.
#include "zoz_2.h"

#include "platform/DisplayChecks.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace zetron {

TForm2::TForm2(Services& services)
    : Window(services, {.name = QStringLiteral("Form2"), .background = Qt::black})
{
    // Laid out at 676 x 459; maximised when first shown.
    resize(676, 459);
    setWindowState(Qt::WindowMaximized);
}

void TForm2::FormResize()
{
    if (screenTooSmall(services().display->maximisedSize())) {
        services().messages->show(this, kScreenMessage, kScreenCaption, MessageIcon::Error,
                                  MessageButtons::Ok);
        services().termination->request();
    }
}

void TForm2::resizeEvent(QResizeEvent* event)
{
    Window::resizeEvent(event);
    if (isVisible())
        FormResize();
}

void TForm2::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F4 && (event->modifiers() & Qt::AltModifier)) {
        event->accept();
        return;
    }
    Window::keyPressEvent(event);
}

void TForm2::closeEvent(QCloseEvent* event)
{
    if (event->spontaneous())
        event->ignore();
}

} // namespace zetron
