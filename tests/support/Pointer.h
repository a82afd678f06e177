// The pointer and keyboard of a test: real mouse events where a user would put the pointer,
// delivered to whatever lies on top there.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace zetron::testing {

// A control of a window, found by the name its layout table gives it. Fails the run when
// the window has no such control, so a renamed control cannot pass a test by accident.
template <typename Control = QWidget>
Control* controlOf(const QWidget* window, const QString& name)
{
    auto* found = window->findChild<Control*>(name);
    if (!found)
        qFatal("%s has no control %s", qPrintable(window->objectName()), qPrintable(name));
    return found;
}

// Shown as far as its own flag goes (its window may still be hidden).
inline bool shown(const QWidget* widget)
{
    return !widget->isHidden();
}

// The controls among `names` that are shown, in the order given, as one line that a failing
// comparison shows whole.
QString shownAmong(const QWidget* window, const QStringList& names);

// The spot of a window where a user points at a control: its centre.
QPoint spotOf(const QWidget* control);

// The centre of a control, in coordinates of `window`.
QPoint centreIn(QWidget* window, const QWidget* control);

// The control a click at this spot of the window reaches: whatever lies on top there.
QWidget* topmostAt(QWidget* window, QPoint spot);

void moveTo(QWidget* window, QPoint spot);
void clickAt(QWidget* window, QPoint spot);
// A quick double-click as the window system delivers it: press, release, press,
// double-click, release.
void doubleClickAt(QWidget* window, QPoint spot);

inline void clickAt(QWidget* window, const QWidget* control) { clickAt(window, centreIn(window, control)); }
inline void doubleClickAt(QWidget* window, const QWidget* control) { doubleClickAt(window, centreIn(window, control)); }
inline void moveOnto(const QWidget* control) { moveTo(control->window(), spotOf(control)); }
inline void clickOn(const QWidget* control) { clickAt(control->window(), spotOf(control)); }
inline void doubleClickOn(const QWidget* control) { doubleClickAt(control->window(), spotOf(control)); }

} // namespace zetron::testing
