// The user's pointer over a window.
#include "Pointer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QtTest>

namespace zetron::testing {

QWidget* topmostAt(QWidget* window, QPoint spot)
{
    QWidget* target = window->childAt(spot);
    return target ? target : window;
}

QPoint centreIn(QWidget* window, const QWidget* control)
{
    return control->mapTo(window, control->rect().center());
}

void clickAt(QWidget* window, QPoint spot)
{
    QWidget* target = topmostAt(window, spot);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, spot));
}

void doubleClickAt(QWidget* window, QPoint spot)
{
    QWidget* target = topmostAt(window, spot);
    const QPoint local = target->mapFrom(window, spot);
    QTest::mouseClick(target, Qt::LeftButton, {}, local);
    QTest::mousePress(target, Qt::LeftButton, {}, local);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, local, target->mapToGlobal(local), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &doubleClick);
    QTest::mouseRelease(target, Qt::LeftButton, {}, local);
}

// Through the window itself: the pointer's position on the screen would find whichever
// window lies on top there, and the test platform keeps no stacking order. The pointer
// arrives from a pixel away, as a real one does: the application drops a move to the
// position it already reported, which a fresh window at the same place would never see.
void moveTo(QWidget* window, QPoint spot)
{
    QTest::mouseMove(window->windowHandle(), spot + QPoint(1, 1));
    QTest::mouseMove(window->windowHandle(), spot);
}

} // namespace zetron::testing
