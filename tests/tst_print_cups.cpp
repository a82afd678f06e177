// Printing through the real printing system: a CUPS scheduler of the test's own with one
// queue that writes each job to a file, and the sheet read back from that file.
#include "FakeServices.h"
#include "ServerProcess.h"

#include "files/ContentFolder.h"
#include "platform/Controls.h"
#include "platform/CupsPrinter.h"
#include "printing/Printing.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtTest>

#include <cups/cups.h>

#include <grp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

using namespace zetron;
using namespace zetron::testing;

namespace {

const QString kQueue = QStringLiteral("zetron-test");
// The queue's sheet: A4 with 18-point margins all round, as a laser printer has.
constexpr double kMarginPoints = 18;
constexpr double kPixelsPerPoint = CupsPrinter::kResolution / 72.0;

// A PostScript printer description whose only filter copies the PDF job unchanged.
const char kDescription[] = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "ZETRON.PPD"
*Manufacturer: "ZETRON"
*Product: "(Sheet file)"
*ModelName: "Sheet file"
*ShortNickName: "Sheet file"
*NickName: "Sheet file"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/pdf 0 gziptoany"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "18 18 577 824"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*DefaultResolution: 300dpi
)ppd";

bool writeText(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

// cupsd run in the foreground from a temporary server root, as the test's own user, listening
// on a socket in that root only. It dies with the test process.
class Scheduler {
public:
    ~Scheduler() { stop(); }

    static QString program()
    {
        return QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                                                       QStringLiteral("/usr/local/sbin")});
    }

    QString sheetFile() const { return m_root.filePath(QStringLiteral("sheet.pdf")); }
    QString socket() const { return m_root.filePath(QStringLiteral("cups.sock")); }
    QString log() const
    {
        QFile file(m_root.filePath(QStringLiteral("log/error_log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll().right(4000)) : QString();
    }

    // Empty on success, else what went wrong.
    QString start()
    {
        if (!m_root.isValid())
            return QStringLiteral("no temporary folder");
        // The scheduler runs its filters as an unprivileged user when it is started as root.
        QFile::setPermissions(m_root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                 | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        const QString root = m_root.path();
        for (const char* folder : {"etc/ppd", "spool/tmp", "cache", "state", "log"})
            QDir(root).mkpath(QString::fromLatin1(folder));
        const group* own = getgrgid(getgid());
        const QString systemGroup = getuid() == 0 || !own ? QStringLiteral("root") : QString::fromLocal8Bit(own->gr_name);
        const bool written =
            writeText(root + QStringLiteral("/etc/cups-files.conf"),
                      QStringLiteral("ServerRoot %1/etc\nRequestRoot %1/spool\nTempDir %1/spool/tmp\nCacheDir %1/cache\n"
                                     "StateDir %1/state\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                                     "PageLog %1/log/page_log\nFileDevice Yes\nSandboxing Relaxed\nSystemGroup %2\n")
                          .arg(root, systemGroup))
            && writeText(root + QStringLiteral("/etc/cupsd.conf"),
                         QStringLiteral("Listen %1\nLogLevel info\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                                        "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n")
                             .arg(socket()))
            && writeText(root + QStringLiteral("/etc/printers.conf"),
                         QStringLiteral("<DefaultPrinter %1>\nInfo Sheets of the guide's tests\nDeviceURI file://%2\n"
                                        "State Idle\nAccepting Yes\nShared No\n</DefaultPrinter>\n")
                             .arg(kQueue, sheetFile()))
            && writeText(root + QStringLiteral("/etc/ppd/%1.ppd").arg(kQueue), QString::fromLatin1(kDescription));
        if (!written)
            return QStringLiteral("cannot write the configuration in %1").arg(root);

        m_process.setProgram(program());
        m_process.setArguments({QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/etc/cupsd.conf"),
                                QStringLiteral("-s"), root + QStringLiteral("/etc/cups-files.conf")});
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_process.start();
        if (!m_process.waitForStarted(10000))
            return QStringLiteral("cupsd did not start: %1").arg(m_process.errorString());
        // The guide and this test reach the scheduler through the client library's setting.
        qputenv("CUPS_SERVER", QFile::encodeName(socket()));
        for (int wait = 0; wait < 200; ++wait) {
            if (m_process.state() != QProcess::Running)
                return QStringLiteral("cupsd ended: %1\n%2").arg(QString::fromLocal8Bit(m_process.readAll()), log());
            if (QFileInfo::exists(socket()) && cupsGetDests(nullptr) >= 0 && queueListed())
                return QString();
            QTest::qWait(50);
        }
        return QStringLiteral("cupsd did not offer the queue in time\n%1").arg(log());
    }

    void stop() { stopServer(m_process); }

    // Waits until the queue has finished every job and returns the last sheet it wrote.
    QString waitForSheet(int completedBefore) const
    {
        for (int wait = 0; wait < 600; ++wait) {
            if (jobs(CUPS_WHICHJOBS_ACTIVE) == 0 && jobs(CUPS_WHICHJOBS_COMPLETED) > completedBefore)
                return sheetFile();
            QTest::qWait(50);
        }
        return QString();
    }

    static int jobs(int which)
    {
        cups_job_t* list = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &list, kQueue.toLatin1().constData(), 0, which);
        cupsFreeJobs(count, list);
        return count;
    }

private:
    static bool queueListed()
    {
        cups_dest_t* dests = nullptr;
        const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
        const bool listed = cupsGetDest(kQueue.toLatin1().constData(), nullptr, count, dests) != nullptr;
        cupsFreeDests(count, dests);
        return listed;
    }

    QTemporaryDir m_root{QDir::tempPath() + QStringLiteral("/zetron-cups-XXXXXX")};
    QProcess m_process;
};

QByteArray runTool(const QString& name, const QStringList& arguments)
{
    QProcess tool;
    tool.start(name, arguments);
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return QByteArray();
    return tool.readAllStandardOutput();
}

// One printed line as the PDF's text layer has it, in device pixels of the printable area.
struct PrintedLine {
    QRectF box;
    QString text;
};

QList<PrintedLine> printedLines(const QString& pdf)
{
    const QString page = QString::fromUtf8(runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf,
                                                                               QStringLiteral("-")}));
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<PrintedLine> lines;
    for (const QRegularExpressionMatch& match : word.globalMatch(page)) {
        const auto pixels = [&](int index) { return (match.captured(index).toDouble() - kMarginPoints) * kPixelsPerPoint; };
        const QRectF box(QPointF(pixels(1), pixels(2)), QPointF(pixels(3), pixels(4)));
        QString text = match.captured(5);
        text.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
        text.replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&amp;"), QLatin1String("&"));
        if (!lines.isEmpty() && qAbs(lines.last().box.top() - box.top()) < 3) {
            lines.last().box |= box;
            lines.last().text += QLatin1Char(' ') + text;
        } else {
            lines << PrintedLine{box, text};
        }
    }
    return lines;
}

// The sheet as a printer at 300 dpi puts it on paper; (0, 0) is the printable area's corner.
class RenderedSheet {
public:
    // Also kept among the test pictures under `name`, for a reviewer to look at.
    RenderedSheet(const QString& pdf, const QString& name)
    {
        const QString base = pdf + QStringLiteral("-rendered");
        runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(CupsPrinter::kResolution),
                                             QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, base});
        m_image.load(base + QStringLiteral(".png"));
        m_offset = qRound(kMarginPoints * kPixelsPerPoint);
        QDir().mkpath(QStringLiteral(ZETRON_TEST_ARTIFACTS));
        m_image.save(QStringLiteral(ZETRON_TEST_ARTIFACTS "/") + name + QStringLiteral(".png"));
    }

    bool isNull() const { return m_image.isNull(); }
    QColor at(int x, int y) const { return m_image.pixelColor(x + m_offset, y + m_offset); }
    bool dark(int x, int y) const { return qGray(at(x, y).rgb()) < 128; }
    bool white(int x, int y) const { return qGray(at(x, y).rgb()) > 240; }
    // Anything dark in the rows from `top` to `bottom` at column x.
    bool darkBetween(int x, int top, int bottom) const
    {
        for (int y = top; y <= bottom; ++y) {
            if (dark(x, y))
                return true;
        }
        return false;
    }

private:
    QImage m_image;
    int m_offset = 0;
};

int colourDistance(const QColor& a, const QColor& b)
{
    return qMax(qAbs(a.red() - b.red()), qMax(qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue())));
}

QStringList textLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringDecoder decode("windows-1250");
    QStringList lines = QString(decode(file.readAll())).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class PrintCupsTest : public QObject {
    Q_OBJECT

private:
    Scheduler m_scheduler;
    FakeServices m_fakes;
    Services m_services;
    int m_pageWidth = 0;
    int m_pageHeight = 0;

    // Prints one job through the procedure on the real printer and returns the sheet file.
    QString print(const printing::PrintJob& job)
    {
        const int completed = Scheduler::jobs(CUPS_WHICHJOBS_COMPLETED);
        QFile::remove(m_scheduler.sheetFile());
        printing::run(job, printing::PrintHost{nullptr, m_services, {}});
        if (!m_fakes.errors->reports.isEmpty())
            return QStringLiteral("reported: ") + m_fakes.errors->reports.join(QLatin1Char('\n'));
        return m_scheduler.waitForSheet(completed);
    }

    // Checks what every sheet shares and the text lines, and hands back the printed lines.
    void checkSheet(const QString& pdf, int headerPoints, int firstTop, const QStringList& text,
                    QList<PrintedLine>& lines)
    {
        const QByteArray info = runTool(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains("Pages:           1"), info.constData());
        // "Arial CE" reaches its metric twin.
        QVERIFY(runTool(QStringLiteral("pdffonts"), {pdf}).contains("LiberationSans"));

        lines = printedLines(pdf);
        QVERIFY(lines.size() >= 2);
        const PrintedLine& header = lines.first();
        QCOMPARE(header.text, printing::kHeader);
        QVERIFY2(qAbs(header.box.left() - 90) < 3, qPrintable(QString::number(header.box.left())));
        QVERIFY2(qAbs(header.box.top() - 80) < 6, qPrintable(QString::number(header.box.top())));
        // The header's letters are 8 or 9 points against the text's 9.
        const double ratio = header.box.height() / lines[1].box.height();
        QVERIFY2(qAbs(ratio - headerPoints / 9.0) < 0.03, qPrintable(QString::number(ratio)));

        // Every line that starts on the page is where the step puts it, in file order.
        qsizetype printed = 1;
        for (int index = 0; index < text.size(); ++index) {
            const int top = firstTop + index * 59;
            if (top >= m_pageHeight)
                break;
            if (text[index].simplified().isEmpty())
                continue;
            QVERIFY2(printed < lines.size(), qPrintable(QStringLiteral("line %1 missing").arg(index)));
            const PrintedLine& line = lines[printed++];
            QCOMPARE(line.text, text[index].simplified());
            QVERIFY2(qAbs(line.box.top() - top) < 6,
                     qPrintable(QStringLiteral("line %1 at %2, not %3").arg(index).arg(line.box.top()).arg(top)));
            // An indented line starts its first word further right.
            const bool indented = text[index].startsWith(QLatin1Char(' '));
            QVERIFY2(indented ? line.box.left() > 85 : qAbs(line.box.left() - 80) < 3,
                     qPrintable(QStringLiteral("line %1 from %2").arg(index).arg(line.box.left())));
        }
        QCOMPARE(printed, lines.size());
        for (qsizetype index = 1; index + 1 < lines.size(); ++index) {
            QVERIFY2(lines[index].box.bottom() <= lines[index + 1].box.top(),
                     qPrintable(lines[index].text + QStringLiteral(" overlaps the next line")));
        }
    }

    void checkRule(const RenderedSheet& sheet)
    {
        for (int x : {92, 500, 1000, 1500, 1998})
            QVERIFY2(sheet.darkBetween(x, 148, 152), qPrintable(QStringLiteral("rule missing at x = %1").arg(x)));
        QVERIFY(!sheet.darkBetween(84, 146, 154));
        QVERIFY(!sheet.darkBetween(2006, 146, 154));
        QVERIFY(!sheet.darkBetween(1000, 125, 145));
        QVERIFY(!sheet.darkBetween(1000, 155, 175));
    }

private slots:
    void initTestCase()
    {
        if (Scheduler::program().isEmpty())
            QSKIP("no CUPS scheduler (cupsd) on this machine: scripts/setup.sh --tests installs it");
        const QString failure = m_scheduler.start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        for (const char* tool : {"pdftotext", "pdftoppm", "pdfinfo", "pdffonts"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(), tool);
        m_services = m_fakes.take();
        m_services.printer = std::make_unique<CupsPrinter>();

        QCOMPARE(m_services.printer->installedCount(), 1);
        const std::unique_ptr<PrintCanvas> canvas = m_services.printer->document();
        m_pageWidth = canvas->pageWidth();
        m_pageHeight = canvas->pageHeight();
        // A4 less the margins, at 300 dpi.
        QCOMPARE(m_pageWidth, 2329);
        QCOMPARE(m_pageHeight, 3358);
    }

    void cleanupTestCase()
    {
        m_scheduler.stop();
    }

    void printsADemoChapterPage()
    {
        const QString demo = QStringLiteral(ZETRON_DEMO_DIR);
        if (!QFile::exists(demo + QStringLiteral("/kt_01/txt_1.txt")))
            QSKIP("the demo content is written by the build; build the project first");
        m_services.folder = std::make_shared<const ContentFolder>(demo);
        const QImage illustration = loadPicture(*m_services.folder, QStringLiteral("kt_01\\ilus_1.bmp"));
        const QString pdf = print(printing::chapterPageJob(QStringLiteral("kt_01\\"), 0, illustration,
                                                           printing::kPrompt, printing::kPromptTitle));
        QVERIFY2(QFile::exists(pdf), qPrintable(pdf + QLatin1Char('\n') + m_scheduler.log()));

        const QStringList text = textLines(demo + QStringLiteral("/kt_01/txt_1.txt"));
        QVERIFY(!text.isEmpty());
        QList<PrintedLine> lines;
        checkSheet(pdf, 8, m_pageHeight / 4 + 180, text, lines);
        if (QTest::currentTestFailed())
            return;

        const RenderedSheet sheet(pdf, QStringLiteral("printed-chapter-page"));
        QVERIFY(!sheet.isNull());
        checkRule(sheet);
        // The illustration at twice its size, centred on a third of the width and a seventh of
        // the height lowered by 90: each of its pixels is a 2 x 2 block of the sheet.
        const QPoint corner(m_pageWidth / 3 - 420, m_pageHeight / 7 - 338 + 90);
        int far = 0;
        int samples = 0;
        for (int y = 2; y < 336; y += 5) {
            for (int x = 2; x < 418; x += 5) {
                ++samples;
                if (colourDistance(sheet.at(corner.x() + 2 * x + 1, corner.y() + 2 * y + 1), illustration.pixelColor(x, y)) > 48)
                    ++far;
            }
        }
        QVERIFY2(far * 50 < samples, qPrintable(QStringLiteral("%1 of %2 samples differ").arg(far).arg(samples)));
    }

    void printsADictionaryEntry()
    {
        QTemporaryDir folder;
        m_services.folder = std::make_shared<const ContentFolder>(folder.path());
        // More lines than the sheet holds, with the letters of the code page.
        QByteArray definition;
        QStringList text;
        for (int line = 1; line <= 60; ++line) {
            text << QStringLiteral("Wiersz %1: mysz, klawiatura, ekran, żółć").arg(line);
            definition += "Wiersz " + QByteArray::number(line) + ": mysz, klawiatura, ekran, \xbf\xf3\xb3\xe6\r\n";
        }
        QDir().mkpath(folder.filePath(QStringLiteral("kt_08")));
        QFile file(folder.filePath(QStringLiteral("kt_08/mysz.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(definition);
        file.close();
        // Four quarters of different colours show where each corner of the picture lands.
        QImage picture(190, 145, QImage::Format_RGB32);
        const QColor quarters[] = {QColor(200, 30, 30), QColor(30, 160, 30), QColor(30, 30, 200), QColor(230, 180, 0)};
        for (int y = 0; y < 145; ++y) {
            for (int x = 0; x < 190; ++x)
                picture.setPixelColor(x, y, quarters[(y >= 72 ? 2 : 0) + (x >= 95 ? 1 : 0)]);
        }

        const auto job = printing::dictionaryEntryJob(content::NamedFile(QStringLiteral("mysz.txt")), &picture);
        QVERIFY(job);
        const QString pdf = print(*job);
        QVERIFY2(QFile::exists(pdf), qPrintable(pdf + QLatin1Char('\n') + m_scheduler.log()));
        const int firstTop = m_pageHeight / 4 + 180;
        QList<PrintedLine> lines;
        checkSheet(pdf, 9, firstTop, text, lines);
        if (QTest::currentTestFailed())
            return;
        // The last line that starts on the page is printed; the rest are lost.
        const int fitting = (m_pageHeight - firstTop + 58) / 59;
        QCOMPARE(lines.last().text, text[fitting - 1]);

        const RenderedSheet sheet(pdf, QStringLiteral("printed-dictionary-entry"));
        QVERIFY(!sheet.isNull());
        checkRule(sheet);
        const QRect area(m_pageWidth / 3 - 190, m_pageHeight / 7 - 145 + 90, 380, 290);
        QCOMPARE(colourDistance(sheet.at(area.left() + 3, area.top() + 3), quarters[0]) < 40, true);
        QCOMPARE(colourDistance(sheet.at(area.right() - 3, area.top() + 3), quarters[1]) < 40, true);
        QCOMPARE(colourDistance(sheet.at(area.left() + 3, area.bottom() - 3), quarters[2]) < 40, true);
        QCOMPARE(colourDistance(sheet.at(area.right() - 3, area.bottom() - 3), quarters[3]) < 40, true);
        // The quarters meet in the middle of the area: the picture is stretched to twice its size.
        QCOMPARE(colourDistance(sheet.at(area.left() + 186, area.top() + 140), quarters[0]) < 40, true);
        QCOMPARE(colourDistance(sheet.at(area.left() + 194, area.top() + 148), quarters[3]) < 40, true);
        for (const QPoint& outside : {QPoint(area.left() - 4, area.center().y()), QPoint(area.right() + 4, area.center().y()),
                                      QPoint(area.center().x(), area.top() - 4), QPoint(area.center().x(), area.bottom() + 4)})
            QVERIFY2(sheet.white(outside.x(), outside.y()), qPrintable(QStringLiteral("%1,%2").arg(outside.x()).arg(outside.y())));
    }
};

QTEST_MAIN(PrintCupsTest)
#include "tst_print_cups.moc"
