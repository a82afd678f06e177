#include "platform/richtext/RichEdit.h"

#include "platform/richtext/Document.h"
#include "platform/richtext/Layout.h"
#include "platform/richtext/Readers.h"

#include "files/ContentFolder.h"
#include "platform/Fonts.h"

#include <QPainter>

namespace zetron::richtext {

namespace {

constexpr QByteArrayView kRtfSignature = "{\\rtf";

// Twips to pixels at 96 per inch, truncating as the platform's integer arithmetic does.
int edgePixels(int twips)
{
    return int(qint64(twips) * 96 / 1440);
}

} // namespace

RichEdit::RichEdit(const QFont& defaultFont)
    : m_defaultFont(defaultFont), m_document(std::make_unique<Document>())
{
    installFontSubstitutes();
}

RichEdit::~RichEdit() = default;

void RichEdit::setDefaultFont(const QFont& font)
{
    m_defaultFont = font;
    m_layout.reset();
    m_formats.reset();
}

void RichEdit::load(const QByteArray& data)
{
    m_layout.reset();
    m_formats.reset();
    m_document = data.startsWith(kRtfSignature) ? readRtf(data) : readPlainText(data);
}

void RichEdit::loadFromFile(const ContentFolder& folder, const QString& name)
{
    load(folder.read(name));
}

int RichEdit::textLength() const
{
    return int(m_document->text.size());
}

QString RichEdit::text() const
{
    return m_document->text;
}

RangeResult RichEdit::formatRange(QPainter* painter, const QRect& rectTwips, int from, int to, bool render)
{
    const QRect page(QPoint(edgePixels(rectTwips.x()), edgePixels(rectTwips.y())),
                     QPoint(edgePixels(rectTwips.x() + rectTwips.width()) - 1,
                            edgePixels(rectTwips.y() + rectTwips.height()) - 1));
    if (!m_formats)
        m_formats = std::make_unique<TextFormats>(*m_document, m_defaultFont);
    m_layout = std::make_unique<PageLayout>(*m_document, *m_formats, page, from, to);

    RangeResult result;
    result.firstNotDrawn = m_layout->firstNotDrawn();
    result.lines.reserve(m_layout->lines().size());
    for (const PageLine& line : m_layout->lines())
        result.lines.append({line.top, line.height, m_layout->lineText(line)});
    if (render && painter)
        m_layout->draw(*painter);
    return result;
}

void RichEdit::releaseLayout()
{
    m_layout.reset();
}

} // namespace zetron::richtext
