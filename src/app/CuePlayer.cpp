// A window's sound cue player.
#include "CuePlayer.h"

#include "platform/ProgramFolder.h"

namespace zetron {

CuePlayer::CuePlayer(MediaPlayer* player, content::CuePlayer table)
    : m_player(player)
    , m_table(table)
{
    // The device is released as soon as the cue has finished.
    QObject::connect(m_player, &MediaPlayer::notify, m_player, [player] { player->close(); });
}

void CuePlayer::play(const QString& name)
{
    // An unknown name leaves the relative path empty: opening the bare program folder fails
    // quietly after the open has closed whatever this player was playing.
    m_player->open(ProgramFolder::join(content::cuePath(m_table, name)));
    m_player->play();
}

} // namespace zetron
