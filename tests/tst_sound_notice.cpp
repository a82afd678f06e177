// The notice that the guide has no sound reaches a person who started it from the desktop's
// menu: the built guide, started on a virtual X display where neither a sound server nor a
// sound card answers, hands it to the desktop's notification server on its session bus (a
// bus and a server of the test's own), once, and its windows stay as they are; without a
// notification server, or without a bus, the notice is on standard error and the guide runs on.
#include "ServerProcess.h"
#include "VirtualDisplay.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using zetron::testing::VirtualDisplay;
using zetron::testing::XWindow;

namespace {

// Matched as an exact substring of the guide's standard error and counted in it, so any change to
// the program's wording must be made here too.
const QString kNoSoundLine = QStringLiteral(
    "zetron: brak serwera dźwięku i karty dźwiękowej; filmy i dźwięki będą odtwarzane bez dźwięku");

// The arguments of one Notify call that the test checks. Notify fills it by position, so the order
// of the fields matters.
struct Notice {
    QString application;
    QString icon;
    QString title;
    QString text;
    QVariantMap hints;
};

// The desktop's notification server as far as the guide can tell: it takes notifications and
// keeps them.
class NotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // One entry per call, in order of arrival; a repeated notice therefore shows as a size of 2.
    QList<Notice> notices;

public slots:
    // QtDBus derives the D-Bus signature from these parameter types (susssasa{sv}i), so unused
    // ones must stay, in this order, or the guide's call finds no matching method. The id returned
    // is the size after appending: the first notice gets 1, and 0, which is no valid id, is not
    // given out.
    uint Notify(const QString& application, uint replaces, const QString& icon, const QString& title,
                const QString& text, const QStringList& actions, const QVariantMap& hints, int timeout)
    {
        Q_UNUSED(replaces);
        Q_UNUSED(actions);
        Q_UNUSED(timeout);
        notices << Notice{application, icon, title, text, hints};
        return uint(notices.size());
    }
    QStringList GetCapabilities() { return {QStringLiteral("body")}; }
    // The returned string is the first value of the D-Bus reply; the three non-const references
    // follow it as further output values, in this order.
    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion)
    {
        vendor = QStringLiteral("zetron-test");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("zetron-test");
    }
};

} // namespace

// One display and one bus serve all rows, while each row has its own notification object and its
// own guide process.
class SoundNoticeTest : public QObject {
    Q_OBJECT

private:
    // Holds the bus socket and is the guide's home. Declared first, it is destroyed last, after
    // the processes that use it.
    QTemporaryDir m_work;
    VirtualDisplay m_display;
    QProcess m_bus;
    QString m_address;

private slots:
    void initTestCase()
    {
        const QString missing = VirtualDisplay::missingTool({QStringLiteral("Xvfb"), QStringLiteral("dbus-daemon")});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QVERIFY(m_work.isValid());
        const QString failure = m_display.start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // With --nofork the daemon stays the child that m_bus holds, so stopServer can end it. The
        // unix:dir= form lets the daemon choose a socket name in the folder, which is why the real
        // address has to be read from its output.
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nosyslog"),
                     QStringLiteral("--print-address"), QStringLiteral("--address=unix:dir=") + m_work.path()});
        QVERIFY2(m_bus.waitForReadyRead(10000), qPrintable(QString::fromUtf8(m_bus.readAllStandardError())));
        m_address = QString::fromUtf8(m_bus.readLine()).trimmed();
        QVERIFY2(m_address.startsWith(QStringLiteral("unix:")), qPrintable(m_address));
    }

    void cleanupTestCase()
    {
        // The named connection outlives the rows, so it is closed here, before its bus stops.
        QDBusConnection::disconnectFromBus(QStringLiteral("notices"));
        zetron::testing::stopServer(m_bus);
    }

    void tellsThePersonOnce_data()
    {
        QTest::addColumn<bool>("bus");
        QTest::addColumn<bool>("server");
        QTest::newRow("a notification server") << true << true;
        QTest::newRow("a bus without one") << true << false;
        QTest::newRow("no session bus") << false << false;
    }

    void tellsThePersonOnce()
    {
        QFETCH(bool, bus);
        QFETCH(bool, server);
        NotificationServer notifications;
        // Opened in every row, also the one without a bus: only the guide's environment decides
        // what the guide can reach. Later rows get the same connection back by its name.
        QDBusConnection connection = QDBusConnection::connectToBus(m_address, QStringLiteral("notices"));
        QVERIFY2(connection.isConnected(), qPrintable(connection.lastError().message()));
        if (server) {
            // The object comes before the name, so whoever sees the name on the bus also finds the
            // object.
            QVERIFY(connection.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &notifications,
                                              QDBusConnection::ExportAllSlots));
            QVERIFY(connection.registerService(QStringLiteral("org.freedesktop.Notifications")));
        }
        // The connection outlasts this function but the notification object doesn't. Giving up the
        // name also leaves the next row, "a bus without one", truly without a server.
        const auto unregister = qScopeGuard([&connection, server] {
            if (server) {
                connection.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
                connection.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
            }
        });

        // No sound server answers and ALSA knows no card.
        QProcessEnvironment environment = m_display.environment();
        // An address inherited from the person's own session would send the notice to their real
        // desktop.
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        // This folder is never created. D-Bus and sound clients look for default sockets under it,
        // so the real one would let them past the settings below.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_work.filePath(QStringLiteral("no-runtime")));
        if (bus)
            environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
        environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + m_work.filePath(QStringLiteral("no-pulse")));
        environment.insert(QStringLiteral("ALSA_CONFIG_PATH"), m_work.filePath(QStringLiteral("no-alsa.conf")));
        environment.insert(QStringLiteral("HOME"), m_work.path());
        QProcess guide;
        guide.setProcessEnvironment(environment);
        guide.start(QStringLiteral(ZETRON_PROGRAM), {});
        QVERIFY2(guide.waitForStarted(10000), qPrintable(guide.errorString()));
        // Declared after the other guard, so it runs first: the guide ends before the notification
        // server goes, also when a failed check returns early.
        const auto stop = qScopeGuard([&guide] { zetron::testing::stopServer(guide); });

        QString said;
        const QDeadlineTimer deadline(30000);
        // The line and the notice come by separate channels in no set order, so with a server both
        // are awaited. An early exit or the deadline also ends the loop, and the checks below then
        // tell what was missing.
        while (!deadline.hasExpired() && guide.state() == QProcess::Running
               && !(said.contains(kNoSoundLine) && (!server || !notifications.notices.isEmpty()))) {
            // Runs the event loop, without which the guide's D-Bus call would not reach Notify.
            QTest::qWait(100);
            said += QString::fromUtf8(guide.readAllStandardError());
        }
        // Required in every row: the line is expected also when the notification server took the
        // notice.
        QVERIFY2(said.contains(kNoSoundLine), qPrintable(said));
        if (server) {
            QCOMPARE(notifications.notices.size(), 1);
            const Notice& notice = notifications.notices.first();
            QCOMPARE(notice.application, QStringLiteral("ZETRON"));
            QCOMPARE(notice.icon, QStringLiteral("pl.zetron.Zetron"));
            QCOMPARE(notice.hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("pl.zetron.Zetron"));
            QCOMPARE(notice.title, QStringLiteral("ZETRON: brak dźwięku"));
            QVERIFY2(notice.text.contains(QStringLiteral("bez dźwięku")), qPrintable(notice.text));
        }

        // The guide runs on with its start window as always, and nothing else on the screen;
        // it says so once.
        const std::optional<XWindow> start = m_display.waitForWindow(
            QStringLiteral("ZETRON"), [](const XWindow& window) { return window.geometry.size() == QSize(506, 250); }, 20000,
            [&guide] { return guide.state() == QProcess::Running; });
        QVERIFY2(start, "the start window was not shown");
        // Time for a second window, line or notice to appear before the counts below.
        QTest::qWait(1000);
        QCOMPARE(m_display.windowsTitled(QStringLiteral("ZETRON")).size(), 1);
        QVERIFY(guide.state() == QProcess::Running);
        // Added to what was read before, so the count covers the whole run so far.
        said += QString::fromUtf8(guide.readAllStandardError());
        QCOMPARE(said.count(kNoSoundLine), 1);
        if (server)
            QCOMPARE(notifications.notices.size(), 1);
    }
};

// The test opens no window itself; a core application is enough for the event loop that D-Bus and
// the processes need.
QTEST_GUILESS_MAIN(SoundNoticeTest)
#include "tst_sound_notice.moc"
