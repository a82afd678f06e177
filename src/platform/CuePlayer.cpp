// A window's sound cue player.
#include "CuePlayer.h"

namespace zetron {

CuePlayer::CuePlayer(MediaPlayer* player, const ContentFolder& folder, content::CueTable table, CueLatch* latch)
    : m_player(player)
    , m_folder(folder)
    , m_table(table)
    , m_latch(latch)
{
    // The device is released as soon as the cue has finished.
    QObject::connect(m_player, &MediaPlayer::notify, m_player, [player] { player->close(); });
}

void CuePlayer::play(const QString& name)
{
    const QString file = content::cuePath(m_table, name);
    if (file.isEmpty()) {
        m_player->close();
    } else {
        m_player->open(m_folder, file);
        m_player->play();
    }
    if (m_latch)
        m_latch->set();
}

void CuePlayer::playOnce(const QString& name)
{
    if (!m_latch || !m_latch->CuePlayed())
        play(name);
}

} // namespace zetron
