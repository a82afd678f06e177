// `zetron-content check DIR|IMAGE [--json]`: every file of a content folder or disc image that
// the guide can ask for, one line per problem and a summary last.
#include "Commands.h"
#include "ContentCheck.h"

#include "files/ContentFolder.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <unistd.h>

namespace zetron::tool {

namespace {

void checkUsage(QTextStream& err)
{
    err << "użycie: zetron-content check KATALOG|OBRAZ_PŁYTY [--json]\n";
}

void printJson(const QString& folder, const ContentReport& report, QTextStream& out)
{
    QJsonArray problems;
    for (const ContentProblem& problem : report.problems)
        problems.append(QJsonObject{{QStringLiteral("file"), problem.file}, {QStringLiteral("problem"), problem.what}});
    const QJsonObject object{
        {QStringLiteral("folder"), QFileInfo(folder).absoluteFilePath()},
        {QStringLiteral("filesChecked"), report.filesChecked},
        {QStringLiteral("problemCount"), int(report.problems.size())},
        {QStringLiteral("problems"), problems},
    };
    out << QJsonDocument(object).toJson(QJsonDocument::Indented);
}

} // namespace

int runCheck(const QStringList& args, QTextStream& out, QTextStream& err)
{
    bool json = false;
    QString folder;
    for (const QString& arg : args) {
        if (arg == u"--json") {
            json = true;
        } else if (arg.startsWith(u"--") || !folder.isEmpty()) {
            checkUsage(err);
            return 2;
        } else {
            folder = arg;
        }
    }
    if (folder.isEmpty()) {
        checkUsage(err);
        return 2;
    }
    if (!QFileInfo::exists(folder)) {
        err << "zetron-content check: nie ma katalogu ani obrazu płyty „" << folder << "”\n";
        return 2;
    }
    // A disc image that cannot be read at all is bad input; its message names it.
    std::shared_ptr<const ContentFolder> content;
    try {
        content = openContent(folder);
    } catch (const FileError& error) {
        err << "zetron-content check: " << error.message() << '\n';
        return 1;
    }

    CheckSettings settings;
    if (!settings.probe.available()) {
        err << "zetron-content check: filmów i dźwięków nie ma czym zbadać: brak programu "
            << settings.probe.program() << "\n";
        return 2;
    }
    // Probing the films takes a while: a terminal is told how far it has got, on one line.
    const bool terminal = isatty(fileno(stderr));
    if (terminal) {
        settings.mediaProgress = [&err](int done, int total) {
            err << "\rbadanie filmów i dźwięków: " << done << " z " << total;
            if (done == total)
                err << '\r' << QString(40, u' ') << '\r';
            err.flush();
        };
    }

    const ContentReport report = checkContent(*content, settings);
    if (json) {
        printJson(folder, report, out);
    } else {
        for (const ContentProblem& problem : report.problems)
            out << problem.file << ": " << problem.what << '\n';
        out << "sprawdzone pliki: " << report.filesChecked << "; problemy: " << report.problems.size() << '\n';
    }
    return report.problems.isEmpty() ? 0 : 1;
}

} // namespace zetron::tool
