#include "platform/richtext/PageFormat.h"

#include "platform/Fonts.h"

#include <QPainter>

namespace zetron::richtext {

PageFormat chapterPageFormat()
{
    return {QSize(359, 449), pixelFont(QStringLiteral("Arial"), 12)};
}

PageFormat dictionaryPageFormat()
{
    return {QSize(464, 282), pixelFont(QStringLiteral("Arial"), 11)};
}

QImage blankPage(const PageFormat& format)
{
    QImage page(format.size, QImage::Format_RGB32);
    page.fill(Qt::white);
    return page;
}

RangeResult drawPage(RichEdit& edit, QImage& page, QList<DrawnLine>* lines)
{
    QPainter painter(&page);
    return {edit.draw(painter, page.size(), lines)};
}

} // namespace zetron::richtext
