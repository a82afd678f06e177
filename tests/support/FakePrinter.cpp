// A printing system that records the sheets drawn on it.
#include "FakePrinter.h"

namespace zetron::testing {

namespace {

// Hands out canvases that note drawing calls as lines of text in the printer's journal instead of
// printing. A canvas writes into the printer that made it, so the printer must outlive it. Drawing
// belongs between a begin and an end or abort; outside them it is still noted, but with a prefix.
// The text queries pick entries out of the journal by how they start, so the entry format and the
// queries must change together.
QString place(const QPoint& point)
{
    return QStringLiteral("%1,%2").arg(point.x()).arg(point.y());
}

QString place(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// m_open keeps the printer's count of open documents right: one up at begin, one down at end,
// abort or destruction, whichever comes first.
class RecordingCanvas : public PrintCanvas {
public:
    explicit RecordingCanvas(FakePrinter& printer) : m_printer(printer) {}

    // A canvas dropped in mid-document leaves the count but adds no entry, so the journal shows
    // neither "end" nor "abort".
    ~RecordingCanvas() override
    {
        if (m_open)
            --m_printer.openDocuments;
    }

    bool beginDocument() override
    {
        // A refused begin leaves no entry and no open document, so drawing after it gets the
        // outside prefix.
        if (m_printer.refuseBegin)
            return false;
        record(QStringLiteral("begin"));
        m_open = true;
        ++m_printer.openDocuments;
        return true;
    }

    bool endDocument() override
    {
        // Closing comes before the refusal, so a refused end also leaves no document open, yet
        // adds no "end" and no sent sheet.
        close();
        if (m_printer.refuseEnd)
            return false;
        record(QStringLiteral("end"));
        ++m_printer.sheetsSent;
        return true;
    }

    void abortDocument() override
    {
        close();
        record(QStringLiteral("abort"));
    }

    QString failure() const override
    {
        // The text follows the switches a test has set, and refuseBegin wins when both are set.
        return m_printer.refuseBegin ? QStringLiteral("Drukarka nie rozpoczęła wydruku.")
                                     : QStringLiteral("Drukarka nie przyjęła wydruku.");
    }

    int pageWidth() const override { return m_printer.page.width(); }
    int pageHeight() const override { return m_printer.page.height(); }

    void setFont(const QString& name, int points) override
    {
        m_points = points;
        draw(QStringLiteral("font %1 %2").arg(name).arg(points));
    }

    // A test can make the size read back differ from the one set: after setFont with 9 and
    // fontSizeReadBack at 8, this gives 8.
    int fontSize() const override { return m_printer.fontSizeReadBack.value_or(m_points); }

    void drawText(const QPoint& topLeft, const QString& text) override
    {
        draw(QStringLiteral("text ") + place(topLeft) + QLatin1Char(' ') + text);
    }

    void moveTo(const QPoint& point) override { draw(QStringLiteral("move ") + place(point)); }
    void lineTo(const QPoint& point) override { draw(QStringLiteral("line ") + place(point)); }

    void drawPicture(const QRect& target, const QImage& picture, const QRect& source) override
    {
        draw(QStringLiteral("picture ") + place(target) + QStringLiteral(" from ") + place(source));
        // QImage shares its data until one copy changes, so later drawing on the caller's picture
        // does not alter this one.
        m_printer.pictures << RecordedPicture{target, source, picture};
    }

private:
    void record(const QString& call) { m_printer.calls << call; }

    // Drawing outside a begun document is a fault the journal shows.
    void draw(const QString& call) { record(m_open ? call : QStringLiteral("outside a document: ") + call); }

    // The check keeps a second end or abort from lowering the count again.
    void close()
    {
        if (m_open)
            --m_printer.openDocuments;
        m_open = false;
    }

    FakePrinter& m_printer;
    bool m_open = false;
    int m_points = 0;
};

} // namespace

std::unique_ptr<PrintCanvas> FakePrinter::document()
{
    ++documentsCreated;
    return std::make_unique<RecordingCanvas>(*this);
}

QStringList FakePrinter::texts() const
{
    QStringList result;
    for (const QString& call : calls) {
        // Texts drawn outside a document begin with the other prefix and so are left out.
        if (call.startsWith(QLatin1String("text ")))
            result << call.mid(5);
    }
    return result;
}

QStringList FakePrinter::textLines() const
{
    QStringList result;
    for (const QString& text : texts()) {
        // The comma keeps out positions such as 800. Taking everything after the first space keeps
        // the spaces in the text itself.
        if (text.startsWith(QLatin1String("80,")))
            result << text.section(QLatin1Char(' '), 1);
    }
    return result;
}

QList<int> FakePrinter::textTops() const
{
    QList<int> result;
    for (const QString& text : texts()) {
        // "80,1830 Wiersz" is cut to "80,1830" and then to 1830.
        if (text.startsWith(QLatin1String("80,")))
            result << text.section(QLatin1Char(' '), 0, 0).section(QLatin1Char(','), 1).toInt();
    }
    return result;
}

} // namespace zetron::testing
