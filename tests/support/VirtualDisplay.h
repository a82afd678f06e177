// A virtual X display of the test's own for running the built guide, and the X clients a
// person's eyes and hands are replaced with: what windows are mapped, what the screen shows,
// where the mouse clicks.
#pragma once

#include <QImage>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace zetron::testing {

struct XWindow {
    QString id;
    QString title;   // _NET_WM_NAME, as UTF-8 says it
    QRect geometry;  // on the screen
};

class VirtualDisplay {
public:
    explicit VirtualDisplay(QSize screen = QSize(1024, 768));
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // The first of `tools` that is not on the PATH, with what installs it; empty when all are.
    static QString missingTool(const QStringList& tools);

    // Starts the server; empty on success, otherwise what went wrong.
    QString start();

    QSize screenSize() const { return m_screen; }

    // The environment of a desktop session on this display, without the caller's own Qt
    // settings, for the program under test.
    QProcessEnvironment environment() const;

    // Starts a Python script in a D-Bus session of its own on this display (the accessibility
    // bus comes with it), with `arguments` after the script and its output and errors merged.
    // `extra` is added to the environment.
    void startInOwnSession(QProcess& process, const QString& script, const QStringList& arguments,
                           const QProcessEnvironment& extra = {}) const;

    // Runs an X client to its end and returns what it printed. The clients speak UTF-8
    // whatever the test's own locale.
    QByteArray runForBytes(const QString& program, const QStringList& arguments, int timeoutMs = 10000) const;
    QString run(const QString& program, const QStringList& arguments) const;

    // The mapped top-level windows that carry a title. Titles are read from _NET_WM_NAME
    // (UTF-8 by definition), never from the old WM_NAME whose bytes depend on a locale.
    QList<XWindow> visibleWindows() const;
    QList<XWindow> windowsTitled(const QString& title) const;
    // Polls the windows titled `title` until one matches; nothing when none does within `ms`
    // or `goOn` turns false (the program under test has ended).
    std::optional<XWindow> waitForWindow(const QString& title, const std::function<bool(const XWindow&)>& match,
                                         int ms, const std::function<bool()>& goOn) const;

    // The title properties of a window as xprop decodes them into UTF-8: "WM_NAME" and
    // "_NET_WM_NAME" to their values (escapes left as xprop prints them), absent when unset.
    QMap<QString, QString> titleProperties(const QString& id) const;

    // The whole screen as it shows now; a null image when it could not be read.
    QImage grab() const;

    // A left click at a screen position, the pointer moved there first.
    void click(const QPoint& at) const;
    // Key presses (xdotool's key names: "Tab", "Return", "Next"), to the window with the focus.
    void key(const QString& keys) const;

private:
    QSize m_screen;
    QProcess m_server;
    QString m_name;
};

} // namespace zetron::testing
