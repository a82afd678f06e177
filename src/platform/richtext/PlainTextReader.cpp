#include "platform/richtext/CodePages.h"
#include "platform/richtext/Readers.h"

#include <algorithm>

namespace zetron::richtext {

std::unique_ptr<Document> readPlainText(QByteArrayView data)
{
    auto document = std::make_unique<Document>();
    DocumentBuilder builder(*document);
    const int format = 0; // the default paragraph
    if (data.size() > qsizetype(kMaxTextLength) * 2)
        document->limits |= ReadLimit::TextLength;

    // CR LF, CR and LF each end a paragraph; other control characters are not text.
    const QString text = decoderFor(kCentralEuropeanCodePage).decode(data.first(
        std::min<qsizetype>(data.size(), qsizetype(kMaxTextLength) * 2)));
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < text.size() && !builder.full(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n' && (c.unicode() >= 0x20 || c == u'\t'))
            continue;
        builder.appendText(QStringView(text).sliced(lineStart, i - lineStart));
        lineStart = i + 1;
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            ++i;
            lineStart = i + 1;
        }
        if (c == u'\r' || c == u'\n')
            builder.endParagraph(format, false);
    }
    if (lineStart < text.size())
        builder.appendText(QStringView(text).sliced(lineStart));
    builder.finish(format);
    return document;
}

} // namespace zetron::richtext
