// Form3: the main menu.
#pragma once

#include "Window.h"
#include "platform/CuePlayer.h"

#include <array>

namespace zetron {

class Animation;
class HotSpot;
class Picture;
class TextLabel;
namespace content {
struct Chapter;
}

class TForm3 : public Window {
    Q_OBJECT
public:
    explicit TForm3(Services& services);

    // Prepares the menu when the intro hands over: the intro window disabled for good, the
    // lit pictures out, the latch clear, films with music.
    void Start_2();
    // Clears the menu's cue latch.
    void Zerowanie();
    // Plays a cue of the main menu's table and sets the latch.
    void Dzwiek(const QString& name);

    int FilmMode() const { return m_filmMode; } // 0: films with music ("mov\"), 1: with narration
    bool CuePlayed() const { return m_latch.CuePlayed(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A menu item: its hot spot, its lit bullet and what it says of itself.
    struct Item {
        HotSpot* spot;
        Picture* bullet;
        QString description;
    };

    void declareHoverRules();
    void hoverItem(const Item& item);
    void hoverFilmMode();
    void clearDescription();

    void openChapter(const content::Chapter& chapter);
    void Label14Click(); // index
    void Label11Click(); // dictionary
    void Label12Click(); // quiz
    void Label1Click();  // help
    void Label2Click();  // about
    void Label3Click();  // exit
    void Label17Click(); // film mode
    void showFilmModeIcons();

    int m_filmMode = 0;
    CueLatch m_latch;

    // The controls the code reads; the rest are reached through the layout table.
    Picture* m_topBackground = nullptr;    // Image24: logo, title, a PC, the chapters, the icons
    Picture* m_bottomBackground = nullptr; // Image1: index, dictionary and quiz on green
    Animation* m_filmStrip = nullptr;      // Image25: the looping film strip
    Picture* m_systemBullet = nullptr;     // Image14: lit bullet of "system operacyjny"
    Picture* m_indexBullet = nullptr;      // Image26: lit bullet of "indeks"
    Picture* m_musicMode = nullptr;        // Image28: film mode 0 (music), normal
    Picture* m_musicModeLit = nullptr;     // Image29: ... lit
    Picture* m_narrationMode = nullptr;    // Image30: film mode 1 (narration), normal
    Picture* m_narrationModeLit = nullptr; // Image31: ... lit
    TextLabel* m_description = nullptr;    // Label13: the hovered item's description
    TextLabel* m_credits = nullptr;        // Label16: credits, shown by a double-click on the title
    HotSpot* m_filmModeButton = nullptr;   // Label17
    MediaPlayer* MediaPlayer1; // cue player
    CuePlayer m_cues;
    std::array<Item, 11> m_items{};
};

} // namespace zetron
