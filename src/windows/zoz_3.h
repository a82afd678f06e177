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

    // Controls, bottom to top.
    Picture* Image24;    // top background: logo, title, a PC, the chapters, the icons
    Picture* Image1;     // bottom background: index, dictionary and quiz on green
    Animation* Image25;  // looping animation
    Picture* Image2;     // lit help icon
    Picture* Image3;     // lit about icon
    Picture* Image4;     // lit exit icon
    Picture* Image5;     // lit bullet: historia komputerów
    Picture* Image6;     // lit bullet: wnętrze komputera PC
    Picture* Image7;     // lit bullet: klawiatura i mysz
    Picture* Image8;     // lit bullet: monitor
    Picture* Image9;     // lit bullet: drukarka i skaner
    Picture* Image10;    // lit bullet: pamięci masowe
    Picture* Image11;    // lit bullet: multimedia
    Picture* Image14;    // lit bullet: system operacyjny
    Picture* Image26;    // lit bullet: indeks
    Picture* Image12;    // lit bullet: słownik
    Picture* Image13;    // lit bullet: quiz
    Picture* Image28;    // film mode 0 (music), normal
    Picture* Image29;    // film mode 0 (music), lit
    Picture* Image30;    // film mode 1 (narration), normal
    Picture* Image31;    // film mode 1 (narration), lit
    TextLabel* Label13;  // the hovered item's description
    TextLabel* Label16;  // credits, shown by a double-click on the title
    HotSpot* Label15;    // the title: a double-click shows the credits
    HotSpot* Label4;     // historia komputerów
    HotSpot* Label5;     // wnętrze komputera PC
    HotSpot* Label6;     // klawiatura i mysz
    HotSpot* Label7;     // monitor
    HotSpot* Label8;     // drukarka i skaner
    HotSpot* Label9;     // pamięci masowe
    HotSpot* Label10;    // multimedia
    HotSpot* Label18;    // system operacyjny
    HotSpot* Label14;    // indeks
    HotSpot* Label11;    // słownik
    HotSpot* Label12;    // quiz
    HotSpot* Label1;     // help icon
    HotSpot* Label2;     // about icon
    HotSpot* Label3;     // exit icon
    HotSpot* Label17;    // film-mode button
    MediaPlayer* MediaPlayer1; // cue player
    CuePlayer m_cues;
    std::array<Item, 11> m_items;
};

} // namespace zetron
