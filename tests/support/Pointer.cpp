// The pointer and keyboard of a test.
#include "Pointer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>
#include <QtTest>

namespace zetron::testing {

QString shownAmong(const QWidget* window, const QStringList& names)
{
    QStringList on;
    for (const QString& name : names) {
        if (shown(controlOf(window, name)))
            on << name;
    }
    return on.join(u' ');
}

QPoint spotOf(const QWidget* control)
{
    return control->mapTo(control->window(), control->rect().center());
}

QPoint centreIn(QWidget* window, const QWidget* control)
{
    return control->mapTo(window, control->rect().center());
}

QWidget* topmostAt(QWidget* window, QPoint spot)
{
    QWidget* target = window->childAt(spot);
    return target ? target : window;
}

void moveTo(QWidget* window, QPoint spot)
{
    // Through the window itself: a position on the screen would reach whichever window the
    // test platform finds there first, and it keeps no stacking order. The pointer arrives
    // from a pixel away, as a real one does: a move to where it already is is dropped, and a
    // fresh window of the next test case lies where the last one did.
    if (QWindow* handle = window->windowHandle()) {
        QTest::mouseMove(handle, spot + QPoint(1, 1));
        QTest::mouseMove(handle, spot);
        return;
    }
    QTest::mouseMove(window, spot + QPoint(1, 1));
    QTest::mouseMove(window, spot);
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

} // namespace zetron::testing
