// The program's own artwork, compiled into the program.
#include "Artwork.h"

#include <QPainter>
#include <QSvgRenderer>

// The resources live in a static library, so they are registered by hand before first use.
static void registerArtwork()
{
    Q_INIT_RESOURCE(resources);
    // The about box, written by the build with the version (src/CMakeLists.txt).
    Q_INIT_RESOURCE(about);
}

namespace zetron {

QImage artwork(const QString& resource, const QSize& size)
{
    static const bool registered = (registerArtwork(), true);
    Q_UNUSED(registered);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    if (renderer.isValid()) {
        QPainter painter(&image);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return image;
}

} // namespace zetron
