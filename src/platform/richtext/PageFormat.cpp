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

RangeResult drawPage(RichEdit& edit, QImage& page)
{
    // The surface's clipping rectangle, converted edge by edge with integer division.
    const int right = page.width() * 1440 / 96;
    const int bottom = page.height() * 1440 / 96;
    RangeResult result;
    {
        QPainter painter(&page);
        result = edit.formatRange(&painter, QRect(0, 0, right, bottom), 0, edit.textLength(), true);
    }
    edit.releaseLayout();
    return result;
}

} // namespace zetron::richtext
