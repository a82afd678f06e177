// Form5: the dictionary and quiz window.
#include "zoz_5.h"

namespace zetron {

TForm5::TForm5(Services& services)
    : Window(services, {QStringLiteral("Form5"), QSize(790, 590), WindowStyle::Frame::None, QColor(192, 192, 192), true, {}})
    , MediaPlayer1(services.createMediaPlayer(QStringLiteral("Form5.MediaPlayer1"), this))
    , MediaPlayer2(services.createMediaPlayer(QStringLiteral("Form5.MediaPlayer2"), this))
    , m_cues(MediaPlayer1, content::CuePlayer::Dictionary)
    , m_resultCues(MediaPlayer2, content::CuePlayer::QuizResult)
{
}

void TForm5::Dzwiek(const QString& name)
{
    m_cues.play(name);
    CuePlayed = true;
}

void TForm5::Dzwiek_N(const QString& name)
{
    m_resultCues.play(name);
}

} // namespace zetron
