// A window's sound cue player: maps a cue name to its WAV file through the window's table,
// plays it on the window's hidden media player and keeps the window's cue latch.
#pragma once

#include "content/CueTables.h"
#include "platform/Services.h"

namespace zetron {

// The latch a window's cue player sets after every cue. A hover cue guarded by it sounds
// once per visit to an item; the window clears it when the pointer reaches neutral ground.
class CueLatch {
public:
    bool CuePlayed() const { return m_played; }
    void set() { m_played = true; }
    void clear() { m_played = false; }

private:
    bool m_played = false;
};

class CuePlayer {
public:
    // The cues' files are found in `folder`. `latch` is the window's latch, set after every
    // cue; nullptr for a player that leaves the latch alone (the quiz's result sounds).
    CuePlayer(MediaPlayer* player, const ContentFolder& folder, content::CueTable table, CueLatch* latch);

    // Plays the cue asynchronously. A new cue cuts off the one this player is sounding; a
    // name the table does not know plays nothing and stops it. Failures are silent.
    void play(const QString& name);

    // Plays the cue only while the latch is clear.
    void playOnce(const QString& name);

    MediaPlayer* player() const { return m_player; }

private:
    MediaPlayer* m_player;
    const ContentFolder& m_folder;
    content::CueTable m_table;
    CueLatch* m_latch;
};

} // namespace zetron
