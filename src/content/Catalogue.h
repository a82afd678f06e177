// The chapter catalogue and the section links of each chapter.
#pragma once

#include <QString>

#include <array>
#include <span>

namespace zetron::content {

// A section link of the viewer's section panel. Links are kept in label order:
// Label7 .. Label14 (left column 7, 9, 11, 13; right column 8, 10, 12, 14).
struct SectionLink {
    const char* name;  // section name shown in the panel (UTF-8); nullptr for a hidden link
    int page;          // page number the link opens, counted from 1; 0 for a hidden link
};

struct Chapter {
    const char* menuItem;      // the main menu's item that opens it: "Label4"
    int id;                    // ChapterId: 1..7 or 10
    const char* folder;        // "kt_01\\"
    const char* title;         // shown in Label16 (UTF-8)
    const char* indexName;     // the chapter's name in the index file's Chapter field (UTF-8)
    int pages;
    int panel;                 // number of the section panel picture: 11 means Image11
    std::array<SectionLink, 8> links;  // index 0 is Label7, index 7 is Label14
    bool lightsFilmAtStart;    // Image25 lit by the chapter start
    bool lightsPictureAtStart; // Image31 lit by the chapter start

    int lastPageIndex() const { return pages - 1; }
    QString folderName() const { return QString::fromLatin1(folder); }
    QString titleText() const { return QString::fromUtf8(title); }
};

// The eight chapters in the order of their numbers.
std::span<const Chapter> chapters();
const Chapter* chapterById(int id);
const Chapter* chapterByFolder(const QString& folder);
// The chapter an index record names: the name must be exactly equal, letter case and blanks
// included; nullptr for any other text.
const Chapter* chapterByIndexName(const QString& name);

// The picture numbers of the eight section panels, in drawing order.
inline constexpr std::array<int, 8> kSectionPanels = {11, 12, 13, 14, 15, 26, 27, 24};

} // namespace zetron::content
