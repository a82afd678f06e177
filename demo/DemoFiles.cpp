#include "DemoFiles.h"

#include "Demo.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

namespace zetron::demo {

void writeDemoFile(const QDir& root, const QString& name, const QByteArray& bytes)
{
    const QString path = root.filePath(QString(name).replace(u'\\', u'/'));
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder)) {
        throw DemoError{QStringLiteral("Nie można utworzyć katalogu „%1” na plik „%2”.")
                            .arg(QDir::toNativeSeparators(folder), name)};
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()
        || !file.flush()) {
        throw DemoError{QStringLiteral("Nie można zapisać pliku „%1”: %2.").arg(name, file.errorString())};
    }
}

void writeDemoFile(const QDir& root, const QString& name, const QImage& bitmap)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!bitmap.save(&buffer, "BMP"))
        throw DemoError{QStringLiteral("Nie można zapisać obrazka „%1” jako mapy bitowej.").arg(name)};
    writeDemoFile(root, name, bytes);
}

} // namespace zetron::demo
