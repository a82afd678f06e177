// The chapter catalogue: one row per chapter, with its section links.
#include "Catalogue.h"

namespace zetron::content {

namespace {

constexpr SectionLink kHidden{.name = nullptr, .page = 0};

// Links in label order: Label7, Label8, Label9, Label10, Label11, Label12, Label13, Label14
// (the left column is 7, 9, 11, 13 from the top; the right column 8, 10, 12, 14).
constexpr std::array<Chapter, 8> kChapters = {{
    {.menuItem = "Label4",
     .id = 1,
     .folder = "kt_01\\",
     .title = "HISTORIA KOMPUTERÓW",
     .indexName = "Historia komputerów",
     .pages = 37,
     .panel = 11,
     .links = {{{"jak to się zaczęło", 1}, {"Amstrad / Schneider", 21},
                 {"Sinclair", 7}, {"Apple", 24},
                 {"Atari", 10}, {"standard IBM PC", 29},
                 {"Commodore", 15}, {"współczesny PC", 35}}},
     .lightsFilmAtStart = false,
     .lightsPictureAtStart = false},
    {.menuItem = "Label5",
     .id = 2,
     .folder = "kt_02\\",
     .title = "WNĘTRZE KOMPUTERA PC",
     .indexName = "Wnętrze PC",
     .pages = 50,
     .panel = 24,
     .links = {{{"płyta główna", 1}, {"karta muzyczna", 30},
                 {"procesor", 15}, {"karta sieciowa", 37},
                 {"pamięć RAM", 21}, {"napędy", 41},
                 {"karta graficzna", 23}, {"obudowa i zasilacz", 45}}},
     .lightsFilmAtStart = true,
     .lightsPictureAtStart = true},
    {.menuItem = "Label6",
     .id = 3,
     .folder = "kt_03\\",
     .title = "KLAWIATURA I MYSZ",
     .indexName = "Klawiatura i mysz",
     .pages = 17,
     .panel = 13,
     .links = {{{"klawiatura", 1}, {"mysz", 8},
                 {"układ klawiszy", 2}, {"trackball", 14},
                 {"klawiatura - podłączenie", 7}, {"mysz - podłączenie", 17},
                 kHidden, kHidden}},
     .lightsFilmAtStart = false,
     .lightsPictureAtStart = false},
    {.menuItem = "Label8",
     .id = 4,
     .folder = "kt_06\\",
     .title = "DRUKARKA I SKANER",
     .indexName = "Drukarka i skaner",
     .pages = 24,
     .panel = 14,
     .links = {{{"drukarka igłowa", 1}, {"skaner płaski", 13},
                 {"drukarka atramentowa", 3}, {"skaner bębnowy", 20},
                 {"drukarka laserowa", 8}, {"skaner do slajdów", 21},
                 {"drukarka - podłączenie", 11}, {"skaner - podłączenie", 22}}},
     .lightsFilmAtStart = false,
     .lightsPictureAtStart = false},
    {.menuItem = "Label9",
     .id = 5,
     .folder = "kt_04\\",
     .title = "PAMIĘCI MASOWE",
     .indexName = "Pamięci masowe",
     .pages = 44,
     .panel = 15,
     .links = {{{"nieco historii", 1}, {"dyski CD-ROM", 21},
                 {"dyskietki", 3}, {"dyski DVD", 28},
                 {"dysk twardy", 9}, {"karty pamięci", 36},
                 {"dyski ZIP", 19}, {"pamięci Flash USB", 43}}},
     .lightsFilmAtStart = true,
     .lightsPictureAtStart = false},
    {.menuItem = "Label18",
     .id = 6,
     .folder = "kt_05\\",
     .title = "SYSTEM OPERACYJNY",
     .indexName = "System operacyjny",
     .pages = 54,
     .panel = 27,
     .links = {{{"system operacyjny", 1}, {"Windows XP- cechy", 35},
                 {"Windows 98- cechy", 4}, {"Windows XP- obsługa", 38},
                 {"Windows 98- obsługa", 6}, {"Windows XP- ustawienia", 48},
                 {"Windows 98- ustawienia", 31}, {"Windows XP- aktywacja", 53}}},
     .lightsFilmAtStart = false,
     .lightsPictureAtStart = false},
    {.menuItem = "Label7",
     .id = 7,
     .folder = "kt_07\\",
     .title = "MONITOR",
     .indexName = "Monitor",
     .pages = 18,
     .panel = 12,
     .links = {{{"monitor CRT", 1}, {"wyświetlacz LCD", 9},
                 {"budowa wewnętrzna", 3}, {"budowa wewnętrzna", 11},
                 {"monitor - podłączenie", 7}, {"wyświetlacz - podłączenie", 16},
                 kHidden, kHidden}},
     .lightsFilmAtStart = false,
     .lightsPictureAtStart = false},
    {.menuItem = "Label10",
     .id = 10,
     .folder = "kt_10\\",
     .title = "MULTIMEDIA",
     .indexName = "Multimedia",
     .pages = 17,
     .panel = 26,
     .links = {{{"joystick / gamepad", 1}, kHidden,
                 {"głośniki", 6}, kHidden,
                 {"słuchawki", 13}, kHidden,
                 {"mikrofon", 16}, kHidden}},
     .lightsFilmAtStart = false,
     .lightsPictureAtStart = false},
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

const Chapter* chapterByIndexName(const QString& name)
{
    for (const Chapter& chapter : kChapters) {
        if (name == QString::fromUtf8(chapter.indexName))
            return &chapter;
    }
    return nullptr;
}

} // namespace zetron::content
