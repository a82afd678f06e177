// Form3: the main menu.
#pragma once

#include "Window.h"
#include "app/CuePlayer.h"

namespace zetron {

class TForm3 : public Window {
    Q_OBJECT
public:
    explicit TForm3(Services& services);

    // Plays a cue of the main menu's table and sets the latch.
    void Dzwiek(const QString& name);

    int FilmMode = 0;        // 0: films with music ("mov\"), 1: with narration ("mov_spk\")
    bool CuePlayed = false;  // the main menu's cue latch

    MediaPlayer* MediaPlayer1; // cue player

private:
    CuePlayer m_cues;
};

} // namespace zetron
