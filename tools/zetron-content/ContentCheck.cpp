// The content checker: the chapters, films, pictures, cues, help pages and the record files of
// the dictionary, quiz and index, each looked at the way the guide will read it.
#include "ContentCheck.h"

#include "content/Catalogue.h"
#include "content/CueTables.h"
#include "content/MediaTables.h"
#include "content/QuizTables.h"
#include "content/RecordFile.h"
#include "content/Windows1250.h"
#include "files/ContentFolder.h"
#include "platform/Controls.h"
#include "platform/richtext/Readers.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <memory>
#include <optional>

namespace zetron::tool {

namespace {

using namespace zetron::content;
using richtext::ReadLimit;

// The illustration control shows every page's bitmap stretched to this size.
const QSize kIllustrationSize(420, 338);

const char* const kFilmFolders[] = {"mov\\", "mov_spk\\"};
const char kIntroFilm[] = "mov\\start.avi";
// The help book that stands for "zetron.hlp", and the read-me and product pages.
const char* const kHtmlPages[] = {"zetron.htm", "czytaj.htm", "m_info.htm"};

// The quiz's verdict pictures: the verdicts of every score out of ten questions name all four.
QStringList verdictPictures()
{
    QStringList pictures;
    for (int score = 0; score <= 10; ++score) {
        const QString picture = QLatin1String(verdictFor(score, 10)->picture);
        if (!pictures.contains(picture))
            pictures << picture;
    }
    return pictures;
}

// What each limit of the page reader leaves out, as the checker reports it.
struct LimitText {
    ReadLimit limit;
    const char* text; // UTF-8
};
const LimitText kLimitTexts[] = {
    {ReadLimit::TextLength, "tekst jest dłuższy, niż renderer czyta: koniec strony jest pominięty"},
    {ReadLimit::GroupDepth, "grupy są zagnieżdżone głębiej, niż renderer sięga: ich treść jest pominięta"},
    {ReadLimit::Styles, "za dużo różnych stylów znaków: część tekstu ma nie swój styl"},
    {ReadLimit::Fonts, "tabela czcionek jest za długa: część czcionek jest pominięta"},
    {ReadLimit::Colors, "tabela kolorów jest za długa: część kolorów jest pominięta"},
    {ReadLimit::Tabs, "za dużo tabulatorów w jednym akapicie: część jest pominięta"},
    {ReadLimit::TableCells, "za dużo komórek w jednym wierszu tabeli: część jest pominięta"},
    {ReadLimit::FontName, "nazwa czcionki jest za długa: jest obcięta"},
    {ReadLimit::ParameterRange, "wartość formatowania spoza zakresu, który renderer przyjmuje: jest obcięta"},
    {ReadLimit::Pictures, "obrazy w tekście są za duże albo jest ich za dużo: część jest pominięta"},
    {ReadLimit::UnreadablePicture,
     "obrazu w tekście nie da się odczytać (uszkodzony albo w formacie, którego renderer nie zna): "
     "jest pominięty"},
    {ReadLimit::UnclosedGroups, "plik RTF jest urwany: nie wszystkie grupy są zamknięte"},
};

// A short string of a record that names a file in "kt_08\".
struct NamedByRecord {
    enum class Kind { Definition, Picture };
    content::NamedFile file;
    Kind kind;
};

// A picture file cut short, which the decoders of JPEG and GIF pass over in silence, showing
// what they have: the reason in Polish, or nothing.
QString pictureCutShort(QIODevice& file, const QString& suffix)
{
    if (suffix == u"BMP") {
        if (bitmapCutShort(file))
            return QStringLiteral("obraz BMP jest urwany: brakuje części wierszy punktów");
        return {};
    }
    // Only a file that starts as its format does can be judged by its end.
    if (!file.seek(0))
        return {};
    const QByteArray head = file.read(4);
    const bool jpeg = (suffix == u"JPG" || suffix == u"JPEG") && head.startsWith("\xff\xd8");
    const bool gif = suffix == u"GIF" && head.startsWith("GIF8");
    if (!file.seek(std::max<qint64>(0, file.size() - 1024)))
        return {};
    QByteArray tail = file.read(1024);
    if (jpeg) {
        // Inside the compressed data FF is never followed by D9: only the end marker is.
        while (tail.endsWith('\0'))
            tail.chop(1);
        if (!tail.endsWith("\xff\xd9"))
            return QStringLiteral("obraz JPEG jest urwany: brak znacznika końca obrazu");
    } else if (gif) {
        if (!tail.endsWith(';'))
            return QStringLiteral("obraz GIF jest urwany: brak znacznika końca pliku");
    }
    return {};
}

class Checker {
public:
    Checker(const ContentFolder& folder, const CheckSettings& settings)
        : m_folder(folder)
        , m_settings(settings)
    {
    }

    ContentReport run();

private:
    void problem(const QString& file, const QString& what) { m_problems.append({file, what}); }

    // The bytes of a file the guide reads whole, or nothing when it is missing, cannot be
    // read or is empty (each said as a problem).
    std::optional<QByteArray> readWhole(const QString& file);
    // True when the file is there and can be opened; says so otherwise.
    bool present(const QString& file);
    // Opens a file that must hold something; says why not otherwise.
    std::unique_ptr<ContentFile> openFilled(const QString& file, bool filled = true);
    // False when the file was looked at before, under this name or another that finds it:
    // each file is checked, and its faults told, once.
    bool firstLook(const QString& file);

    void checkChapters();
    void checkPageText(const QString& file);
    void checkPicture(const QString& file, std::optional<QSize> size = std::nullopt);
    void checkHtml(const QString& file);
    void checkDefinition(const QString& file);
    void checkNamed(const NamedByRecord& named, const QString& recordFile, qsizetype record);

    // A record file: present, whole records, at least one; `each` gets every record's bytes
    // and number and returns the record's problems.
    template <typename Record, typename Each>
    void checkRecords(const QString& file, const QString& noRecords, Each each);
    void checkDictionary();
    void checkQuiz();
    void checkIndex();

    // Films and sounds are gathered first and probed together.
    enum class MediaKind { Film, Cue };
    void gatherMedia(const QString& file, MediaKind kind);
    void probeMedia();

    const ContentFolder& m_folder;
    const CheckSettings& m_settings;
    QList<ContentProblem> m_problems;
    QSet<QString> m_seen;           // every file looked at, by the name the guide gives it
    QSet<QString> m_looked;         // files already checked, by their name in the content
    struct Media {
        QString file;
        MediaKind kind;
    };
    QList<Media> m_media;
};

ContentReport Checker::run()
{
    // A damaged disc image: what its directory tree showed, under the names the image holds.
    for (const ContentDamage& damage : m_folder.damage())
        problem(damage.place, damage.what);
    checkChapters();
    for (const char* folder : kFilmFolders) {
        for (const FilmEntry& film : filmTable())
            gatherMedia(QLatin1String(folder) + QLatin1String(film.file), MediaKind::Film);
    }
    gatherMedia(QLatin1String(kIntroFilm), MediaKind::Film);
    for (const char* cue : allCueFiles())
        gatherMedia(QLatin1String(cue), MediaKind::Cue);
    probeMedia();

    for (const PictureEntry& picture : pictureTable())
        checkPicture(QLatin1String(picture.file));
    for (const char* page : kHtmlPages)
        checkHtml(QLatin1String(page));
    checkDictionary();
    checkQuiz();
    checkIndex();
    for (const QString& picture : verdictPictures())
        checkPicture(picture);

    ContentReport report;
    report.filesChecked = int(m_seen.size());
    report.problems = std::move(m_problems);
    std::stable_sort(report.problems.begin(), report.problems.end(),
                     [](const ContentProblem& a, const ContentProblem& b) { return pathBefore(a.file, b.file); });
    return report;
}

bool Checker::firstLook(const QString& file)
{
    const QString found = m_folder.foundName(file);
    const QString key = m_folder.exists(file) ? found : found.toLower();
    if (m_looked.contains(key))
        return false;
    m_looked.insert(key);
    return true;
}

bool Checker::present(const QString& file)
{
    return openFilled(file, false) != nullptr;
}

std::unique_ptr<ContentFile> Checker::openFilled(const QString& file, bool filled)
{
    m_seen.insert(file);
    if (!m_folder.exists(file)) {
        problem(file, QStringLiteral("brak pliku"));
        return nullptr;
    }
    std::unique_ptr<ContentFile> opened;
    try {
        if (m_folder.isFile(file))
            opened = std::make_unique<ContentFile>(m_folder, file);
    } catch (const FileError&) {
    }
    if (!opened) {
        problem(file, QStringLiteral("nie można otworzyć pliku"));
        return nullptr;
    }
    if (filled && opened->size() == 0) {
        problem(file, QStringLiteral("plik jest pusty"));
        return nullptr;
    }
    return opened;
}

std::optional<QByteArray> Checker::readWhole(const QString& file)
{
    const std::unique_ptr<ContentFile> opened = openFilled(file);
    if (!opened)
        return std::nullopt;
    QByteArray data;
    try {
        data = opened->readAll();
    } catch (const FileError&) {
    }
    if (data.isEmpty()) {
        problem(file, QStringLiteral("nie można odczytać pliku"));
        return std::nullopt;
    }
    return data;
}

void Checker::checkChapters()
{
    for (const Chapter& chapter : chapters()) {
        const QString folder = chapter.folderName();
        for (int page = 1; page <= chapter.pages; ++page) {
            const QString number = QString::number(page);
            checkPageText(folder + QStringLiteral("txt_") + number + QStringLiteral(".rtf"));
            checkPicture(folder + QStringLiteral("ilus_") + number + QStringLiteral(".bmp"), kIllustrationSize);
            // The page's text for printing is read line by line, whatever it holds.
            present(folder + QStringLiteral("txt_") + number + QStringLiteral(".txt"));
        }
    }
}

void Checker::checkPageText(const QString& file)
{
    const std::optional<QByteArray> data = readWhole(file);
    if (!data)
        return;
    // The renderer draws any other file as plain text; a page file is meant to be RTF.
    if (!data->startsWith("{\\rtf")) {
        problem(file, QStringLiteral("to nie jest plik RTF (nie zaczyna się od „{\\rtf”)"));
        return;
    }
    const richtext::ReadLimits limits = richtext::readRtf(*data)->limits;
    for (const LimitText& limit : kLimitTexts) {
        if (limits.testFlag(limit.limit))
            problem(file, QString::fromUtf8(limit.text));
    }
}

void Checker::checkPicture(const QString& file, std::optional<QSize> size)
{
    if (!firstLook(file))
        return;
    const std::unique_ptr<ContentFile> opened = openFilled(file);
    if (!opened)
        return;
    const QString suffix = QFileInfo(file).suffix().toUpper();
    if (const QString cut = pictureCutShort(opened->device(), suffix); !cut.isEmpty()) {
        problem(file, cut);
        return;
    }
    QImage image;
    try {
        image = loadPicture(m_folder, file);
    } catch (const FileError&) {
        problem(file, QStringLiteral("nie da się go odczytać jako obrazu %1").arg(suffix));
        return;
    }
    if (size && image.size() != *size) {
        problem(file, QStringLiteral("obraz ma %1 x %2 punktów, a okno pokazuje go w %3 x %4")
                          .arg(image.width())
                          .arg(image.height())
                          .arg(size->width())
                          .arg(size->height()));
    }
}

void Checker::checkHtml(const QString& file)
{
    const std::optional<QByteArray> data = readWhole(file);
    if (!data)
        return;
    const QByteArray start = data->left(4096).toLower();
    if (!start.contains("<html") && !start.contains("<!doctype html"))
        problem(file, QStringLiteral("to nie jest strona HTML (brak znacznika <html>)"));
}

void Checker::checkDefinition(const QString& file)
{
    if (!firstLook(file))
        return;
    const std::optional<QByteArray> data = readWhole(file);
    if (!data)
        return;
    // The window would draw an RTF file as rich text, while printing prints its lines as
    // they are: a definition is plain text.
    if (data->startsWith("{\\rtf")) {
        problem(file, QStringLiteral("to plik RTF, a definicja ma być zwykłym tekstem"));
        return;
    }
    int line = 1;
    bool highBytes = false;
    for (qsizetype i = 0; i < data->size(); ++i) {
        const uchar byte = uchar(data->at(i));
        highBytes = highBytes || byte >= 0x80;
        if (byte == '\n')
            ++line;
        // A DOS end-of-file mark closes some old text files.
        const bool endMark = byte == 0x1A && i + 1 == data->size();
        if (byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n' && !endMark) {
            problem(file, QStringLiteral("bajt 0x%1 w wierszu %2 nie jest znakiem tekstu")
                              .arg(byte, 2, 16, QLatin1Char('0'))
                              .arg(line));
            return;
        }
    }
    // Printing ends a line at CR only: a file with bare LF line ends prints as one long line.
    if (data->contains('\n') && !data->contains('\r'))
        problem(file, QStringLiteral("wiersze kończą się samym znakiem LF, a wydruk dzieli wiersze na znaku CR"));
    if (!highBytes)
        return;
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString asUtf8 = utf8.decode(*data);
    if (!asUtf8.isEmpty() && !utf8.hasError()) {
        problem(file, QStringLiteral("tekst jest zapisany w UTF-8, a słownik czyta go w kodzie Windows-1250"));
        return;
    }
    // The bytes Windows-1250 leaves without a letter decode to control characters.
    const QString text = decodeWindows1250(*data);
    line = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n')
            ++line;
        if (text[i].unicode() >= 0x80 && text[i].unicode() <= 0x9F) {
            problem(file, QStringLiteral("bajt 0x%1 w wierszu %2 nie jest znakiem kodu Windows-1250")
                              .arg(uchar(data->at(i)), 2, 16, QLatin1Char('0'))
                              .arg(line));
            return;
        }
    }
}

void Checker::checkNamed(const NamedByRecord& named, const QString& recordFile, qsizetype record)
{
    if (!named.file.isPlain()) {
        const char* field = named.kind == NamedByRecord::Kind::Definition ? "Plik_Tekstu" : "Plik_Obrazka";
        problem(recordFile, QStringLiteral("rekord %1: pole %2 „%3” nie jest samą nazwą pliku w kt_08")
                                .arg(record)
                                .arg(QLatin1String(field), named.file.name()));
        return;
    }
    if (named.kind == NamedByRecord::Kind::Definition)
        checkDefinition(named.file.path());
    else
        checkPicture(named.file.path());
}

template <typename Record, typename Each>
void Checker::checkRecords(const QString& file, const QString& noRecords, Each each)
{
    if (!present(file))
        return;
    try {
        TypedRecordFile<Record> records(m_folder, file);
        const qint64 length = ContentFile(m_folder, file).size();
        if (const qint64 rest = length % Record::kSize; rest != 0)
            problem(file, QStringLiteral("plik ma %1 bajtów, a to nie jest wielokrotność %2: ostatnie %3 bajtów "
                                         "nie tworzy rekordu")
                              .arg(length)
                              .arg(Record::kSize)
                              .arg(rest));
        if (records.count() == 0)
            problem(file, noRecords);
        for (qsizetype i = 0; i < records.count(); ++i) {
            const Result<Record> record = Record::read(records.readBytes(i));
            for (const QString& note : record.notes())
                problem(file, QStringLiteral("rekord %1: %2").arg(i).arg(note));
            if (record)
                each(record.value(), i);
        }
    } catch (const FileError&) {
        problem(file, QStringLiteral("nie można odczytać pliku"));
    }
}

void Checker::checkDictionary()
{
    const QString file = dictionaryFile();
    checkRecords<THaslo>(file, QStringLiteral("słownik nie ma ani jednego hasła"),
                         [&](const THaslo& entry, qsizetype i) {
                             checkNamed({entry.definitionFile(), NamedByRecord::Kind::Definition}, file, i);
                             if (entry.hasPicture())
                                 checkNamed({entry.pictureFile(), NamedByRecord::Kind::Picture}, file, i);
                         });
}

void Checker::checkQuiz()
{
    for (const QuizCategory& category : quizCategories()) {
        const QString file = category.questionFileName();
        checkRecords<TPytanie>(file, QStringLiteral("plik nie ma ani jednego pytania"),
                               [&](const TPytanie& question, qsizetype i) {
                                   if (question.Dobra < 1 || question.Dobra > 3)
                                       problem(file, QStringLiteral("rekord %1: pole Dobra ma wartość %2, a "
                                                                    "dobra odpowiedź to 1, 2 albo 3")
                                                         .arg(i)
                                                         .arg(question.Dobra));
                                   if (question.hasPicture())
                                       checkNamed({question.pictureFile(), NamedByRecord::Kind::Picture}, file, i);
                               });
    }
}

void Checker::checkIndex()
{
    const QString file = indexFile();
    checkRecords<TIndexRecord>(file, QStringLiteral("indeks nie ma ani jednego hasła"),
                               [&](const TIndexRecord& entry, qsizetype i) {
        const Chapter* chapter = chapterByIndexName(entry.Chapter);
        if (!chapter) {
            QString near;
            for (const Chapter& known : chapters()) {
                const QString name = QString::fromUtf8(known.indexName);
                if (entry.Chapter.trimmed().compare(name, Qt::CaseInsensitive) == 0)
                    near = QStringLiteral(" (różni się wielkością liter lub odstępami od „%1”)").arg(name);
            }
            problem(file, QStringLiteral("rekord %1: rozdział „%2” nie jest żadnym z ośmiu rozdziałów%3")
                              .arg(i)
                              .arg(entry.Chapter, near));
        }
        const IndexPage page = entry.pageNumber();
        if (page.problem != IndexPage::Problem::None) {
            problem(file, QStringLiteral("rekord %1: pole Page „%2” nie jest numerem strony").arg(i).arg(entry.Page));
        } else if (chapter && (page.page < 1 || page.page > chapter->pages)) {
            problem(file, QStringLiteral("rekord %1: strona %2 leży poza rozdziałem „%3”, który ma strony od 1 do %4")
                              .arg(i)
                              .arg(page.page)
                              .arg(entry.Chapter)
                              .arg(chapter->pages));
        }
    });
}

void Checker::gatherMedia(const QString& file, MediaKind kind)
{
    if (!firstLook(file))
        return;
    const std::unique_ptr<ContentFile> opened = openFilled(file);
    if (!opened)
        return;
    QIODevice& device = opened->device();
    const QStringList frame = kind == MediaKind::Film
                                  ? riffProblems(device, "AVI ", QStringLiteral("AVI"), {"LIST:hdrl", "LIST:movi"})
                                  : riffProblems(device, "WAVE", QStringLiteral("WAV"), {"fmt ", "data"});
    for (const QString& what : frame)
        problem(file, what);
    // A file that is no RIFF file at all tells GStreamer nothing more worth reporting.
    if (frame.isEmpty() || !frame.first().startsWith(u"to nie jest"))
        m_media.append({file, kind});
}

void Checker::probeMedia()
{
    if (m_media.isEmpty())
        return;
    // A folder's files go to the worker by their real paths; an image's by their names in it.
    const bool image = m_folder.isImage();
    QStringList files;
    for (const Media& media : std::as_const(m_media))
        files << (image ? media.file : m_folder.realPath(media.file));
    const int total = int(files.size());
    const QList<MediaFacts> facts = m_settings.probe.probe(
        files,
        [&](int done) {
            if (m_settings.mediaProgress)
                m_settings.mediaProgress(done, total);
        },
        image ? m_folder.path() : QString());

    for (qsizetype i = 0; i < m_media.size(); ++i) {
        const Media& media = m_media[i];
        const MediaFacts& found = facts[i];
        const bool film = media.kind == MediaKind::Film;
        switch (found.outcome) {
        case MediaFacts::Outcome::TimedOut:
            problem(media.file, QStringLiteral("GStreamer nie zbadał pliku w wyznaczonym czasie"));
            continue;
        case MediaFacts::Outcome::Crashed:
            problem(media.file, QStringLiteral("GStreamer przerwał pracę na tym pliku"));
            continue;
        case MediaFacts::Outcome::Refused:
            problem(media.file, QStringLiteral("GStreamer nie odczytuje pliku (%1)").arg(found.error));
            continue;
        case MediaFacts::Outcome::Read:
            break;
        }
        if (film && !found.container.startsWith(u"video/x-msvideo"))
            problem(media.file, QStringLiteral("GStreamer nie widzi w nim pliku AVI (widzi: %1)")
                                    .arg(found.container.isEmpty() ? QStringLiteral("brak kontenera") : found.container));
        if (film && found.videoStreams.isEmpty())
            problem(media.file, QStringLiteral("film nie ma strumienia obrazu"));
        if (!film && found.audioStreams.isEmpty())
            problem(media.file, QStringLiteral("plik nie ma strumienia dźwięku"));
        for (const QString& decoder : found.missingDecoders)
            problem(media.file, QStringLiteral("GStreamer nie ma dekodera: %1").arg(decoder));
    }
}

} // namespace

bool pathBefore(const QString& a, const QString& b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            // Numbers compare by value: leading zeros skipped, then the longer is the larger.
            while (i + 1 < a.size() && a[i] == u'0' && a[i + 1].isDigit())
                ++i;
            while (j + 1 < b.size() && b[j] == u'0' && b[j + 1].isDigit())
                ++j;
            qsizetype endA = i;
            while (endA < a.size() && a[endA].isDigit())
                ++endA;
            qsizetype endB = j;
            while (endB < b.size() && b[endB].isDigit())
                ++endB;
            if (endA - i != endB - j)
                return endA - i < endB - j;
            if (const int order = QStringView(a).sliced(i, endA - i).compare(QStringView(b).sliced(j, endB - j)))
                return order < 0;
            i = endA;
            j = endB;
            continue;
        }
        const QChar left = a[i].toCaseFolded();
        const QChar right = b[j].toCaseFolded();
        if (left != right)
            return left < right;
        ++i;
        ++j;
    }
    if (i < a.size() || j < b.size())
        return j < b.size();
    return a < b;
}

ContentReport checkContent(const ContentFolder& content, const CheckSettings& settings)
{
    // The checker finds and reads the files as the guide does.
    return Checker(content, settings).run();
}

ContentReport checkContent(const QString& folder, const CheckSettings& settings)
{
    return checkContent(*openContent(folder), settings);
}

} // namespace zetron::tool
