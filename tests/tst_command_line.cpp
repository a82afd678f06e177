// The command lines of the guide and of the content tool: help, version and misuse are
// answered without a display, and the guide plays the content the command line or the
// environment names, or says why it cannot.
#include "VirtualDisplay.h"
#include "app/CommandLine.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using zetron::GuideCommandLine;
using zetron::testing::VirtualDisplay;
using zetron::testing::XWindow;

namespace {

// Starts the guide and the content tool as child processes and compares exit status, standard
// output and standard error with tables of expected texts. Choosing the content folder and parsing
// the options are tested by direct calls instead. A Finished carries one run's result from runBare
// to the test; its status stays -1 after a crash or a timeout, which matches no expected status.
// Those are 0 for an answer, 2 for misuse and 1 for content or a display that cannot be opened.
// The tests share no state, so their order does not matter.
struct Finished {
    int status = -1;
    QString out;
    QString err;
};

// Runs a program with no display, no locale and no Qt settings, as from a bare terminal.
Finished runBare(const QString& program, const QStringList& arguments, const QStringList& settings = {})
{
    // Built from nothing rather than from the system environment, so a DISPLAY, LANG or QT_
    // variable of the developer's session cannot reach the program and change its answer.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    environment.insert(QStringLiteral("HOME"), QDir::tempPath());
    // Each setting is NAME=value, cut at the first equals sign: the name is section 0, the value
    // everything after it, so a value may hold further equals signs. Settings go in last and would
    // replace PATH or HOME.
    for (const QString& setting : settings)
        environment.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Finished finished;
    // False also when the program could not be started at all; either way the status stays -1 and
    // the caller's check fails with this text.
    if (!process.waitForFinished(20000)) {
        // The second wait lets the killed process be collected before the QProcess is destroyed,
        // which otherwise warns that its process is still running.
        process.kill();
        process.waitForFinished(5000);
        finished.err = QStringLiteral("(did not end within 20 s)");
        return finished;
    }
    // An exit code means something only after a normal exit. A program ended by a signal reports
    // -1 here, so a crash cannot pass for status 0, 1 or 2.
    finished.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    finished.out = QString::fromUtf8(process.readAllStandardOutput());
    finished.err = QString::fromUtf8(process.readAllStandardError());
    return finished;
}

// Both paths are fixed at build time. A name other than "zetron" gives the content tool, so a
// misspelt name in a row would run that.
QString programPath(const QString& name)
{
    return name == QLatin1String("zetron") ? QStringLiteral(ZETRON_PROGRAM) : QStringLiteral(ZETRON_CONTENT_TOOL);
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    // Each row is one command line. The expected output is a prefix and the expected error a
    // fragment, so the rows need only the start of a usage text and stay right when its later
    // lines change.
    void answersWithoutADisplay_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out"); // what standard output starts with; empty: nothing
        QTest::addColumn<QString>("err"); // what standard error says (Qt may add its own notes)

        // Converts the plain literals to the exact types of the columns; QTest stops with an error
        // when a streamed value has another type than its column.
        const auto row = [](const char* name, const char* program, const QStringList& arguments, int status,
                            const QString& out, const QString& err) {
            QTest::newRow(name) << QString::fromUtf8(program) << arguments << status << out << err;
        };
        const QString guide = QStringLiteral("użycie: zetron [--content");
        const QString tool = QStringLiteral("użycie: zetron-content POLECENIE");
        const QString none;
        row("zetron --help", "zetron", {"--help"}, 0, guide, none);
        row("zetron -h", "zetron", {"-h"}, 0, guide, none);
        // The version macro is a string literal joined at compile time, so this row follows the
        // version the build defines, line end included.
        row("zetron --version", "zetron", {"--version"}, 0, QStringLiteral("zetron " ZETRON_VERSION "\n"), none);
        row("zetron -v", "zetron", {"-v"}, 0, QStringLiteral("zetron " ZETRON_VERSION "\n"), none);
        // Misuse sends the complaint and the usage to standard error and leaves standard output
        // empty, so a script reading the output gets no usage text in place of data.
        row("zetron, unknown option", "zetron", {"--pomoc"}, 2, none,
            QStringLiteral("zetron: nieznana opcja „--pomoc”\n") + guide);
        row("zetron, unknown letter", "zetron", {"-x"}, 2, none, QStringLiteral("zetron: nieznana opcja „-x”\n") + guide);
        // The option is the last word, so no value is left for it to take.
        row("zetron, --content without a value", "zetron", {"--content"}, 2, none,
            QStringLiteral("zetron: opcja „--content” wymaga wartości\n") + guide);
        row("zetron, an argument", "zetron", {"kt_01"}, 2, none,
            QStringLiteral("zetron: nieoczekiwany argument „kt_01”\n") + guide);
        // Qt's own options are the application object's: not unknown, and --help still wins.
        row("zetron, Qt's options", "zetron", {"-platform", "offscreen", "-reverse", "--help"}, 0, guide, none);

        row("zetron-content --help", "zetron-content", {"--help"}, 0, tool, none);
        row("zetron-content --version", "zetron-content", {"--version"}, 0,
            QStringLiteral("zetron-content " ZETRON_VERSION "\n"), none);
        row("zetron-content, unknown option", "zetron-content", {"--json"}, 2, none,
            QStringLiteral("zetron-content: nieznana opcja „--json”\n") + tool);
        // With no command there is nothing to quote, so the row asks for the usage alone.
        row("zetron-content, no command", "zetron-content", {}, 2, none, tool);
        // A command's own options stay the command's.
        row("zetron-content, a command's option", "zetron-content", {"search", "--help"}, 2, none,
            QStringLiteral("użycie: zetron-content search"));
    }

    // Runs one row. The status is compared with QVERIFY2 rather than QCOMPARE so that a failure
    // also prints what the program said.
    void answersWithoutADisplay()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        const Finished finished = runBare(programPath(program), arguments);
        QVERIFY2(finished.status == status,
                 qPrintable(QStringLiteral("status %1; said: %2%3").arg(finished.status).arg(finished.out, finished.err)));
        QVERIFY2(finished.out.startsWith(out), qPrintable(finished.out));
        QVERIFY2(finished.err.contains(err), qPrintable(finished.err));
        // Each string starts with and contains the empty string, so the two checks above prove
        // nothing when a row expects silence. Here an empty expectation becomes a demand for no
        // output at all.
        if (out.isEmpty())
            QVERIFY2(finished.out.isEmpty(), qPrintable(finished.out));
        if (err.isEmpty())
            QVERIFY2(finished.err.isEmpty(), qPrintable(finished.err));
    }

    // Content that is not there ends the guide before any window, with the place named, on a
    // terminal and without a display; the option wins over the environment.
    void namesContentThatCannotBeOpened_data()
    {
        // The settings column holds NAME=value strings for runBare; the last column is the path
        // that the message must quote.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("named");
        // Never created, so opening it must fail. The Polish letters in the name also have to come
        // through unharmed in a run that has no locale set.
        const QString missing = QDir::tempPath() + QStringLiteral("/zetron-nie-ma-takiej-płyty");
        QTest::newRow("--content") << QStringList{QStringLiteral("--content"), missing} << QStringList{} << missing;
        QTest::newRow("--content=") << QStringList{QStringLiteral("--content=") + missing} << QStringList{} << missing;
        QTest::newRow("ZETRON_CONTENT") << QStringList{} << QStringList{QStringLiteral("ZETRON_CONTENT=") + missing} << missing;
        // The environment names a folder that exists and the option one that does not. If the
        // environment won, the message would not quote the missing path, so the row tells the two
        // apart.
        QTest::newRow("--content over ZETRON_CONTENT")
            << QStringList{QStringLiteral("--content"), missing}
            << QStringList{QStringLiteral("ZETRON_CONTENT=") + QDir::tempPath()} << missing;
    }

    // Status 1 separates content that cannot be opened from misuse, which ends with 2. Standard
    // output must stay empty here too.
    void namesContentThatCannotBeOpened()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, settings);
        QFETCH(QString, named);
        const Finished finished = runBare(programPath(QStringLiteral("zetron")), arguments, settings);
        QVERIFY2(finished.status == 1, qPrintable(QStringLiteral("status %1: %2").arg(finished.status).arg(finished.err)));
        QVERIFY2(finished.err.startsWith(QStringLiteral("zetron: ")) && finished.err.contains(QStringLiteral("„%1”").arg(named)),
                 qPrintable(finished.err));
        QVERIFY(finished.out.isEmpty());
    }

    // With a display the same message is shown in a box as well, and the guide ends with the
    // same status once the box is closed, having shown no window of its own.
    void showsTheContentErrorOnADisplay()
    {
        // A missing tool fails the test, with its name in the message, instead of skipping it.
        const QString missing = VirtualDisplay::missingTool({QStringLiteral("Xvfb"), QStringLiteral("xdotool")});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        VirtualDisplay display;
        const QString failure = display.start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const QString place = QDir::tempPath() + QStringLiteral("/zetron-nie-ma-takiej-płyty");
        QProcess guide;
        // Unlike runBare, this passes the environment the display object supplies, so the guide
        // can reach the virtual screen.
        guide.setProcessEnvironment(display.environment());
        guide.start(QStringLiteral(ZETRON_PROGRAM), {QStringLiteral("--content"), place});
        QVERIFY2(guide.waitForStarted(10000), qPrintable(guide.errorString()));

        QList<XWindow> shown;
        const QDeadlineTimer deadline(20000);
        // The wait for the process is also the pause between looks: up to 100 ms a round, for 20 s
        // at most. A guide that ends early stops the loop at once, and the empty list then fails
        // the count below.
        while (shown.isEmpty() && !deadline.hasExpired() && !guide.waitForFinished(100))
            shown = display.windowsTitled(QStringLiteral("ZETRON"));
        QCOMPARE(shown.size(), 1);
        // A message box, not the start window.
        QVERIFY2(shown.first().geometry.size() != QSize(506, 250), "the start window was shown");
        // The window alone is not enough: a program that showed the box and went on to exit would
        // lose the message before anyone read it.
        QVERIFY2(guide.state() == QProcess::Running, "the guide did not wait for the box to be read");

        // Keys sent by xdotool go to the window that has the focus, so the box gets it first;
        // --sync waits until the focus has really moved before Return is sent.
        display.run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), shown.first().id});
        display.run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
        QVERIFY2(guide.waitForFinished(15000), "the guide went on after the box was closed");
        // Checked before the exit code, because after a crash the code has no meaning.
        QCOMPARE(guide.exitStatus(), QProcess::NormalExit);
        QCOMPARE(guide.exitCode(), 1);
        // Read after the process has ended, so the output is complete. The box does not replace
        // the message on standard error; both must appear.
        const QString said = QString::fromUtf8(guide.readAllStandardError());
        QVERIFY2(said.contains(QStringLiteral("„%1”").arg(place)), qPrintable(said));
    }

    // Each row gives the option and the environment value, an empty string meaning not given, and
    // the place that must be chosen. Precedence runs option, environment, program's folder.
    void findsTheContent_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* name, const char* option, const char* environment, const QString& expected) {
            QTest::newRow(name) << QString::fromUtf8(option) << QString::fromUtf8(environment) << expected;
        };
        const QString current = QDir::currentPath();
        row("the program's folder", "", "", QStringLiteral("/opt/zetron"));
        row("the environment", "", "/media/płyta", QStringLiteral("/media/płyta"));
        row("the option", "/home/ala/zetron", "", QStringLiteral("/home/ala/zetron"));
        row("the option over the environment", "/home/ala/zetron", "/media/płyta", QStringLiteral("/home/ala/zetron"));
        // A relative path is made absolute from the current folder, not the program's, and its
        // dots are resolved: "kopia/../płyta" becomes the current folder plus "/płyta".
        row("relative, from the current folder", "kopia/../płyta", "", current + QStringLiteral("/płyta"));
        row("a disc image", "obrazy/zetron.iso", "", current + QStringLiteral("/obrazy/zetron.iso"));
    }

    // Called without the fourth argument, so no installed content takes part. None of the named
    // places is created by the test; only the choice of path is compared.
    void findsTheContent()
    {
        QFETCH(QString, option);
        QFETCH(QString, environment);
        QFETCH(QString, expected);
        QCOMPARE(zetron::guideContentLocation(option, environment, QStringLiteral("/opt/zetron")), expected);
    }

    // Installed as the packages install it (PREFIX/bin/zetron, PREFIX/share/zetron), the guide
    // plays the installed content; content beside the program (a build, a copy of the disc
    // with the program in it), the environment and the option come first.
    void findsTheInstalledContent()
    {
        // The steps below build on one another: folders are added one at a time, and the same call
        // must change its answer as they appear.
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        const QString bin = prefix.filePath(QStringLiteral("bin"));
        const QString share = prefix.filePath(QStringLiteral("share/zetron"));
        QVERIFY(QDir().mkpath(bin));
        // The installed folder is passed the way a program would derive it from its own place, as
        // bin/../share/zetron. The comparisons below expect it back without the dots.
        const auto location = [&](const QString& option, const QString& environment) {
            return zetron::guideContentLocation(option, environment, bin, bin + QStringLiteral("/../share/zetron"));
        };
        // Nothing installed: the program's folder, whose missing files the guide names.
        QCOMPARE(location({}, {}), bin);
        // One chapter folder is enough for the installed place to count as content, while bin
        // still holds none.
        QVERIFY(QDir().mkpath(share + QStringLiteral("/kt_01")));
        QCOMPARE(location({}, {}), share);
        QCOMPARE(location({}, QStringLiteral("/media/płyta")), QStringLiteral("/media/płyta"));
        QCOMPARE(location(QStringLiteral("/home/ala/zetron"), {}), QStringLiteral("/home/ala/zetron"));
        // A disc copied whole, in capitals, with the program beside it.
        QVERIFY(QDir().mkpath(bin + QStringLiteral("/MOV")));
        // The installed content is still there, so this shows that content beside the program
        // comes before it, and that a folder name in capitals is recognised.
        QCOMPARE(location({}, {}), bin);
    }

    // Without a display to reach the guide names it in Polish and ends with status 1, before
    // the application object would abort the program with a core dump; with content that
    // cannot be opened it still names the content, with no box it cannot show.
    void endsWithoutADisplayToReach_data()
    {
        // The last column is text that standard error must hold. The rows reach the failure by the
        // environment, by Qt's own -display option and by a list of platforms.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("said");
        const QString runtime = QDir::tempPath();
        // The row fixes the whole message, line end included. It counts on no X server answering
        // as number 999.
        QTest::newRow("DISPLAY=:999") << QStringList{} << QStringList{QStringLiteral("DISPLAY=:999"), QStringLiteral("QT_QPA_PLATFORM=xcb")}
                                      << QStringLiteral("zetron: Nie można połączyć się z ekranem X „:999”. "
                                                        "Przewodnik potrzebuje środowiska graficznego.\n");
        QTest::newRow("-display :998") << QStringList{QStringLiteral("-display"), QStringLiteral(":998")} << QStringList{}
                                       << QStringLiteral("zetron: Nie można połączyć się z ekranem X „:998”.");
        QTest::newRow("no DISPLAY") << QStringList{} << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb")}
                                    << QStringLiteral("zetron: Nie wskazano ekranu X (zmienna DISPLAY jest pusta).");
        // Both platforms in the list are tried, and one sentence names both failures. The Wayland
        // socket is looked for under XDG_RUNTIME_DIR, so that folder must be set for the path in
        // the message to be known.
        QTest::newRow("Wayland, then X") << QStringList{}
                                         << QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland;xcb"),
                                                        QStringLiteral("WAYLAND_DISPLAY=zetron-nie-ma"),
                                                        QStringLiteral("XDG_RUNTIME_DIR=") + runtime,
                                                        QStringLiteral("DISPLAY=:999")}
                                         << QStringLiteral("zetron: Nie można połączyć się z ekranem Wayland „%1/zetron-nie-ma” "
                                                           "ani nie można połączyć się z ekranem X „:999”.").arg(runtime);
        QTest::newRow("and no content") << QStringList{QStringLiteral("--content"), QStringLiteral("/zetron-nie-ma-takiej-płyty")}
                                        << QStringList{QStringLiteral("DISPLAY=:999")}
                                        << QStringLiteral("„/zetron-nie-ma-takiej-płyty”");
    }

    // The same status as for missing content. The failure must be an ordinary exit: an abort would
    // come back from runBare as -1.
    void endsWithoutADisplayToReach()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, settings);
        QFETCH(QString, said);
        const Finished finished = runBare(QStringLiteral(ZETRON_PROGRAM), arguments, settings);
        QVERIFY2(finished.status == 1, qPrintable(QStringLiteral("status %1: %2").arg(finished.status).arg(finished.err)));
        QVERIFY2(finished.err.startsWith(said) || finished.err.contains(said), qPrintable(finished.err));
        // These words belong to Qt's own complaint when it cannot load a platform plugin. Their
        // absence shows that the guide ended before Qt tried.
        QVERIFY2(!finished.err.contains(QStringLiteral("qt.qpa")) && !finished.err.contains(QStringLiteral("Reinstalling")),
                 qPrintable(finished.err));
        QVERIFY(finished.out.isEmpty());
    }

    void readsTheOptionsItKnows()
    {
        // Qt's options are mixed in before and after --content. Their values, "xcb" and "fusion",
        // must be skipped with them and not taken for stray arguments, while the platform is also
        // kept for the display check.
        const GuideCommandLine line = zetron::parseGuideCommandLine(
            {"zetron", "-platform", "xcb", "--content", "/media/płyta", "-style", "fusion"});
        QCOMPARE(line.action, GuideCommandLine::Action::Run);
        QCOMPARE(line.content, QStringLiteral("/media/płyta"));
        QCOMPARE(line.platform, QStringLiteral("xcb"));
        QVERIFY(line.problem.isEmpty());
    }
};

// The test process needs no display itself; the one test that shows a window starts a virtual
// screen for its child.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
