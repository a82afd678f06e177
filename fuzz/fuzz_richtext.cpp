// Feeds arbitrary bytes to the rich-text renderer: loading, laying out and drawing a page must
// never crash, hang or read out of bounds, whatever the file holds.
#include "FuzzApplication.h"

#include "platform/richtext/PageFormat.h"
#include "platform/richtext/RichEdit.h"

#include <QCoreApplication>
#include <QPainter>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    zetron::fuzzing::startGuiApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace zetron::richtext;
    static const PageFormat format = chapterPageFormat();
    static QImage page = blankPage(format);

    RichEdit edit(format.font);
    edit.load(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    page.fill(Qt::white);
    QList<DrawnLine> lines;
    const RangeResult result = drawPage(edit, page, &lines);
    if (result.firstNotDrawn < 0 || result.firstNotDrawn > edit.textLength())
        std::abort();
    for (const DrawnLine& line : lines) {
        if (line.height <= 0 || line.y < 0 || line.y + line.height > format.size.height())
            std::abort();
    }
    // The application's event loop lets Qt trim its font caches between pages; so does this.
    QCoreApplication::processEvents();
    return 0;
}
