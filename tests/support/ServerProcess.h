// Ending a server that a test started for itself (an X server, a print scheduler).
#pragma once

#include <QProcess>

namespace zetron::testing {

// Asks the server to end, and ends it by force when it does not within a few seconds.
inline void stopServer(QProcess& server)
{
    if (server.state() == QProcess::NotRunning)
        return;
    server.terminate();
    if (!server.waitForFinished(10000)) {
        server.kill();
        server.waitForFinished(5000);
    }
}

} // namespace zetron::testing
