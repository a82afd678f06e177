// The Debian packages as a user gets them: the programs (zetron) and the demo content
// (zetron-data) built by CPack from this build, checked by apt as it would install them and
// unpacked together into a folder of their own, checked by Debian's own tools, and the guide
// started from the installed launcher on a virtual X display: it shows its start window with
// its artwork and plays its intro film from the installed content; with no display to reach
// it says so and ends.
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

#include <zlib.h>

using zetron::testing::VirtualDisplay;
using zetron::testing::XWindow;

// The about box's drawing, compiled into the guide's library (src/CMakeLists.txt).
static void registerAboutBox()
{
    Q_INIT_RESOURCE(about);
}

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

// A file compressed with gzip, as text.
QString gunzipped(const QString& path)
{
    gzFile file = gzopen(QFile::encodeName(path).constData(), "rb");
    if (!file)
        return QString();
    QByteArray bytes;
    char buffer[65536];
    int read = 0;
    while ((read = gzread(file, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, read);
    gzclose(file);
    return QString::fromUtf8(bytes);
}

// The paragraphs of a Debian control-style file (DEP-5): field name to value, continuation
// lines joined with line breaks.
QList<QMap<QString, QString>> paragraphs(const QString& text)
{
    QList<QMap<QString, QString>> result;
    QMap<QString, QString> current;
    QString last;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty()) {
            if (!current.isEmpty())
                result << current;
            current.clear();
            continue;
        }
        if (line.startsWith(QLatin1Char(' ')) && !last.isEmpty()) {
            current[last] += QLatin1Char('\n') + line.mid(1);
            continue;
        }
        last = line.section(QLatin1Char(':'), 0, 0);
        current[last] = line.section(QLatin1Char(':'), 1).trimmed();
    }
    if (!current.isEmpty())
        result << current;
    return result;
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
    QString m_deb;     // zetron: the programs
    QString m_dataDeb; // zetron-data: the demo content
    QString m_root;    // both packages unpacked: m_root/usr/...
    VirtualDisplay m_display;
    QProcess m_guide;
    QElapsedTimer m_clock;

    QString installed(const QString& path) const { return m_root + QLatin1Char('/') + path; }

    static QString controlField(const QString& deb, const QString& name)
    {
        return runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), deb, name}).out.trimmed();
    }
    QString controlField(const QString& name) { return controlField(m_deb, name); }

    // The files and links a package holds, as "usr/..." paths.
    static QStringList contents(const QString& deb)
    {
        const Finished listed = runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), deb});
        static const QRegularExpression entry(QStringLiteral("^[-l]\\S+ \\S+ +\\d+ \\S+ \\S+ \\./(.+?)(?: -> .*)?$"),
                                              QRegularExpression::MultilineOption);
        QStringList paths;
        for (auto match = entry.globalMatch(listed.out); match.hasNext();)
            paths << match.next().captured(1);
        return paths;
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
        const QString architecture = runTool(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}).out.trimmed();
        m_deb = output + QStringLiteral("/zetron_" ZETRON_VERSION "_") + architecture + QStringLiteral(".deb");
        m_dataDeb = output + QStringLiteral("/zetron-data_" ZETRON_VERSION "_all.deb");
        const QStringList debs = QDir(output).entryList({QStringLiteral("*.deb")}, QDir::Files);
        QCOMPARE(debs.size(), 2);
        QVERIFY2(QFileInfo::exists(m_deb) && QFileInfo::exists(m_dataDeb), qPrintable(debs.join(QLatin1Char(' '))));
        qInfo("packages %s built in %.1f s", qPrintable(debs.join(QStringLiteral(", "))), m_clock.elapsed() / 1000.0);

        // Unpacked into one root, as dpkg would install them side by side.
        m_root = m_work.filePath(QStringLiteral("root"));
        for (const QString& deb : {m_deb, m_dataDeb}) {
            const Finished unpack = runTool(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb, m_root});
            QVERIFY2(unpack.status == 0, qPrintable(unpack.said()));
        }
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
        const QString dependsField = controlField(QStringLiteral("Depends"));
        const QStringList depends = packageNames(dependsField);
        const QStringList recommends = packageNames(controlField(QStringLiteral("Recommends")));
        // The content of the same version; the sound card reached without a sound server.
        QVERIFY2(dependsField.contains(QStringLiteral("zetron-data (= " ZETRON_VERSION ")")), qPrintable(dependsField));
        for (const char* needed : {"libqt6widgets6", "libqt6svg6", "libgstreamer1.0-0", "gstreamer1.0-plugins-base",
                                   "gstreamer1.0-plugins-good", "gstreamer1.0-alsa", "fonts-liberation2", "libcups2"}) {
            QVERIFY2(depends.contains(QLatin1String(needed)), qPrintable(QStringLiteral("%1 missing from Depends").arg(needed)));
        }
        // The original disc's decoders, which the demo content does not need, and a sound
        // server's output are recommended, not required.
        for (const char* recommended : {"gstreamer1.0-libav", "gstreamer1.0-plugins-bad", "gstreamer1.0-pulseaudio"}) {
            QVERIFY2(recommends.contains(QLatin1String(recommended)) && !depends.contains(QLatin1String(recommended)),
                     qPrintable(QStringLiteral("%1 not among Recommends only").arg(recommended)));
        }
        // The content is the same for every machine and needs nothing.
        QCOMPARE(controlField(m_dataDeb, QStringLiteral("Architecture")), QStringLiteral("all"));
        QCOMPARE(controlField(m_dataDeb, QStringLiteral("Depends")), QString());
        static const QRegularExpression buildOnly(
            QStringLiteral("-dev$|^(cmake|ninja-build|g\\+\\+|gcc|clang|pkg-config|xvfb|xdotool|imagemagick|lintian|"
                           "cups-daemon|libbenchmark.*|gdb|espeak-ng|xorriso)$"));
        for (const QString& name : depends + recommends)
            QVERIFY2(!buildOnly.match(name).hasMatch(), qPrintable(name + QStringLiteral(" is not a run-time package")));
        // apt can install it: every package named exists in the versions asked for.
        const Finished simulated = runTool(QStringLiteral("apt-get"),
                                           {QStringLiteral("install"), QStringLiteral("--simulate"),
                                            QStringLiteral("--no-install-recommends"), m_deb, m_dataDeb});
        QVERIFY2(simulated.status == 0 && simulated.out.contains(QStringLiteral("Inst zetron "))
                     && simulated.out.contains(QStringLiteral("Inst zetron-data ")),
                 qPrintable(simulated.said()));
        // Without its content the programs' package is not installable.
        const Finished alone = runTool(QStringLiteral("apt-get"),
                                       {QStringLiteral("install"), QStringLiteral("--simulate"),
                                        QStringLiteral("--no-install-recommends"), m_deb});
        QVERIFY2(alone.status != 0 && alone.said().contains(QStringLiteral("zetron-data")), qPrintable(alone.said()));
    }

    // The guide lies with exactly the demo content the build wrote, the launchers on the
    // search path lead to it, and the desktop finds an entry, icons in every size, AppStream
    // data and manual pages.
    void installsTheGuideWithItsContent()
    {
        for (const QString& program : {QStringLiteral("zetron"), QStringLiteral("zetron-content")}) {
            const QFileInfo file(installed(QStringLiteral("usr/bin/") + program));
            QVERIFY2(file.isFile() && file.isExecutable(), qPrintable(file.filePath()));
        }

        // Exactly the demo content the build wrote, in the content package only; the programs'
        // package holds the programs and the desktop's files, and nothing lies in both.
        const QString contentFolder = installed(QStringLiteral("usr/share/zetron"));
        QSet<QString> present;
        QDirIterator files(contentFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext())
            present.insert(QDir(contentFolder).relativeFilePath(files.next()));
        const QSet<QString> expected = recordedContent(QStringLiteral(ZETRON_DEMO_DIR));
        QVERIFY(expected.size() > 100);
        QCOMPARE(QSet<QString>(present - expected), QSet<QString>());
        QCOMPARE(QSet<QString>(expected - present), QSet<QString>());
        const QStringList programs = contents(m_deb);
        const QStringList data = contents(m_dataDeb);
        QVERIFY(programs.contains(QStringLiteral("usr/bin/zetron")));
        for (const QString& path : programs)
            QVERIFY2(!path.startsWith(QLatin1String("usr/share/zetron/")), qPrintable(path));
        for (const QString& path : data) {
            QVERIFY2(path.startsWith(QLatin1String("usr/share/zetron/")) || path.startsWith(QLatin1String("usr/share/doc/zetron-data/"))
                         || path == QLatin1String("usr/share/lintian/overrides/zetron-data"),
                     qPrintable(path));
        }
        QCOMPARE(QSet<QString>(QSet<QString>(programs.begin(), programs.end()) & QSet<QString>(data.begin(), data.end())),
                 QSet<QString>());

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
                                    "usr/share/doc/zetron/copyright", "usr/share/doc/zetron/changelog.gz",
                                    "usr/share/doc/zetron-data/copyright", "usr/share/doc/zetron-data/changelog.gz"}) {
            QVERIFY2(QFileInfo::exists(installed(QString::fromLatin1(page))), page);
        }
    }

    // The copyright file is Debian's machine-readable one: every part of the source under a
    // named licence, the code under the GPL (as libiso9660, which it links), the demo content
    // under CC BY-SA 4.0, every licence named spelt out or found in common-licenses.
    void statesTheLicences()
    {
        QFile file(installed(QStringLiteral("usr/share/doc/zetron/copyright")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QFile dataCopy(installed(QStringLiteral("usr/share/doc/zetron-data/copyright")));
        QVERIFY(dataCopy.open(QIODevice::ReadOnly));
        QCOMPARE(dataCopy.readAll(), bytes);

        const QList<QMap<QString, QString>> all = paragraphs(QString::fromUtf8(bytes));
        QVERIFY(all.size() > 3);
        QCOMPARE(all.first().value(QStringLiteral("Format")),
                 QStringLiteral("https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"));
        QMap<QString, QString> licenceOf; // Files pattern to licence
        QMap<QString, QString> texts;     // stand-alone licence paragraphs
        for (const auto& paragraph : all.mid(1)) {
            const QString licence = paragraph.value(QStringLiteral("License"));
            QVERIFY2(!licence.isEmpty(), qPrintable(paragraph.keys().join(QLatin1Char(' '))));
            const QString name = licence.section(QLatin1Char('\n'), 0, 0).trimmed();
            if (paragraph.contains(QStringLiteral("Files"))) {
                QVERIFY2(!paragraph.value(QStringLiteral("Copyright")).isEmpty(), qPrintable(paragraph.value(QStringLiteral("Files"))));
                licenceOf[paragraph.value(QStringLiteral("Files"))] = name;
            } else {
                texts[name] = licence.section(QLatin1Char('\n'), 1);
            }
        }
        QCOMPARE(licenceOf.value(QStringLiteral("*")), QStringLiteral("GPL-3+"));
        QCOMPARE(licenceOf.value(QStringLiteral("demo/text/* demo/data/* demo/html/* demo/art/*")), QStringLiteral("CC-BY-SA-4.0"));
        for (const QString& name : licenceOf)
            QVERIFY2(texts.contains(name), qPrintable(name + QStringLiteral(" has no licence paragraph")));
        QVERIFY(texts.value(QStringLiteral("GPL-3+")).contains(QStringLiteral("/usr/share/common-licenses/GPL-3")));
        QVERIFY(QFileInfo::exists(QStringLiteral("/usr/share/common-licenses/GPL-3")));
        QVERIFY(texts.value(QStringLiteral("CC-BY-SA-4.0")).contains(QStringLiteral("Attribution-ShareAlike 4.0 International Public License")));
        // No right withheld, no address that does not exist.
        QVERIFY(!bytes.contains("no rights"));
        QVERIFY(!bytes.contains("zetron.pl"));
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

        // Every check, pedantic ones too: errors and warnings fail, nothing is overridden that
        // is a fault of where files lie or how the programs are built, and every other tag,
        // overridden or not, is one the README explains.
        // (Lintian 2.116 ends with status 2 when --fail-on and --show-overrides meet an
        // override, so the lines are judged here.)
        const Finished lintian = runTool(QStringLiteral("lintian"),
                                         {QStringLiteral("--pedantic"), QStringLiteral("--display-info"),
                                          QStringLiteral("--show-overrides"), m_deb, m_dataDeb});
        QVERIFY2(lintian.status == 0, qPrintable(lintian.said()));
        QFile readme(QStringLiteral(ZETRON_SOURCE_DIR "/README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        const QString explained = QString::fromUtf8(readme.readAll());
        static const QRegularExpression tagLine(QStringLiteral("^([A-Z]): [a-z0-9.+-]+(?: [a-z]+)?: ([a-z0-9.+-]+)"),
                                                QRegularExpression::MultilineOption);
        QSet<QString> tags;
        for (auto match = tagLine.globalMatch(lintian.out); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            QVERIFY2(found.captured(1) != QLatin1String("E") && found.captured(1) != QLatin1String("W"),
                     qPrintable(found.captured(0)));
            static const QRegularExpression notToOverride(
                QStringLiteral("^(image-file-in-usr-lib|package-contains-documentation-outside-usr-share-doc|hardening-.*)$"));
            QVERIFY2(found.captured(1) != QLatin1String("O") || !notToOverride.match(found.captured(2)).hasMatch(),
                     qPrintable(found.captured(0)));
            tags.insert(found.captured(2));
        }
        for (const QString& tag : tags)
            QVERIFY2(explained.contains(tag), qPrintable(tag + QStringLiteral(" is not explained in README.md")));
        qInfo("lintian --pedantic: %s", qPrintable(QStringList(tags.begin(), tags.end()).join(QStringLiteral(", "))));
    }

    // One version everywhere a person reads it: the packages, --version, the manual pages,
    // the AppStream data and the about box's drawing.
    void statesOneVersion()
    {
        QCOMPARE(controlField(QStringLiteral("Version")), QStringLiteral(ZETRON_VERSION));
        QCOMPARE(controlField(m_dataDeb, QStringLiteral("Version")), QStringLiteral(ZETRON_VERSION));
        for (const char* page : {"usr/share/man/man1/zetron.1.gz", "usr/share/man/man1/zetron-content.1.gz",
                                 "usr/share/man/pl/man1/zetron.1.gz", "usr/share/man/pl/man1/zetron-content.1.gz"}) {
            const QString text = gunzipped(installed(QString::fromLatin1(page)));
            static const QRegularExpression heading(QStringLiteral("^\\.TH .*\"zetron ([^\"]+)\""), QRegularExpression::MultilineOption);
            QCOMPARE(heading.match(text).captured(1), QStringLiteral(ZETRON_VERSION));
        }
        QFile metainfo(installed("usr/share/metainfo/" + kAppId + ".metainfo.xml"));
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        static const QRegularExpression release(QStringLiteral("<release version=\"([^\"]+)\""));
        const QString appstream = QString::fromUtf8(metainfo.readAll());
        QCOMPARE(release.match(appstream).captured(1), QStringLiteral(ZETRON_VERSION));
        QVERIFY2(!appstream.contains(QStringLiteral("http")), "an address in the AppStream data");
        // The about box is drawn from the program's own resources, built with the version.
        registerAboutBox();
        QFile about(QStringLiteral(":/about/about.svg"));
        QVERIFY(about.open(QIODevice::ReadOnly));
        const QString drawing = QString::fromUtf8(about.readAll());
        QVERIFY2(drawing.contains(QStringLiteral(">wersja " ZETRON_VERSION " dla systemu Linux<")), qPrintable(drawing.right(400)));
        // No home page or maintainer address that leads nowhere.
        QCOMPARE(controlField(QStringLiteral("Homepage")), QString());
        QVERIFY(!controlField(QStringLiteral("Maintainer")).contains(QStringLiteral("zetron.pl")));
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

        // "uruchomienie programu" opens the intro, whose film is read from the installed
        // content: the player holds it open while it plays.
        const QPoint item = start->geometry.topLeft() + QPoint(180, 118);
        m_display.run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(item.x()), QString::number(item.y())});
        QTest::qWait(500);
        m_display.click(item);
        const QString film = installed(QStringLiteral("usr/share/zetron/mov/start.avi"));
        bool playing = false;
        const QDeadlineTimer filmDeadline(30000);
        while (!playing && !filmDeadline.hasExpired() && m_guide.state() == QProcess::Running) {
            QDirIterator open(QStringLiteral("/proc/%1/fd").arg(m_guide.processId()), QDir::Files | QDir::System | QDir::NoDotAndDotDot);
            while (open.hasNext())
                playing |= QFileInfo(open.next()).symLinkTarget() == film;
            QTest::qWait(200);
        }
        QVERIFY2(playing, "the intro film was not played from the installed content");
    }

    // With no display to reach the guide says which one, in Polish, and ends with status 1:
    // no abort, no core dump, no advice to reinstall it.
    void endsWithoutADisplayToReach()
    {
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        environment.insert(QStringLiteral("HOME"), m_work.path());
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":999"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        const Finished guide = runTool(installed(QStringLiteral("usr/bin/zetron")), {}, 20000, environment);
        QCOMPARE(guide.status, 1);
        QVERIFY2(guide.err.startsWith(QStringLiteral("zetron: Nie można połączyć się z ekranem X „:999”.")), qPrintable(guide.err));
        QVERIFY2(!guide.err.contains(QStringLiteral("Reinstalling")), qPrintable(guide.err));
    }
};

QTEST_GUILESS_MAIN(PackageTest)
#include "tst_package.moc"
