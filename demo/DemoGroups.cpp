// The list of the demo content's groups.
//
// A group is one row: {name, code, inputs, write}. `write` writes the group's files into the
// folder it is given; updateDemoContent() (DemoUpdate.h) moves them into place once they are
// all there, and records the group's recipe and files. The recipe is the group's `inputs`
// (the data it reads: dataInputs({"data/slownik.tsv", ...}) for whole files), the Qt version
// and the generator's sources: all of them, except that a file named as some row's `code`
// counts only for the rows that name it. So the code that only one kind of group runs
// belongs in that kind's own file, named as its `code`; a change to it rewrites that kind
// alone, a change anywhere else rewrites everything. This list and the code that brings the
// folder up to date are in no recipe. A group whose recipe is unchanged and whose files are
// all there is left alone; a group no longer listed has its files removed.
//
// To add output to the demo content: put its data files in demo/data (they are compiled in
// as they are; drawings go in demo/art), its writer in a file of its own, and a row here.
#include "DemoGroups.h"

#include "Demo.h"
#include "DemoData.h"
#include "DictionaryContent.h"
#include "HtmlPages.h"
#include "pictures/LargePictures.h"
#include "pictures/SubjectPictures.h"
#include "RecordFiles.h"

#include <algorithm>
#include <iterator>

namespace zetron::demo {

std::vector<DemoGroup> demoGroups()
{
    std::vector<DemoGroup> groups;
    auto add = [&](std::vector<DemoGroup> more) { std::move(more.begin(), more.end(), std::back_inserter(groups)); };
    add({{.name = QStringLiteral("intro"), .code = QStringLiteral("Films.cpp"), .inputs = {}, .write = writeIntroFilm}});
    add(pageFilmGroups());
    add(chapterPageGroups());
    add({{.name = QStringLiteral("fx"), .code = QStringLiteral("SoundCues.cpp"), .inputs = {}, .write = writeSoundCues}});
    add({{.name = QStringLiteral("records"), .code = QStringLiteral("RecordFiles.cpp"),
          .inputs = dataInputs({QStringLiteral("data/slownik.tsv"), QStringLiteral("data/peryf.tsv"),
                                QStringLiteral("data/podze.tsv"), QStringLiteral("data/pamie.tsv"),
                                QStringLiteral("data/indeks.tsv")}),
          .write = writeRecordFiles}});
    add({{.name = QStringLiteral("slownik"), .code = QStringLiteral("DictionaryContent.cpp"),
          .inputs = dataInputs(QStringList{QStringLiteral("data/slownik.tsv"), QStringLiteral("data/definitions.txt"),
                                           QStringLiteral("data/pictures.tsv")}
                               + subjectArtFiles()),
          .write = writeDictionaryContent}});
    add({{.name = QStringLiteral("pictures"), .code = QStringLiteral("pictures/LargePictures.cpp"),
          .inputs = dataInputs({QStringLiteral("data/pictures_extra.tsv"), QStringLiteral("text/plates.txt")}),
          .write = [](const QDir& root) { writeQuizIndexPictures(root.path()); }}});
    add({{.name = QStringLiteral("html"), .code = QStringLiteral("HtmlPages.cpp"),
          .inputs = dataInputs({QStringLiteral("html/zetron.htm"), QStringLiteral("html/czytaj.htm"),
                                QStringLiteral("html/m_info.htm")}),
          .write = [](const QDir& root) { writeHtmlPages(root.path()); }}});
    return groups;
}

} // namespace zetron::demo
