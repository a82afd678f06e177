// Form5: the dictionary and quiz window.
#pragma once

#include "Window.h"
#include "platform/CuePlayer.h"

namespace zetron {

class TForm5 : public Window {
    Q_OBJECT
public:
    explicit TForm5(Services& services);

    // Plays a cue of the window's table and sets the latch.
    void Dzwiek(const QString& name);
    // Plays a quiz result sound on the second player; the latch is left alone.
    void Dzwiek_N(const QString& name);

    bool CuePlayed() const { return m_latch.CuePlayed(); }

    // The main menu's ways in; the dictionary and the quiz fill them.
    void Start_Slownik() {} // puts the window into dictionary mode
    void Startuj() {}       // starts the dictionary: the list and the first entry
    void Start_Quiz() {}    // puts the window into the quiz's category choice

private:
    CueLatch m_latch;
    MediaPlayer* MediaPlayer1; // cue player
    MediaPlayer* MediaPlayer2; // quiz result player
    CuePlayer m_cues;
    CuePlayer m_resultCues;
};

} // namespace zetron
