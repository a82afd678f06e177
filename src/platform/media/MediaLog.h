// What GStreamer says when something goes wrong, and where the engine writes it down.
#pragma once

#include <QLoggingCategory>
#include <QString>

typedef struct _GstMessage GstMessage;

namespace zetron::media {

// The engine's log: GStreamer's errors (shown by default) and warnings (shown with
// QT_LOGGING_RULES="zetron.media.info=true"), pipelines given up at teardown.
Q_DECLARE_LOGGING_CATEGORY(lcMedia)

// An error or a warning as GStreamer gave it: the element that posted it, its message for
// people and its debug text for developers (where the fault was found, and why).
struct Problem {
    QString element;
    QString message;
    QString debug;

    bool isEmpty() const { return message.isEmpty() && element.isEmpty(); }
    // One line with all three, as the log and the content check both show it.
    QString text() const;
};

// The problem an error or warning message carries; empty for any other message.
Problem problemOf(GstMessage* message);

// Writes an error or warning message to the log, naming the file it concerns. Safe on any
// thread (the bus handler calls it on streaming threads); other messages are ignored.
void logProblem(GstMessage* message, const QString& file);

} // namespace zetron::media
