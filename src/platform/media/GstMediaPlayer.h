// The media player of the guide, on GStreamer.
#pragma once

#include "platform/Services.h"
#include "MediaEngine.h"

#include <QPointer>

#include <functional>

typedef struct _GstElement GstElement;

namespace zetron {

class FilmView;

// Plays WAV and AVI files: a pipeline of its own for every file opened, frames drawn by a
// FilmView laid over a rectangle of a window, sound to the sound output found at start.
//
// The user-interface thread never waits for a streaming thread: streaming threads only
// queue reports (frames, the end, a failure) tagged with the pipeline's number, the player
// drops reports of pipelines it has closed, and a closed pipeline is stopped and released
// on the engine's own thread. Every failure is swallowed, as the guide expects of its
// players: a missing or damaged file stays silent and shows nothing.
class GstMediaPlayer : public MediaPlayer, private media::Receiver {
    Q_OBJECT
public:
    explicit GstMediaPlayer(QObject* parent = nullptr);
    ~GstMediaPlayer() override;

    void open(const QString& path) override;
    void open(const ContentFolder& folder, const QString& name) override;
    void setDisplay(QWidget* window, const QRect& rect) override;
    void play() override;
    void close() override;

private:
    void mediaEvent(media::Event event, const QImage& frame) override;
    // Makes the pipeline (with the sinks it is given) and listens to it.
    void start(const std::function<GstElement*(GstElement* video, GstElement* audio)>& makePipeline);
    void release();

    GstElement* m_pipeline = nullptr;
    quint64 m_session = 0;
    bool m_ended = false;
    QPointer<FilmView> m_view;
};

} // namespace zetron
