// Form5: the dictionary and quiz window.
#include "zoz_5.h"

namespace zetron {

TForm5::TForm5(Services& services)
    : Window(services, {.name = QStringLiteral("Form5"), .clientSize = QSize(790, 590),
                        .background = QColor(192, 192, 192), .stayOnTop = true})
    , MediaPlayer1(services.createMediaPlayer(QStringLiteral("Form5.MediaPlayer1"), this))
    , MediaPlayer2(services.createMediaPlayer(QStringLiteral("Form5.MediaPlayer2"), this))
    , m_cues(MediaPlayer1, content::CueTable::Dictionary, &m_latch)
    , m_resultCues(MediaPlayer2, content::CueTable::QuizResult, nullptr)
{
}

void TForm5::Dzwiek(const QString& name)
{
    m_cues.play(name);
}

void TForm5::Dzwiek_N(const QString& name)
{
    m_resultCues.play(name);
}

} // namespace zetron
