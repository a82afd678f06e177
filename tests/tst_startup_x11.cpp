// The built guide on a real (virtual) X display: how the display's DPI and Qt's scaling
// decide between starting and the large-fonts error, and where the start window lands.
#include "ServerProcess.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QtTest>

#include <optional>

namespace {

constexpr QSize kScreen{1024, 768};
// A desktop panel takes the bottom of the screen: the work area is smaller than the screen.
constexpr QRect kWorkArea{0, 0, 1024, 700};

const QString kDpiBox = QStringLiteral("Błąd!");
const QString kGuideWindow = QStringLiteral("ZETRON");

struct XWindow {
    QString id;
    QRect geometry;
};

// An X server of our own on the first free display number, stopped when the object goes.
class VirtualDisplay {
public:
    ~VirtualDisplay() { zetron::testing::stopServer(m_server); }

    // Empty on success, otherwise what went wrong.
    QString start()
    {
        // -displayfd: the server picks a free display and tells us which; -noreset keeps
        // the root window's properties between the guide's runs.
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("%1x%2x24").arg(kScreen.width()).arg(kScreen.height()),
                        QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
        if (!m_server.waitForStarted(10000))
            return QStringLiteral("Xvfb did not start: ") + m_server.errorString();
        const QDeadlineTimer deadline(20000);
        while (!m_server.canReadLine()) {
            if (deadline.hasExpired() || !m_server.waitForReadyRead(int(deadline.remainingTime())))
                return QStringLiteral("Xvfb named no display: ") + QString::fromLocal8Bit(m_server.readAllStandardError());
        }
        m_name = QLatin1Char(':') + QString::fromLatin1(m_server.readLine().trimmed());
        return {};
    }

    // The environment of a desktop session on this display, without the caller's own scaling
    // settings.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& name : environment.keys()) {
            if (name.startsWith(QLatin1String("QT_")) || name == QLatin1String("WAYLAND_DISPLAY"))
                environment.remove(name);
        }
        environment.insert(QStringLiteral("DISPLAY"), m_name);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return environment;
    }

    // Runs an X client to its end and returns what it printed.
    QString run(const QString& program, const QStringList& arguments) const
    {
        QProcess client;
        client.setProcessEnvironment(environment());
        client.start(program, arguments);
        client.waitForFinished(10000);
        return QString::fromUtf8(client.readAllStandardOutput());
    }

    // The mapped windows whose whole title is `title`.
    QList<XWindow> windowsTitled(const QString& title) const
    {
        QList<XWindow> windows;
        const QStringList ids = run(QStringLiteral("xdotool"),
                                    {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                     QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& id : ids) {
            QMap<QString, int> facts;
            const QString shell =
                run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id});
            for (const QString& line : shell.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                facts.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1).toInt());
            windows << XWindow{id, QRect(facts.value("X"), facts.value("Y"), facts.value("WIDTH"), facts.value("HEIGHT"))};
        }
        return windows;
    }

private:
    QProcess m_server;
    QString m_name;
};

QString describe(const QList<XWindow>& windows)
{
    QStringList parts;
    for (const XWindow& window : windows) {
        const QRect& g = window.geometry;
        parts << QStringLiteral("%1x%2+%3+%4").arg(g.width()).arg(g.height()).arg(g.x()).arg(g.y());
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

class StartupX11Test : public QObject {
    Q_OBJECT

private:
    VirtualDisplay m_display;
    QProcess m_guide;

    // Starts the built guide on the display with extra environment settings ("NAME=value").
    void startGuide(const QStringList& settings)
    {
        QProcessEnvironment environment = m_display.environment();
        for (const QString& setting : settings)
            environment.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
        m_guide.setProcessEnvironment(environment);
        m_guide.setProcessChannelMode(QProcess::MergedChannels);
        m_guide.start(QStringLiteral(ZETRON_PROGRAM), {});
        QVERIFY2(m_guide.waitForStarted(10000), qPrintable(m_guide.errorString()));
    }

    // Polls until a window titled `title` is mapped; nothing when the guide ends first or
    // nothing shows within the time.
    std::optional<XWindow> waitForWindow(const QString& title)
    {
        const QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired()) {
            const QList<XWindow> windows = m_display.windowsTitled(title);
            if (!windows.isEmpty())
                return windows.first();
            if (m_guide.waitForFinished(100))
                return std::nullopt;
        }
        return std::nullopt;
    }

    QString guideOutput() { return QString::fromLocal8Bit(m_guide.readAll()); }

private slots:
    void initTestCase()
    {
        for (const char* tool : {"Xvfb", "xdotool", "xprop"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QFAIL(qPrintable(QStringLiteral("%1 is missing: scripts/setup.sh installs it").arg(tool)));
        }
        const QString failure = m_display.start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        m_display.run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-f"), QStringLiteral("_NET_WORKAREA"),
                                                QStringLiteral("32c"), QStringLiteral("-set"), QStringLiteral("_NET_WORKAREA"),
                                                QStringLiteral("%1,%2,%3,%4").arg(kWorkArea.x()).arg(kWorkArea.y())
                                                    .arg(kWorkArea.width()).arg(kWorkArea.height())});
        QVERIFY(m_display.run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")})
                    .contains(QStringLiteral("1024, 700")));
    }

    void cleanup()
    {
        if (m_guide.state() != QProcess::NotRunning) {
            m_guide.kill();
            m_guide.waitForFinished(10000);
        }
    }

    // Large fonts with Qt's scaling off would break the fixed layouts: the error box comes
    // before any window, and closing it ends the guide.
    void largeFontsWithoutScalingStopTheGuide()
    {
        startGuide({QStringLiteral("QT_ENABLE_HIGHDPI_SCALING=0"), QStringLiteral("QT_FONT_DPI=120")});
        const std::optional<XWindow> box = waitForWindow(kDpiBox);
        QVERIFY2(box, qPrintable(QStringLiteral("no error box; the guide said: ") + guideOutput()));
        QVERIFY2(m_display.windowsTitled(kGuideWindow).isEmpty(), "a window of the guide was shown before the box");
        QVERIFY2(!m_guide.waitForFinished(300), "the guide ended without waiting for the box");

        m_display.run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), box->id});
        m_display.run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
        QVERIFY2(m_guide.waitForFinished(15000), "the guide went on after the box was closed");
        QCOMPARE(m_guide.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_guide.exitCode(), 0);
    }

    void startsWhereTheLayoutHolds_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QSize>("size"); // of the start window in screen pixels
        QTest::newRow("96 dpi") << QStringList{} << QSize(506, 250);
        QTest::newRow("96 dpi, scaling off") << QStringList{QStringLiteral("QT_ENABLE_HIGHDPI_SCALING=0")} << QSize(506, 250);
        // A desktop that scales: the whole guide grows evenly.
        QTest::newRow("120 dpi fonts, scaled by Qt") << QStringList{QStringLiteral("QT_FONT_DPI=120")} << QSize(633, 313);
        QTest::newRow("scale factor 1.25") << QStringList{QStringLiteral("QT_SCALE_FACTOR=1.25")} << QSize(633, 313);
    }

    // The start window is shown, with no error box, centred on the whole screen rather than
    // on the work area that the panel leaves.
    void startsWhereTheLayoutHolds()
    {
        QFETCH(QStringList, settings);
        QFETCH(QSize, size);
        startGuide(settings);
        const std::optional<XWindow> start = waitForWindow(kGuideWindow);
        QVERIFY2(start, qPrintable(QStringLiteral("no start window; the guide said: ") + guideOutput()));
        QVERIFY(m_display.windowsTitled(kDpiBox).isEmpty());
        QVERIFY2(m_guide.state() == QProcess::Running, qPrintable(guideOutput()));

        const QList<XWindow> shown = m_display.windowsTitled(kGuideWindow);
        QCOMPARE(shown.size(), 1);
        const QRect geometry = shown.first().geometry;
        QVERIFY2(qAbs(geometry.width() - size.width()) <= 1 && qAbs(geometry.height() - size.height()) <= 1,
                 qPrintable(describe(shown)));
        const QPointF centre = QRectF(geometry).center();
        QVERIFY2(qAbs(centre.x() - kScreen.width() / 2.0) <= 1.5 && qAbs(centre.y() - kScreen.height() / 2.0) <= 1.5,
                 qPrintable(describe(shown)));
    }
};

QTEST_GUILESS_MAIN(StartupX11Test)
#include "tst_startup_x11.moc"
