// The chapter folders of the demo content: txt_N.rtf, txt_N.txt and ilus_N.bmp per page.
#include "Demo.h"

#include "DemoData.h"
#include "DemoFiles.h"
#include "pictures/Illustration.h"
#include "PageRtfWriter.h"
#include "PageSources.h"

#include <optional>

namespace zetron::demo {

void writeChapterPages(const QDir& root, const content::Chapter& chapter)
{
    const std::optional<QString> text = chapterText(chapter);
    if (!text) {
        throw DemoError{QStringLiteral("brak pliku %1 z tekstami rozdziału „%2”: nie ma z czego utworzyć strony 1 (%3txt_1.rtf)")
                            .arg(chapterTextName(chapter), chapter.titleText(), chapter.folderName())};
    }
    const QString folder = chapter.folderName();
    const QColor colour = chapterColour(folder);
    for (const PageText& page : chapterPages(chapter, *text)) {
        const QString number = QString::number(page.number);
        writeDemoFile(root, folder + QStringLiteral("txt_") + number + QStringLiteral(".rtf"),
                      pageRtf(page, colour.darker(150)));
        writeDemoFile(root, folder + QStringLiteral("txt_") + number + QStringLiteral(".txt"), pagePlainText(page));
        writeDemoFile(root, folder + QStringLiteral("ilus_") + number + QStringLiteral(".bmp"),
                      pageIllustration(folder, page.heading));
    }
}

std::vector<DemoGroup> chapterPageGroups()
{
    std::vector<DemoGroup> groups;
    for (const content::Chapter& chapter : content::chapters()) {
        groups.push_back({.name = chapter.folderName().chopped(1),
                          .code = QStringLiteral("ChapterPages.cpp"),
                          .inputs = dataInputs({chapterDataName(chapter)}),
                          .write = [&chapter](const QDir& root) { writeChapterPages(root, chapter); }});
    }
    return groups;
}

} // namespace zetron::demo
