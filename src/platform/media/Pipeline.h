// One pipeline's life in one place.
#pragma once

#include "Reports.h"

#include <QString>

#include <atomic>
#include <functional>

typedef struct _GstElement GstElement;

namespace zetron::media {

// Makes the pipeline of one file around the sinks it is given (see Sources.h); null where
// it cannot. Takes the sinks either way.
using PipelineMaker = std::function<GstElement*(GstElement* videoSink, GstElement* audioSink)>;

// A pipeline from its making to its teardown: made with the guide's frame sink, attached to
// a fresh number that its receiver listens to, its bus handled (the end and errors reported
// by that number, errors and warnings logged), forgotten by the receiver and handed over to
// be taken down when closed. Streaming threads know the pipeline by its number only, never
// by this object or its receiver, so a late frame or message of a closed pipeline finds
// nobody. On the user-interface thread.
class Pipeline {
public:
    Pipeline() = default;
    ~Pipeline();
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;

    // Closes what was open, then makes the pipeline of `file` (named so in the log) with a
    // frame sink that delivers at the frames' time and `audioSink` (taken). From now on
    // `receiver` hears its reports. False when nothing could be made; nothing is reported
    // then.
    bool open(Receiver& receiver, const QString& file, const PipelineMaker& make, GstElement* audioSink);
    bool isOpen() const { return m_element != nullptr; }

    // Sets off playing and returns: the streaming threads do the rest. False when GStreamer
    // refused at once (the error is in the log).
    bool play();

    // The receiver hears nothing more from this pipeline; it is stopped and released on the
    // engine's own thread (Teardown.h). Returns at once.
    void close();

private:
    GstElement* m_element = nullptr;
    quint64 m_session = 0;
    std::atomic<bool>* m_closed = nullptr; // in the bus handler's tag
    QString m_file;
};

} // namespace zetron::media
