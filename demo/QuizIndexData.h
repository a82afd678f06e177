// The demo's tables of quiz questions, index terms and extra pictures (demo/data), compiled
// into the tool.
#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <optional>

namespace zetron::demo {

// A data file of demo/data ("indeks.tsv", "peryf.tsv", "pictures_extra.tsv") as text;
// nothing when the tool has none.
std::optional<QString> quizIndexDataText(const QString& fileName);

// One row of pictures_extra.tsv.
struct ExtraPicture {
    QString file;     // relative to the content folder, with backslashes: "kt_09\hdd.bmp"
    QSize size;
    QString subject;  // what drawLargePicture draws
    int line = 0;     // in the table, for messages
};

// The rows of pictures_extra.tsv. Throws DemoError naming the line of a row that is not
// "File<TAB>WxH<TAB>Subject" with a positive size, or when the table is missing.
QList<ExtraPicture> extraPictures();

} // namespace zetron::demo
