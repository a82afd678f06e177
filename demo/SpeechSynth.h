// Spoken Polish commentary for the narrated films, recorded by the espeak-ng program.
#pragma once

#include "WavWriter.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <memory>

namespace zetron::demo {

class SpeechRecording;

class SpeechSynth {
public:
    // Finds `program` on the search path; throws DemoError (in Polish, naming the package
    // to install) when it is not there. The films need it, so there is no silent fallback.
    explicit SpeechSynth(const QString& program = QStringLiteral("espeak-ng"));

    // Starts recording `text` in the background and returns at once, so the caller can draw
    // the film's pictures while espeak-ng speaks. `filmPath` names the film in messages.
    // Each recording must be used on the thread that started it.
    std::unique_ptr<SpeechRecording> start(const QString& text, const QString& filmPath);

private:
    QString m_program;
    QTemporaryDir m_scratch;
    std::atomic<int> m_next{0};
};

class SpeechRecording {
public:
    SpeechRecording(const QString& program, const QString& text, const QString& wavPath,
                    const QString& filmPath);
    ~SpeechRecording();

    // Waits for espeak-ng and returns the speech at kSampleRate; throws DemoError naming
    // the film when espeak-ng fails or leaves no usable recording.
    PcmSamples finish();

private:
    [[noreturn]] void fail(const QString& reason) const;

    QProcess m_process;
    QString m_wavPath;
    QString m_filmPath;
};

} // namespace zetron::demo
