// The two ways a page file becomes a document: RTF, or plain text.
#pragma once

#include "platform/richtext/Document.h"

#include <QByteArrayView>

#include <memory>

namespace zetron::richtext {

// Never fails: what cannot be read is left out. Every limit is explicit: group nesting,
// parameter ranges, font and colour tables, picture data and the text length.
std::unique_ptr<Document> readRtf(QByteArrayView data);

// Text that is not RTF: Windows-1250, lines ending in CR LF, CR or LF, in the control's font.
std::unique_ptr<Document> readPlainText(QByteArrayView data);

} // namespace zetron::richtext
