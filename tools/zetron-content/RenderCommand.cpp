// `zetron-content render FILE --page chapter|dictionary [--png OUT] [--lines]`: draws a page
// file exactly as the guide's window does, to look at it or to check where its text is cut.
// `render --all` (RenderAllCommand.cpp) draws every page of a content folder.
#include "Commands.h"
#include "PngWriter.h"

#include "platform/richtext/PageFormat.h"
#include "platform/richtext/RichEdit.h"

#include <QFile>
#include <QImage>

#include <optional>

namespace zetron::tool {

namespace {

struct RenderOptions {
    QString file;
    QString page;
    QString png;
    bool lines = false;
};

void renderUsage(QTextStream& err)
{
    err << "użycie: zetron-content render PLIK --page chapter|dictionary [--png WYJŚCIE] [--lines]\n"
           "       zetron-content render --all KATALOG|OBRAZ_PŁYTY WYJŚCIE\n"
           "  --page chapter      strona rozdziału, 359 x 449 punktów, Arial 12 punktów ekranu\n"
           "  --page dictionary   definicja ze słownika, 464 x 282 punkty, Arial 8 pt\n"
           "  --png WYJŚCIE       zapisuje narysowaną stronę jako obraz PNG\n"
           "  --lines             wypisuje narysowane wiersze: y, wysokość, tekst\n"
           "  --all               każda strona rozdziału i każda definicja słownika z katalogu lub obrazu płyty\n"
           "                      jako obraz PNG w WYJŚCIU, pod nazwą pliku strony z dodanym .png\n";
}

std::optional<RenderOptions> parseOptions(const QStringList& args, QTextStream& err)
{
    RenderOptions options;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == u"--page" || arg == u"--png") {
            if (i + 1 >= args.size()) {
                err << "zetron-content render: brak wartości opcji " << arg << '\n';
                return std::nullopt;
            }
            (arg == u"--page" ? options.page : options.png) = args[++i];
        } else if (arg == u"--lines") {
            options.lines = true;
        } else if (arg.startsWith(u"--")) {
            err << "zetron-content render: nieznana opcja " << arg << '\n';
            return std::nullopt;
        } else if (options.file.isEmpty()) {
            options.file = arg;
        } else {
            err << "zetron-content render: za dużo plików: " << arg << '\n';
            return std::nullopt;
        }
    }
    if (options.file.isEmpty()) {
        err << "zetron-content render: nie podano pliku\n";
        return std::nullopt;
    }
    if (options.page != u"chapter" && options.page != u"dictionary") {
        err << "zetron-content render: --page musi być chapter albo dictionary\n";
        return std::nullopt;
    }
    return options;
}

} // namespace

int runRender(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (!args.isEmpty() && args.first() == u"--all")
        return runRenderAll(args.mid(1), out, err);
    const std::optional<RenderOptions> options = parseOptions(args, err);
    if (!options) {
        renderUsage(err);
        return 2;
    }

    // An ordinary path from the command line, read as it is.
    QFile file(options->file);
    if (!file.open(QIODevice::ReadOnly)) {
        err << "zetron-content: nie można otworzyć pliku „" << options->file << "”\n";
        return 1;
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        err << "zetron-content: nie można odczytać pliku „" << options->file << "”\n";
        return 1;
    }

    const richtext::PageFormat format = options->page == u"chapter" ? richtext::chapterPageFormat()
                                                                     : richtext::dictionaryPageFormat();
    richtext::RichEdit edit(format.font);
    edit.load(data);
    QImage page = richtext::blankPage(format);
    QList<richtext::DrawnLine> lines;
    const richtext::RangeResult result = richtext::drawPage(edit, page, options->lines ? &lines : nullptr);

    if (!options->png.isEmpty() && !PngWriter().write(page, options->png)) {
        err << "zetron-content: nie można zapisać pliku „" << options->png << "”\n";
        return 1;
    }
    if (options->lines) {
        for (const richtext::DrawnLine& line : lines)
            out << line.y << ' ' << line.height << ' ' << line.text << '\n';
        out << "drawn " << result.firstNotDrawn << " of " << edit.textLength() << " characters\n";
    }
    return 0;
}

} // namespace zetron::tool
