// Resident memory of this process as the kernel counts it, and waiting on the event loop,
// for the benchmark programs; header-only, so the yardstick programs link nothing of ours.
#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <functional>

namespace zetron::bench {

// VmRSS of /proc/self/status in KiB; -1 where it cannot be read.
inline long long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Read whole: the kernel's files say they are empty, so atEnd() holds from the start.
    const QByteArray text = status.readAll();
    for (const QByteArray& line : text.split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Runs the event loop until `done` holds, looking every few milliseconds, or until the
// time is up. Tells whether it holds.
inline bool waitUntil(const std::function<bool()>& done, int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < milliseconds) {
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

// Runs the event loop for `milliseconds`, so that what was started has done its work.
inline void settle(int milliseconds)
{
    waitUntil([] { return false; }, milliseconds);
}

} // namespace zetron::bench
