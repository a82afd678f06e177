// Work that the first window need not wait for.
#include "FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <vector>

namespace zetron {

namespace {

class FirstPaintWatch : public QObject {
public:
    std::vector<std::function<void()>> actions;
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!painted && event->type() == QEvent::Paint && watched->isWidgetType()) {
            painted = true;
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                for (const std::function<void()>& action : std::exchange(actions, {}))
                    action();
            });
        }
        return false;
    }
};

} // namespace

void afterFirstPaint(std::function<void()> action)
{
    static FirstPaintWatch* watch = nullptr;
    if (!watch) {
        watch = new FirstPaintWatch;
        QCoreApplication::instance()->installEventFilter(watch);
    }
    if (watch->painted)
        QTimer::singleShot(0, watch, std::move(action));
    else
        watch->actions.push_back(std::move(action));
}

} // namespace zetron
