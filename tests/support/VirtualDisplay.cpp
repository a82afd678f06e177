#include "VirtualDisplay.h"

#include "ServerProcess.h"

#include <QDeadlineTimer>
#include <QThread>
#include <QStandardPaths>

namespace zetron::testing {

VirtualDisplay::VirtualDisplay(QSize screen)
    : m_screen(screen)
{
}

VirtualDisplay::~VirtualDisplay()
{
    stopServer(m_server);
}

QString VirtualDisplay::missingTool(const QStringList& tools)
{
    for (const QString& tool : tools) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return QStringLiteral("%1 is missing: scripts/setup.sh --tests installs it").arg(tool);
    }
    return {};
}

QString VirtualDisplay::start()
{
    // -displayfd: the server picks a free display and tells us which; -noreset keeps the
    // root window's properties between the programs' runs.
    m_server.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("%1x%2x24").arg(m_screen.width()).arg(m_screen.height()), QStringLiteral("-nolisten"),
                    QStringLiteral("tcp"), QStringLiteral("-noreset")});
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

QProcessEnvironment VirtualDisplay::environment() const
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

void VirtualDisplay::startInOwnSession(QProcess& process, const QString& script, const QStringList& arguments,
                                       const QProcessEnvironment& extra) const
{
    QProcessEnvironment session = environment();
    session.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    session.insert(extra);
    process.setProcessEnvironment(session);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("dbus-run-session"),
                  QStringList{QStringLiteral("--"), QStringLiteral("/usr/bin/python3"), script} + arguments);
}

QByteArray VirtualDisplay::runForBytes(const QString& program, const QStringList& arguments, int timeoutMs) const
{
    QProcessEnvironment environment = this->environment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    QProcess client;
    client.setProcessEnvironment(environment);
    client.start(program, arguments);
    if (!client.waitForFinished(timeoutMs)) {
        client.kill();
        client.waitForFinished(5000);
        return {};
    }
    return client.readAllStandardOutput();
}

QString VirtualDisplay::run(const QString& program, const QStringList& arguments) const
{
    return QString::fromUtf8(runForBytes(program, arguments));
}

QList<XWindow> VirtualDisplay::visibleWindows() const
{
    // An empty pattern matches every window that has any name or class; which of them
    // carry a title is read below.
    const QStringList ids = run(QStringLiteral("xdotool"),
                                {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--maxdepth"),
                                 QStringLiteral("1"), QString()})
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QList<XWindow> windows;
    for (const QString& id : ids) {
        const QMap<QString, QString> titles = titleProperties(id);
        if (!titles.contains(QStringLiteral("_NET_WM_NAME")))
            continue;
        QMap<QString, int> facts;
        const QString shell =
            run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id});
        for (const QString& line : shell.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            facts.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1).toInt());
        windows << XWindow{id, titles.value(QStringLiteral("_NET_WM_NAME")),
                           QRect(facts.value("X"), facts.value("Y"), facts.value("WIDTH"), facts.value("HEIGHT"))};
    }
    return windows;
}

QList<XWindow> VirtualDisplay::windowsTitled(const QString& title) const
{
    QList<XWindow> titled;
    for (const XWindow& window : visibleWindows()) {
        if (window.title == title)
            titled << window;
    }
    return titled;
}

QMap<QString, QString> VirtualDisplay::titleProperties(const QString& id) const
{
    // xprop prints `NAME(TYPE) = "value"` for a property that is set and `NAME:  not found.`
    // for one that is not.
    QMap<QString, QString> properties;
    const QString printed =
        run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("WM_NAME"), QStringLiteral("_NET_WM_NAME")});
    for (const QString& line : printed.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype type = line.indexOf(QLatin1Char('('));
        const qsizetype open = line.indexOf(QLatin1String(" = \""));
        if (type <= 0 || open < type || !line.endsWith(QLatin1Char('"')))
            continue;
        properties.insert(line.left(type), line.mid(open + 4, line.size() - open - 5));
    }
    return properties;
}

QImage VirtualDisplay::grab() const
{
    const QByteArray portable = runForBytes(QStringLiteral("import"),
                                            {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("ppm:-")});
    return QImage::fromData(portable, "PPM").convertToFormat(QImage::Format_RGB32);
}

std::optional<XWindow> VirtualDisplay::waitForWindow(const QString& title,
                                                    const std::function<bool(const XWindow&)>& match, int ms,
                                                    const std::function<bool()>& goOn) const
{
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired() && goOn()) {
        for (const XWindow& window : windowsTitled(title)) {
            if (match(window))
                return window;
        }
        QThread::msleep(100);
    }
    return std::nullopt;
}

void VirtualDisplay::click(const QPoint& at) const
{
    run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                                    QStringLiteral("click"), QStringLiteral("1")});
}

void VirtualDisplay::key(const QString& keys) const
{
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60"), keys});
}

} // namespace zetron::testing
