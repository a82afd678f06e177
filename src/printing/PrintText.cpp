// The text of a printed sheet.
#include "PrintText.h"

#include "files/ContentFolder.h"

#include <QStringDecoder>

namespace zetron::printing {

namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kLineFeed = '\n';
constexpr char kEndOfText = 26; // Ctrl-Z
constexpr qint64 kChunk = 64 * 1024;

} // namespace

QStringList readPrintText(const ContentFolder& folder, const QString& name, int maxLines, int maxLength)
{
    QStringList lines;
    if (maxLines <= 0)
        return lines;
    ContentFile file(folder, name, ContentFile::Reads::Direct);

    QStringDecoder decode("windows-1250");
    QByteArray line;
    bool lineStarted = false; // a character of the current line has been read, kept or not
    bool afterCarriageReturn = false;
    const auto endLine = [&] {
        lines << decode(line);
        line.clear();
        lineStarted = false;
    };

    QByteArray chunk(kChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(chunk.data(), kChunk);
        if (got == 0)
            break;
        for (qint64 at = 0; at < got; ++at) {
            const char byte = chunk[at];
            if (afterCarriageReturn) {
                afterCarriageReturn = false;
                if (byte == kLineFeed)
                    continue;
            }
            if (byte == kEndOfText) {
                if (lineStarted)
                    endLine();
                return lines;
            }
            if (byte == kCarriageReturn) {
                endLine();
                afterCarriageReturn = true;
                if (lines.size() >= maxLines)
                    return lines;
                continue;
            }
            lineStarted = true;
            if (line.size() < maxLength)
                line += byte;
        }
    }
    if (lineStarted)
        endLine();
    return lines;
}

} // namespace zetron::printing
