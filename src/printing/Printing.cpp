// Printing of the chapter page or dictionary entry on show.
#include "Printing.h"

#include "PrintText.h"

#include <QPainter>

#include <algorithm>

namespace zetron::printing {

namespace {

// The sheet, in device pixels of the printable area.
const QPoint kHeaderAt(90, 80);
const QPoint kRuleFrom(90, 150);
const QPoint kRuleTo(2000, 150);
constexpr int kTextLeft = 80;
constexpr int kTextPoints = 9;
constexpr int kChapterHeaderPoints = 8;
constexpr int kEntryHeaderPoints = 9;
constexpr QSize kIllustrationControl(420, 338); // Image4 of the chapter viewer
constexpr QSize kEntryPictureControl(190, 145); // Image8 of the dictionary

// No page and no font can make the line step smaller: its quotient is at least 1.
constexpr int kSmallestStep = 15;

int firstLineTop(const PrintJob& job, int pageHeight)
{
    return job.picture ? pageHeight / 4 + 180 : pageHeight / 9 + 50;
}

// Five font heights, stretched so that a whole number of lines fills the page, plus a gap.
// None where the page is too low for one such line or the font has no size.
std::optional<int> lineStep(int pageHeight, int fontPoints)
{
    if (fontPoints <= 0)
        return std::nullopt;
    const int linesOnPage = pageHeight / (5 * fontPoints);
    if (linesOnPage <= 0)
        return std::nullopt;
    return pageHeight / linesOnPage + 14;
}

int linesStartingAbove(int pageHeight, int firstTop)
{
    if (firstTop >= pageHeight)
        return 0;
    return (pageHeight - 1 - firstTop) / kSmallestStep + 1;
}

// The picture is centred on a third of the width and a seventh of the height, lowered under
// the header, at twice the control's size.
QRect pictureRect(const QSize& control, int pageWidth, int pageHeight)
{
    const QPoint centre(pageWidth / 3, pageHeight / 7 + 90);
    return QRect(centre - QPoint(control.width(), control.height()), QSize(control.width() * 2, control.height() * 2));
}

// The control-sized top-left part of a bitmap; what the bitmap does not cover is white.
QImage controlPart(const QImage& bitmap, const QSize& control)
{
    QImage part(control, QImage::Format_RGB32);
    part.fill(Qt::white);
    if (!bitmap.isNull()) {
        QPainter painter(&part);
        painter.drawImage(QPoint(0, 0), bitmap);
    }
    return part;
}

QStringList readText(const ContentFolder& folder, const PrintJob& job, int pageWidth, int pageHeight)
{
    if (!job.textFileAllowed)
        throw FileError::cannotOpen(job.textFile);
    // A character the font draws is at least one device pixel wide, so no line can show more
    // characters than there are pixels between its start and the page's edge.
    return readPrintText(folder, job.textFile, linesStartingAbove(pageHeight, firstLineTop(job, pageHeight)),
                         std::max(0, pageWidth - kTextLeft));
}

void drawSheet(PrintCanvas& canvas, const PrintJob& job, const QStringList& lines, int step)
{
    const int pageHeight = canvas.pageHeight();
    int y = firstLineTop(job, pageHeight);
    for (const QString& line : lines) {
        if (y >= pageHeight)
            break;
        canvas.drawText(QPoint(kTextLeft, y), line);
        y += step;
    }
}

} // namespace

PrintJob chapterPageJob(const QString& chapterFolder, int pageIndex, const QImage& illustration,
                        const QString& prompt, const QString& promptTitle)
{
    PrintJob job;
    job.prompt = prompt;
    job.promptTitle = promptTitle;
    job.headerPoints = kChapterHeaderPoints;
    job.picture = SheetPicture{illustration, kIllustrationControl};
    job.textFile = chapterFolder + QStringLiteral("txt_") + QString::number(pageIndex + 1) + QStringLiteral(".txt");
    return job;
}

std::optional<PrintJob> dictionaryEntryJob(const std::optional<content::NamedFile>& entryFile,
                                           const QImage* picture)
{
    if (!entryFile)
        return std::nullopt;
    PrintJob job;
    job.prompt = kPrompt;
    job.promptTitle = kPromptTitle;
    job.headerPoints = kEntryHeaderPoints;
    if (picture)
        job.picture = SheetPicture{*picture, kEntryPictureControl};
    job.textFile = entryFile->path();
    job.textFileAllowed = entryFile->isPlain();
    return job;
}

void run(const PrintJob& job, const PrintHost& host)
{
    Services& services = host.services;
    if (services.printer->installedCount() == 0) {
        services.messages->show(host.window, kNoPrinter, kNoPrinterTitle, MessageIcon::Error, MessageButtons::Ok);
        return;
    }
    if (host.cue)
        host.cue();
    if (services.messages->show(host.window, job.prompt, job.promptTitle, MessageIcon::Question,
                                MessageButtons::YesNo)
        != MessageResult::Yes)
        return;

    // The text is read before the document begins, so a missing file leaves nothing open.
    const std::unique_ptr<PrintCanvas> canvas = services.printer->document();
    QStringList lines;
    try {
        lines = readText(*services.folder, job, canvas->pageWidth(), canvas->pageHeight());
    } catch (const FileError& error) {
        services.errors->report(error.message());
        return;
    }

    if (!canvas->beginDocument()) {
        services.errors->report(canvas->failure());
        return;
    }
    canvas->setFont(kFontName, job.headerPoints);
    canvas->drawText(kHeaderAt, kHeader);
    canvas->moveTo(kRuleFrom);
    canvas->lineTo(kRuleTo);
    const int pageHeight = canvas->pageHeight();
    const int pageWidth = canvas->pageWidth();
    if (job.picture) {
        const QSize control = job.picture->control;
        canvas->drawPicture(pictureRect(control, pageWidth, pageHeight), controlPart(job.picture->bitmap, control),
                            QRect(QPoint(0, 0), control));
    }
    canvas->setFont(kFontName, kTextPoints);
    const int fontPoints = canvas->fontSize();
    const std::optional<int> step = lineStep(pageHeight, fontPoints);
    if (!step) {
        canvas->abortDocument();
        services.errors->report(
            QStringLiteral("Nie można wydrukować tekstu: na stronie o wysokości %1 pikseli nie da się rozmieścić "
                           "wierszy czcionki o rozmiarze %2 pt.")
                .arg(pageHeight)
                .arg(fontPoints));
        return;
    }
    drawSheet(*canvas, job, lines, *step);
    if (!canvas->endDocument())
        services.errors->report(canvas->failure());
}

} // namespace zetron::printing
