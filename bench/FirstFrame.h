// The first frame of a film drawn in a window, watched from outside the window.
#pragma once

#include "ResidentMemory.h"
#include "platform/media/FilmView.h"

#include <QChildEvent>
#include <QElapsedTimer>
#include <QSet>

#include <functional>

namespace zetron::bench {

// Times an action (a click) to the first frame painted by a film view of `window`. The view
// is met as it is polished, which happens when its first frame brings it into sight and
// before that frame is painted, so the first frame of the first film is not missed. The
// frame counts when it has been painted into the window.
class FirstFrame : public QObject {
public:
    explicit FirstFrame(QWidget* window)
    {
        window->installEventFilter(this);
        for (FilmView* surface : window->findChildren<FilmView*>())
            watch(surface);
    }

    // Milliseconds from the start of `action` to the first frame, or -1 when none came within
    // `timeout` milliseconds.
    double measure(const std::function<void()>& action, int timeout = 10000)
    {
        m_arrived = false;
        m_clock.start();
        action();
        m_actionMs = double(m_clock.nsecsElapsed()) / 1e6;
        if (!waitUntil([this] { return m_arrived; }, timeout))
            return -1;
        return double(m_arrivedAt) / 1e6;
    }

    // How long the action itself took in the last measure: the part of the wait that the
    // user-interface thread spent on the click.
    double actionMs() const { return m_actionMs; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ChildPolished) {
            if (auto* surface = qobject_cast<FilmView*>(static_cast<QChildEvent*>(event)->child()))
                watch(surface);
        }
        return false;
    }

private:
    void watch(FilmView* surface)
    {
        if (m_watched.contains(surface))
            return;
        m_watched.insert(surface);
        connect(surface, &FilmView::framePainted, this, [this] {
            if (!m_arrived && m_clock.isValid()) {
                m_arrivedAt = m_clock.nsecsElapsed();
                m_arrived = true;
            }
        });
    }

    QSet<QObject*> m_watched;
    QElapsedTimer m_clock;
    qint64 m_arrivedAt = 0;
    double m_actionMs = 0;
    bool m_arrived = false;
};

} // namespace zetron::bench
