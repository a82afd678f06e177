// zetron-content: makes and checks the content folders of the guide.
#include "Commands.h"
#include "MediaProbe.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <map>

namespace {

void usage(QTextStream& err)
{
    err << "użycie: zetron-content POLECENIE ...\n"
           "  demo KATALOG                    zapisuje przykładową treść przewodnika\n"
           "  render PLIK --page chapter|dictionary [--png WYJŚCIE] [--lines]\n"
           "                                  rysuje stronę tak, jak pokazuje ją okno\n"
           "  render --all KATALOG WYJŚCIE    rysuje do PNG wszystkie strony rozdziałów i definicje\n"
           "  dump dictionary|quiz|index PLIK [--json]\n"
           "                                  wypisuje rekordy pliku jako TSV albo JSON\n"
           "  build dictionary|quiz|index WEJŚCIE.tsv WYJŚCIE\n"
           "                                  zapisuje plik rekordów z tabeli TSV\n"
           "  search SŁOWNIK TEKST            numer i hasło, które pokaże wyszukiwanie okna\n"
           "  check KATALOG [--json]          sprawdza każdy plik treści, o który może poprosić przewodnik\n";
}

} // namespace

int main(int argc, char* argv[])
{
    // Pictures, films and page drawing need a GUI application, never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        usage(err);
        return 2;
    }

    using Command = std::function<int(const QStringList&, QTextStream&, QTextStream&)>;
    const std::map<QString, Command> commands = {
        {QStringLiteral("demo"), zetron::tool::runDemo},
        {QStringLiteral("render"), zetron::tool::runRender},
        {QStringLiteral("dump"), zetron::tool::runDump},
        {QStringLiteral("build"), zetron::tool::runBuild},
        {QStringLiteral("search"), zetron::tool::runSearch},
        {QStringLiteral("check"), zetron::tool::runCheck},
        // The worker of `check`, one process per film or sound.
        {QStringLiteral("probe-media"), zetron::tool::runProbeMedia},
    };
    const QString name = args.takeFirst();
    const auto found = commands.find(name);
    if (found == commands.end()) {
        err << "zetron-content: nieznane polecenie „" << name << "”\n";
        usage(err);
        return 2;
    }
    return found->second(args, out, err);
}
