// The one way in which the demo generator reads its data files and writes content files.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>

namespace zetron::demo {

// Writes `bytes` as the file `name` below `root`. `name` is relative, written as the guide
// names its files ("kt_01\txt_1.rtf"); missing folders are created. Throws DemoError
// naming the file.
void writeDemoFile(const QDir& root, const QString& name, const QByteArray& bytes);

// The same for a picture, stored as a Windows bitmap.
void writeDemoFile(const QDir& root, const QString& name, const QImage& bitmap);

// A data file compiled into the generator, by its name below demo/ ("text/kt_01.txt",
// "data/slownik.tsv"); nothing when there is no such file.
std::optional<QByteArray> demoData(const QString& name);

// The same for a file that must be there; throws DemoError naming a missing one.
QByteArray requireDemoData(const QString& name);

// The text of a UTF-8 data file, without the byte order mark an editor may have put first.
QString dataText(const QByteArray& data);

// The named data files as the inputs of a group; throws DemoError naming a missing one.
QByteArray dataInputs(const QStringList& names);

} // namespace zetron::demo
