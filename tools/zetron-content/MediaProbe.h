// What the guide's media service makes of a film or a sound: the file played through the
// guide's own pipeline by `zetron-content probe-media`, run as a separate process for every
// file so that a file that crashes or hangs a plug-in cannot take the content checker with
// it, and with a time limit for every file. The worker reports in the words of GStreamer's
// discoverer, so any program that speaks them can stand in for it.
#pragma once

#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>

namespace zetron::tool {

// The streams GStreamer found in one file, or why it found none.
struct MediaFacts {
    enum class Outcome {
        Read,      // the file was taken apart: see the streams
        Refused,   // GStreamer reported an error (`error` says which)
        TimedOut,  // no answer within the time allowed for one file
        Crashed,   // the discoverer ended abnormally on this file
    };
    Outcome outcome = Outcome::Refused;
    QString error;
    QString container;            // caps of the container, "video/x-msvideo" for an AVI
    QStringList videoStreams;     // caps of each video stream
    QStringList audioStreams;     // caps of each audio stream
    QStringList missingDecoders;  // what GStreamer said it lacks to decode the streams
};

class MediaProbe {
public:
    // `perFileSeconds` bounds the time spent on one file; ten seconds unless said.
    MediaProbe();
    explicit MediaProbe(int perFileSeconds);

    // The worker program to run, called as PROGRAM -v -t SECONDS FILE; tests point it
    // elsewhere. By default `zetron-content probe-media`.
    void setProgram(const QString& program)
    {
        m_program = program;
        m_leading.clear();
    }
    // False when the worker cannot be found; `probe` then learns nothing.
    bool available() const;
    QString program() const { return m_program; }

    // Facts about each file (real paths on this system), in the order given. `progress` is
    // told how many files are done after each one. With `image`, the files are names of that
    // disc image as the content tables write them, which only the content tool's own worker
    // reads (called as PROGRAM -v -t SECONDS --in IMAGE NAME).
    QList<MediaFacts> probe(const QStringList& files, const std::function<void(int)>& progress = {},
                            const QString& image = {}) const;

private:
    QString m_program;
    QStringList m_leading; // arguments before the discoverer's own
    int m_perFileSeconds;
};

// `zetron-content probe-media -v -t SECONDS [--in IMAGE] FILE`: plays the file (with --in, the
// file of that disc image) through the guide's pipeline and prints what it found as the
// discoverer's verbose report does.
int runProbeMedia(const QStringList& args, QTextStream& out, QTextStream& err);

// Reads one file's part of the discoverer's verbose report (from its "Done discovering"
// line to the next file's "Analyzing" line).
MediaFacts parseDiscovererReport(QStringView report);

// The RIFF frame of an AVI or WAV file, `form` being "AVI " or "WAVE" and `kind` the name a
// message gives it ("AVI"): the header, and the sizes of the top-level chunks against the
// file's length, which is where a file cut short shows. `required` are the chunks that must
// be there: "fmt " and "data" for a WAV, "LIST:hdrl" and "LIST:movi" (lists by their type)
// for an AVI. Empty when all is well, otherwise what is wrong, in Polish.
QStringList riffProblems(QIODevice& file, QByteArrayView form, const QString& kind,
                         const QList<QByteArray>& required);

} // namespace zetron::tool
