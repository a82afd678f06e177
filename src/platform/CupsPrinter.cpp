// The printing system of the desktop.
#include "CupsPrinter.h"

#include "Fonts.h"

#include <QDir>
#include <QFontInfo>
#include <QLibrary>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <cups/cups.h>

namespace zetron {

namespace {

// The printing system's library is loaded when the first sheet is handed over rather than
// with the program: it brings a score of libraries of its own (encryption, Kerberos, service
// discovery) that would otherwise be loaded and linked at every start, to print nothing.
class CupsLibrary {
public:
    using PrintFile = int (*)(const char*, const char*, const char*, int, cups_option_t*);
    using LastErrorString = const char* (*)();

    static const CupsLibrary& instance()
    {
        static const CupsLibrary library;
        return library;
    }

    bool loaded() const { return printFile && lastErrorString; }

    PrintFile printFile = nullptr;
    LastErrorString lastErrorString = nullptr;

private:
    CupsLibrary()
    {
        QLibrary library(QStringLiteral("cups"), 2);
        if (!library.load())
            return;
        printFile = reinterpret_cast<PrintFile>(library.resolve("cupsPrintFile"));
        lastErrorString = reinterpret_cast<LastErrorString>(library.resolve("cupsLastErrorString"));
    }
};

QPrinterInfo chosenPrinter()
{
    const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
    if (!standard.isNull())
        return standard;
    const QList<QPrinterInfo> listed = QPrinterInfo::availablePrinters();
    return listed.isEmpty() ? QPrinterInfo() : listed.first();
}

// Qt's own CUPS engine drops the answer of the printing system when it hands a job over, so
// the sheet is drawn into a file of ours and handed over here, where a refusal can be seen.
class CupsCanvas : public PrintCanvas {
public:
    explicit CupsCanvas(const QPrinterInfo& info)
        : m_printer(info, QPrinter::HighResolution)
        , m_name(info.printerName())
        , m_sheet(QDir::tempPath() + QStringLiteral("/zetron-XXXXXX.sheet"))
    {
        m_printer.setResolution(CupsPrinter::kResolution);
        m_printer.setFullPage(false);
    }

    ~CupsCanvas() override
    {
        if (m_painter.isActive())
            m_painter.end();
    }

    bool beginDocument() override
    {
        if (m_name.isEmpty()) {
            m_failure = QStringLiteral("Nie znaleziono drukarki, na której można drukować.");
            return false;
        }
        // A name that does not end in ".pdf" keeps the printer's own page layout and margins.
        if (!m_sheet.open()) {
            m_failure = QStringLiteral("Nie można przygotować wydruku dla drukarki „%1”: brak miejsca na plik tymczasowy.")
                            .arg(m_name);
            return false;
        }
        m_printer.setOutputFileName(m_sheet.fileName());
        if (!m_painter.begin(&m_printer)) {
            m_failure = QStringLiteral("Nie można rozpocząć wydruku na drukarce „%1”.").arg(m_name);
            return false;
        }
        m_painter.setFont(m_font);
        // One device pixel: a pen of width 1 in Qt's PDF output would be scaled down to a hair.
        QPen pen(Qt::black, 1);
        pen.setCosmetic(true);
        m_painter.setPen(pen);
        return true;
    }

    bool endDocument() override
    {
        if (!m_painter.isActive() || !m_painter.end()) {
            m_failure = QStringLiteral("Nie można zakończyć wydruku na drukarce „%1”.").arg(m_name);
            return false;
        }
        const CupsLibrary& cups = CupsLibrary::instance();
        if (!cups.loaded()) {
            m_failure = QStringLiteral("Nie można przekazać wydruku drukarce „%1”: brak biblioteki systemu "
                                       "drukowania (libcups.so.2).")
                            .arg(m_name);
            return false;
        }
        const QByteArray media = m_printer.pageLayout().pageSize().key().toUtf8();
        cups_option_t option{const_cast<char*>("media"), const_cast<char*>(media.constData())};
        const int job = cups.printFile(m_name.toLocal8Bit().constData(), QFile::encodeName(m_sheet.fileName()).constData(),
                                       "", media.isEmpty() ? 0 : 1, &option);
        if (job == 0) {
            m_failure = QStringLiteral("Drukarka „%1” nie przyjęła wydruku: %2")
                            .arg(m_name, QString::fromLocal8Bit(cups.lastErrorString()));
            return false;
        }
        return true;
    }

    void abortDocument() override
    {
        if (m_painter.isActive())
            m_painter.end();
    }

    QString failure() const override { return m_failure; }

    int pageWidth() const override { return m_printer.width(); }
    int pageHeight() const override { return m_printer.height(); }

    void setFont(const QString& name, int points) override
    {
        installFontSubstitutes();
        m_font = QFont(baseFontFamily(name));
        m_font.setPointSize(points);
        // The printer's text output does not kern; line widths stay what the authors saw.
        m_font.setKerning(false);
        if (m_painter.isActive())
            m_painter.setFont(m_font);
    }

    // Read back from the pixel height the device chose, as the platform's canvas does.
    int fontSize() const override
    {
        if (!m_painter.isActive())
            return QFontInfo(m_font).pointSize();
        return qRound(m_painter.fontInfo().pixelSize() * 72.0 / m_printer.resolution());
    }

    // Qt places text on its baseline; the cell's top lies one ascent above it.
    void drawText(const QPoint& topLeft, const QString& text) override
    {
        m_painter.drawText(QPoint(topLeft.x(), topLeft.y() + m_painter.fontMetrics().ascent()), text);
    }

    void moveTo(const QPoint& point) override { m_current = point; }

    void lineTo(const QPoint& point) override
    {
        m_painter.drawLine(m_current, point);
        m_current = point;
    }

    void drawPicture(const QRect& target, const QImage& picture, const QRect& source) override
    {
        m_painter.drawImage(QRectF(target), picture, QRectF(source));
    }

private:
    QPrinter m_printer;
    QPainter m_painter;
    QString m_name;
    QTemporaryFile m_sheet;
    QFont m_font;
    QPoint m_current;
    QString m_failure;
};

} // namespace

int CupsPrinter::installedCount()
{
    return int(QPrinterInfo::availablePrinterNames().size());
}

std::unique_ptr<PrintCanvas> CupsPrinter::document()
{
    return std::make_unique<CupsCanvas>(chosenPrinter());
}

} // namespace zetron
