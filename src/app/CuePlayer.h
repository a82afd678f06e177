// A window's sound cue player: maps a cue name to its WAV file and plays it.
#pragma once

#include "content/CueTables.h"
#include "platform/Services.h"

namespace zetron {

class CuePlayer {
public:
    CuePlayer(MediaPlayer* player, content::CuePlayer table);

    // Plays the cue asynchronously. A new cue cuts off the one this player is sounding; a
    // name the table does not know plays nothing but still stops it. Failures are silent.
    void play(const QString& name);

private:
    MediaPlayer* m_player;
    content::CuePlayer m_table;
};

} // namespace zetron
