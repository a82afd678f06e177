// A printing system that records the sheets drawn on it.
#pragma once

#include "platform/Services.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace zetron::testing {

// A picture copied onto a sheet, with the copy of the picture the canvas was given.
struct RecordedPicture {
    QRect target;
    QRect source;
    QImage picture;
};

class FakePrinter : public Printer {
public:
    // The printing system as a test sets it up.
    int installed = 1;
    QSize page{2400, 3300};               // printable width and height in device pixels
    std::optional<int> fontSizeReadBack;  // none: the size last set
    bool refuseBegin = false;
    bool refuseEnd = false;

    // What was asked of it, one entry per call, in order, over all documents:
    // "begin", "font Arial CE 9", "text 80,1830 Wiersz", "move 90,150", "line 2000,150",
    // "picture 380,484 840x676 from 0,0 420x338", "end", "abort".
    QStringList calls;
    QList<RecordedPicture> pictures;
    int documentsCreated = 0;
    int openDocuments = 0;      // begun and neither ended nor aborted
    int sheetsSent = 0;

    int installedCount() override { return installed; }
    std::unique_ptr<PrintCanvas> document() override;

    // The text entries only ("80,1830 Wiersz"), and the lines of text at x = 80.
    QStringList texts() const;
    QStringList textLines() const;
    // The vertical positions of the lines of text at x = 80.
    QList<int> textTops() const;
};

} // namespace zetron::testing
