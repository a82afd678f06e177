// What every player of the guide shares: GStreamer brought up once, the sound output found
// once, the road by which streaming threads reach the user-interface thread, and the thread
// that takes finished pipelines down.
#pragma once

#include <QImage>
#include <QObject>

#include <functional>

#include <gst/app/gstappsink.h>

namespace zetron {
class ContentFolder;
}

namespace zetron::media {

// Starts bringing GStreamer up on a thread of its own (plugin registry, the era's decoders,
// the sound output probe) a moment after the program has started, so that neither the first
// window nor the first film of a run pays for it. Cheap to call again; the guide calls it
// when its players are made.
void warmUp();

// Waits for warmUp() to finish (starting it if needed). Every GStreamer call of the
// user-interface thread comes after this.
void ensureReady();

// A sink for the pipeline's sound: the sound server or device found at warm-up, or, where
// there is none, a sink that keeps time in silence, so films still show and cues still end.
GstElement* makeAudioSink();
// Whether warm-up found a sound output.
bool soundOutputAvailable();

// The pipeline of one file as the guide plays it: a playbin that takes pictures and sound
// and nothing else, with the given sinks, the era's formats looked after. Null when
// GStreamer has no playbin. After ensureReady().
GstElement* makePipeline(const QString& absoluteFile, GstElement* videoSink, GstElement* audioSink);
// The same for a file of a content folder. A folder's file is read from its real path; a
// file of a disc image through an appsrc that reads it at its place in the image, by the
// demuxer's requests (random access, so seeking works as in a file). Null also when the file
// cannot be opened. After ensureReady().
GstElement* makePipeline(const ContentFolder& folder, const QString& name, GstElement* videoSink,
                         GstElement* audioSink);
// The sink that hands frames over as 32-bit pixels in the byte order of
// QImage::Format_RGB32, through `callbacks` on streaming threads. `sync`: at their time, or
// (false) as fast as they are decoded.
GstElement* makeFrameSink(bool sync, GstAppSinkCallbacks* callbacks, void* data);

// What a streaming thread reports about one pipeline.
enum class Event { Frame, End, Failure };

// Receives a pipeline's reports on the user-interface thread. A receiver is told apart by
// a number that is never used again, so a report of a pipeline that has been closed finds
// nobody and is dropped.
class Receiver {
public:
    virtual ~Receiver() = default;
    virtual void mediaEvent(Event event, const QImage& frame) = 0;
};

// A fresh number for a pipeline, with `receiver` listening to it until forget().
quint64 attach(Receiver* receiver);
void forget(quint64 session);
// From any thread: queues the report for the user-interface thread and returns at once.
void post(quint64 session, Event event, QImage frame = {});

// Hands a pipeline over to be stopped and released on the engine's own thread, so the
// caller never waits for a streaming thread to wind down. Takes the caller's reference.
void retire(GstElement* pipeline);
// Waits until every retired pipeline has been released (at the end of the run, in tests).
void drainRetired();

} // namespace zetron::media
