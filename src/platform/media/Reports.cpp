// The road by which streaming threads reach the user-interface thread.
#include "Reports.h"

#include <QCoreApplication>
#include <QHash>
#include <QObject>

#include <atomic>
#include <mutex>

namespace zetron::media {

namespace {

// Lives on the user-interface thread for the whole run and is never deleted: a streaming
// thread of a pipeline being taken down (or given up) may still be posting to it at the end.
class Dispatcher : public QObject {
public:
    QHash<quint64, Receiver*> receivers;
    quint64 lastSession = 0;
};

std::atomic<Dispatcher*> g_dispatcher{nullptr};

// Made by the first attach(), on the user-interface thread, before any pipeline can post.
Dispatcher& dispatcher()
{
    static std::once_flag made;
    std::call_once(made, [] {
        auto* hub = new Dispatcher;
        if (QCoreApplication* application = QCoreApplication::instance())
            hub->moveToThread(application->thread());
        g_dispatcher.store(hub);
    });
    return *g_dispatcher.load();
}

} // namespace

quint64 attach(Receiver* receiver)
{
    Dispatcher& hub = dispatcher();
    const quint64 session = ++hub.lastSession;
    hub.receivers.insert(session, receiver);
    return session;
}

void forget(quint64 session)
{
    dispatcher().receivers.remove(session);
}

void post(quint64 session, Event event, QImage frame)
{
    Dispatcher* hub = g_dispatcher.load();
    if (!hub)
        return;
    QMetaObject::invokeMethod(
        hub,
        [hub, session, event, frame = std::move(frame)] {
            if (Receiver* receiver = hub->receivers.value(session))
                receiver->mediaEvent(event, frame);
        },
        Qt::QueuedConnection);
}

} // namespace zetron::media
