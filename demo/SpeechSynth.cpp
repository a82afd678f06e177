// espeak-ng runs as a separate process per film; several run side by side with the drawing.
#include "SpeechSynth.h"

#include "Demo.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace zetron::demo {

SpeechSynth::SpeechSynth(const QString& program)
    : m_program(QStandardPaths::findExecutable(program))
{
    if (m_program.isEmpty()) {
        throw DemoError{QStringLiteral(
            "Do nagrania komentarza filmów w katalogu „mov_spk” potrzebny jest program %1, "
            "którego nie znaleziono. Zainstaluj pakiet espeak-ng (np. „apt-get install "
            "espeak-ng”) i uruchom polecenie ponownie.").arg(program)};
    }
    if (!m_scratch.isValid()) {
        throw DemoError{QStringLiteral("Nie można utworzyć katalogu tymczasowego „%1” na nagrania "
                                       "komentarzy.").arg(QDir::toNativeSeparators(m_scratch.path()))};
    }
}

std::unique_ptr<SpeechRecording> SpeechSynth::start(const QString& text, const QString& filmPath)
{
    const QString wavPath = m_scratch.filePath(QStringLiteral("%1.wav").arg(m_next++));
    return std::make_unique<SpeechRecording>(m_program, text, wavPath, filmPath);
}

SpeechRecording::SpeechRecording(const QString& program, const QString& text,
                                 const QString& wavPath, const QString& filmPath)
    : m_wavPath(wavPath)
    , m_filmPath(filmPath)
{
    // -b 1: the text is UTF-8 whatever the locale says; the text is one argument, never
    // seen by a shell.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(program, {QStringLiteral("-v"), QStringLiteral("pl"), QStringLiteral("-s"),
                              QStringLiteral("150"), QStringLiteral("-b"), QStringLiteral("1"),
                              QStringLiteral("-w"), wavPath, text});
}

SpeechRecording::~SpeechRecording()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    QFile::remove(m_wavPath);
}

PcmSamples SpeechRecording::finish()
{
    if (!m_process.waitForFinished(60000)) {
        if (m_process.error() == QProcess::FailedToStart)
            fail(QStringLiteral("nie można uruchomić programu espeak-ng"));
        fail(QStringLiteral("program espeak-ng nie skończył pracy w ciągu minuty"));
    }
    if (m_process.exitStatus() != QProcess::NormalExit || m_process.exitCode() != 0) {
        const QString said = QString::fromLocal8Bit(m_process.readAll()).trimmed();
        fail(QStringLiteral("program espeak-ng zakończył się błędem%1")
                 .arg(said.isEmpty() ? QString() : QStringLiteral(": ") + said));
    }
    QFile file(m_wavPath);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("program espeak-ng nie zapisał nagrania"));
    const std::optional<PcmSamples> speech = readWavSamples(file.readAll());
    if (!speech || speech->isEmpty())
        fail(QStringLiteral("nagranie programu espeak-ng jest puste lub uszkodzone"));
    return *speech;
}

void SpeechRecording::fail(const QString& reason) const
{
    throw DemoError{QStringLiteral("Nie można nagrać komentarza do filmu „%1”: %2.")
                        .arg(QDir::toNativeSeparators(m_filmPath), reason)};
}

} // namespace zetron::demo
