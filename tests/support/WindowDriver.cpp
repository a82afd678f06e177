// Driving a window as the user would.
#include "WindowDriver.h"

#include <QtTest>

namespace zetron::testing {

QWidget* WindowDriver::find(const QString& name) const
{
    auto* found = m_window->findChild<QWidget*>(name);
    if (!found)
        qFatal("%s has no control %s", qPrintable(m_window->objectName()), qPrintable(name));
    return found;
}

QWidget* WindowDriver::topmostAt(QPoint spot) const
{
    QWidget* target = m_window->childAt(spot);
    return target ? target : m_window;
}

void WindowDriver::clickAt(const QWidget* control, QPoint offset) const
{
    const QPoint spot = control->geometry().center() + offset;
    QWidget* target = topmostAt(spot);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(m_window, spot));
}

void WindowDriver::moveOver(const QWidget* control, QPoint offset) const
{
    QTest::mouseMove(m_window, control->geometry().center() + offset);
}

} // namespace zetron::testing
