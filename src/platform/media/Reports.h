// The road by which streaming threads reach the user-interface thread: reports queued by
// pipeline number and handed to whoever still listens to that number.
#pragma once

#include <QImage>

namespace zetron::media {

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

// A fresh number for a pipeline, with `receiver` listening to it until forget(). On the
// user-interface thread.
quint64 attach(Receiver* receiver);
void forget(quint64 session);
// From any thread: queues the report for the user-interface thread and returns at once.
void post(quint64 session, Event event, QImage frame = {});

} // namespace zetron::media
