// The small pictures of the dictionary, the quiz and the index: one drawn subject each, named
// by the English key of the picture list (data/pictures.tsv), at the size the list gives.
#pragma once

#include <QDir>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

namespace zetron::demo {

// One row of the picture list: `file` is relative to the content folder with backslashes
// ("kt_08\myszka.bmp"), `line` the row's line number in its file (the header is line 1).
struct PictureRow {
    QString file;
    QSize size;
    QString subject;
    int line = 0;
};

// The subjects drawSubjectPicture knows, in a stable order.
QStringList pictureSubjects();

// The drawings of demo/art that subjects are drawn from ("art/modem.svg"), named as data files
// (DemoData.h), so that a group can count them among its inputs.
QStringList subjectArtFiles();

// True when drawSubjectPicture has a drawing for `subject`. Keys are compared without
// regard to case or to runs of spaces.
bool isPictureSubject(const QString& subject);

// `subject` drawn to fill `size`, on a white ground that fades into the white page the
// pictures are shown on; without alpha, so it is saved as a 24-bit bitmap. A null image for
// a subject that has no drawing or an empty size. Throws DemoError when its drawing in
// demo/art is missing or not an SVG drawing of the motif canvas.
QImage drawSubjectPicture(const QString& subject, QSize size);

// The rows of a picture list in the format of data/pictures.tsv (UTF-8, a header line
// "File<TAB>Size<TAB>Subject", one row per line). Throws DemoError naming `sourceName` and
// the line for a row that is malformed: a wrong field count, a size that is not WxH with both
// sides from 1 to 2000, an empty subject, or a file that is not a relative path below the
// content folder.
QList<PictureRow> parsePictureRows(const QByteArray& tsv, const QString& sourceName);

// The picture list compiled into the tool (data/pictures.tsv).
QList<PictureRow> pictureRows();

// Draws `row` and writes it under `root` as a 24-bit Windows bitmap.
// Throws DemoError for a subject without a drawing or a file that cannot be written.
void writeSubjectPicture(const QDir& root, const PictureRow& row);

} // namespace zetron::demo
