// `zetron-content check DIR [--json]`: every file of a content folder that the guide can ask
// for, one line per problem and a summary last.
#include "Commands.h"
#include "ContentCheck.h"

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
    err << "użycie: zetron-content check KATALOG [--json]\n";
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
    if (!QFileInfo(folder).isDir()) {
        err << "zetron-content check: nie ma katalogu „" << folder << "”\n";
        return 2;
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

    const ContentReport report = checkContent(folder, settings);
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
