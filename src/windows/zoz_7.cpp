// Form7: the about box.
#include "zoz_7.h"

#include "platform/Controls.h"

#include <QApplication>
#include <QKeyEvent>

namespace zetron {

// Shows one picture over a fixed 500 by 340 client area and closes on Esc, Return or Enter.
TForm7::TForm7(Services& services)
    : Window(services, {.name = QStringLiteral("Form7"), .clientSize = QSize(500, 340),
                        .frame = WindowStyle::Frame::SingleBorder,
                        .background = QApplication::palette().color(QPalette::Button), .stayOnTop = true,
                        .title = QStringLiteral("O programie"), .role = QStringLiteral("O programie")})
    , Image1(named(new Picture(this, QRect(0, 0, 500, 340), true), "Image1"))
{
    Image1->setArtwork(QStringLiteral(":/about/about.svg"));
}

void TForm7::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    // Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter, so both are
    // listed.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        closeWindow();
        return;
    default:
        // Other keys must still reach the base class, or its own key handling would be lost here.
        Window::keyPressEvent(event);
    }
}

} // namespace zetron
