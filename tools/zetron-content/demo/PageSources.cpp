#include "PageSources.h"

#include "Demo.h"

#include <QFile>
#include <QStringDecoder>

// The texts are a resource of the static tool library, so they must be registered by hand;
// the macro has to be used outside any namespace.
static void registerDemoTexts()
{
    Q_INIT_RESOURCE(demo_text);
}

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

QString chapterTextName(const content::Chapter& chapter)
{
    return QStringLiteral("demo/text/%1.txt").arg(folderStem(chapter));
}

std::optional<QString> chapterText(const content::Chapter& chapter)
{
    static const bool registered = (registerDemoTexts(), true);
    Q_UNUSED(registered);
    QFile file(QStringLiteral(":/demo/text/%1.txt").arg(folderStem(chapter)));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // the decoder also drops a byte order mark that an editor may have put first
    QStringDecoder decoder(QStringDecoder::Utf8);
    return QString(decoder(file.readAll()));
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
