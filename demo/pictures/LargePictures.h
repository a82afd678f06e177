// The pictures of the quiz and of the chapter pages' extra picture window: the large
// pictures of "kt_09\", explored a part at a time through a 595 x 348 view, and the small
// question and verdict pictures of the quiz in "kt_08\".
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace zetron::demo {

// Draws the picture named by `subject` (a key of demo/data/pictures_extra.tsv such as
// "hard disk parts", "taskbar", "trophy cup") at exactly `size`, without alpha. Large
// pictures carry `caption` in their title band; the small quiz pictures ignore it.
// Throws DemoError for a subject it does not know or a size that is empty.
QImage drawLargePicture(const QString& subject, const QString& caption, QSize size);

// Every subject drawLargePicture knows.
QStringList largePictureSubjects();

// The caption the picture window shows for an extra picture ("kt_09\hdd.bmp"): the first
// caption the page picture table gives it, or the one of the page that the table leaves
// out; empty for a file of no chapter page.
QString extraPictureCaption(const QString& file);

// Writes every picture of demo/data/pictures_extra.tsv into the content folder `contentDir`
// as a 24-bit Windows bitmap, creating "kt_08" and "kt_09" as needed. Throws DemoError
// naming the file or the line of the table that failed.
void writeQuizIndexPictures(const QString& contentDir);

} // namespace zetron::demo
