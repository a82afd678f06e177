// The running guide: its services, its seven windows and the end of the run.
#pragma once

#include "platform/Services.h"

namespace zetron {

class Guide {
public:
    explicit Guide(Services services);
    ~Guide();
    Guide(const Guide&) = delete;
    Guide& operator=(const Guide&) = delete;

    Services& services() { return m_services; }

    // Creates Form1 ... Form7 in that order; each runs its creation handler at once.
    void createWindows();

    // Ends the message loop at its next turn. The caller goes on with its remaining steps.
    void requestTermination() { m_services.termination->request(); }
    bool terminationRequested() const { return m_services.termination->requested(); }

private:
    Services m_services;
};

} // namespace zetron
