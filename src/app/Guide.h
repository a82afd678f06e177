// The running guide: its services, its seven windows and the end of the run.
#pragma once

#include "platform/Services.h"

#include <QObject>

namespace zetron {

class Guide {
public:
    explicit Guide(Services services);
    ~Guide();
    Guide(const Guide&) = delete;
    Guide& operator=(const Guide&) = delete;

    // The one guide of the process (tests make a fresh one for every case).
    static Guide& instance();

    Services& services() { return m_services; }

    // Creates Form1 ... Form7 in that order; each runs its creation handler at once.
    void createWindows();

    // Ends the message loop at its next turn. The caller goes on with its remaining steps.
    void requestTermination();
    bool terminationRequested() const { return m_terminationRequested; }

private:
    Services m_services;
    QObject m_terminationContext;
    bool m_terminationRequested = false;
};

// Opens the help file of the program folder at its contents page. Failures are silent.
void openHelp(Services& services);

} // namespace zetron
