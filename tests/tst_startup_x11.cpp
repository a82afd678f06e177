// The built guide on a real (virtual) X display: how the display's DPI and Qt's scaling
// decide between starting and the large-fonts error, where the start window lands, and
// that its Polish titles reach the X properties intact whatever the locale.
#include "VirtualDisplay.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRect>
#include <QtTest>

#include <optional>

using zetron::testing::VirtualDisplay;
using zetron::testing::XWindow;

namespace {

constexpr QSize kScreen{1024, 768};
// A desktop panel takes the bottom of the screen: the work area is smaller than the screen.
constexpr QRect kWorkArea{0, 0, 1024, 700};

const QString kDpiBox = QStringLiteral("Błąd!");
const QString kGuideWindow = QStringLiteral("ZETRON");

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
    VirtualDisplay m_display{kScreen};
    QProcess m_guide;

    // Starts the built guide on the display with extra environment settings ("NAME=value").
    // The caller's own locale is not passed on: each case sets the one it means.
    void startGuide(const QStringList& settings)
    {
        QProcessEnvironment environment = m_display.environment();
        for (const QString& name : environment.keys()) {
            if (name == QLatin1String("LANG") || name == QLatin1String("LANGUAGE") || name.startsWith(QLatin1String("LC_")))
                environment.remove(name);
        }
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
        const QString missing =
            VirtualDisplay::missingTool({QStringLiteral("Xvfb"), QStringLiteral("xdotool"), QStringLiteral("xprop")});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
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

    void titlesSurviveAnyLocale_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("title");
        const QStringList largeFonts{QStringLiteral("QT_ENABLE_HIGHDPI_SCALING=0"), QStringLiteral("QT_FONT_DPI=120")};
        QTest::newRow("no locale") << largeFonts << kDpiBox;
        QTest::newRow("LANG=C") << largeFonts + QStringList{QStringLiteral("LANG=C")} << kDpiBox;
        QTest::newRow("LC_ALL=C") << largeFonts + QStringList{QStringLiteral("LC_ALL=C")} << kDpiBox;
        QTest::newRow("LANG=C.UTF-8") << largeFonts + QStringList{QStringLiteral("LANG=C.UTF-8")} << kDpiBox;
        // Often not installed at all, which leaves the C library in the C locale.
        QTest::newRow("LANG=pl_PL.UTF-8") << largeFonts + QStringList{QStringLiteral("LANG=pl_PL.UTF-8")} << kDpiBox;
        QTest::newRow("start window, no locale") << QStringList{} << kGuideWindow;
    }

    // Window managers, task bars and X tools read the old WM_NAME as well as _NET_WM_NAME:
    // both carry the exact title, Polish letters included.
    void titlesSurviveAnyLocale()
    {
        QFETCH(QStringList, settings);
        QFETCH(QString, title);
        startGuide(settings);
        const std::optional<XWindow> window = waitForWindow(title);
        QVERIFY2(window, qPrintable(QStringLiteral("no window titled %1; the guide said: %2").arg(title, guideOutput())));
        const QMap<QString, QString> properties = m_display.titleProperties(window->id);
        QCOMPARE(properties.value(QStringLiteral("_NET_WM_NAME")), title);
        QCOMPARE(properties.value(QStringLiteral("WM_NAME")), title);
    }
};

QTEST_GUILESS_MAIN(StartupX11Test)
#include "tst_startup_x11.moc"
