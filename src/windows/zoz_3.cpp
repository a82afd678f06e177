// Form3: the main menu.
#include "zoz_3.h"

namespace zetron {

TForm3::TForm3(Services& services)
    : Window(services, {QStringLiteral("Form3"), QSize(790, 590), WindowStyle::Frame::None, QColor(0, 128, 0), true, {}})
    , MediaPlayer1(services.createMediaPlayer(QStringLiteral("Form3.MediaPlayer1"), this))
    , m_cues(MediaPlayer1, content::CuePlayer::MainMenu)
{
}

void TForm3::Dzwiek(const QString& name)
{
    m_cues.play(name);
    CuePlayed = true;
}

} // namespace zetron
