/*
 * Moves demo content in both directions: data out of the program's resources, and finished files
 * onto the disk. Pictures are turned into bytes and take the same path as other files, so folders,
 * slashes and write errors are handled in one place. Failures become a DemoError with a message
 * for the user, except in the lookup that reports a missing data file as an empty optional.
 */
#include "DemoFiles.h"

#include "Demo.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace zetron::demo {

// Only builds the error; the caller has to throw it.
DemoError lineError(const QString& fileName, int lineNumber, const QString& what)
{
    return DemoError{QStringLiteral("plik %1, wiersz %2: %3").arg(fileName).arg(lineNumber).arg(what)};
}

void writeDemoFile(const QDir& root, const QString& name, const QByteArray& bytes)
{
    // Works on a copy because `replace` changes the string in place, and the messages below still
    // need the guide's spelling. "kt_01\txt_1.rtf" becomes "kt_01/txt_1.rtf" below `root`.
    const QString path = root.filePath(QString(name).replace(u'\\', u'/'));
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder)) {
        throw DemoError{QStringLiteral("Nie można utworzyć katalogu „%1” na plik „%2”.")
                            .arg(QDir::toNativeSeparators(folder), name)};
    }
    QFile file(path);
    // The flush matters: written bytes may still sit in Qt's buffer, and an error such as a full
    // disk would otherwise come up only in the destructor, where nobody sees it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()
        || !file.flush()) {
        throw DemoError{QStringLiteral("Nie można zapisać pliku „%1”: %2.").arg(name, file.errorString())};
    }
}

void writeDemoFile(const QDir& root, const QString& name, const QImage& bitmap)
{
    // The picture is encoded in memory first, so one that cannot be encoded neither creates a file
    // nor empties an existing one.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!bitmap.save(&buffer, "BMP"))
        throw DemoError{QStringLiteral("Nie można zapisać obrazka „%1” jako mapy bitowej.").arg(name)};
    writeDemoFile(root, name, bytes);
}

// An empty optional means that there is no such file; a file without content gives an empty byte
// array, which counts as found.
std::optional<QByteArray> demoData(const QString& name)
{
    QFile file(QStringLiteral(":/demo/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QByteArray requireDemoData(const QString& name)
{
    std::optional<QByteArray> data = demoData(name);
    if (!data)
        throw DemoError{QStringLiteral("Brak pliku danych demo/%1 w programie.").arg(name)};
    return *std::move(data);
}

// Decodes without looking at the error state, unlike utf8Text: invalid bytes come out as
// replacement characters and nothing is thrown.
QString dataText(const QByteArray& data)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    return decoder(data);
}

QByteArray dataInputs(const QStringList& names)
{
    // The order of `names` is part of the result. A file "a" holding "xy" adds "a", a zero byte,
    // "2", a zero byte and "xy"; a change to a file's name, length or content therefore changes
    // the bytes.
    QByteArray inputs;
    for (const QString& name : names) {
        const QByteArray data = requireDemoData(name);
        // each file's name and length go first, so that no two lists give the same bytes
        inputs += name.toUtf8() + '\0' + QByteArray::number(data.size()) + '\0' + data;
    }
    return inputs;
}

} // namespace zetron::demo
