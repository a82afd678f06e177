// Printing of the chapter page or dictionary entry on show: one sheet with a header line, a
// rule, the picture and the plain text, after the reader confirms.
#pragma once

#include "content/Records.h"
#include "platform/Services.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace zetron::printing {

inline const QString kHeader = QStringLiteral("ZETRON - multimedialny przewodnik po komputerze PC");
inline const QString kFontName = QStringLiteral("Arial CE");
inline const QString kPrompt = QStringLiteral("Włącz drukarkę i włóż papier. Rozpocząć wydruk?");
inline const QString kPromptTitle = QStringLiteral("Wydruk tekstu");
inline const QString kNoPrinter = QStringLiteral(
    "W twoim systemie nie ma zainstalowanej drukarki!\rJeżeli chcesz drukować dane - zainstaluj drukarkę.");
inline const QString kNoPrinterTitle = QStringLiteral("Brak drukarki!");

// The picture of a sheet: the bitmap of a picture control, of which the top-left
// control-sized part is printed at twice its size.
struct SheetPicture {
    QImage bitmap;
    QSize control;
};

// What a window asks to print.
struct PrintJob {
    QString prompt;      // the confirmation question
    QString promptTitle; // and its caption
    int headerPoints = 8;
    std::optional<SheetPicture> picture; // the text starts higher without one
    QString textFile;    // the text, a name of the content folder
    bool textFileAllowed = true; // false: the name is refused as a missing file
};

// The chapter viewer's job: the page `pageIndex` + 1 of `chapterFolder` ("kt_03\") with the
// illustration control's bitmap, confirmed with the viewer's own question and caption.
PrintJob chapterPageJob(const QString& chapterFolder, int pageIndex, const QImage& illustration,
                        const QString& prompt, const QString& promptTitle);

// The dictionary's job for the entry whose definition file is `entryFile`, with the entry
// picture's bitmap when the picture control is shown (null otherwise). No job while no entry
// is on show (no `entryFile`).
std::optional<PrintJob> dictionaryEntryJob(const std::optional<content::NamedFile>& entryFile,
                                           const QImage* picture);

// Where the procedure reaches the window that prints.
struct PrintHost {
    QWidget* window;            // parent of the message boxes
    Services& services;         // content folder, printer, message boxes, general error report
    std::function<void()> cue;  // the window's cue step: "listwa" where its latch allows
};

// Prints one sheet: printer check, the host's cue, the confirmation, then the sheet. A text
// that cannot be read, a page too small for the text's line step and a document the printing
// system refuses go to the general error report; no document stays open.
void run(const PrintJob& job, const PrintHost& host);

} // namespace zetron::printing
