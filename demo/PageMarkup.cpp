#include "PageMarkup.h"

#include "Demo.h"
#include "DemoData.h"

#include <QStringList>

#include <optional>

namespace zetron::demo {

namespace {

struct Marker {
    QStringView open;
    QStringView close;
    SpanStyle style;
};

// Longest opener first, so that "**" is never read as two italic stars.
constexpr Marker kMarkers[] = {
    {u"**", u"**", SpanStyle::Bold},
    {u"[[", u"]]", SpanStyle::KeyTerm},
    {u"*", u"*", SpanStyle::Italic},
};

void append(PageLine& line, const QString& text, SpanStyle style)
{
    if (text.isEmpty())
        return;
    if (!line.isEmpty() && line.last().style == style)
        line.last().text += text;
    else
        line.append({text, style});
}

[[noreturn]] void fail(const QString& fileName, int lineNumber, const QString& what)
{
    throw DemoError{dataError(fileName, lineNumber, what)};
}

// Builds the blocks of one page from its lines as they come.
class PageBuilder {
public:
    explicit PageBuilder(PageText& page) : m_page(page) {}

    void text(const QString& line)
    {
        if (m_open != Open::Paragraph) {
            m_pending.clear();
            m_open = Open::Paragraph;
        }
        m_pending.append(line);
    }

    void item(const QString& line)
    {
        flushParagraph();
        if (m_open != Open::List) {
            m_page.blocks.append({PageBlockKind::BulletList, {}});
            m_open = Open::List;
        }
        m_page.blocks.last().lines.append(parseInline(line));
    }

    void subHeading(const QString& line)
    {
        flushParagraph();
        m_page.blocks.append({PageBlockKind::SubHeading, {parseInline(line)}});
        m_open = Open::Nothing;
    }

    void blank()
    {
        flushParagraph();
        m_open = Open::Nothing;
    }

    void finish() { blank(); }

private:
    enum class Open { Nothing, Paragraph, List };

    void flushParagraph()
    {
        if (m_open == Open::Paragraph && !m_pending.isEmpty())
            m_page.blocks.append({PageBlockKind::Paragraph, {parseInline(m_pending.join(u' '))}});
        m_pending.clear();
        if (m_open == Open::Paragraph)
            m_open = Open::Nothing;
    }

    PageText& m_page;
    Open m_open = Open::Nothing;
    QStringList m_pending;
};

} // namespace

PageLine parseInline(const QString& line)
{
    PageLine spans;
    QString plain;
    qsizetype at = 0;
    while (at < line.size()) {
        bool matched = false;
        for (const Marker& marker : kMarkers) {
            if (!QStringView(line).mid(at).startsWith(marker.open))
                continue;
            const qsizetype start = at + marker.open.size();
            const qsizetype end = line.indexOf(marker.close, start);
            if (end <= start)
                break; // unclosed or empty: the characters stand for themselves
            append(spans, plain, SpanStyle::Plain);
            plain.clear();
            append(spans, line.mid(start, end - start), marker.style);
            at = end + marker.close.size();
            matched = true;
            break;
        }
        if (!matched)
            plain += line.at(at++);
    }
    append(spans, plain, SpanStyle::Plain);
    return spans;
}

QList<PageText> parseChapterText(const QString& text, const QString& fileName)
{
    QList<PageText> pages;
    std::optional<PageBuilder> builder;
    bool wantHeading = false;

    const QStringList lines = text.split(u'\n');
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const int lineNumber = int(index) + 1;
        const QString line = lines.at(index).trimmed();

        if (line.startsWith(QLatin1String("==="))) {
            bool ok = false;
            const int number = line.mid(3).trimmed().toInt(&ok);
            const int expected = int(pages.size()) + 1;
            if (!ok)
                fail(fileName, lineNumber, QStringLiteral("zły znacznik strony „%1”").arg(line));
            if (number != expected)
                fail(fileName, lineNumber,
                     QStringLiteral("strona %1 zamiast oczekiwanej strony %2").arg(number).arg(expected));
            if (builder)
                builder->finish();
            if (wantHeading)
                fail(fileName, lineNumber, QStringLiteral("strona %1 nie ma nagłówka").arg(number - 1));
            pages.append(PageText{number, {}, {}});
            builder.emplace(pages.last());
            wantHeading = true;
            continue;
        }
        if (line.isEmpty()) {
            if (builder)
                builder->blank();
            continue;
        }
        if (!builder)
            fail(fileName, lineNumber, QStringLiteral("tekst przed pierwszym znacznikiem strony „=== 1”"));
        if (wantHeading) {
            if (!line.startsWith(QLatin1String("# ")))
                fail(fileName, lineNumber,
                     QStringLiteral("strona %1 musi zaczynać się nagłówkiem „# ”").arg(pages.last().number));
            pages.last().heading = line.mid(2).trimmed();
            wantHeading = false;
        } else if (line.startsWith(QLatin1String("## "))) {
            builder->subHeading(line.mid(3).trimmed());
        } else if (line.startsWith(QLatin1String("- "))) {
            builder->item(line.mid(2).trimmed());
        } else {
            builder->text(line);
        }
    }
    if (builder)
        builder->finish();
    if (wantHeading)
        fail(fileName, int(lines.size()), QStringLiteral("strona %1 nie ma nagłówka").arg(pages.last().number));
    return pages;
}

QString plainText(const PageLine& line)
{
    QString text;
    for (const PageSpan& span : line)
        text += span.text;
    return text;
}

} // namespace zetron::demo
