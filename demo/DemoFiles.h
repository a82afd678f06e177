// The one way in which the demo generator writes content files.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QString>

namespace zetron::demo {

// Writes `bytes` as the file `name` below `root`. `name` is relative, written as the guide
// names its files ("kt_01\txt_1.rtf"); missing folders are created. Throws DemoError
// naming the file.
void writeDemoFile(const QDir& root, const QString& name, const QByteArray& bytes);

// The same for a picture, stored as a Windows bitmap.
void writeDemoFile(const QDir& root, const QString& name, const QImage& bitmap);

} // namespace zetron::demo
