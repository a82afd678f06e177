#include "PageSources.h"

#include "Demo.h"
#include "DemoData.h"

namespace zetron::demo {

namespace {

QString folderStem(const content::Chapter& chapter)
{
    QString stem = chapter.folderName();
    stem.chop(1); // "kt_01\" -> "kt_01"
    return stem;
}

QString pageFileName(const content::Chapter& chapter, int page)
{
    return QStringLiteral("%1txt_%2.rtf").arg(chapter.folderName()).arg(page);
}

} // namespace

QString chapterDataName(const content::Chapter& chapter)
{
    return QStringLiteral("text/%1.txt").arg(folderStem(chapter));
}

QString chapterTextName(const content::Chapter& chapter)
{
    return QStringLiteral("demo/") + chapterDataName(chapter);
}

std::optional<QString> chapterText(const content::Chapter& chapter)
{
    const std::optional<QByteArray> data = demoData(chapterDataName(chapter));
    if (!data)
        return std::nullopt;
    return utf8Text(*data, chapterTextName(chapter));
}

QList<PageText> chapterPages(const content::Chapter& chapter, const QString& text)
{
    const QString fileName = chapterTextName(chapter);
    QList<PageText> pages = parseChapterText(text, fileName);
    if (pages.size() < chapter.pages) {
        const int missing = int(pages.size()) + 1;
        throw DemoError{QStringLiteral("w pliku %1 brak strony %2 rozdziału „%3” (%4); rozdział ma %5 stron")
                            .arg(fileName)
                            .arg(missing)
                            .arg(chapter.titleText(), pageFileName(chapter, missing))
                            .arg(chapter.pages)};
    }
    if (pages.size() > chapter.pages) {
        throw DemoError{QStringLiteral("plik %1 ma %2 stron, a rozdział „%3” tylko %4: strona %5 nie ma miejsca w katalogu")
                            .arg(fileName)
                            .arg(pages.size())
                            .arg(chapter.titleText())
                            .arg(chapter.pages)
                            .arg(chapter.pages + 1)};
    }
    return pages;
}

} // namespace zetron::demo
