// The chapter catalogue: one row per chapter, with its section links.
#include "Catalogue.h"

namespace zetron::content {

namespace {

constexpr SectionLink kHidden{nullptr, 0};

// Links in label order: Label7, Label8, Label9, Label10, Label11, Label12, Label13, Label14
// (the left column is 7, 9, 11, 13 from the top; the right column 8, 10, 12, 14).
constexpr std::array<Chapter, 8> kChapters = {{
    {"zacznij_his", 1, "kt_01\\", "HISTORIA KOMPUTERÓW", 37, 11,
     {{{"jak to się zaczęło", 1}, {"Amstrad / Schneider", 21}, {"Sinclair", 7}, {"Apple", 24},
       {"Atari", 10}, {"standard IBM PC", 29}, {"Commodore", 15}, {"współczesny PC", 35}}},
     false, false},
    {"zacznij_wnetrze", 2, "kt_02\\", "WNĘTRZE KOMPUTERA PC", 50, 24,
     {{{"płyta główna", 1}, {"karta muzyczna", 30}, {"procesor", 15}, {"karta sieciowa", 37},
       {"pamięć RAM", 21}, {"napędy", 41}, {"karta graficzna", 23}, {"obudowa i zasilacz", 45}}},
     true, true},
    {"zacznij_mysz", 3, "kt_03\\", "KLAWIATURA I MYSZ", 17, 13,
     {{{"klawiatura", 1}, {"mysz", 8}, {"układ klawiszy", 2}, {"trackball", 14},
       {"klawiatura - podłączenie", 7}, {"mysz - podłączenie", 17}, kHidden, kHidden}},
     false, false},
    {"zacznij_druk", 4, "kt_06\\", "DRUKARKA I SKANER", 24, 14,
     {{{"drukarka igłowa", 1}, {"skaner płaski", 13}, {"drukarka atramentowa", 3},
       {"skaner bębnowy", 20}, {"drukarka laserowa", 8}, {"skaner do slajdów", 21},
       {"drukarka - podłączenie", 11}, {"skaner - podłączenie", 22}}},
     false, false},
    {"zacznij_masowe", 5, "kt_04\\", "PAMIĘCI MASOWE", 44, 15,
     {{{"nieco historii", 1}, {"dyski CD-ROM", 21}, {"dyskietki", 3}, {"dyski DVD", 28},
       {"dysk twardy", 9}, {"karty pamięci", 36}, {"dyski ZIP", 19}, {"pamięci Flash USB", 43}}},
     true, false},
    {"zacznij_sys", 6, "kt_05\\", "SYSTEM OPERACYJNY", 54, 27,
     {{{"system operacyjny", 1}, {"Windows XP- cechy", 35}, {"Windows 98- cechy", 4},
       {"Windows XP- obsługa", 38}, {"Windows 98- obsługa", 6}, {"Windows XP- ustawienia", 48},
       {"Windows 98- ustawienia", 31}, {"Windows XP- aktywacja", 53}}},
     false, false},
    {"zacznij_moni", 7, "kt_07\\", "MONITOR", 18, 12,
     {{{"monitor CRT", 1}, {"wyświetlacz LCD", 9}, {"budowa wewnętrzna", 3},
       {"budowa wewnętrzna", 11}, {"monitor - podłączenie", 7}, {"wyświetlacz - podłączenie", 16},
       kHidden, kHidden}},
     false, false},
    {"zacznij_multi", 10, "kt_10\\", "MULTIMEDIA", 17, 26,
     {{{"joystick / gamepad", 1}, kHidden, {"głośniki", 6}, kHidden, {"słuchawki", 13}, kHidden,
       {"mikrofon", 16}, kHidden}},
     false, false},
}};

} // namespace

std::span<const Chapter> chapters()
{
    return kChapters;
}

const Chapter* chapterById(int id)
{
    for (const Chapter& chapter : kChapters) {
        if (chapter.id == id)
            return &chapter;
    }
    return nullptr;
}

const Chapter* chapterByFolder(const QString& folder)
{
    for (const Chapter& chapter : kChapters) {
        if (folder == QLatin1String(chapter.folder))
            return &chapter;
    }
    return nullptr;
}

const Chapter* chapterByStartMethod(const QString& method)
{
    for (const Chapter& chapter : kChapters) {
        if (method == QLatin1String(chapter.startMethod))
            return &chapter;
    }
    return nullptr;
}

} // namespace zetron::content
