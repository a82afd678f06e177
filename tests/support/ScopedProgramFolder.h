// Points the program at a test's content folder for as long as the object lives.
#pragma once

#include "platform/ProgramFolder.h"

#include <QString>

namespace zetron::testing {

// The folder that was in force before comes back when the object goes, also when a failed
// check leaves the test function early, so no later test inherits it.
class ScopedProgramFolder {
public:
    explicit ScopedProgramFolder(const QString& folder)
        : m_previous(ProgramFolder::setPath(folder))
    {
    }
    ~ScopedProgramFolder() { ProgramFolder::setPath(m_previous); }
    ScopedProgramFolder(const ScopedProgramFolder&) = delete;
    ScopedProgramFolder& operator=(const ScopedProgramFolder&) = delete;

private:
    QString m_previous;
};

} // namespace zetron::testing
