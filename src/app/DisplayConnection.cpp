// Whether the display can be reached, asked the way the platform plugins ask.
#include "DisplayConnection.h"

#include <QDir>
#include <QStringList>

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace zetron {

namespace {

// An X server answers xcb_connect: the very call of Qt's X platform.
bool x11Reachable(const QString& display)
{
    const QByteArray name = display.toLocal8Bit();
    xcb_connection_t* connection = xcb_connect(name.isEmpty() ? nullptr : name.constData(), nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reached;
}

// The socket a Wayland client connects to: WAYLAND_DISPLAY (default "wayland-0"), an
// absolute path or one in XDG_RUNTIME_DIR.
QString waylandSocket(const DisplayRequest& request)
{
    const QString name = request.waylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : request.waylandDisplay;
    if (QDir::isAbsolutePath(name) || request.runtimeFolder.isEmpty())
        return name;
    return request.runtimeFolder + QLatin1Char('/') + name;
}

bool waylandReachable(const QString& path)
{
    const QByteArray bytes = path.toLocal8Bit();
    sockaddr_un address{};
    if (!QDir::isAbsolutePath(path) || std::size_t(bytes.size()) >= sizeof(address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, bytes.constData(), std::size_t(bytes.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool reached = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return reached;
}

QString quoted(const QString& name)
{
    return QStringLiteral("„%1”").arg(name);
}

} // namespace

DisplayRequest DisplayRequest::fromEnvironment(const QString& platformOption, const QString& displayOption)
{
    DisplayRequest request;
    request.platformOption = platformOption;
    request.displayOption = displayOption;
    request.platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    request.x11Display = qEnvironmentVariable("DISPLAY");
    request.waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY");
    request.runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    request.sessionType = qEnvironmentVariable("XDG_SESSION_TYPE");
    return request;
}

QString unreachableDisplay(const DisplayRequest& request)
{
    // The platforms in the order Qt tries them: the option, the variable (a list with ';'),
    // else Wayland then X in a Wayland session and X elsewhere. A platform's own arguments
    // follow a ':' ("xcb:...").
    QString platforms = !request.platformOption.isEmpty() ? request.platformOption : request.platform;
    if (platforms.isEmpty())
        platforms = request.sessionType == QLatin1String("wayland") ? QStringLiteral("wayland;xcb") : QStringLiteral("xcb");
    QStringList problems;
    for (const QString& entry : platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString platform = entry.section(QLatin1Char(':'), 0, 0).trimmed();
        if (platform == QLatin1String("xcb")) {
            const QString display = !request.displayOption.isEmpty() ? request.displayOption : request.x11Display;
            if (display.isEmpty())
                problems << QStringLiteral("nie wskazano ekranu X (zmienna DISPLAY jest pusta)");
            else if (x11Reachable(display))
                return QString();
            else
                problems << QStringLiteral("nie można połączyć się z ekranem X %1").arg(quoted(display));
        } else if (platform.startsWith(QLatin1String("wayland"))) {
            const QString socket = waylandSocket(request);
            if (waylandReachable(socket))
                return QString();
            problems << QStringLiteral("nie można połączyć się z ekranem Wayland %1").arg(quoted(socket));
        } else {
            // offscreen, minimal, vnc, eglfs, linuxfb: nothing to reach beforehand.
            return QString();
        }
    }
    QString reason = problems.join(QStringLiteral(" ani "));
    if (!reason.isEmpty())
        reason[0] = reason[0].toUpper();
    return reason + QStringLiteral(". Przewodnik potrzebuje środowiska graficznego.");
}

} // namespace zetron
