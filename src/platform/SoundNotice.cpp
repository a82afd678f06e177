// The notice that the guide has no sound.
#include "SoundNotice.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QFileInfo>
#include <QVariantMap>

#include <atomic>
#include <cstdio>

namespace zetron {

namespace {

// The desktop entry and icon the notification names, as the guide's windows do.
const QString kDesktopId = QStringLiteral("pl.zetron.Zetron");

std::atomic<bool> g_toDesktop{false};

// A session bus to talk to: one named by the environment or the user's bus socket. Without
// either, libdbus would try to start a bus of its own for the X display, which the guide does
// not want for one message.
bool sessionBusExists()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

void notifyDesktop()
{
    if (!sessionBusExists())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage notify = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    const QVariantMap hints{
        {QStringLiteral("desktop-entry"), kDesktopId},
        {QStringLiteral("urgency"), QVariant::fromValue<uchar>(1)},  // normal
    };
    // Name, replaces no earlier one, icon, title, text, no actions, hints, the server's own
    // time on screen.
    notify << QStringLiteral("ZETRON") << 0u << kDesktopId << noSoundTitle() << noSoundText() << QStringList()
           << hints << -1;
    // Without a notification server the call fails, unanswered by anyone; standard error has
    // the notice already.
    bus.asyncCall(notify);
}

} // namespace

QString noSoundTitle()
{
    return QStringLiteral("ZETRON: brak dźwięku");
}

QString noSoundText()
{
    return QStringLiteral("Nie znaleziono serwera dźwięku ani karty dźwiękowej. "
                          "Filmy i dźwięki przewodnika będą odtwarzane bez dźwięku.");
}

void sendSoundNoticeToDesktop()
{
    g_toDesktop = true;
}

void reportNoSound()
{
    std::fputs("zetron: brak serwera dźwięku i karty dźwiękowej; filmy i dźwięki będą odtwarzane bez dźwięku\n",
               stderr);
    QCoreApplication* application = QCoreApplication::instance();
    if (g_toDesktop && application)
        QMetaObject::invokeMethod(application, &notifyDesktop, Qt::QueuedConnection);
}

} // namespace zetron
