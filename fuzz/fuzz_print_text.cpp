// Feeds arbitrary bytes to the print line reader, with any line and length bounds, and holds
// what it reads against a plain reading of the same rules: lines end at CR (an LF right after
// it belongs to the line end), Ctrl-Z or the end of the file ends the text, and no more lines
// or characters are kept than asked for.
#include "FuzzFile.h"

#include "printing/PrintText.h"

#include <QStringDecoder>

#include <cstdint>
#include <cstdlib>

namespace {

QStringList expectedLines(QByteArrayView text, int maxLines, int maxLength)
{
    QStringList lines;
    QByteArray line;
    bool started = false;
    // One byte is one character in this code page, so one decoder serves every line.
    static QStringDecoder decoder("windows-1250", QStringConverter::Flag::Stateless);
    const auto push = [&] {
        lines << QString(decoder.decode(line));
        line.clear();
        started = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char byte = text[i];
        if (byte == 26) {
            if (started)
                push();
            return lines;
        }
        if (byte == '\r') {
            push();
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            if (lines.size() >= maxLines)
                return lines;
            continue;
        }
        started = true;
        if (line.size() < maxLength)
            line += byte;
    }
    if (started)
        push();
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // A sheet's bounds are small; the first two bytes choose them.
    const int maxLines = data[0] % 80 + 1;
    const int maxLength = data[1] % 120 + 1;
    const QByteArrayView text(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    const QString name = QStringLiteral("txt_1.txt");
    zetron::fuzzing::writeScratchFile(name, text);

    const QStringList lines =
        zetron::printing::readPrintText(zetron::fuzzing::scratchFolder(), name, maxLines, maxLength);
    if (lines.size() > maxLines)
        std::abort();
    for (const QString& line : lines) {
        if (line.size() > maxLength)
            std::abort();
    }
    if (lines != expectedLines(text, maxLines, maxLength))
        std::abort();
    return 0;
}
