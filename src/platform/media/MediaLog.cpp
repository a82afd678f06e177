// What GStreamer says when something goes wrong, and where the engine writes it down.
#include "MediaLog.h"

#include <gst/gst.h>

namespace zetron::media {

// Errors and given-up pipelines are shown; GStreamer's warnings (a lot of frames dropped on a
// busy machine, and the like) only on request.
Q_LOGGING_CATEGORY(lcMedia, "zetron.media", QtWarningMsg)

QString Problem::text() const
{
    QString line = element.isEmpty() ? message : element + QStringLiteral(": ") + message;
    if (!debug.isEmpty())
        line += QStringLiteral(" (") + QString(debug).replace(u'\n', u' ').simplified() + u')';
    return line;
}

Problem problemOf(GstMessage* message)
{
    GError* error = nullptr;
    gchar* debug = nullptr;
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_ERROR:
        gst_message_parse_error(message, &error, &debug);
        break;
    case GST_MESSAGE_WARNING:
        gst_message_parse_warning(message, &error, &debug);
        break;
    default:
        return {};
    }
    Problem problem;
    // The name alone, read without taking the element's lock: this runs on streaming threads
    // that may hold it.
    if (GST_MESSAGE_SRC(message))
        problem.element = QString::fromUtf8(GST_MESSAGE_SRC_NAME(message));
    problem.message = QString::fromUtf8(error && error->message ? error->message : "?");
    problem.debug = QString::fromUtf8(debug ? debug : "");
    g_clear_error(&error);
    g_free(debug);
    return problem;
}

void logProblem(GstMessage* message, const QString& file)
{
    const Problem problem = problemOf(message);
    if (problem.isEmpty())
        return;
    if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR)
        qCWarning(lcMedia).noquote() << "error in" << file << "-" << problem.text();
    else
        qCInfo(lcMedia).noquote() << "warning in" << file << "-" << problem.text();
}

} // namespace zetron::media
