// The media worker as a separate process, and the RIFF frame of AVI and WAV files.
#include "MediaProbe.h"

#include "files/ContentFolder.h"
#include "platform/media/FileExamination.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <QtEndian>

#include <memory>
#include <vector>

namespace zetron::tool {

namespace {

// The content tool itself, found beside the running program (the tool, or a program built
// with it) or on the search path.
QString toolProgram()
{
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("zetron-content"));
    if (QFileInfo(beside).isExecutable())
        return beside;
    const QString found = QStandardPaths::findExecutable(QStringLiteral("zetron-content"));
    // The bare name is kept when nothing is found, so a later start fails with FailedToStart and
    // `finished` can name the program in its message.
    return found.isEmpty() ? QStringLiteral("zetron-content") : found;
}
// What the discoverer prints about each stream in its verbose report: "  video #1: caps".
const QRegularExpression& streamLine()
{
    // Capture 1 is the kind and capture 2 the caps: "  container #0: video/x-msvideo" gives
    // "container" and "video/x-msvideo".
    static const QRegularExpression line(
        QStringLiteral("^\\s*(container|video|audio|subtitles|unknown) #\\d+: (.*)$"));
    return line;
}

// One discoverer at work on one file. A process of its own for every file: the discoverer
// reused for several files sometimes waits out its whole time limit on a file that fails
// right after one that did not, and a crash or a hang then costs only this file.
struct Job {
    // The file's place in the list given to `probe`. Processes end in any order, and this puts
    // each result where its file stood.
    qsizetype index = 0;
    std::unique_ptr<QProcess> process;
    QElapsedTimer started;
};

std::unique_ptr<QProcess> startDiscoverer(const QString& program, const QStringList& leading, int perFileSeconds,
                                          const QString& file, const QString& image)
{
    auto process = std::make_unique<QProcess>();
    // The report is parsed: its words must not depend on the user's language.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environment.remove(QStringLiteral("LANGUAGE"));
    process->setProcessEnvironment(environment);
    // Only standard output is read back. A worker that tries to read its input meets the end of
    // file at once instead of waiting.
    process->setStandardErrorFile(QProcess::nullDevice());
    process->setStandardInputFile(QProcess::nullDevice());
    // An absolute path is never taken for an option, nor a name that "--" ends the options before.
    QStringList arguments = leading + QStringList{QStringLiteral("-v"), QStringLiteral("-t"), QString::number(perFileSeconds)};
    if (image.isEmpty())
        arguments << QFileInfo(file).absoluteFilePath();
    else
        arguments << QStringLiteral("--in") << QFileInfo(image).absoluteFilePath() << QStringLiteral("--") << file;
    // This does not wait for the program to come up; a failure to start is noticed later, in
    // `finished`.
    process->start(program, arguments);
    return process;
}

// Turns an ended process into facts. `hung` is tested first because a killed process also ends
// abnormally and would otherwise count as Crashed. A failed start keeps the default outcome,
// Refused. The exit code is not consulted: after a normal exit the printed report alone decides,
// including a time limit the worker noticed itself.
MediaFacts finished(QProcess& process, bool hung)
{
    MediaFacts facts;
    if (hung) {
        facts.outcome = MediaFacts::Outcome::TimedOut;
    } else if (process.error() == QProcess::FailedToStart) {
        facts.error = QStringLiteral("nie można uruchomić programu %1").arg(process.program());
    } else if (process.exitStatus() != QProcess::NormalExit) {
        facts.outcome = MediaFacts::Outcome::Crashed;
    } else {
        facts = parseDiscovererReport(QString::fromUtf8(process.readAllStandardOutput()));
    }
    return facts;
}

// Needs four readable bytes, at any alignment.
quint32 little32(const char* bytes)
{
    return qFromLittleEndian<quint32>(bytes);
}

} // namespace

MediaProbe::MediaProbe()
    : MediaProbe(10)
{
}

// The leading "probe-media" makes the tool act as the worker. `setProgram` clears it, since a
// program put in its place takes the discoverer's arguments directly.
MediaProbe::MediaProbe(int perFileSeconds)
    : m_program(toolProgram())
    , m_leading{QStringLiteral("probe-media")}
    , m_perFileSeconds(perFileSeconds)
{
}

bool MediaProbe::available() const
{
    // The first test looks a bare name up on the search path, the second accepts a path relative
    // to the current directory.
    return !QStandardPaths::findExecutable(m_program).isEmpty() || QFileInfo(m_program).isExecutable();
}

// Keeps up to one process per processor thread running and polls them in turn, blocking the caller
// until every file has an answer. No event loop is needed, because waiting on a process also
// drives it.
QList<MediaFacts> MediaProbe::probe(const QStringList& files, const std::function<void(int)>& progress,
                                    const QString& image) const
{
    // Sized at once, so that results can be stored by index in whatever order they arrive.
    QList<MediaFacts> facts(files.size());
    // Discovering a file is mostly the processor's work.
    const int parallel = std::max(1, QThread::idealThreadCount());
    // The discoverer keeps its own time limit; this one is for a discoverer that does not.
    const qint64 limit = (qint64(m_perFileSeconds) + 5) * 1000;
    std::vector<Job> running;
    qsizetype next = 0;
    int done = 0;
    while (next < files.size() || !running.empty()) {
        while (next < files.size() && int(running.size()) < parallel) {
            Job job{next, startDiscoverer(m_program, m_leading, m_perFileSeconds, files[next], image), {}};
            job.started.start();
            running.push_back(std::move(job));
            ++next;
        }
        for (auto job = running.begin(); job != running.end();) {
            QProcess& process = *job->process;
            // The state is asked first because waitForFinished returns false for a process that is
            // no longer running, such as one that failed to start. The 10 ms wait also keeps this
            // loop from spinning.
            const bool ended = process.state() == QProcess::NotRunning || process.waitForFinished(10);
            // At ten seconds a file the limit is 15000 ms, which leaves the worker five seconds to
            // report its own timeout before it is killed.
            const bool hung = !ended && job->started.elapsed() > limit;
            if (!ended && !hung) {
                ++job;
                continue;
            }
            if (hung) {
                process.kill();
                // Kill only asks for the end; this waits until the process is really gone before
                // its object is destroyed.
                process.waitForFinished();
            }
            // The facts must be taken before the erase below, which destroys the process that
            // `process` refers to.
            facts[job->index] = finished(process, hung);
            job = running.erase(job);
            // Called in the caller's thread with the count of files finished so far, not with a
            // file's index.
            if (progress)
                progress(++done);
        }
    }
    return facts;
}

// The worker's side of `probe`: what it prints must stay readable to `parseDiscovererReport`.
// Returns 2 for bad usage or an image that cannot be opened, 1 for a timeout, an error or a
// missing decoder, and 0 otherwise.
int runProbeMedia(const QStringList& args, QTextStream& out, QTextStream& err)
{
    // These flags say how the next argument is to be read, so a value after "-t" or "--in" is
    // taken as it stands, even if it begins with a dash.
    bool seconds = false;
    bool image = false;
    bool named = false; // after "--": the file, whatever it looks like
    int limit = 10;
    QString file;
    QString in;
    for (const QString& arg : args) {
        if (seconds) {
            // Text that is not a number converts to 0 and so becomes a limit of one second.
            limit = std::max(1, arg.toInt());
            seconds = false;
        } else if (image) {
            in = arg;
            image = false;
        } else if (named) {
            file = arg;
        } else if (arg == u"-t") {
            seconds = true;
        } else if (arg == u"--in") {
            image = true;
        } else if (arg == u"--") {
            // From here on even "-v" is a file name.
            named = true;
        } else if (arg != u"-v") {
            file = arg;
        }
    }
    if (file.isEmpty()) {
        err << "użycie: zetron-content probe-media [-v] [-t SEKUNDY] [--in OBRAZ_PŁYTY] PLIK\n";
        return 2;
    }
    std::shared_ptr<const ContentFolder> content;
    if (!in.isEmpty()) {
        try {
            content = openContent(in);
        } catch (const FileError& error) {
            err << "zetron-content: " << error.message() << "\n";
            return 2;
        }
    }
    // A name inside an image is left as given; only a file on this system is made absolute.
    const QString absolute = content ? file : QFileInfo(file).absoluteFilePath();
    const QString uri = content ? FileError::shown(file) : QUrl::fromLocalFile(absolute).toString();
    out << "Analyzing " << uri << "\n";
    const media::Examination found = content ? media::examine(*content, file, limit) : media::examine(absolute, limit);
    if (found.timedOut) {
        out << "Analyzing URI timed out\n";
        return 1;
    }
    out << "Done discovering " << uri << "\n";
    QString error = found.error;
    // Streams may be recognised without a single picture coming out, which counts as an error
    // unless a missing decoder already explains it.
    if (error.isEmpty() && !found.videoStreams.isEmpty() && found.frames == 0 && found.missingDecoders.isEmpty())
        error = QStringLiteral("nie zdekodowano ani jednej klatki obrazu");
    // The parser takes the error text from the line after this heading. When decoders are missing
    // the error is left out, so the outcome stays Read and the list of decoders tells the reason.
    if (!error.isEmpty() && found.missingDecoders.isEmpty())
        out << "An error was encountered while discovering the file\n " << error << "\n";
    if (!found.missingDecoders.isEmpty()) {
        out << "Missing plugins\n";
        // The decoder is the fourth field between the bars, where the parser looks for it.
        for (const QString& decoder : found.missingDecoders)
            out << " (gstreamer|1.0|zetron-content|" << decoder << "|)\n";
    }
    out << "\nProperties:\n  container #0: " << found.container << "\n";
    // Numbering runs on from video to audio: two video streams and one sound stream become #1, #2
    // and #3.
    int stream = 1;
    for (const QString& caps : found.videoStreams)
        out << "    video #" << stream++ << ": " << caps << "\n";
    for (const QString& caps : found.audioStreams)
        out << "    audio #" << stream++ << ": " << caps << "\n";
    // The parser matches neither of these lines; they serve someone running the command by hand.
    out << "  frames: " << found.frames << "\n  sound: " << QString::number(found.soundSeconds, 'f', 3) << " s\n";
    return error.isEmpty() && found.missingDecoders.isEmpty() ? 0 : 1;
}

// The outcome is Read unless a line says otherwise. Streams printed after an error are still
// collected, so a Refused file can have them too.
MediaFacts parseDiscovererReport(QStringView report)
{
    MediaFacts facts;
    facts.outcome = MediaFacts::Outcome::Read;
    const QList<QStringView> lines = report.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = lines[i];
        if (line.startsWith(u"An error was encountered")) {
            facts.outcome = MediaFacts::Outcome::Refused;
            if (i + 1 < lines.size())
                facts.error = lines[i + 1].trimmed().toString();
        } else if (line.startsWith(u"Analyzing URI timed out")) {
            facts.outcome = MediaFacts::Outcome::TimedOut;
        } else if (line.startsWith(u"URI is not valid") || line.startsWith(u"Discoverer was busy")) {
            facts.outcome = MediaFacts::Outcome::Refused;
            facts.error = line.trimmed().toString();
        } else if (line.startsWith(u"Missing plugins")) {
            // " (gstreamer|1.0|program|description|detail)" for each missing piece.
            while (i + 1 < lines.size() && lines[i + 1].startsWith(u" (")) {
                // Advancing `i` here also moves the outer loop past the entry. One with fewer than
                // four fields is kept whole.
                const QList<QStringView> parts = lines[++i].trimmed().split(u'|');
                facts.missingDecoders << (parts.size() > 3 ? parts[3] : lines[i].trimmed()).toString();
            }
        } else if (const QRegularExpressionMatch match = streamLine().match(line.toString()); match.hasMatch()) {
            const QString kind = match.captured(1);
            const QString caps = match.captured(2).trimmed();
            // The first container wins, while video and audio streams add up. Subtitles and
            // unknown streams match the pattern but are not kept.
            if (kind == u"container" && facts.container.isEmpty())
                facts.container = caps;
            else if (kind == u"video")
                facts.videoStreams << caps;
            else if (kind == u"audio")
                facts.audioStreams << caps;
        }
    }
    return facts;
}

// A fault in the first twelve bytes returns at once, as nothing after it could be interpreted;
// later faults are collected. The position of `file` is moved.
QStringList riffProblems(QIODevice& file, QByteArrayView form, const QString& kind,
                         const QList<QByteArray>& required)
{
    const qint64 size = file.size();
    if (!file.seek(0))
        return {QStringLiteral("nie można odczytać pliku")};
    const QByteArray head = file.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF"))
        return {QStringLiteral("to nie jest plik %1 (brak nagłówka RIFF)").arg(kind)};
    // The form is compared with its padding, so "AVI " needs its trailing space.
    if (QByteArrayView(head).sliced(8) != form)
        return {QStringLiteral("to nie jest plik %1 (plik RIFF rodzaju „%2”)")
                    .arg(kind, QString::fromLatin1(head.sliced(8)).trimmed())};

    QStringList problems;
    // The field counts the bytes after itself: 1000 means a file of 1008. Widening before adding 8
    // keeps a value near 4 GiB from wrapping.
    const qint64 declared = qint64(little32(head.constData() + 4)) + 8;
    // Remembered so that a cut file is reported once, not again for the chunk that runs past its
    // end.
    bool cut = declared > size;
    if (cut)
        problems << QStringLiteral("plik jest urwany: nagłówek RIFF zapowiada %1 bajtów, a plik ma %2")
                        .arg(declared)
                        .arg(size);

    // The top-level chunks, each a name, a size and its data padded to an even length.
    QList<QByteArray> found;
    // Bytes after the declared length are not searched for chunks.
    const qint64 end = std::min(declared, size);
    qint64 at = 12;
    constexpr int kMaxChunks = 100000;
    // Each turn moves at least eight bytes on, and the count bounds the work on a large file full
    // of empty chunks.
    for (int count = 0; at + 8 <= end && count < kMaxChunks; ++count) {
        if (!file.seek(at))
            break;
        // Twelve bytes take in a list's type as well. The last chunk may have fewer, so only a
        // header under eight bytes ends the walk.
        const QByteArray header = file.read(12);
        if (header.size() < 8)
            break;
        const QByteArray name = header.first(4);
        const qint64 length = little32(header.constData() + 4);
        // A list is recorded by its type, as "LIST:movi", which is how `required` names it.
        if (name == "LIST" && header.size() == 12)
            found << "LIST:" + header.sliced(8, 4);
        else
            found << name;
        if (at + 8 + length > size && !cut) {
            problems << QStringLiteral("plik jest urwany: fragment „%1” sięga poza koniec pliku")
                            .arg(QString::fromLatin1(found.last()));
            cut = true;
        }
        // The last term is the padding byte of an odd length: lengths 5 and 6 both move 14 bytes
        // on.
        at += 8 + length + (length & 1);
    }
    // Only presence counts, not order or repetition. A file cut before a required chunk gets this
    // message besides the one about the cut.
    for (const QByteArray& chunk : required) {
        if (!found.contains(chunk))
            problems << QStringLiteral("brak fragmentu „%1”").arg(QString::fromLatin1(chunk));
    }
    return problems;
}

} // namespace zetron::tool
