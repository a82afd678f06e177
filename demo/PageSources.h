// Where the chapter page texts come from: the files of demo/text, compiled into the generator.
#pragma once

#include "PageMarkup.h"

#include "content/Catalogue.h"

#include <QList>
#include <QString>

#include <optional>

namespace zetron::demo {

// "text/kt_01.txt": the data file of a chapter's text (DemoFiles.h).
QString chapterDataName(const content::Chapter& chapter);

// "demo/text/kt_01.txt": the text file of a chapter, as errors name it.
QString chapterTextName(const content::Chapter& chapter);

// The chapter's text; nothing when the generator has no text for it.
std::optional<QString> chapterText(const content::Chapter& chapter);

// The pages 1 .. chapter.pages parsed from `text`. Throws DemoError naming the chapter and
// the page when a page of the catalogue is missing or the file has pages beyond it.
QList<PageText> chapterPages(const content::Chapter& chapter, const QString& text);

} // namespace zetron::demo
