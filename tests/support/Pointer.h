// The user's pointer over a window: clicks, double-clicks and movements land on whatever
// lies on top at the spot, as they would on screen.
#pragma once

#include <QPoint>

class QWidget;

namespace zetron::testing {

// The control a click at `spot` (window coordinates) reaches: the topmost one there, or the
// window itself.
QWidget* topmostAt(QWidget* window, QPoint spot);

// The centre of a control, in coordinates of its window.
QPoint centreIn(QWidget* window, const QWidget* control);

void clickAt(QWidget* window, QPoint spot);
// A quick double-click as the window system delivers it: press, release, press,
// double-click, release.
void doubleClickAt(QWidget* window, QPoint spot);
void moveTo(QWidget* window, QPoint spot);

inline void clickAt(QWidget* window, const QWidget* control) { clickAt(window, centreIn(window, control)); }
inline void doubleClickAt(QWidget* window, const QWidget* control) { doubleClickAt(window, centreIn(window, control)); }

} // namespace zetron::testing
