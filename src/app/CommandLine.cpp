// The guide's command line.
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace zetron {

namespace {

// The options that every Qt program takes and that the application object reads and removes
// itself: the guide lets them through rather than calling them unknown.
const char* const kQtOptionsWithValue[] = {
    "platformpluginpath", "platformtheme", "plugin", "display", "name", "geometry",
    "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "style", "stylesheet",
    "qmljsdebugger", "dialogs", "fontengine",
};
const char* const kQtFlags[] = {"reverse", "widgetcount", "sync", "nograb", "dograb"};

// An option as the user would write it: one dash for a letter, two for a word.
QString written(const QString& name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

} // namespace

GuideCommandLine parseGuideCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's own options are single-dash words (-platform xcb), never bundled letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption content(QStringLiteral("content"), QString(), QStringLiteral("KATALOG"));
    const QCommandLineOption platform(QStringLiteral("platform"), QString(), QStringLiteral("platform"));
    parser.addOptions({help, version, content, platform});
    for (const char* name : kQtOptionsWithValue)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char* name : kQtFlags)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    GuideCommandLine line;
    const auto misuse = [&line](const QString& problem) {
        line.action = GuideCommandLine::Action::Misuse;
        line.problem = problem;
        return line;
    };
    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty())
            return misuse(QStringLiteral("nieznana opcja „%1”").arg(written(parser.unknownOptionNames().first())));
        // Otherwise an option that takes a value stands last without one, or a flag was
        // given a value (--help=tak).
        const QString last = arguments.value(arguments.size() - 1);
        if (!last.contains(QLatin1Char('=')))
            return misuse(QStringLiteral("opcja „%1” wymaga wartości").arg(last));
        return misuse(QStringLiteral("opcja „%1” nie przyjmuje wartości").arg(last.section(QLatin1Char('='), 0, 0)));
    }
    if (!parser.positionalArguments().isEmpty())
        return misuse(QStringLiteral("nieoczekiwany argument „%1”").arg(parser.positionalArguments().first()));
    if (parser.isSet(help)) {
        line.action = GuideCommandLine::Action::Help;
        return line;
    }
    if (parser.isSet(version)) {
        line.action = GuideCommandLine::Action::Version;
        return line;
    }
    line.content = parser.value(content);
    if (parser.isSet(content) && line.content.isEmpty())
        return misuse(QStringLiteral("opcja „--content” wymaga nazwy katalogu"));
    line.platform = parser.value(platform);
    line.display = parser.value(QStringLiteral("display"));
    return line;
}

QString guideUsage()
{
    return QStringLiteral(
        "użycie: zetron [--content KATALOG|OBRAZ_PŁYTY]\n"
        "Multimedialny przewodnik po komputerze osobistym.\n"
        "\n"
        "  --content KATALOG|OBRAZ_PŁYTY\n"
        "                 odtwarza treść przewodnika z innego miejsca, na przykład z kopii\n"
        "                 płyty w katalogu domowym albo z obrazu płyty\n"
        "  -h, --help     wypisuje ten opis i kończy działanie\n"
        "  -v, --version  wypisuje wersję programu i kończy działanie\n"
        "\n"
        "Bez opcji --content przewodnik odtwarza treść z miejsca podanego w zmiennej\n"
        "środowiska ZETRON_CONTENT, a gdy jej nie ma, z katalogu, w którym leży program,\n"
        "lub z treści zainstalowanej razem z nim (/usr/share/zetron).\n"
        "Przyjmuje też ogólne opcje programów Qt, na przykład -platform i -display.\n"
        "Kod wyjścia: 0 po zwykłym zakończeniu, 1 gdy nie można otworzyć treści albo\n"
        "połączyć się z ekranem, 2 przy błędnym wywołaniu.\n");
}

QString guideContentLocation(const QString& option, const QString& environment, const QString& programFolder,
                             const QString& installedFolder)
{
    QString chosen = !option.isEmpty() ? option : !environment.isEmpty() ? environment : programFolder;
    if (option.isEmpty() && environment.isEmpty() && !installedFolder.isEmpty() && !holdsContent(programFolder)
        && QFileInfo(installedFolder).isDir())
        chosen = installedFolder;
    return QDir::cleanPath(QDir::current().absoluteFilePath(chosen));
}

bool holdsContent(const QString& folder)
{
    // A copy of a disc has its names in capitals as often as not; QDir's filters match
    // without regard to case.
    return !QDir(folder).entryList({QStringLiteral("kt_01"), QStringLiteral("mov")}, QDir::Dirs).isEmpty();
}

} // namespace zetron
