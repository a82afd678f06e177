// `zetron-content demo DIR`: brings the demo content in DIR up to date, writing only the
// groups of files whose recipe changed or whose files are missing.
#include "Commands.h"
#include "demo/Demo.h"
#include "demo/DemoUpdate.h"

#include <QDir>
#include <QElapsedTimer>

namespace zetron::tool {

namespace {

// The names of the groups written, or the first of them when there are many.
QString groupList(const QStringList& names)
{
    constexpr qsizetype kShown = 8;
    if (names.size() <= kShown)
        return names.join(QStringLiteral(", "));
    // With eleven names the first eight are listed and " i 3 innych" follows.
    return names.first(kShown).join(QStringLiteral(", ")) + QStringLiteral(" i %1 innych").arg(names.size() - kShown);
}

} // namespace

// Returns 2 for a wrong number of arguments, 1 when the directory cannot be made, the update
// throws or a group fails, and 0 otherwise. Results go to `out`, faults to `err`.
int runDemo(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 1) {
        err << "użycie: zetron-content demo KATALOG\n";
        return 2;
    }
    QDir root(args.first());
    // Making "." creates the directory itself with its missing parents, and succeeds when it is
    // already there.
    if (!root.mkpath(QStringLiteral("."))) {
        err << "zetron-content: nie można utworzyć katalogu „" << args.first() << "”\n";
        return 1;
    }
    const QString where = QDir::toNativeSeparators(root.absolutePath());
    QElapsedTimer timer;
    timer.start();
    demo::DemoReport report;
    try {
        const std::vector<demo::DemoGroup> groups = demo::demoGroups();
        report = demo::updateDemoContent(root, groups);
    } catch (const demo::DemoError& error) {
        err << "zetron-content: " << error.message << '\n';
        return 1;
    }

    if (!report.dropped.isEmpty())
        out << "usunięto pliki grup, których już się nie tworzy: " << groupList(report.dropped) << '\n';
    // Dropped groups stay out of this total, having a line of their own above.
    const qsizetype total = report.upToDate + report.written.size() + report.failures.size() + report.notStarted;
    // When nothing was written but something failed, neither branch prints, and only the messages
    // on `err` below tell the outcome.
    if (report.written.isEmpty() && report.failures.isEmpty()) {
        out << "treść przykładowa w " << where << " jest aktualna (grupy: " << total << ", " << timer.elapsed()
            << " ms)\n";
    } else if (!report.written.isEmpty()) {
        out << "treść przykładowa w " << where << ": zapisane grupy " << report.written.size() << " z " << total
            << " (" << groupList(report.written) << "), " << timer.elapsed() << " ms\n";
    }
    if (report.failures.isEmpty())
        return 0;
    for (const QString& failure : report.failures)
        err << "zetron-content: nie zapisano grupy " << failure << '\n';
    // Groups that failed and groups never begun are both out of date: two failures and three not
    // started are reported as five.
    err << "zetron-content: treść przykładowa w " << where << " nie jest kompletna; nieaktualne grupy: "
        << report.failures.size() + report.notStarted << ", następne uruchomienie zapisze tylko je\n";
    return 1;
}

} // namespace zetron::tool
