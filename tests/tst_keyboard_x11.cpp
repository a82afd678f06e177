// The built guide driven with the keyboard alone on a (virtual) X display, as a person who
// cannot use a mouse drives it: the start window, the intro, the main menu, a chapter and
// its pages, and back. Judged only by what the screen shows.
#include "PageImages.h"
#include "VirtualDisplay.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QThread>
#include <QtTest>

#include <functional>
#include <optional>

using namespace zetron::testing;

namespace {

constexpr QSize kScreen{1024, 768};
const QString kTitle = QStringLiteral("ZETRON");
constexpr QSize kStartWindowSize{506, 250};
constexpr QRect kStartIllustration{376, 104, 100, 100}; // lit by the focused start item
constexpr QSize kGuideWindowSize{790, 590};
constexpr QRect kFirstChapterBullet{485, 143, 13, 13}; // lit by "historia komputerów"
constexpr QRect kMenuArtwork{0, 0, 790, 468};
constexpr QRect kPageArea{429, 54, 359, 449};
constexpr int kWindowMs = 15000;

} // namespace

class KeyboardX11Test : public QObject {
    Q_OBJECT

    VirtualDisplay m_display{kScreen};
    QProcess m_guide;
    std::optional<XWindow> m_start;
    std::optional<XWindow> m_menu;
    std::optional<XWindow> m_viewer;

    bool running() const { return m_guide.state() == QProcess::Running; }

    std::optional<XWindow> waitForWindow(const std::function<bool(const XWindow&)>& match)
    {
        return m_display.waitForWindow(kTitle, match, kWindowMs, [this] { return running(); });
    }

    QImage part(const XWindow& window, const QRect& client) const
    {
        return m_display.grab().copy(client.translated(window.geometry.topLeft()));
    }

    // Waits until `client` of the window stops changing; what it shows then.
    QImage settled(const XWindow& window, const QRect& client) const
    {
        QImage previous;
        const QDeadlineTimer deadline(kWindowMs);
        while (!deadline.hasExpired()) {
            const QImage now = part(window, client);
            if (!previous.isNull() && changedPixels(now, previous, kPictureStep) == 0)
                return now;
            previous = now;
            QThread::msleep(200);
        }
        return previous;
    }

    // Waits until `client` of the window looks unlike `before`; true when it does in time.
    bool changesFrom(const XWindow& window, const QRect& client, const QImage& before) const
    {
        const QDeadlineTimer deadline(kWindowMs);
        while (!deadline.hasExpired()) {
            if (unlike(part(window, client), before))
                return true;
            QThread::msleep(100);
        }
        return false;
    }

    QString failure(const char* what) const
    {
        const QString screen = savePicture(m_display.grab(), QStringLiteral("keyboard-x11-failed"));
        return QStringLiteral("%1 (%2; the screen: %3)")
            .arg(QLatin1String(what), running() ? QStringLiteral("the guide runs") : QStringLiteral("the guide ended"),
                 screen);
    }

private slots:
    void initTestCase()
    {
        const QString missing = VirtualDisplay::missingTool(
            {QStringLiteral("Xvfb"), QStringLiteral("xdotool"), QStringLiteral("xprop"), QStringLiteral("import")});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString problem = m_display.start();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        m_guide.setProcessEnvironment(m_display.environment());
        m_guide.setProcessChannelMode(QProcess::ForwardedChannels);
        m_guide.start(QStringLiteral(ZETRON_PROGRAM), {});
        QVERIFY2(m_guide.waitForStarted(10000), qPrintable(m_guide.errorString()));
        m_start = waitForWindow([](const XWindow& window) { return window.geometry.size() == kStartWindowSize; });
        QVERIFY2(m_start, qPrintable(failure("no start window")));
    }

    void cleanupTestCase()
    {
        if (m_guide.state() != QProcess::NotRunning) {
            m_guide.kill();
            m_guide.waitForFinished(10000);
        }
    }

    void tabThenEnterStartsTheGuideAndAKeyEndsTheIntro()
    {
        const QImage unlit = settled(*m_start, kStartIllustration);
        m_display.key(QStringLiteral("Tab"));
        QVERIFY2(changesFrom(*m_start, kStartIllustration, unlit), qPrintable(failure("Tab lit no start item")));
        m_display.key(QStringLiteral("Return"));
        const std::optional<XWindow> intro =
            waitForWindow([](const XWindow& window) { return window.geometry.size() == kScreen; });
        QVERIFY2(intro, qPrintable(failure("Enter on the start item opened no intro")));
        QThread::msleep(1500);
        m_display.key(QStringLiteral("space"));
        m_menu = waitForWindow([](const XWindow& window) { return window.geometry.size() == kGuideWindowSize; });
        QVERIFY2(m_menu, qPrintable(failure("a key during the intro did not lead to the main menu")));
        QVERIFY(!settled(*m_menu, kMenuArtwork).isNull());
    }

    void aChapterOpensAndItsPagesTurnAndEscLeadsBack()
    {
        QVERIFY(m_menu);
        const QImage unlit = settled(*m_menu, kFirstChapterBullet);
        m_display.key(QStringLiteral("Tab"));
        QVERIFY2(changesFrom(*m_menu, kFirstChapterBullet, unlit),
                 qPrintable(failure("Tab did not light the first chapter's bullet")));
        m_display.key(QStringLiteral("Return"));
        m_viewer = waitForWindow([this](const XWindow& window) {
            return window.geometry.size() == kGuideWindowSize && window.id != m_menu->id;
        });
        QVERIFY2(m_viewer, qPrintable(failure("Enter on the first chapter opened no viewer")));

        const QImage firstPage = settled(*m_viewer, kPageArea);
        QImage page = firstPage;
        for (int turn = 1; turn <= 3; ++turn) {
            m_display.key(turn == 2 ? QStringLiteral("Right") : QStringLiteral("Next"));
            QVERIFY2(changesFrom(*m_viewer, kPageArea, page),
                     qPrintable(failure("a page key did not turn the page")));
            page = settled(*m_viewer, kPageArea);
        }
        m_display.key(QStringLiteral("Prior"));
        QVERIFY2(changesFrom(*m_viewer, kPageArea, page), qPrintable(failure("Page Up did not turn back")));
        m_display.key(QStringLiteral("Home"));
        const QDeadlineTimer deadline(kWindowMs);
        while (!deadline.hasExpired() && unlike(part(*m_viewer, kPageArea), firstPage))
            QThread::msleep(100);
        QVERIFY2(!unlike(settled(*m_viewer, kPageArea), firstPage), qPrintable(failure("Home did not show page 1")));
        savePicture(m_display.grab(), QStringLiteral("keyboard-x11-first-page"));

        m_display.key(QStringLiteral("Escape"));
        const QDeadlineTimer gone(kWindowMs);
        auto viewerShown = [this] {
            for (const XWindow& window : m_display.windowsTitled(kTitle)) {
                if (window.id == m_viewer->id)
                    return true;
            }
            return false;
        };
        while (!gone.hasExpired() && viewerShown())
            QThread::msleep(100);
        QVERIFY2(!viewerShown(), qPrintable(failure("Esc did not leave the chapter")));
        QVERIFY2(running(), "the guide ended");
    }
};

QTEST_MAIN(KeyboardX11Test)
#include "tst_keyboard_x11.moc"
