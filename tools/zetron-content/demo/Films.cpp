// The films of the demo content: each page film twice (with music in "mov", with a spoken
// commentary in "mov_spk") and the intro film "mov/start.avi".
#include "Demo.h"

#include "AviWriter.h"
#include "FilmFrames.h"
#include "FilmScripts.h"
#include "FilmWriter.h"
#include "SpeechSynth.h"
#include "SynthMusic.h"
#include "WavWriter.h"

#include "content/MediaTables.h"

#include <QDir>
#include <QSet>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <optional>
#include <vector>

namespace zetron::demo {

namespace {

// One animation cycle; the music version is exactly one cycle long and the narrated one
// loops it for as long as the narrator speaks.
constexpr int kLoopFrames = 50;
constexpr double kIntroSeconds = 12.0;
constexpr double kIntroLogoAt = 2.2;
constexpr int kSamplesPerFrame = kSampleRate / kFilmFramesPerSecond;
// The narrator starts after a short breath; the picture stays a moment after the last word.
constexpr int kSpeechLead = kSampleRate / 5;
constexpr int kSpeechTail = kSampleRate * 3 / 10;

struct FilmJob {
    QString chapterFolder;
    const FilmScript* script = nullptr;
};

QString filmPath(const QDir& root, const QString& folder, const QString& file)
{
    return root.filePath(folder + QLatin1Char('/') + file);
}

// Two pages share some films; each file is written once, with the first page's chapter.
std::vector<FilmJob> filmJobs(const QDir& root)
{
    std::vector<FilmJob> jobs;
    QSet<QString> seen;
    for (const content::FilmEntry& entry : content::filmTable()) {
        const QString file = QString::fromLatin1(entry.file);
        if (seen.contains(file))
            continue;
        seen.insert(file);
        const FilmScript* script = filmScriptFor(file);
        if (!script) {
            throw DemoError{QStringLiteral("Brak tytułu i komentarza dla filmu „%1”.")
                                .arg(QDir::toNativeSeparators(filmPath(root, QStringLiteral("mov"), file)))};
        }
        jobs.push_back({QString::fromLatin1(entry.folder), script});
    }
    return jobs;
}

QList<QByteArray> looped(const QList<QByteArray>& cycle, qsizetype count)
{
    QList<QByteArray> frames;
    frames.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        frames.append(cycle[i % cycle.size()]);  // shares the bytes, copies nothing
    return frames;
}

// The narration with its lead and tail, padded to whole frames.
PcmSamples narrationTrack(const PcmSamples& speech)
{
    const qsizetype used = kSpeechLead + speech.size() + kSpeechTail;
    const qsizetype frames = (used + kSamplesPerFrame - 1) / kSamplesPerFrame;
    PcmSamples track(frames * kSamplesPerFrame, 0);
    std::copy(speech.begin(), speech.end(), track.begin() + kSpeechLead);
    return track;
}

} // namespace

void writePageFilm(const QDir& root, const QString& chapterFolder, const FilmScript& script,
                   SpeechSynth& speech)
{
    const QString file = QString::fromUtf8(script.file);
    const QString musicPath = filmPath(root, QStringLiteral("mov"), file);
    const QString spokenPath = filmPath(root, QStringLiteral("mov_spk"), file);
    // espeak-ng speaks in its own process while this thread draws.
    auto recording = speech.start(QString::fromUtf8(script.narration), spokenPath);

    AviFilm film;
    film.width = kFilmWidth;
    film.height = kFilmHeight;
    film.framesPerSecond = kFilmFramesPerSecond;
    const QList<QByteArray> cycle =
        pageFilmFrames(chapterFolder, file, QString::fromUtf8(script.title), kLoopFrames);

    film.frames = cycle;
    film.audio = filmTune(file, double(kLoopFrames) / kFilmFramesPerSecond);
    writeAviFile(musicPath, film);

    film.audio = narrationTrack(recording->finish());
    film.frames = looped(cycle, film.audio.size() / kSamplesPerFrame);
    writeAviFile(spokenPath, film);
}

void writeIntroFilm(const QDir& root)
{
    AviFilm film;
    film.width = kFilmWidth;
    film.height = kFilmHeight;
    film.framesPerSecond = kFilmFramesPerSecond;
    const int frames = int(kIntroSeconds * kFilmFramesPerSecond);
    film.frames = introFilmFrames(frames, kIntroLogoAt);
    film.audio = introTune(kIntroSeconds, kIntroLogoAt);
    writeAviFile(filmPath(root, QStringLiteral("mov"), QStringLiteral("start.avi")), film);
}

void writeFilms(const QDir& root)
{
    makeDemoFolder(root, QStringLiteral("mov"));
    makeDemoFolder(root, QStringLiteral("mov_spk"));
    const std::vector<FilmJob> jobs = filmJobs(root);
    // Checked before any drawing, so a missing espeak-ng is reported at once.
    SpeechSynth speech;

    // The intro is the longest single piece of work, so it goes first.
    const int total = int(jobs.size()) + 1;
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    std::mutex errorLock;
    std::optional<DemoError> firstError;
    auto work = [&] {
        for (int i = next++; i < total && !failed; i = next++) {
            try {
                if (i == 0)
                    writeIntroFilm(root);
                else
                    writePageFilm(root, jobs[std::size_t(i - 1)].chapterFolder,
                                  *jobs[std::size_t(i - 1)].script, speech);
            } catch (const DemoError& error) {
                const std::lock_guard lock(errorLock);
                if (!firstError)
                    firstError = error;
                failed = true;
            }
        }
    };
    // The workers run in Qt's global pool on purpose: the raster engine spreads large fills
    // over that pool unless the painting thread is one of its own, and with every core
    // already drawing a frame that spreading only adds hand-offs between threads.
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int threads = std::clamp(pool.maxThreadCount(), 1, 4);
    QSemaphore finished;
    for (int t = 0; t < threads; ++t) {
        pool.start([&] {
            work();
            finished.release();
        });
    }
    finished.acquire(threads);
    if (firstError)
        throw *firstError;
}

} // namespace zetron::demo
