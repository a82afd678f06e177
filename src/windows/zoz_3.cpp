// Form3: the main menu.
#include "zoz_3.h"

namespace zetron {

TForm3::TForm3(Services& services)
    : Window(services, {.name = QStringLiteral("Form3"), .clientSize = QSize(790, 590), .background = QColor(0, 128, 0),
                        .stayOnTop = true})
    , MediaPlayer1(services.createMediaPlayer(QStringLiteral("Form3.MediaPlayer1"), this))
    , m_cues(MediaPlayer1, content::CueTable::MainMenu, &m_latch)
{
}

void TForm3::Dzwiek(const QString& name)
{
    m_cues.play(name);
}

} // namespace zetron
