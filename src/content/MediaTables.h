// Which chapter pages come with a film and which with an extra picture.
#pragma once

#include <QString>

#include <span>

namespace zetron::content {

struct FilmEntry {
    const char* folder;  // chapter folder, "kt_01\\"
    int page;            // page number, counted from 1
    const char* file;    // film file name inside the film folder
};

struct PictureEntry {
    const char* folder;
    int page;
    const char* file;     // a name of the content folder: "kt_09\\amiga_wb.bmp"
    const char* caption;  // the picture window's title (UTF-8)
};

std::span<const FilmEntry> filmTable();
std::span<const PictureEntry> pictureTable();

// The film file name of a page, or an empty string. The folder is compared exactly.
QString filmFor(const QString& chapterFolder, int page);
// The picture entry of a page, or nullptr.
const PictureEntry* pictureFor(const QString& chapterFolder, int page);

} // namespace zetron::content
