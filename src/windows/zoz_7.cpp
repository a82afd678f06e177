// Form7: the about box.
#include "zoz_7.h"

#include "platform/Artwork.h"
#include "platform/Controls.h"

#include <QApplication>

namespace zetron {

TForm7::TForm7(Services& services)
    : Window(services, {QStringLiteral("Form7"), QSize(500, 340), WindowStyle::Frame::SingleBorder,
                        QApplication::palette().color(QPalette::Button), true,
                        QStringLiteral("O programie")})
    , Image1(new Picture(this, QRect(0, 0, 500, 340), true))
{
    Image1->setImage(artwork(QStringLiteral(":/about/about.svg"), QSize(500, 340)));
}

} // namespace zetron
