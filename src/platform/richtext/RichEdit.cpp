#include "platform/richtext/RichEdit.h"

#include "platform/richtext/Document.h"
#include "platform/richtext/Layout.h"
#include "platform/richtext/Readers.h"

#include "files/ContentFolder.h"
#include "platform/Fonts.h"

namespace zetron::richtext {

namespace {

constexpr QByteArrayView kRtfSignature = "{\\rtf";

} // namespace

RichEdit::RichEdit(const QFont& defaultFont)
    : m_defaultFont(defaultFont), m_document(std::make_unique<Document>())
{
    installFontSubstitutes();
}

RichEdit::~RichEdit() = default;

void RichEdit::load(const QByteArray& data)
{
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

int RichEdit::draw(QPainter& painter, const QSize& page, QList<DrawnLine>* lines)
{
    if (!m_formats)
        m_formats = std::make_unique<TextFormats>(*m_document, m_defaultFont);
    const PageLayout layout(*m_document, *m_formats, page);
    if (lines) {
        lines->clear();
        lines->reserve(layout.lines().size());
        for (const PageLine& line : layout.lines()) {
            QString text = layout.lineText(line);
            QList<QRect> places = layout.characterPlaces(line, int(text.size()));
            lines->append({line.top, line.height, std::move(text), std::move(places)});
        }
    }
    layout.draw(painter);
    return layout.firstNotDrawn();
}

} // namespace zetron::richtext
