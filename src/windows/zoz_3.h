// Form3: the main menu.
#pragma once

#include "Window.h"
#include "platform/CuePlayer.h"

namespace zetron {

class TForm3 : public Window {
    Q_OBJECT
public:
    explicit TForm3(Services& services);

    // Plays a cue of the main menu's table and sets the latch.
    void Dzwiek(const QString& name);

    int FilmMode() const { return m_filmMode; } // 0: films with music ("mov\"), 1: with narration
    bool CuePlayed() const { return m_latch.CuePlayed(); }

private:
    int m_filmMode = 0;
    CueLatch m_latch;
    MediaPlayer* MediaPlayer1; // cue player
    CuePlayer m_cues;
};

} // namespace zetron
