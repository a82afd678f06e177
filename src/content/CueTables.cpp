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
    {"butelka", "fx\\fx_b1.wav", "fx\\fx_b1.wav", "fx\\fx_b1.wav", nullptr},
    {"drewno", "fx\\fx_d1.wav", "fx\\fx_d1.wav", "fx\\fx_d1.wav", nullptr},
    {"bep", "fx\\fx_k1.wav", "fx\\fx_k1.wav", "fx\\fx_k1.wav", nullptr},
    {"klucz", "fx\\fx_k2.wav", "fx\\fx_k2.wav", "fx\\fx_k2.wav", nullptr},
    {"pyk", "fx\\fx_k3.wav", "fx\\fx_k3.wav", "fx\\fx_k3.wav", nullptr},
    {"woda", "fx\\fx_w1.wav", "fx\\fx_w1.wav", "fx\\fx_w1.wav", nullptr},
    {"metal", "fx\\fx_m1.wav", "fx\\fx_m1.wav", "fx\\fx_m1.wav", nullptr},
    {"listwa", "fx\\fx_l1.wav", "fx\\fx_l1.wav", "fx\\fx_l1.wav", nullptr},
    {"plastik", "fx\\fx_p1.wav", "fx\\fx_p1.wav", "fx\\fx_p1.wav", nullptr},
    {"trzask", "fx\\fx_t1.wav", "fx\\fx_t1.wav", "fx\\fx_t1.wav", nullptr},
    {"swiatlo", "fx\\fx_k4.wav", "fx\\fx_hg.wav", nullptr, nullptr},
    {"koniec", "fx\\sf_02.wav", "fx\\koniec.wav", "fx\\sf_02.wav", "fx\\sf_02.wav"},
    {"k0", nullptr, "fx\\klaw_0.wav", nullptr, nullptr},
    {"k1", nullptr, "fx\\klaw_1.wav", nullptr, nullptr},
    {"k2", nullptr, "fx\\klaw_2.wav", nullptr, nullptr},
    {"k3", nullptr, "fx\\klaw_3.wav", nullptr, nullptr},
    {"k4", nullptr, "fx\\klaw_4.wav", nullptr, nullptr},
    {"k5", nullptr, "fx\\klaw_5.wav", nullptr, nullptr},
    {"wynik", nullptr, nullptr, "fx\\sf_03.wav", "fx\\sf_03.wav"},
    {"wiwat", nullptr, nullptr, "fx\\sf_04.wav", "fx\\sf_04.wav"},
    {"kraksa", nullptr, nullptr, "fx\\sf_01.wav", "fx\\sf_01.wav"},
};

constexpr const char* kAllFiles[] = {
    "fx\\fx_b1.wav", "fx\\fx_d1.wav", "fx\\fx_k1.wav", "fx\\fx_k2.wav", "fx\\fx_k3.wav",
    "fx\\fx_w1.wav", "fx\\fx_m1.wav", "fx\\fx_l1.wav", "fx\\fx_p1.wav", "fx\\fx_t1.wav",
    "fx\\fx_k4.wav", "fx\\fx_hg.wav", "fx\\sf_02.wav", "fx\\koniec.wav", "fx\\klaw_0.wav",
    "fx\\klaw_1.wav", "fx\\klaw_2.wav", "fx\\klaw_3.wav", "fx\\klaw_4.wav", "fx\\klaw_5.wav",
    "fx\\sf_03.wav", "fx\\sf_04.wav", "fx\\sf_01.wav",
};

const char* fileOf(const CueRow& row, CuePlayer player)
{
    switch (player) {
    case CuePlayer::MainMenu: return row.mainMenu;
    case CuePlayer::Viewer: return row.viewer;
    case CuePlayer::Dictionary: return row.dictionary;
    case CuePlayer::QuizResult: return row.quizResult;
    }
    return nullptr;
}

} // namespace

QString cuePath(CuePlayer player, const QString& name)
{
    for (const CueRow& row : kCues) {
        if (name == QLatin1String(row.name)) {
            const char* file = fileOf(row, player);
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
