// The Debian package as a user gets it: built by CPack from this build, unpacked into a
// folder of its own, checked by Debian's own tools, and the guide started from the
// installed launcher on a virtual X display shows its start window with its artwork.
#include "ServerProcess.h"
#include "VirtualDisplay.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using zetron::testing::VirtualDisplay;
using zetron::testing::XWindow;

namespace {

const QString kAppId = QStringLiteral("pl.zetron.Zetron");
constexpr QSize kStartWindowSize{506, 250};

struct Finished {
    int status = -1;
    QString out;
    QString err;
    QString said() const { return out + err; }
};

Finished runTool(const QString& program, const QStringList& arguments, int timeoutMs = 600000,
                 const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Finished finished;
    if (!process.waitForStarted(10000)) {
        finished.err = program + QStringLiteral(" did not start: ") + process.errorString();
        return finished;
    }
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        finished.err = QStringLiteral("%1 did not end within %2 s").arg(program).arg(timeoutMs / 1000);
        return finished;
    }
    finished.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    finished.out = QString::fromUtf8(process.readAllStandardOutput());
    finished.err = QString::fromUtf8(process.readAllStandardError());
    return finished;
}

// The packages a control field names, without versions and alternatives apart.
QStringList packageNames(const QString& field)
{
    QStringList names;
    for (const QString& entry : field.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        for (const QString& alternative : entry.split(QLatin1Char('|'), Qt::SkipEmptyParts))
            names << alternative.trimmed().section(QLatin1Char(' '), 0, 0).section(QLatin1Char(':'), 0, 0);
    }
    return names;
}

// The files the demo generator recorded for the content beside the built program.
QSet<QString> recordedContent(const QString& programFolder)
{
    QSet<QString> files;
    QDirIterator records(programFolder + QStringLiteral("/.zetron-demo"), {QStringLiteral("*.group")}, QDir::Files);
    while (records.hasNext()) {
        QFile record(records.next());
        if (!record.open(QIODevice::ReadOnly))
            continue;
        static const QRegularExpression line(QStringLiteral("^[0-9]+ (.+)$"));
        for (const QByteArray& bytes : record.readAll().split('\n')) {
            const QRegularExpressionMatch match = line.match(QString::fromUtf8(bytes));
            if (match.hasMatch())
                files.insert(match.captured(1));
        }
    }
    return files;
}

// How much of a region is near a colour of the artwork: the start window's orange panel,
// its green band.
double share(const QImage& image, const QRect& region, bool (*matches)(QRgb))
{
    int hits = 0;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x)
            hits += matches(image.pixel(x, y)) ? 1 : 0;
    }
    return double(hits) / double(region.width() * region.height());
}

bool orange(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) > 80 && qGreen(pixel) < 215 && qBlue(pixel) < 120;
}

bool green(QRgb pixel)
{
    return qGreen(pixel) > qRed(pixel) + 30 && qGreen(pixel) > qBlue(pixel) + 20;
}

} // namespace

class PackageTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_work;
    QString m_deb;
    QString m_root; // the package unpacked: m_root/usr/...
    VirtualDisplay m_display;
    QProcess m_guide;
    QElapsedTimer m_clock;

    QString installed(const QString& path) const { return m_root + QLatin1Char('/') + path; }

    QString controlField(const QString& name)
    {
        return runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), m_deb, name}).out.trimmed();
    }

private slots:
    void initTestCase()
    {
        m_clock.start();
        const QString missing = VirtualDisplay::missingTool(
            {QStringLiteral("dpkg-deb"), QStringLiteral("dpkg-shlibdeps"), QStringLiteral("lintian"),
             QStringLiteral("desktop-file-validate"), QStringLiteral("appstreamcli"), QStringLiteral("Xvfb"),
             QStringLiteral("xdotool"), QStringLiteral("xprop"), QStringLiteral("import")});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(m_work.isValid());

        // CPack installs the build into a staging folder of its own below the output folder,
        // so the build folder is only read.
        const QString output = m_work.filePath(QStringLiteral("deb"));
        const Finished cpack = runTool(QStringLiteral(ZETRON_CPACK),
                                       {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                                        QStringLiteral(ZETRON_BUILD_DIR "/CPackConfig.cmake"), QStringLiteral("-B"), output});
        QVERIFY2(cpack.status == 0, qPrintable(cpack.said()));
        const QStringList debs = QDir(output).entryList({QStringLiteral("zetron_*.deb")}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        m_deb = output + QLatin1Char('/') + debs.first();
        qInfo("package %s built in %.1f s", qPrintable(debs.first()), m_clock.elapsed() / 1000.0);

        m_root = m_work.filePath(QStringLiteral("root"));
        const Finished unpack = runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_deb, m_root});
        QVERIFY2(unpack.status == 0, qPrintable(unpack.said()));
        // The staging copy is no longer needed; the package holds several hundred megabytes.
        QDir(output + QStringLiteral("/_CPack_Packages")).removeRecursively();
    }

    void cleanupTestCase()
    {
        zetron::testing::stopServer(m_guide);
        qInfo("the whole package test took %.1f s", m_clock.elapsed() / 1000.0);
    }

    // Depends names what the programs need to run and nothing that building or testing
    // needs; every package named is one that Debian has, with the version asked for.
    void dependsOnRunTimePackagesOnly()
    {
        const QStringList depends = packageNames(controlField(QStringLiteral("Depends")));
        const QStringList recommends = packageNames(controlField(QStringLiteral("Recommends")));
        for (const char* needed : {"libqt6widgets6", "libqt6svg6", "libgstreamer1.0-0", "gstreamer1.0-libav",
                                   "gstreamer1.0-plugins-bad", "gstreamer1.0-plugins-good", "fonts-liberation2", "libcups2"}) {
            QVERIFY2(depends.contains(QLatin1String(needed)), qPrintable(QStringLiteral("%1 missing from Depends").arg(needed)));
        }
        static const QRegularExpression buildOnly(
            QStringLiteral("-dev$|^(cmake|ninja-build|g\\+\\+|gcc|clang|pkg-config|xvfb|xdotool|imagemagick|lintian|"
                           "cups-daemon|libbenchmark.*|gdb|espeak-ng|xorriso)$"));
        for (const QString& name : depends + recommends)
            QVERIFY2(!buildOnly.match(name).hasMatch(), qPrintable(name + QStringLiteral(" is not a run-time package")));
        // apt can install it: every package named exists in the versions asked for.
        const Finished simulated = runTool(QStringLiteral("apt-get"),
                                           {QStringLiteral("install"), QStringLiteral("--simulate"),
                                            QStringLiteral("--no-install-recommends"), m_deb});
        QVERIFY2(simulated.status == 0 && simulated.out.contains(QStringLiteral("Inst zetron ")), qPrintable(simulated.said()));
    }

    // The guide lies with exactly the demo content the build wrote, the launchers on the
    // search path lead to it, and the desktop finds an entry, icons in every size, AppStream
    // data and manual pages.
    void installsTheGuideWithItsContent()
    {
        for (const QString& program : {QStringLiteral("zetron"), QStringLiteral("zetron-content")}) {
            const QFileInfo launcher(installed(QStringLiteral("usr/bin/") + program));
            QVERIFY2(launcher.isSymLink(), qPrintable(launcher.filePath()));
            QCOMPARE(launcher.symLinkTarget(), installed(QStringLiteral("usr/lib/zetron/") + program));
            QVERIFY(QFileInfo(launcher.symLinkTarget()).isExecutable());
        }

        const QString programFolder = installed(QStringLiteral("usr/lib/zetron"));
        QSet<QString> present;
        QDirIterator files(programFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext())
            present.insert(QDir(programFolder).relativeFilePath(files.next()));
        QSet<QString> expected = recordedContent(QStringLiteral(ZETRON_DEMO_DIR));
        QVERIFY(expected.size() > 100);
        expected << QStringLiteral("zetron") << QStringLiteral("zetron-content");
        QCOMPARE(QSet<QString>(present - expected), QSet<QString>());
        QCOMPARE(QSet<QString>(expected - present), QSet<QString>());

        QVERIFY(QFileInfo::exists(installed("usr/share/applications/" + kAppId + ".desktop")));
        QVERIFY(QFileInfo::exists(installed("usr/share/metainfo/" + kAppId + ".metainfo.xml")));
        QVERIFY(QFileInfo::exists(installed("usr/share/icons/hicolor/scalable/apps/" + kAppId + ".svg")));
        for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QImage icon(installed(QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/").arg(size) + kAppId + ".png"));
            QCOMPARE(icon.size(), QSize(size, size));
            // Drawn, on a clear ground: the corners are transparent, the middle is not.
            QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
            QVERIFY(qAlpha(icon.pixel(size / 2, size / 2)) > 200);
        }
        for (const char* page : {"usr/share/man/man1/zetron.1.gz", "usr/share/man/man1/zetron-content.1.gz",
                                    "usr/share/man/pl/man1/zetron.1.gz", "usr/share/man/pl/man1/zetron-content.1.gz",
                                    "usr/share/doc/zetron/copyright", "usr/share/doc/zetron/changelog.gz"}) {
            QVERIFY2(QFileInfo::exists(installed(QString::fromLatin1(page))), page);
        }
    }

    // Debian's and freedesktop.org's checkers find nothing wrong.
    void passesTheDebianAndDesktopChecks()
    {
        const Finished desktop = runTool(QStringLiteral("desktop-file-validate"),
                                         {installed("usr/share/applications/" + kAppId + ".desktop")});
        QVERIFY2(desktop.status == 0 && desktop.said().trimmed().isEmpty(), qPrintable(desktop.said()));

        const Finished appstream = runTool(QStringLiteral("appstreamcli"),
                                           {QStringLiteral("validate"), QStringLiteral("--strict"), QStringLiteral("--no-net"),
                                            installed("usr/share/metainfo/" + kAppId + ".metainfo.xml")});
        QVERIFY2(appstream.status == 0, qPrintable(appstream.said()));

        // Errors and warnings fail; the notes that do not apply are overridden in the package
        // (packaging/lintian-overrides), each with its reason.
        const Finished lintian = runTool(QStringLiteral("lintian"),
                                         {QStringLiteral("--fail-on"), QStringLiteral("error,warning"), m_deb});
        QVERIFY2(lintian.status == 0, qPrintable(lintian.said()));
        QVERIFY2(!lintian.out.contains(QRegularExpression(QStringLiteral("^[EW]: "), QRegularExpression::MultilineOption)),
                 qPrintable(lintian.out));
    }

    // The installed launchers answer on a terminal, with no display.
    void answersWithoutADisplay()
    {
        QProcessEnvironment bare;
        bare.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        const Finished guide = runTool(installed(QStringLiteral("usr/bin/zetron")), {QStringLiteral("--version")}, 20000, bare);
        QCOMPARE(guide.status, 0);
        QCOMPARE(guide.out, QStringLiteral("zetron " ZETRON_VERSION "\n"));
        const Finished tool =
            runTool(installed(QStringLiteral("usr/bin/zetron-content")), {QStringLiteral("--help")}, 20000, bare);
        QCOMPARE(tool.status, 0);
        QVERIFY2(tool.out.startsWith(QStringLiteral("użycie: zetron-content")), qPrintable(tool.said()));
    }

    // Started from the installed launcher, the guide shows its start window painted with its
    // artwork, with its icon, and with the window class its desktop entry names.
    void startsFromTheLauncherWithItsArtwork()
    {
        const QString failure = m_display.start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QProcessEnvironment environment = m_display.environment();
        // Nothing may lead the installed guide to the build's content.
        environment.remove(QStringLiteral("ZETRON_CONTENT"));
        environment.remove(QStringLiteral("LD_LIBRARY_PATH"));
        m_guide.setProcessEnvironment(environment);
        m_guide.setProcessChannelMode(QProcess::ForwardedChannels);
        m_guide.setWorkingDirectory(m_work.path());
        QElapsedTimer started;
        started.start();
        m_guide.start(installed(QStringLiteral("usr/bin/zetron")), {});
        QVERIFY2(m_guide.waitForStarted(10000), qPrintable(m_guide.errorString()));

        // Painted: the orange panel fills the left of the window and the green band tops the
        // right, as the artwork draws them; a window not yet painted is black.
        std::optional<XWindow> start;
        QImage window;
        double panel = 0;
        double band = 0;
        const QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired() && m_guide.state() == QProcess::Running) {
            const QList<XWindow> shown = m_display.windowsTitled(QStringLiteral("ZETRON"));
            if (!shown.isEmpty() && shown.first().geometry.size() == kStartWindowSize) {
                start = shown.first();
                window = m_display.grab().copy(start->geometry);
                panel = share(window, QRect(0, 0, 333, 250), orange);
                band = share(window, QRect(340, 5, 160, 80), green);
                if (panel > 0.6 && band > 0.6)
                    break;
            }
            QTest::qWait(200);
        }
        QVERIFY2(start, "the installed guide showed no start window");
        if (!(panel > 0.6 && band > 0.6)) {
            const QString saved = QStringLiteral(ZETRON_TEST_ARTIFACTS "/package-start-window.png");
            QDir().mkpath(QStringLiteral(ZETRON_TEST_ARTIFACTS));
            window.save(saved);
            QFAIL(qPrintable(QStringLiteral("the start window is not painted with its artwork (orange %1, green %2); "
                                            "see %3").arg(panel).arg(band).arg(saved)));
        }
        qInfo("start window painted %.1f s after the launcher was started", started.elapsed() / 1000.0);

        // The desktop entry's window class and the guide's own; the icon is set.
        QFile entry(installed("usr/share/applications/" + kAppId + ".desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
        static const QRegularExpression classLine(QStringLiteral("^StartupWMClass=(.+)$"), QRegularExpression::MultilineOption);
        const QString wmClass = classLine.match(QString::fromUtf8(entry.readAll())).captured(1);
        QVERIFY(!wmClass.isEmpty());
        const QString classes = m_display.run(QStringLiteral("xprop"), {QStringLiteral("-id"), start->id, QStringLiteral("WM_CLASS")});
        QVERIFY2(classes.contains(QStringLiteral("\"%1\"\n").arg(wmClass)), qPrintable(classes));
        const QString icon = m_display.run(QStringLiteral("xprop"), {QStringLiteral("-id"), start->id, QStringLiteral("_NET_WM_ICON")});
        QVERIFY2(icon.contains(QStringLiteral("Icon (")), qPrintable(icon.left(200)));
    }
};

QTEST_GUILESS_MAIN(PackageTest)
#include "tst_package.moc"
