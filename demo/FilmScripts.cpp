#include "FilmScripts.h"

#include "Demo.h"
#include "DemoData.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

namespace zetron::demo {

namespace {

const QString kScriptFile = QStringLiteral("text/films.txt");

} // namespace

QList<FilmScript> parseFilmScripts(const QString& text, const QString& fileName)
{
    QList<FilmScript> scripts;
    QSet<QString> seen;
    int startLine = 0;
    // A film is complete when it has its title and at least one line of narration.
    auto finish = [&] {
        if (scripts.isEmpty())
            return;
        const FilmScript& last = scripts.last();
        if (last.title.isEmpty())
            throw DemoError{dataError(fileName, startLine, QStringLiteral("film „%1” nie ma tytułu „# ”").arg(last.file))};
        if (last.narration.isEmpty())
            throw DemoError{dataError(fileName, startLine, QStringLiteral("film „%1” nie ma komentarza").arg(last.file))};
    };

    const QStringList lines = text.split(u'\n');
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const int lineNumber = int(index) + 1;
        const QString line = lines.at(index).trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1String("==="))) {
            finish();
            const QString file = line.mid(3).trimmed();
            if (file.isEmpty())
                throw DemoError{dataError(fileName, lineNumber, QStringLiteral("brak nazwy filmu po „===”"))};
            if (seen.contains(file))
                throw DemoError{dataError(fileName, lineNumber, QStringLiteral("film „%1” opisano już wcześniej").arg(file))};
            seen.insert(file);
            scripts.append({file, {}, {}});
            startLine = lineNumber;
            continue;
        }
        if (scripts.isEmpty())
            throw DemoError{dataError(fileName, lineNumber, QStringLiteral("tekst przed pierwszym znacznikiem filmu „=== ”"))};
        FilmScript& script = scripts.last();
        if (script.title.isEmpty()) {
            if (!line.startsWith(QLatin1String("# ")))
                throw DemoError{dataError(fileName, lineNumber, QStringLiteral("film „%1” musi zaczynać się tytułem „# ”").arg(script.file))};
            script.title = line.mid(2).trimmed();
        } else {
            script.narration += (script.narration.isEmpty() ? QString() : QStringLiteral(" ")) + line;
        }
    }
    finish();
    return scripts;
}

QList<FilmScript> filmScripts()
{
    const QString fileName = QStringLiteral("demo/") + kScriptFile;
    return parseFilmScripts(utf8Text(demoDataFile(kScriptFile), fileName), fileName);
}

std::optional<FilmScript> filmScriptFor(const QList<FilmScript>& scripts, const QString& file)
{
    const auto found = std::find_if(scripts.begin(), scripts.end(),
                                    [&](const FilmScript& script) { return script.file == file; });
    if (found == scripts.end())
        return std::nullopt;
    return *found;
}

} // namespace zetron::demo
