// The printing system of the desktop: Qt Print Support drawing for the CUPS default
// printer, and the job handed to CUPS by us so that a refused job is known.
#pragma once

#include "Services.h"

namespace zetron {

class CupsPrinter : public Printer {
public:
    // Sheets are laid out in device pixels of this resolution.
    static constexpr int kResolution = 300;

    int installedCount() override;
    // The default printer, else the first one the system lists.
    std::unique_ptr<PrintCanvas> document() override;
};

} // namespace zetron
