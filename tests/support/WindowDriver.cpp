// Driving a window as the user would, on the pointer helpers of Pointer.h.
#include "WindowDriver.h"

#include "Pointer.h"

namespace zetron::testing {

QWidget* WindowDriver::find(const QString& name) const
{
    return controlOf(m_window, name);
}

QWidget* WindowDriver::topmostAt(QPoint spot) const
{
    return testing::topmostAt(m_window, spot);
}

void WindowDriver::clickAt(const QWidget* control, QPoint offset) const
{
    testing::clickAt(m_window, centreIn(m_window, control) + offset);
}

void WindowDriver::moveOver(const QWidget* control, QPoint offset) const
{
    moveTo(m_window, centreIn(m_window, control) + offset);
}

} // namespace zetron::testing
