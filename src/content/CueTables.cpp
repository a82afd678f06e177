// The sound cue tables of the four cue players.
#include "CueTables.h"

#include <array>

namespace zetron::content {

namespace {

// One row per cue name: the file each player plays for it, or nullptr where the player
// does not know the name. The same name may map to different files in different windows.
struct CueRow {
    const char* name;
    const char* mainMenu;   // Form3.Dzwiek
    const char* viewer;     // Form4.Dzwiek
    const char* dictionary; // Form5.Dzwiek
    const char* quizResult; // Form5.Dzwiek_N
};

constexpr CueRow kCues[] = {
    {.name = "butelka", .mainMenu = "fx\\fx_b1.wav", .viewer = "fx\\fx_b1.wav", .dictionary = "fx\\fx_b1.wav", .quizResult = nullptr},
    {.name = "drewno", .mainMenu = "fx\\fx_d1.wav", .viewer = "fx\\fx_d1.wav", .dictionary = "fx\\fx_d1.wav", .quizResult = nullptr},
    {.name = "bep", .mainMenu = "fx\\fx_k1.wav", .viewer = "fx\\fx_k1.wav", .dictionary = "fx\\fx_k1.wav", .quizResult = nullptr},
    {.name = "klucz", .mainMenu = "fx\\fx_k2.wav", .viewer = "fx\\fx_k2.wav", .dictionary = "fx\\fx_k2.wav", .quizResult = nullptr},
    {.name = "pyk", .mainMenu = "fx\\fx_k3.wav", .viewer = "fx\\fx_k3.wav", .dictionary = "fx\\fx_k3.wav", .quizResult = nullptr},
    {.name = "woda", .mainMenu = "fx\\fx_w1.wav", .viewer = "fx\\fx_w1.wav", .dictionary = "fx\\fx_w1.wav", .quizResult = nullptr},
    {.name = "metal", .mainMenu = "fx\\fx_m1.wav", .viewer = "fx\\fx_m1.wav", .dictionary = "fx\\fx_m1.wav", .quizResult = nullptr},
    {.name = "listwa", .mainMenu = "fx\\fx_l1.wav", .viewer = "fx\\fx_l1.wav", .dictionary = "fx\\fx_l1.wav", .quizResult = nullptr},
    {.name = "plastik", .mainMenu = "fx\\fx_p1.wav", .viewer = "fx\\fx_p1.wav", .dictionary = "fx\\fx_p1.wav", .quizResult = nullptr},
    {.name = "trzask", .mainMenu = "fx\\fx_t1.wav", .viewer = "fx\\fx_t1.wav", .dictionary = "fx\\fx_t1.wav", .quizResult = nullptr},
    {.name = "swiatlo", .mainMenu = "fx\\fx_k4.wav", .viewer = "fx\\fx_hg.wav", .dictionary = nullptr, .quizResult = nullptr},
    {.name = "koniec", .mainMenu = "fx\\sf_02.wav", .viewer = "fx\\koniec.wav", .dictionary = "fx\\sf_02.wav", .quizResult = "fx\\sf_02.wav"},
    {.name = "k0", .mainMenu = nullptr, .viewer = "fx\\klaw_0.wav", .dictionary = nullptr, .quizResult = nullptr},
    {.name = "k1", .mainMenu = nullptr, .viewer = "fx\\klaw_1.wav", .dictionary = nullptr, .quizResult = nullptr},
    {.name = "k2", .mainMenu = nullptr, .viewer = "fx\\klaw_2.wav", .dictionary = nullptr, .quizResult = nullptr},
    {.name = "k3", .mainMenu = nullptr, .viewer = "fx\\klaw_3.wav", .dictionary = nullptr, .quizResult = nullptr},
    {.name = "k4", .mainMenu = nullptr, .viewer = "fx\\klaw_4.wav", .dictionary = nullptr, .quizResult = nullptr},
    {.name = "k5", .mainMenu = nullptr, .viewer = "fx\\klaw_5.wav", .dictionary = nullptr, .quizResult = nullptr},
    {.name = "wynik", .mainMenu = nullptr, .viewer = nullptr, .dictionary = "fx\\sf_03.wav", .quizResult = "fx\\sf_03.wav"},
    {.name = "wiwat", .mainMenu = nullptr, .viewer = nullptr, .dictionary = "fx\\sf_04.wav", .quizResult = "fx\\sf_04.wav"},
    {.name = "kraksa", .mainMenu = nullptr, .viewer = nullptr, .dictionary = "fx\\sf_01.wav", .quizResult = "fx\\sf_01.wav"},
};

constexpr const char* kAllFiles[] = {
    "fx\\fx_b1.wav", "fx\\fx_d1.wav", "fx\\fx_k1.wav", "fx\\fx_k2.wav", "fx\\fx_k3.wav",
    "fx\\fx_w1.wav", "fx\\fx_m1.wav", "fx\\fx_l1.wav", "fx\\fx_p1.wav", "fx\\fx_t1.wav",
    "fx\\fx_k4.wav", "fx\\fx_hg.wav", "fx\\sf_02.wav", "fx\\koniec.wav", "fx\\klaw_0.wav",
    "fx\\klaw_1.wav", "fx\\klaw_2.wav", "fx\\klaw_3.wav", "fx\\klaw_4.wav", "fx\\klaw_5.wav",
    "fx\\sf_03.wav", "fx\\sf_04.wav", "fx\\sf_01.wav",
};

const char* fileOf(const CueRow& row, CueTable table)
{
    switch (table) {
    case CueTable::MainMenu: return row.mainMenu;
    case CueTable::Viewer: return row.viewer;
    case CueTable::Dictionary: return row.dictionary;
    case CueTable::QuizResult: return row.quizResult;
    }
    return nullptr;
}

} // namespace

QString cuePath(CueTable table, const QString& name)
{
    for (const CueRow& row : kCues) {
        if (name == QLatin1String(row.name)) {
            const char* file = fileOf(row, table);
            return file ? QString::fromLatin1(file) : QString();
        }
    }
    return {};
}

std::span<const char* const> allCueFiles()
{
    return kAllFiles;
}

} // namespace zetron::content
