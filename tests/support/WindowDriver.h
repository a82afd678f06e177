// Driving one window as the user would (a window-bound face of Pointer.h): controls found by
// their table names, clicks and pointer moves at the place of a control, reaching whatever
// lies on top there.
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>

namespace zetron::testing {

class WindowDriver {
public:
    explicit WindowDriver(QWidget* window)
        : m_window(window)
    {
    }

    // The control of that name; the test stops when the window has none.
    QWidget* find(const QString& name) const;
    template <typename Control = QWidget>
    Control* control(const QString& name) const
    {
        auto* found = qobject_cast<Control*>(find(name));
        if (!found)
            qFatal("%s is not of the kind asked for", qPrintable(name));
        return found;
    }

    // What a click at this spot of the window reaches.
    QWidget* topmostAt(QPoint spot) const;
    // A click at the centre of the control (plus `offset`), on whatever lies on top there.
    void clickAt(const QWidget* control, QPoint offset = {}) const;
    void clickAt(const QString& name, QPoint offset = {}) const { clickAt(find(name), offset); }
    void moveOver(const QWidget* control, QPoint offset = {}) const;
    void moveOver(const QString& name, QPoint offset = {}) const { moveOver(find(name), offset); }

    // Shown by the window's own say, whether or not the window itself is on screen.
    bool shown(const QString& name) const { return !find(name)->isHidden(); }

private:
    QWidget* m_window;
};

} // namespace zetron::testing
