// Teardown with a time limit: a film whose sound sink never finishes going down (a device or
// sound server that stopped answering) holds up neither the films after it nor the end of
// the program. The stuck sink is an element of this test's own, registered with GStreamer
// here, handed to a real player in place of the sound output.
#include "platform/media/FilmView.h"
#include "platform/media/GstMediaPlayer.h"
#include "platform/media/MediaEngine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QWidget>
#include <QtTest>

#include <gst/base/gstbasesink.h>
#include <gst/gst.h>

#include <atomic>

using namespace zetron;

namespace {

// ---- A sink that never comes back from going down ------------------------------------------

struct StuckSink {
    GstBaseSink parent;
};

struct StuckSinkClass {
    GstBaseSinkClass parent;
};

std::atomic<int> g_sinksStuck{0};
GstElementClass* g_baseSinkClass = nullptr;

GstStateChangeReturn stuckChangeState(GstElement* element, GstStateChange transition)
{
    if (transition == GST_STATE_CHANGE_PAUSED_TO_READY) {
        ++g_sinksStuck;
        // Waits for an answer that never comes, as a hung device does.
        GMutex mutex;
        GCond never;
        g_mutex_init(&mutex);
        g_cond_init(&never);
        g_mutex_lock(&mutex);
        for (;;)
            g_cond_wait(&never, &mutex);
    }
    return g_baseSinkClass->change_state(element, transition);
}

GType stuckSinkType()
{
    static const GType type = [] {
        const GTypeInfo info{
            sizeof(StuckSinkClass),
            nullptr,
            nullptr,
            [](gpointer klass, gpointer) {
                auto* elementClass = GST_ELEMENT_CLASS(klass);
                static GstStaticPadTemplate sink =
                    GST_STATIC_PAD_TEMPLATE("sink", GST_PAD_SINK, GST_PAD_ALWAYS, GST_STATIC_CAPS_ANY);
                gst_element_class_add_static_pad_template(elementClass, &sink);
                gst_element_class_set_static_metadata(elementClass, "Stuck sink", "Sink/Audio",
                                                      "Never finishes going down", "ZETRON tests");
                g_baseSinkClass = GST_ELEMENT_CLASS(g_type_class_peek_parent(klass));
                elementClass->change_state = stuckChangeState;
            },
            nullptr,
            nullptr,
            sizeof(StuckSink),
            0,
            nullptr,
            nullptr,
        };
        return g_type_register_static(GST_TYPE_BASE_SINK, "ZetronStuckSink", &info, GTypeFlags(0));
    }();
    return type;
}

GstElement* makeStuckSink()
{
    GstElement* sink = GST_ELEMENT(g_object_new(stuckSinkType(), nullptr));
    // Keeps time like a sound output, so the film plays at its pace.
    g_object_set(sink, "sync", TRUE, nullptr);
    return sink;
}

// ---- The guide's side ----------------------------------------------------------------------

QString film(int index)
{
    const char* films[] = {"mov/start.avi", "mov_spk/h_lampy.avi", "mov/crt_obr.avi"};
    return QStringLiteral(ZETRON_DEMO_DIR "/") + QLatin1String(films[index % 3]);
}

// Frames painted in the window by every film view in it (each player has its own).
int framesPainted(QWidget& window)
{
    int painted = 0;
    for (const FilmView* view : window.findChildren<FilmView*>())
        painted += view->framesPainted();
    return painted;
}

// Opens a film into the window and waits for its first frame, as a page with a film does.
bool showFilm(GstMediaPlayer& player, QWidget& window, const QString& file)
{
    const int before = framesPainted(window);
    player.open(file);
    player.setDisplay(&window, QRect(10, 10, 320, 240));
    player.play();
    return QTest::qWaitFor([&] { return framesPainted(window) > before; }, 15000);
}

// The end of a run with a stuck pipeline, in a process of its own: a film with the stuck
// sink closed at the last moment, and the program's own end (drainRetired, then out of main).
int runEndOfProgram()
{
    QWidget window;
    window.resize(400, 300);
    window.show();
    GstMediaPlayer stuck(nullptr, makeStuckSink);
    if (!showFilm(stuck, window, film(0)))
        return 3;
    stuck.close();
    media::drainRetired();
    if (g_sinksStuck.load() != 1)
        return 4;
    std::puts("ended");
    return 0;
}

} // namespace

class MediaTeardownTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!QFile::exists(film(0)))
            QSKIP("the demo content is written by the build; build the project first");
        media::ensureReady();
    }

    // A stuck pipeline is given up after the time limit and logged; meanwhile the pages with
    // films after it open, show their films and close, and their pipelines are taken down.
    void aStuckSinkHoldsUpNoLaterFilm()
    {
        QWidget window;
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("start\\.avi did not stop within")));

        GstMediaPlayer stuck(nullptr, makeStuckSink);
        QVERIFY2(showFilm(stuck, window, film(0)), "the film with the stuck sink showed no frame");
        QElapsedTimer clock;
        clock.start();
        stuck.close();
        QVERIFY(QTest::qWaitFor([] { return g_sinksStuck.load() == 1; }, 5000));

        // Page turns: each film shows while the first pipeline is still stuck.
        GstMediaPlayer page;
        for (int turn = 1; turn <= 4; ++turn) {
            QVERIFY2(showFilm(page, window, film(turn)), qPrintable(QStringLiteral("turn %1 showed no frame").arg(turn)));
            page.close();
        }
        media::drainRetired();
        QVERIFY2(clock.elapsed() < media::kTeardownLimit.count() + 10000, "the teardown waited for the stuck sink");
        // Only the stuck pipeline was given up: the others reached NULL and were released.
        QCOMPARE(media::pipelinesGivenUp(), 1);
        QCOMPARE(g_sinksStuck.load(), 1);

        // And the engine still takes pipelines down after giving one up.
        QVERIFY(showFilm(page, window, film(1)));
        page.close();
        media::drainRetired();
        QCOMPARE(media::pipelinesGivenUp(), 1);
    }

    // The program ends although a pipeline never stops.
    void theProgramEndsDespiteAStuckPipeline()
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ZETRON_TEARDOWN_END_OF_PROGRAM"), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        // A generous bound: the sink would block for ever.
        const bool ended = child.waitForFinished(int(media::kTeardownLimit.count()) + 30000);
        if (!ended) {
            child.kill();
            child.waitForFinished();
        }
        const QString said = QString::fromUtf8(child.readAllStandardError());
        QVERIFY2(ended, "the program did not end with a stuck pipeline");
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == 0, qPrintable(QStringLiteral("exit code %1; %2").arg(child.exitCode()).arg(said)));
        QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("ended"));
        QVERIFY2(said.contains(QStringLiteral("did not stop within")), qPrintable(said));
    }
};

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (qEnvironmentVariableIsSet("ZETRON_TEARDOWN_END_OF_PROGRAM")) {
        media::ensureReady();
        return runEndOfProgram();
    }
    MediaTeardownTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_media_teardown.moc"
