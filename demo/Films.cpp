// The films of the demo content: each page film twice (with music in "mov", with a spoken
// commentary in "mov_spk") and the intro film "mov/start.avi".
#include "Demo.h"

#include "AviWriter.h"
#include "DemoFiles.h"
#include "FilmFrames.h"
#include "FilmScripts.h"
#include "FilmWriter.h"
#include "SpeechSynth.h"
#include "SynthMusic.h"

#include "content/MediaTables.h"

#include <QSet>

#include <algorithm>
#include <optional>

namespace zetron::demo {

namespace {

// One animation cycle; the music version is exactly one cycle long and the narrated one
// loops it for as long as the narrator speaks.
constexpr int kLoopFrames = 50;
// The intro window hands over to the main menu 35.5 seconds after it opens: the film lasts
// until just before, so its last picture stands only for a moment.
constexpr double kIntroSeconds = 35.0;
constexpr double kIntroLogoAt = 2.2;
constexpr int kSamplesPerFrame = kSampleRate / kFilmFramesPerSecond;
// The narrator starts after a short breath; the picture stays a moment after the last word.
constexpr int kSpeechLead = kSampleRate / 5;
constexpr int kSpeechTail = kSampleRate * 3 / 10;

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
    const QString musicName = QStringLiteral("mov\\") + script.file;
    const QString spokenName = QStringLiteral("mov_spk\\") + script.file;
    // espeak-ng speaks in its own process while this thread draws.
    auto recording = speech.start(script.narration, spokenName);

    AviFilm film;
    film.width = kFilmWidth;
    film.height = kFilmHeight;
    film.framesPerSecond = kFilmFramesPerSecond;
    const QList<QByteArray> cycle = pageFilmFrames(chapterFolder, script.file, script.title, kLoopFrames);

    film.frames = cycle;
    film.audio = filmTune(script.file, double(kLoopFrames) / kFilmFramesPerSecond);
    writeDemoFile(root, musicName, aviFileBytes(film));

    film.audio = narrationTrack(recording->finish());
    film.frames = looped(cycle, film.audio.size() / kSamplesPerFrame);
    writeDemoFile(root, spokenName, aviFileBytes(film));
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
    writeDemoFile(root, QStringLiteral("mov\\start.avi"), aviFileBytes(film));
}

std::vector<DemoGroup> pageFilmGroups()
{
    const QList<FilmScript> scripts = filmScripts();
    std::vector<DemoGroup> groups;
    QSet<QString> seen;
    for (const content::FilmEntry& entry : content::filmTable()) {
        // Two pages share some films; each file is written once, with the first page's chapter.
        const QString file = QString::fromLatin1(entry.file);
        if (seen.contains(file))
            continue;
        seen.insert(file);
        const QString chapterFolder = QString::fromLatin1(entry.folder);
        const std::optional<FilmScript> script = filmScriptFor(scripts, file);
        const QByteArray inputs = script
            ? (chapterFolder + u'\n' + script->title + u'\n' + script->narration).toUtf8()
            : QByteArray();
        groups.push_back({.name = QStringLiteral("film-") + file,
                          .code = QStringLiteral("Films.cpp"),
                          .inputs = inputs,
                          .write = [chapterFolder, file, script](const QDir& root) {
                              if (!script) {
                                  throw DemoError{QStringLiteral("Brak tytułu i komentarza dla filmu „mov\\%1” w pliku demo/text/films.txt.")
                                                      .arg(file)};
                              }
                              SpeechSynth speech;
                              writePageFilm(root, chapterFolder, *script, speech);
                          }});
    }
    return groups;
}

} // namespace zetron::demo
