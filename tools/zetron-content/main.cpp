// zetron-content: makes and checks the content folders of the guide.
#include "Commands.h"
#include "MediaProbe.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <map>

namespace {

// Takes the stream as a parameter because the same text is the answer to --help on standard output
// and part of an error message on standard error.
void usage(QTextStream& stream)
{
    stream << "użycie: zetron-content POLECENIE ...\n"
              "       zetron-content --help | --version\n"
              "  demo KATALOG                    zapisuje przykładową treść przewodnika\n"
              "  render PLIK --page chapter|dictionary [--png WYJŚCIE] [--lines]\n"
              "                                  rysuje stronę tak, jak pokazuje ją okno\n"
              "  render --all KATALOG|OBRAZ_PŁYTY WYJŚCIE\n"
              "                                  rysuje do PNG wszystkie strony rozdziałów i definicje\n"
              "  dump dictionary|quiz|index PLIK [--json]\n"
              "                                  wypisuje rekordy pliku jako TSV albo JSON\n"
              "  build dictionary|quiz|index WEJŚCIE.tsv WYJŚCIE\n"
              "                                  zapisuje plik rekordów z tabeli TSV\n"
              "  search SŁOWNIK TEKST            numer i hasło, które pokaże wyszukiwanie okna\n"
              "  check KATALOG|OBRAZ_PŁYTY [--json]\n"
              "                                  sprawdza każdy plik treści, o który może poprosić przewodnik\n"
              "  export-web KATALOG|OBRAZ_PŁYTY WYJŚCIE\n"
              "                                  zapisuje wydanie internetowe przewodnika (statyczne pliki)\n"
              "Kod wyjścia: 0 po powodzeniu, 1 przy błędnych danych, 2 przy błędnym wywołaniu.\n";
}

} // namespace

// Handles the tool's own options, then hands the rest to one command. Bad calls detected here
// return 2; after dispatch the command's own result is the exit code.
int main(int argc, char* argv[])
{
    // Both streams buffer their text and flush when destroyed at the end of main, so leaving
    // through exit() inside a command could lose output.
    QTextStream out(stdout);
    QTextStream err(stderr);

    // The tool's own options come before the command; everything from the command on is the
    // command's. They are read before the application object exists.
    QStringList arguments;
    // The program name at index 0 is copied too, because parse() skips the first element of the
    // list.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    // Parsing stops at the first positional argument. In "check DIR --json" the --json stays in
    // the positional list for the command instead of being rejected here as unknown.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOptions({help, version});
    // parse() only reports failure, whereas process() would print and exit by itself.
    if (!parser.parse(arguments)) {
        // A failure with no unknown name means a value was given to a flag, as in "--help=1".
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty())
            err << "zetron-content: opcje --help i --version nie przyjmują wartości\n";
        else
            err << "zetron-content: nieznana opcja „" << (unknown.first().size() == 1 ? "-" : "--") << unknown.first()
                << "”\n";
        usage(err);
        return 2;
    }
    // Tested before --version, so help wins when both are given.
    if (parser.isSet(help)) {
        usage(out);
        return 0;
    }
    if (parser.isSet(version)) {
        out << "zetron-content " << ZETRON_VERSION << '\n';
        return 0;
    }
    QStringList args = parser.positionalArguments();
    if (args.isEmpty()) {
        usage(err);
        return 2;
    }

    // Pictures, films and page drawing need a GUI application, never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen in this constructor, so the variable must be set before it; a
    // non-empty value from the environment is kept.
    QApplication app(argc, argv);

    using Command = std::function<int(const QStringList&, QTextStream&, QTextStream&)>;
    // Keys match exactly, including case. A new command needs an entry here and its own lines in
    // usage().
    const std::map<QString, Command> commands = {
        {QStringLiteral("demo"), zetron::tool::runDemo},
        {QStringLiteral("render"), zetron::tool::runRender},
        {QStringLiteral("dump"), zetron::tool::runDump},
        {QStringLiteral("build"), zetron::tool::runBuild},
        {QStringLiteral("search"), zetron::tool::runSearch},
        {QStringLiteral("check"), zetron::tool::runCheck},
        {QStringLiteral("export-web"), zetron::tool::runExportWeb},
        // The worker of `check`, one process per film or sound.
        {QStringLiteral("probe-media"), zetron::tool::runProbeMedia},
    };
    // Removing the name leaves only the command's own arguments: "search DICT TEXT" passes on two.
    const QString name = args.takeFirst();
    const auto found = commands.find(name);
    if (found == commands.end()) {
        err << "zetron-content: nieznane polecenie „" << name << "”\n";
        usage(err);
        return 2;
    }
    return found->second(args, out, err);
}
