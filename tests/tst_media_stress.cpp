// The media engine under random use for about a minute, as the guide's windows use it: film
// players drawing into shown windows and cue players, files opened, shown, played and closed
// at random moments, closes falling while a file loads or plays, cues started back to back.
// Nothing may hang (a watchdog prints every thread's stack and ends the run), no end of
// playback may be reported for a file that was closed, a file left to play must reach its
// end, and the films must be seen.
//
// ZETRON_STRESS_SEED repeats a run's choices; ZETRON_STRESS_SECONDS sets its length (60).
#include "RiffLength.h"
#include "platform/media/FilmView.h"
#include "platform/media/GstMediaPlayer.h"
#include "platform/media/MediaEngine.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTimer>
#include <QWidget>
#include <QtEndian>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>

#include <sys/prctl.h>
#include <unistd.h>

using namespace zetron;

namespace {

// Longer than this without the user-interface thread coming back is a hang.
constexpr auto kHang = std::chrono::seconds(5);
// What a file left to play may take beyond its own length to report its end.
constexpr double kEndSlackSeconds = 5;

struct Media {
    QString path;
    QString name; // as the report names it: "mov_spk/h_lampy.avi"
    double seconds = 0;
};

double mediaSeconds(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = file.read(4096);
    if (head.mid(8, 4) == "AVI ") {
        const qsizetype avih = head.indexOf("avih");
        return avih < 0 ? 0 : double(testing::le32(head, avih + 8)) * testing::le32(head, avih + 24) / 1e6;
    }
    return testing::soundSeconds(path).value_or(0);
}

QList<Media> demoMedia(const QStringList& folders, const QString& pattern)
{
    QList<Media> found;
    for (const QString& folder : folders) {
        const QDir dir(QStringLiteral(ZETRON_DEMO_DIR "/") + folder);
        for (const QString& name : dir.entryList({pattern}, QDir::Files, QDir::Name))
            found.append({dir.filePath(name), folder + QLatin1Char('/') + name, mediaSeconds(dir.filePath(name))});
    }
    return found;
}

// Watches the user-interface thread from a thread of its own: every call into the engine is
// announced, and the event loop checks in while it waits. When the thread has not come back
// for kHang, the stacks of every thread are printed and the run ends, since a hung thread
// cannot be unwound by a failed check.
class Watchdog {
public:
    explicit Watchdog(quint64 seed)
        : m_seed(seed)
        , m_since(std::chrono::steady_clock::now())
        , m_thread([this] { run(); })
    {
    }

    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    // The thread is about to do `what`; the clock starts again.
    void beat(const QString& what)
    {
        std::lock_guard lock(m_mutex);
        m_since = std::chrono::steady_clock::now();
        m_what = what.toStdString();
    }

    // Every thread's stack on standard error, from gdb attached to this process.
    static void printStacks()
    {
        std::fflush(stdout);
        if (std::system("command -v gdb >/dev/null 2>&1") != 0) {
            std::fputs("media stress: gdb is not installed: no stacks to show\n", stderr);
            return;
        }
        const std::string command = "gdb -p " + std::to_string(::getpid()) +
                                    " -batch -nx -iex 'set print thread-events off' -ex 'set pagination off'"
                                    " -ex 'thread apply all bt' 1>&2";
        if (std::system(command.c_str()) != 0)
            std::fputs("media stress: gdb could not show the stacks\n", stderr);
    }

private:
    void run()
    {
        std::unique_lock lock(m_mutex);
        while (!m_wake.wait_for(lock, std::chrono::milliseconds(100), [this] { return m_stopping; })) {
            const auto stuck = std::chrono::steady_clock::now() - m_since;
            if (stuck < kHang)
                continue;
            std::fprintf(stderr,
                         "media stress: the user-interface thread has not come back for %.1f s from: %s\n"
                         "media stress: run again with ZETRON_STRESS_SEED=%llu\n",
                         std::chrono::duration<double>(stuck).count(), m_what.c_str(), (unsigned long long)m_seed);
            lock.unlock();
            printStacks();
            std::abort();
        }
    }

    const quint64 m_seed;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::chrono::steady_clock::time_point m_since;
    std::string m_what;
    bool m_stopping = false;
    std::thread m_thread;
};

enum class State { Closed, Opened, Playing, Ended };

const char* stateName(State state)
{
    switch (state) {
    case State::Closed:
        return "closed";
    case State::Opened:
        return "opened, not played";
    case State::Playing:
        return "playing";
    case State::Ended:
        return "ended";
    }
    return "";
}

// One player of a window and what the run has done with it.
struct Player {
    QString name;
    bool film = false;
    QWidget* window = nullptr; // where a film player draws
    QRect rect;
    bool closesOnEnd = false; // as the cue players do
    std::unique_ptr<GstMediaPlayer> player;

    State state = State::Closed;
    const Media* media = nullptr;
    bool letPlayOut = false; // this file must reach its end
    qint64 closeAfterMs = -1;
    QElapsedTimer playing;

    int opened = 0;
    int played = 0;
    int ended = 0;
    int cutShort = 0;
};

} // namespace

class MediaStressTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_films = demoMedia({QStringLiteral("mov"), QStringLiteral("mov_spk")}, QStringLiteral("*.avi"));
        m_cues = demoMedia({QStringLiteral("fx")}, QStringLiteral("*.wav"));
        if (m_films.isEmpty() || m_cues.isEmpty())
            QSKIP("the demo content is written by the build; build the project first");
        for (const Media& media : std::as_const(m_films) + m_cues)
            QVERIFY2(media.seconds > 0, qPrintable(media.name + QStringLiteral(": no length in its header")));
        // gdb, started by the watchdog, may look into this process where ptrace is limited
        // to a process's own children.
        ::prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY);
    }

    void randomUseNeitherHangsNorReportsClosedFiles()
    {
        bool ok = true;
        m_seed = qEnvironmentVariableIsSet("ZETRON_STRESS_SEED")
                     ? qEnvironmentVariable("ZETRON_STRESS_SEED").toULongLong(&ok)
                     : quint64(QDateTime::currentMSecsSinceEpoch());
        QVERIFY2(ok, "ZETRON_STRESS_SEED is not a number");
        const int seconds = qEnvironmentVariableIsSet("ZETRON_STRESS_SECONDS")
                                ? qEnvironmentVariableIntValue("ZETRON_STRESS_SECONDS")
                                : 60;
        std::printf("media stress: seed %llu, %d s (ZETRON_STRESS_SEED=%llu repeats the run's choices)\n",
                    (unsigned long long)m_seed, seconds, (unsigned long long)m_seed);
        std::fflush(stdout);
        m_random.seed(m_seed);
        Watchdog watchdog(m_seed);
        m_watchdog = &watchdog;
        QTimer heartbeat;
        connect(&heartbeat, &QTimer::timeout, this, [&watchdog] { watchdog.beat(QStringLiteral("the event loop")); });
        heartbeat.start(50);
        // The players go before the watchdog, also when a check ends the test early.
        const auto done = qScopeGuard([this] {
            m_players.clear();
            m_watchdog = nullptr;
        });

        // The viewer with its film area, the intro window filled by its film, and the cue
        // players of three windows.
        QWidget viewer;
        viewer.resize(790, 590);
        QWidget intro;
        intro.resize(640, 480);
        viewer.show();
        intro.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QVERIFY(QTest::qWaitForWindowExposed(&intro));
        addPlayer(QStringLiteral("Form4.MediaPlayer1"), &viewer, QRect(3, 94, 420, 336));
        addPlayer(QStringLiteral("Form2.MediaPlayer1"), &intro, QRect(0, 0, 640, 480));
        for (const char* window : {"Form3", "Form4", "Form5"})
            addPlayer(QLatin1String(window) + QStringLiteral(".cues"), nullptr, {});

        QElapsedTimer run;
        run.start();
        // Every player starts once at the outset, so each has a file left to play.
        for (Player& player : m_players)
            start(player);
        while (run.elapsed() < seconds * 1000LL) {
            QTest::qWait(int(uniform(0, 200)));
            checkPlayers();
            step(m_players[uniform(0, qint64(m_players.size()) - 1)]);
        }
        // The files left to play run out, then everything is closed and taken down.
        while (std::any_of(m_players.begin(), m_players.end(),
                           [](const Player& p) { return p.state == State::Playing; })) {
            QTest::qWait(50);
            checkPlayers();
        }
        for (Player& player : m_players)
            close(player);
        QTest::qWait(500); // reports still queued for the closed files arrive now, if ever
        call(QStringLiteral("waiting for the closed pipelines to be released"), [] { media::drainRetired(); });

        for (const Player& player : m_players) {
            int framesPainted = 0;
            if (player.film) {
                for (const FilmView* view : player.window->findChildren<FilmView*>())
                    framesPainted += view->framesPainted();
                if (framesPainted == 0)
                    m_faults << player.name + QStringLiteral(": no frame was painted");
            }
            if (player.ended == 0)
                m_faults << player.name + QStringLiteral(": no file played to its end");
            std::printf("  %-20s %4d opened, %4d played, %4d to their end, %4d closed early", qPrintable(player.name),
                        player.opened, player.played, player.ended, player.cutShort);
            if (player.film)
                std::printf(", %d frames painted", framesPainted);
            std::printf("\n");
        }
        std::printf("  longest call into a player: %.1f ms\n", m_longestCallMs);
        std::fflush(stdout);
        QVERIFY2(m_faults.isEmpty(), qPrintable(m_faults.join(QLatin1Char('\n')) +
                                                QStringLiteral("\n(seed %1)").arg(m_seed)));
    }

private:
    void addPlayer(const QString& name, QWidget* window, const QRect& rect)
    {
        Player& player = m_players.emplace_back();
        player.name = name;
        player.film = window != nullptr;
        player.window = window;
        player.rect = rect;
        player.closesOnEnd = !player.film;
        player.player = std::make_unique<GstMediaPlayer>();
        connect(player.player.get(), &MediaPlayer::notify, this, [this, &player] { ended(player); });
    }

    // Every call into a player is announced to the watchdog and timed.
    template <typename Call>
    void call(const QString& what, Call&& action)
    {
        Q_ASSERT(m_watchdog);
        m_watchdog->beat(what);
        QElapsedTimer timer;
        timer.start();
        action();
        const double ms = timer.nsecsElapsed() / 1e6;
        m_longestCallMs = std::max(m_longestCallMs, ms);
        if (ms > std::chrono::milliseconds(kHang).count())
            m_faults << QStringLiteral("%1 took %2 ms").arg(what).arg(ms, 0, 'f', 0);
        m_watchdog->beat(QStringLiteral("between steps, after: ") + what);
    }

    void fault(const Player& player, const QString& what)
    {
        m_faults << QStringLiteral("%1 (%2): %3")
                        .arg(player.name, player.media ? player.media->name : QStringLiteral("no file"), what);
    }

    void ended(Player& player)
    {
        if (player.state != State::Playing) {
            fault(player,
                  QStringLiteral("end of playback reported while %1").arg(QLatin1String(stateName(player.state))));
            return;
        }
        player.state = State::Ended;
        ++player.ended;
        if (player.closesOnEnd)
            close(player);
    }

    // Opens a file, shows it and plays it; then decides whether it is left to play to its
    // end or closed early, at once (while it loads) or later. A player that has not yet
    // played a file to its end leaves every file to play.
    void start(Player& player)
    {
        const QList<Media>& media = player.film ? m_films : m_cues;
        player.media = &media[uniform(0, media.size() - 1)];
        const QString& name = player.media->name;
        call(player.name + QStringLiteral(": open ") + name, [&] { player.player->open(player.media->path); });
        player.state = State::Opened;
        ++player.opened;
        if (player.film) {
            call(player.name + QStringLiteral(": setDisplay"),
                 [&] { player.player->setDisplay(player.window, player.rect); });
        }
        const bool mayCut = player.ended > 0;
        if (mayCut && chance(0.1)) {
            close(player); // opened and never played
            return;
        }
        call(player.name + QStringLiteral(": play ") + name, [&] { player.player->play(); });
        player.state = State::Playing;
        player.playing.start();
        ++player.played;
        player.letPlayOut = !mayCut || chance(player.film ? 0.4 : 0.6);
        player.closeAfterMs = -1;
        if (!player.letPlayOut) {
            player.closeAfterMs = chance(0.3) ? 0 : uniform(0, qint64(player.media->seconds * 1000 * 0.6));
            if (player.closeAfterMs == 0) {
                ++player.cutShort;
                close(player); // while it loads
            }
        }
    }

    void close(Player& player)
    {
        call(player.name + QStringLiteral(": close"), [&] { player.player->close(); });
        player.state = State::Closed;
    }

    // One random thing done with a player, as a user's next click would do it.
    void step(Player& player)
    {
        switch (player.state) {
        case State::Closed:
        case State::Opened:
            start(player);
            break;
        case State::Ended:
            // A film stays open at its end until the window closes it or opens the next.
            if (chance(0.3))
                close(player);
            else
                start(player);
            break;
        case State::Playing:
            if (player.film && chance(0.2)) {
                // Shown again in a moved rectangle while it plays.
                player.rect.translate(int(uniform(-2, 2)), int(uniform(-2, 2)));
                call(player.name + QStringLiteral(": setDisplay while playing"),
                     [&] { player.player->setDisplay(player.window, player.rect); });
            } else if (!player.film && player.ended > 0 && chance(0.3)) {
                // Cues back to back: each one opened cuts the one before short.
                const int burst = int(uniform(1, 5));
                for (int i = 0; i < burst; ++i) {
                    if (player.state == State::Playing)
                        ++player.cutShort;
                    start(player);
                }
            }
            break;
        }
    }

    // Closes what is due to be cut short, and checks what must hold between steps: a closed
    // or ended film shows nothing, and a file left to play reaches its end in time.
    void checkPlayers()
    {
        for (Player& player : m_players) {
            if (player.state == State::Playing && !player.letPlayOut &&
                player.playing.elapsed() >= player.closeAfterMs) {
                ++player.cutShort;
                close(player);
            }
            if (player.state == State::Playing && player.letPlayOut &&
                player.playing.elapsed() > (player.media->seconds + kEndSlackSeconds) * 1000) {
                fault(player, QStringLiteral("no end of playback %1 s after play() of a %2 s file")
                                  .arg(player.playing.elapsed() / 1000.0, 0, 'f', 1)
                                  .arg(player.media->seconds, 0, 'f', 1));
                if (!m_stacksShown) {
                    Watchdog::printStacks();
                    m_stacksShown = true;
                }
                close(player);
            }
            if (player.film && (player.state == State::Closed || player.state == State::Ended)) {
                for (const FilmView* view : player.window->findChildren<FilmView*>()) {
                    if (view->isVisible())
                        fault(player, QStringLiteral("the film area is in sight while %1")
                                          .arg(QLatin1String(stateName(player.state))));
                }
            }
        }
    }

    qint64 uniform(qint64 low, qint64 high)
    {
        return std::uniform_int_distribution<qint64>(low, std::max(low, high))(m_random);
    }

    bool chance(double probability) { return std::bernoulli_distribution(probability)(m_random); }

    QList<Media> m_films;
    QList<Media> m_cues;
    quint64 m_seed = 0;
    std::mt19937_64 m_random;
    Watchdog* m_watchdog = nullptr;
    std::deque<Player> m_players; // stable addresses: the notify handlers hold them
    QStringList m_faults;
    double m_longestCallMs = 0;
    bool m_stacksShown = false;
};

QTEST_MAIN(MediaStressTest)
#include "tst_media_stress.moc"
