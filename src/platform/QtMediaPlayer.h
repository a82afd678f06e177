// The media player over Qt Multimedia (GStreamer backend).
#pragma once

#include "Services.h"

#include <QPointer>
#include <QTimer>

class QAudioOutput;
class QMediaPlayer;
class QVideoWidget;

namespace zetron {

// Plays WAV and AVI files. Films play into a video surface laid over a rectangle of a
// window; sounds need none. Every failure is swallowed, as the guide expects of its
// players: a missing file, no sound device or no video output leave it silent, and a film
// that cannot be played leaves its area showing what lies beneath.
class QtMediaPlayer : public MediaPlayer {
    Q_OBJECT
public:
    explicit QtMediaPlayer(QObject* parent = nullptr);
    ~QtMediaPlayer() override;

    void open(const QString& logicalPath) override;
    void setDisplay(QWidget* window, const QRect& rect) override;
    void play() override;
    void close() override;

private:
    void ensurePlayer();
    void onStatusChanged();
    void giveUp();

    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_audio = nullptr;
    QPointer<QVideoWidget> m_video;
    QTimer m_loadingLimit;
    bool m_open = false;
    bool m_ended = false;
};

} // namespace zetron
