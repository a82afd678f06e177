// `zetron-content demo DIR`: writes the complete demo content into DIR.
#include "Commands.h"
#include "demo/Demo.h"

#include <QDir>
#include <QElapsedTimer>

namespace zetron::tool {

int runDemo(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 1) {
        err << "użycie: zetron-content demo KATALOG\n";
        return 2;
    }
    QDir root(args.first());
    if (!root.mkpath(QStringLiteral("."))) {
        err << "zetron-content: nie można utworzyć katalogu „" << args.first() << "”\n";
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    try {
        demo::writeChapterPages(root);
        demo::writeSoundCues(root);
        demo::writeFilms(root);
    } catch (const demo::DemoError& error) {
        err << "zetron-content: " << error.message << '\n';
        return 1;
    }
    out << "treść przykładowa zapisana w " << QDir::toNativeSeparators(root.absolutePath())
        << " (" << timer.elapsed() << " ms)\n";
    return 0;
}

} // namespace zetron::tool
