// The media player of the guide, on GStreamer.
#pragma once

#include "platform/Services.h"
#include "Pipeline.h"
#include "StartUp.h"

#include <QPointer>

typedef struct _GstElement GstElement;

namespace zetron {

class FilmView;

// Plays WAV and AVI files: a pipeline of its own for every file opened, frames drawn by a
// FilmView laid over a rectangle of a window, sound to the sound output found at start.
//
// The user-interface thread never waits for a streaming thread: the pipeline's reports come
// as queued events by its number (media::Pipeline), and a closed pipeline is stopped and
// released on the engine's own threads. Every failure is swallowed, as the guide expects of
// its players: a missing or damaged file stays silent and shows nothing (GStreamer's reason
// goes to the log).
class GstMediaPlayer : public MediaPlayer, private media::Receiver {
    Q_OBJECT
public:
    // `makeAudioSink` makes each pipeline's sound sink: the sound output found at start,
    // unless a test needs a sink of its own.
    explicit GstMediaPlayer(QObject* parent = nullptr, GstElement* (*makeAudioSink)() = media::makeAudioSink);
    ~GstMediaPlayer() override;

    void open(const QString& path) override;
    void open(const ContentFolder& folder, const QString& name) override;
    void setDisplay(QWidget* window, const QRect& rect) override;
    void play() override;
    void close() override;

private:
    void mediaEvent(media::Event event, const QImage& frame) override;
    void start(const QString& file, const media::PipelineMaker& make);

    media::Pipeline m_pipeline;
    GstElement* (*m_makeAudioSink)();
    bool m_ended = false;
    QPointer<FilmView> m_view;
};

} // namespace zetron
