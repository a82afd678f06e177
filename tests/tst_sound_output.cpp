// Sound from the real media player reaches a real sound server: the test starts a PulseAudio
// daemon of its own with a null sink, records the sink's monitor while cues and films play
// through GstMediaPlayer to their end, and finds in the recording the whole sound, neither
// cut short nor silent.
#include "ServerProcess.h"

#include "RiffLength.h"
#include "platform/media/GstMediaPlayer.h"
#include "platform/media/MediaEngine.h"

#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <csignal>
#include <functional>
#include <optional>

#include <sys/prctl.h>

using namespace zetron;

namespace {

// The null sink mixes at this rate, mono, and is recorded as it mixes: no conversion
// between the sink and the recording.
constexpr int kRate = 48000;
constexpr char kSink[] = "zetron_test";
// A sample below this (about -60 dBFS) is silence: the null sink gives exact zeros when
// nothing plays, and the sounds used here end on more than this.
constexpr int kSilence = 32;
// What the heard sound may differ from the file's length: for the demo sounds, the tail of
// a decay that lies under the silence level; for the era's steady tones, which are loud to
// their last sample, less than one ADPCM block (46 ms), so a lost last block shows.
constexpr double kDemoSlack = 0.050;
constexpr double kToneSlack = 0.020;
// Quieter than this (about -40 dBFS over the sound) is not the sound played.
constexpr double kLeastRms = 300;

// A helper process ends with the test, also when the test crashes: nothing is left running.
void endWithTest(QProcess& process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

// What a recording holds: where the sound lies in it and how loud it is.
struct Heard {
    qsizetype samples = 0;
    qsizetype first = -1; // the first and last sample above the silence level
    qsizetype last = -1;
    double rms = 0; // over the span from first to last

    double start() const { return double(first) / kRate; }
    double seconds() const { return first < 0 ? 0 : double(last - first + 1) / kRate; }
};

Heard listen(const QByteArray& pcm)
{
    Heard heard;
    heard.samples = pcm.size() / 2;
    const auto sample = [&](qsizetype i) { return qFromLittleEndian<qint16>(pcm.constData() + 2 * i); };
    for (qsizetype i = 0; i < heard.samples; ++i) {
        if (std::abs(int(sample(i))) >= kSilence) {
            if (heard.first < 0)
                heard.first = i;
            heard.last = i;
        }
    }
    if (heard.first >= 0) {
        double sum = 0;
        for (qsizetype i = heard.first; i <= heard.last; ++i)
            sum += double(sample(i)) * sample(i);
        heard.rms = std::sqrt(sum / double(heard.last - heard.first + 1));
    }
    return heard;
}

// parec on the null sink's monitor, writing raw samples to a file.
class Recorder {
public:
    explicit Recorder(const QString& file)
        : m_file(file)
    {
        endWithTest(m_process);
        m_process.setStandardOutputFile(file);
        m_process.setStandardErrorFile(QProcess::nullDevice());
    }
    ~Recorder() { testing::stopServer(m_process); }

    // Starts recording and waits until samples arrive, so nothing played after this is lost.
    bool start()
    {
        m_process.start(QStringLiteral("parec"),
                        {QStringLiteral("--device=%1.monitor").arg(QLatin1String(kSink)),
                         QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(kRate),
                         QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=10")});
        if (!m_process.waitForStarted(5000))
            return false;
        QDeadlineTimer deadline(10000);
        while (QFileInfo(m_file).size() == 0) {
            if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
                return false;
            QTest::qWait(20);
        }
        return true;
    }

    QByteArray stop()
    {
        testing::stopServer(m_process);
        QFile recorded(m_file);
        return recorded.open(QIODevice::ReadOnly) ? recorded.readAll() : QByteArray();
    }

private:
    QString m_file;
    QProcess m_process;
};

QString demoFile(const char* relative)
{
    return QStringLiteral(ZETRON_DEMO_DIR "/") + QLatin1String(relative);
}

QString fixture(const char* name)
{
    // Found from the test's source folder: __FILE__ is relative to the build folder, not to
    // where the test runs.
    const QString found = QFINDTESTDATA(QStringLiteral("fixtures/media/") + QLatin1String(name));
    return found.isEmpty() ? QStringLiteral("fixtures/media/") + QLatin1String(name) : found;
}

} // namespace

class SoundOutputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty(),
                 "pulseaudio is not installed (Debian package pulseaudio; scripts/setup.sh --tests installs it)");
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty(),
                 "parec is not installed (Debian package pulseaudio-utils; scripts/setup.sh --tests installs it)");
        QVERIFY(m_dir.isValid());

        // Everything the daemon keeps lies in the temporary folder: its runtime files, its
        // state, the cookie. It runs in user mode also for root, which it allows with a
        // warning; the warning level is not shown.
        const QString home = m_dir.filePath(QStringLiteral("home"));
        const QString runtime = m_dir.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkpath(home) && QDir().mkpath(runtime));
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString socket = m_dir.filePath(QStringLiteral("native"));
        const QString script = m_dir.filePath(QStringLiteral("server.pa"));
        QVERIFY(writeFile(script, QStringLiteral("load-module module-null-sink sink_name=%1 format=s16le rate=%2 "
                                                 "channels=1 channel_map=mono\n"
                                                 "load-module module-native-protocol-unix socket=%3 auth-anonymous=1\n"
                                                 "set-default-sink %1\n")
                                      .arg(QLatin1String(kSink))
                                      .arg(kRate)
                                      .arg(socket)));
        // Clients never start a daemon of their own, not even when this one is gone.
        const QString clientConfig = m_dir.filePath(QStringLiteral("client.conf"));
        QVERIFY(writeFile(clientConfig, QStringLiteral("autospawn = no\n")));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), runtime);
        environment.insert(QStringLiteral("PULSE_STATE_PATH"), home);
        environment.insert(QStringLiteral("PULSE_CLIENTCONFIG"), clientConfig);
        environment.remove(QStringLiteral("PULSE_SERVER"));
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        m_daemon.setProcessEnvironment(environment);
        m_daemon.setProcessChannelMode(QProcess::MergedChannels);
        endWithTest(m_daemon);
        m_daemon.start(QStringLiteral("pulseaudio"),
                       {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--system=no"),
                        QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disallow-exit"),
                        QStringLiteral("--use-pid-file=no"), QStringLiteral("--realtime=no"),
                        QStringLiteral("--high-priority=no"), QStringLiteral("--log-target=stderr"),
                        QStringLiteral("--log-level=error"), QStringLiteral("-F"), script});
        QVERIFY2(m_daemon.waitForStarted(5000), qPrintable(m_daemon.errorString()));
        QDeadlineTimer deadline(15000);
        while (!QFileInfo::exists(socket)) {
            m_daemon.waitForFinished(50);
            QVERIFY2(m_daemon.state() == QProcess::Running,
                     qPrintable(QStringLiteral("the sound server ended at start: ") +
                                QString::fromLocal8Bit(m_daemon.readAll())));
            QVERIFY2(!deadline.hasExpired(), "the sound server did not open its socket within 15 s");
        }

        // Before the first player: the engine looks for a sound output once per process.
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(socket));
        qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(clientConfig));
        qputenv("PULSE_COOKIE", QFile::encodeName(m_dir.filePath(QStringLiteral("cookie"))));
        QVERIFY2(media::soundOutputAvailable(), "the media engine did not find the test's sound server");
    }

    void cleanupTestCase()
    {
        // Every pipeline lets go of the server before it goes.
        media::drainRetired();
        testing::stopServer(m_daemon);
    }

    void soundPlaysToItsFullLength_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("slack");
        QTest::addColumn<QString>("madeBy");
        const QString build = QStringLiteral("the demo content is written by the build; build the project first");
        const QString fixtures = QStringLiteral("made by tests/fixtures/media/make-fixtures.sh");
        // Demo sounds that are loud to their last 10 ms, so their heard length is their length.
        QTest::newRow("cue fx/koniec.wav") << demoFile("fx/koniec.wav") << kDemoSlack << build;
        QTest::newRow("cue fx/sf_04.wav") << demoFile("fx/sf_04.wav") << kDemoSlack << build;
        QTest::newRow("film mov/h_lampy.avi") << demoFile("mov/h_lampy.avi") << kDemoSlack << build;
        // The formats of the era's discs; the ADPCM ones once stopped short of their end.
        const std::pair<const char*, const char*> era[] = {
            {"cue, 8-bit PCM", "cue-u8.wav"},
            {"cue, 16-bit PCM", "cue-s16.wav"},
            {"cue, IMA ADPCM", "cue-ima.wav"},
            {"cue, MS ADPCM", "cue-msadpcm.wav"},
            {"cue, stereo IMA ADPCM", "cue-ima-stereo.wav"},
            {"film, Cinepak with IMA ADPCM", "cinepak-ima.avi"},
            {"film, MS Video 1 with MS ADPCM", "msvideo1-msadpcm.avi"},
            {"film, MS Video 1 with 16-bit PCM", "msvideo1-s16.avi"},
            {"film, MS RLE with 8-bit PCM", "msrle-u8.avi"},
        };
        for (const auto& [row, name] : era)
            QTest::newRow(row) << fixture(name) << kToneSlack << fixtures;
    }

    void soundPlaysToItsFullLength()
    {
        QFETCH(QString, file);
        QFETCH(double, slack);
        QFETCH(QString, madeBy);
        if (!QFile::exists(file))
            QSKIP(qPrintable(QFileInfo(file).fileName() + QStringLiteral(" is missing: ") + madeBy));
        const std::optional<double> length = testing::soundSeconds(file);
        QVERIFY2(length && *length > 0.2, "the file's sound length cannot be read");

        Recorder recorder(m_dir.filePath(QStringLiteral("recording.raw")));
        QVERIFY2(recorder.start(), "parec recorded nothing from the null sink's monitor");
        GstMediaPlayer player;
        QSignalSpy ended(&player, &MediaPlayer::notify);
        player.open(file);
        player.play();
        const bool finished = ended.wait(int(*length * 1000) + 15000);
        // As a cue player does at the end: whatever is still to be heard must be out by now.
        player.close();
        QTest::qWait(400);
        const Heard heard = listen(recorder.stop());
        QVERIFY2(finished, "playback never ended");

        qInfo("%s: %.3f s of sound in the file; heard %.3f s, from %.3f s into the %.3f s recording, RMS %.0f",
              qPrintable(QFileInfo(file).fileName()), *length, heard.seconds(), heard.start(),
              double(heard.samples) / kRate, heard.rms);
        QVERIFY2(heard.first >= 0, "nothing was heard: the recording is silent");
        QVERIFY2(heard.first > 0, "the recording began after the sound");
        QVERIFY2(heard.last < heard.samples - 1, "the sound was still playing when the recording ended");
        QVERIFY2(std::abs(heard.seconds() - *length) <= slack,
                 qPrintable(QStringLiteral("heard %1 s of a %2 s sound")
                                .arg(heard.seconds(), 0, 'f', 3)
                                .arg(*length, 0, 'f', 3)));
        QVERIFY2(heard.rms >= kLeastRms, qPrintable(QStringLiteral("the sound is too quiet: RMS %1").arg(heard.rms)));
    }

private:
    static bool writeFile(const QString& path, const QString& text)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
    }

    QTemporaryDir m_dir;
    QProcess m_daemon;
};

QTEST_MAIN(SoundOutputTest)
#include "tst_sound_output.moc"
