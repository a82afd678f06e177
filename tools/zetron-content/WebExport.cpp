// `zetron-content export-web SOURCE OUT`: the guide as a folder of static files for any
// browser. The shell (web/ of the sources, compiled into the tool) is copied as it is; the
// data it reads are written as classic scripts beside it, so that the edition works from
// file:// as from any web server.
#include "Commands.h"
#include "PngWriter.h"
#include "SourceContent.h"
#include "WebExport.h"

#include "content/Catalogue.h"
#include "content/CueTables.h"
#include "content/MediaTables.h"
#include "content/QuizTables.h"
#include "content/RecordFile.h"
#include "content/Records.h"
#include "files/ContentFolder.h"
#include "platform/PictureFile.h"
#include "platform/richtext/PageFormat.h"
#include "platform/richtext/RichEdit.h"
#include "printing/PrintText.h"
#include "printing/Printing.h"

#include <QBuffer>
#include <QCollator>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QSaveFile>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace zetron::tool::web {

namespace {

const QString kRecordName = QStringLiteral(".zetron-web.json");

} // namespace

Output::Output(const QString& folder)
    : m_folder(QDir(folder).absolutePath())
{
    QFile record(path(kRecordName));
    if (record.open(QIODevice::ReadOnly))
        m_before = QJsonDocument::fromJson(record.readAll()).object();
}

bool Output::upToDate(const QString& relative, const QByteArray& key)
{
    QMutexLocker lock(&m_mutex);
    const QJsonObject before = m_before.value(relative).toObject();
    if (before.value(QStringLiteral("key")).toString() != QString::fromLatin1(key)
        || !QFileInfo(path(relative)).isFile())
        return false;
    m_now[relative] = before;
    ++m_kept;
    return true;
}

bool Output::write(const QString& relative, const QByteArray& bytes, const QByteArray& key)
{
    const QString target = path(relative);
    QDir().mkpath(QFileInfo(target).path());
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return false;
    QMutexLocker lock(&m_mutex);
    m_now[relative] = QJsonObject{{QStringLiteral("key"), QString::fromLatin1(key)}};
    ++m_written;
    return true;
}

void Output::recorded(const QString& relative, const QByteArray& key, const QJsonObject& facts)
{
    QMutexLocker lock(&m_mutex);
    QJsonObject row = facts;
    row[QStringLiteral("key")] = QString::fromLatin1(key);
    if (!m_now.contains(relative))
        ++m_written;
    m_now[relative] = row;
}

QJsonObject Output::factsOf(const QString& relative) const
{
    QMutexLocker lock(&m_mutex);
    return m_before.value(relative).toObject();
}

bool Output::finish()
{
    QMutexLocker lock(&m_mutex);
    for (auto it = m_before.begin(); it != m_before.end(); ++it) {
        // Only names inside the folder: the record is a file anyone could have edited.
        const QString relative = QDir::cleanPath(it.key());
        if (!m_now.contains(it.key()) && !relative.startsWith(u'/') && !relative.startsWith(QStringLiteral("..")))
            QFile::remove(path(relative));
    }
    QSaveFile record(path(kRecordName));
    const QByteArray bytes = QJsonDocument(m_now).toJson(QJsonDocument::Indented);
    return record.open(QIODevice::WriteOnly) && record.write(bytes) == bytes.size() && record.commit();
}

QByteArray keyOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

QByteArray toolKey()
{
    static const QByteArray key = [] {
        QFile self(QCoreApplication::applicationFilePath());
        return self.open(QIODevice::ReadOnly) ? keyOf(self.readAll()) : QByteArray("unknown");
    }();
    return key;
}

QByteArray pngBytes(const QImage& image)
{
    // The page writer is fast and keeps no transparency; artwork needs its transparency.
    if (!image.hasAlphaChannel())
        return PngWriter().encode(image);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray dataScript(const QString& name, const QJsonValue& value)
{
    QByteArray json = value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                      : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    // The data sit inside a script element's text: "</script" must not end it early.
    json.replace("</", "<\\/");
    return "window.ZETRON = window.ZETRON || {};\nwindow.ZETRON." + name.toLatin1() + " = " + json + ";\n";
}

namespace {

// The names the edition gives the content's files: lower case, slashes.
QString webName(const QString& name)
{
    return QString(name).replace(u'\\', u'/').toLower();
}

QString withExtension(const QString& name, const QString& extension)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return (dot > name.lastIndexOf(u'/') ? name.left(dot) : name) + extension;
}

// The ink of a drawn line: where its pixels are not white, from the left and from the right.
QJsonArray inkOf(const QImage& page, int top, int height)
{
    int left = page.width();
    int right = -1;
    const int bottom = std::min(page.height(), top + height);
    for (int y = std::max(0, top); y < bottom; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            if ((row[x] & 0xFFFFFF) != 0xFFFFFF) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    if (right < 0)
        return {0, 0};
    return {left, right - left + 1};
}

class Exporter {
public:
    Exporter(std::shared_ptr<const ContentFolder> folder, Output& out)
        : m_folder(std::move(folder))
        , m_out(out)
    {
    }

    QStringList problems;

    void problem(const QString& text)
    {
        QMutexLocker lock(&m_problemsMutex);
        problems << text;
    }

    // Runs `work(i)` for i from 0 to count - 1 on a thread for each processor (a few at most):
    // pages and pictures are independent of each other.
    template <typename Work>
    static void parallel(qsizetype count, Work work)
    {
        std::atomic<qsizetype> next{0};
        std::vector<std::thread> threads;
        const int n = std::clamp(QThread::idealThreadCount(), 1, 4);
        for (int t = 0; t < n; ++t)
            threads.emplace_back([&] {
                for (qsizetype i = next++; i < count; i = next++)
                    work(i);
            });
        for (std::thread& thread : threads)
            thread.join();
    }

    bool writeData(const QString& name, const QJsonValue& value)
    {
        const QByteArray bytes = dataScript(name, value);
        const QString relative = QStringLiteral("data/%1.js").arg(name);
        if (m_out.upToDate(relative, keyOf(bytes)))
            return true;
        if (!m_out.write(relative, bytes, keyOf(bytes))) {
            problem(QStringLiteral("nie można zapisać pliku „%1”").arg(m_out.path(relative)));
            return false;
        }
        return true;
    }

    // A picture of the content as PNG; its name in the edition, or empty when it cannot be read.
    QString picture(const QString& name)
    {
        const QString relative = withExtension(QStringLiteral("pictures/") + webName(name), QStringLiteral(".png"));
        QByteArray bytes;
        try {
            bytes = m_folder->read(name);
        } catch (const FileError& error) {
            problem(error.message());
            return {};
        }
        const QByteArray key = keyOf(bytes) + ' ' + toolKey();
        if (m_out.upToDate(relative, key))
            return relative;
        try {
            const QImage image = loadPicture(*m_folder, name);
            if (!m_out.write(relative, pngBytes(image), key))
                problem(QStringLiteral("nie można zapisać pliku „%1”").arg(m_out.path(relative)));
        } catch (const FileError& error) {
            problem(error.message());
            return {};
        }
        return relative;
    }

    // A page drawn by the renderer at 1x and 2x, with its drawn lines and where their ink lies.
    // A page that cannot be read keeps its place with a message in Polish.
    QJsonObject page(const QString& name, const richtext::PageFormat& format)
    {
        const QString base = withExtension(QStringLiteral("pages/") + webName(name), QString());
        QJsonObject row{{QStringLiteral("file"), name}};
        QByteArray bytes;
        try {
            bytes = m_folder->read(name);
        } catch (const FileError& error) {
            problem(error.message());
            row[QStringLiteral("error")] = QStringLiteral("Nie można odczytać tej strony (%1).").arg(error.message());
            return row;
        }
        richtext::RichEdit edit(format.font);
        edit.load(bytes);
        QImage single = richtext::blankPage(format);
        QList<richtext::DrawnLine> lines;
        {
            QPainter painter(&single);
            edit.draw(painter, format.size, &lines);
        }
        QJsonArray drawn;
        for (const richtext::DrawnLine& line : lines) {
            const QJsonArray ink = inkOf(single, line.y, line.height);
            drawn.append(QJsonArray{line.y, line.height, ink[0], ink[1], line.text});
        }
        row[QStringLiteral("lines")] = drawn;
        const QByteArray key = keyOf(bytes) + ' ' + toolKey();
        const QString one = base + QStringLiteral(".png");
        const QString two = base + QStringLiteral("@2x.png");
        if (!m_out.upToDate(one, key))
            m_out.write(one, pngBytes(single), key);
        if (!m_out.upToDate(two, key)) {
            QImage doubled(format.size * 2, QImage::Format_RGB32);
            doubled.setDevicePixelRatio(2);
            doubled.fill(Qt::white);
            QPainter painter(&doubled);
            edit.draw(painter, format.size, nullptr);
            painter.end();
            m_out.write(two, pngBytes(doubled), key);
        }
        row[QStringLiteral("png")] = one;
        row[QStringLiteral("png2x")] = two;
        return row;
    }

    // The text the desktop prints for a page or an entry, as its printer reads it.
    QJsonArray printText(const QString& name)
    {
        try {
            return QJsonArray::fromStringList(printing::readPrintText(*m_folder, name, 200, 2000));
        } catch (const FileError&) {
            return {};
        }
    }

    QJsonArray chapters()
    {
        struct Job {
            const content::Chapter* chapter;
            int number;
        };
        std::vector<Job> jobs;
        for (const content::Chapter& chapter : content::chapters()) {
            for (int number = 1; number <= chapter.pages; ++number)
                jobs.push_back({&chapter, number});
        }
        std::vector<QJsonObject> rows(jobs.size());
        parallel(qsizetype(jobs.size()), [&](qsizetype i) {
            // Each thread its own fonts: none is shared between threads.
            const richtext::PageFormat format = richtext::chapterPageFormat();
            const content::Chapter& chapter = *jobs[size_t(i)].chapter;
            const int number = jobs[size_t(i)].number;
            QJsonObject row = page(chapter.folderName() + QStringLiteral("txt_%1.rtf").arg(number), format);
            row[QStringLiteral("illustration")] = picture(chapter.folderName() + QStringLiteral("ilus_%1.bmp").arg(number));
            row[QStringLiteral("print")] = printText(chapter.folderName() + QStringLiteral("txt_%1.txt").arg(number));
            const QString film = content::filmFor(chapter.folderName(), number);
            if (!film.isEmpty())
                row[QStringLiteral("film")] = withExtension(webName(film), QString());
            if (const content::PictureEntry* entry = content::pictureFor(chapter.folderName(), number)) {
                row[QStringLiteral("picture")] = picture(QString::fromLatin1(entry->file));
                row[QStringLiteral("caption")] = QString::fromUtf8(entry->caption);
            }
            rows[size_t(i)] = row;
        });
        QJsonArray chapters;
        size_t at = 0;
        for (const content::Chapter& chapter : content::chapters()) {
            QJsonArray pages;
            for (int number = 1; number <= chapter.pages; ++number)
                pages.append(rows[at++]);
            chapters.append(QJsonObject{{QStringLiteral("id"), chapter.id}, {QStringLiteral("pages"), pages}});
        }
        return chapters;
    }

    QJsonObject dictionary()
    {
        QJsonArray entries;
        QJsonObject definitions;
        QSet<QString> seen;
        QStringList toDraw; // each definition file once, in dictionary order
        try {
            content::DictionaryFile file(*m_folder, content::dictionaryFile());
            for (qsizetype i = 0; i < file.count(); ++i) {
                const QByteArray headword = content::THaslo::headwordBytes(file.readBytes(i)).toByteArray();
                const content::THaslo entry = file.read(i);
                QJsonObject row{{QStringLiteral("headword"), entry.Haslo},
                                // The bytes the search compares, one character a byte.
                                {QStringLiteral("bytes"), QString::fromLatin1(headword)}};
                try {
                    const QString definition = entry.definitionFile().pathToOpen();
                    const QString key = definition.toLower();
                    if (!seen.contains(key)) {
                        seen.insert(key);
                        toDraw << definition;
                    }
                    row[QStringLiteral("definition")] = key;
                } catch (const FileError& error) {
                    problem(content::dictionaryFile() + QStringLiteral(", rekord %1: ").arg(i) + error.message());
                    row[QStringLiteral("error")] = error.message();
                }
                if (entry.hasPicture()) {
                    try {
                        row[QStringLiteral("picture")] = picture(entry.pictureFile().pathToOpen());
                    } catch (const FileError& error) {
                        problem(content::dictionaryFile() + QStringLiteral(", rekord %1: ").arg(i) + error.message());
                    }
                }
                entries.append(row);
            }
        } catch (const FileError& error) {
            problem(error.message());
            return {{QStringLiteral("error"), error.message()}};
        }
        std::vector<QJsonObject> drawn(size_t(toDraw.size()));
        parallel(toDraw.size(), [&](qsizetype i) {
            const richtext::PageFormat format = richtext::dictionaryPageFormat();
            QJsonObject row = page(toDraw[i], format);
            row[QStringLiteral("print")] = printText(toDraw[i]);
            drawn[size_t(i)] = row;
        });
        for (qsizetype i = 0; i < toDraw.size(); ++i)
            definitions[toDraw[i].toLower()] = drawn[size_t(i)];
        return {{QStringLiteral("entries"), entries}, {QStringLiteral("definitions"), definitions}};
    }

    QJsonObject quiz()
    {
        QJsonArray categories;
        for (const content::QuizCategory& category : content::quizCategories()) {
            QJsonObject row{{QStringLiteral("number"), category.number},
                            {QStringLiteral("caption"), category.captionText()},
                            {QStringLiteral("file"), category.questionFileName()}};
            try {
                content::QuestionFile file(*m_folder, category.questionFileName());
                QJsonArray questions;
                for (qsizetype i = 0; i < file.count(); ++i) {
                    const content::TPytanie question = file.read(i);
                    QJsonObject q{{QStringLiteral("text"), question.Pytanie},
                                  {QStringLiteral("answers"), QJsonArray{question.Odp_1, question.Odp_2, question.Odp_3}},
                                  {QStringLiteral("right"), int(question.Dobra)}};
                    if (question.hasPicture()) {
                        try {
                            q[QStringLiteral("picture")] = picture(question.pictureFile().pathToOpen());
                        } catch (const FileError& error) {
                            problem(error.message());
                        }
                    }
                    questions.append(q);
                }
                row[QStringLiteral("questions")] = questions;
            } catch (const FileError& error) {
                problem(error.message());
                row[QStringLiteral("error")] = error.message();
            }
            categories.append(row);
        }
        // The verdicts' pictures, each once, by their names in the content.
        QJsonObject verdictPictures;
        for (int score = 0; score <= 12; ++score) {
            if (const content::Verdict* verdict = content::verdictFor(score, 12)) {
                const QString name = QString::fromLatin1(verdict->picture);
                if (!verdictPictures.contains(name))
                    verdictPictures[name] = picture(name);
            }
        }
        return {{QStringLiteral("categories"), categories}, {QStringLiteral("verdictPictures"), verdictPictures}};
    }

    QJsonObject index()
    {
        QJsonArray rows;
        try {
            content::IndexFile file(*m_folder, content::indexFile());
            for (qsizetype i = 0; i < file.count(); ++i) {
                const content::TIndexRecord record = file.read(i);
                rows.append(QJsonArray{record.Term, record.Chapter, record.Page});
            }
        } catch (const FileError& error) {
            problem(error.message());
            return {{QStringLiteral("error"), error.message()}, {QStringLiteral("file"), content::indexFile()}};
        }
        return {{QStringLiteral("rows"), rows}, {QStringLiteral("file"), content::indexFile()}};
    }

    QJsonObject cues()
    {
        QJsonObject tables;
        const std::pair<const char*, content::CueTable> kinds[] = {
            {"Form3", content::CueTable::MainMenu},
            {"Form4", content::CueTable::Viewer},
            {"Form5", content::CueTable::Dictionary},
            {"Form5.result", content::CueTable::QuizResult}};
        const char* const names[] = {"butelka", "drewno", "bep", "klucz", "pyk", "woda", "metal", "listwa", "plastik",
                                     "trzask", "swiatlo", "koniec", "k0", "k1", "k2", "k3", "k4", "k5", "wynik",
                                     "wiwat", "kraksa"};
        for (const auto& [table, kind] : kinds) {
            QJsonObject cues;
            for (const char* name : names) {
                const QString path = content::cuePath(kind, QString::fromLatin1(name));
                if (!path.isEmpty())
                    cues[QString::fromLatin1(name)] = withExtension(QStringLiteral("media/") + webName(path),
                                                                    QStringLiteral(".webm"));
            }
            tables[QString::fromLatin1(table)] = cues;
        }
        return tables;
    }

    // The help book and the two pages of the start window, as they lie in the content.
    QJsonObject documents()
    {
        QJsonObject documents;
        for (const char* name : {"zetron.htm", "czytaj.htm", "m_info.htm"}) {
            const QString relative = QStringLiteral("pages/") + QString::fromLatin1(name);
            try {
                const QByteArray bytes = m_folder->read(QString::fromLatin1(name));
                if (!m_out.upToDate(relative, keyOf(bytes)))
                    m_out.write(relative, bytes, keyOf(bytes));
                documents[QString::fromLatin1(name)] = relative;
            } catch (const FileError& error) {
                problem(error.message());
            }
        }
        return documents;
    }

    QList<MediaJob> mediaJobs() const
    {
        QList<MediaJob> jobs;
        QSet<QString> seen;
        auto add = [&](const QString& name, bool video) {
            const QString relative = withExtension(QStringLiteral("media/") + webName(name), QStringLiteral(".webm"));
            if (!seen.contains(relative)) {
                seen.insert(relative);
                jobs.append({name, relative, video});
            }
        };
        add(QStringLiteral("mov\\start.avi"), true);
        for (const content::FilmEntry& film : content::filmTable()) {
            add(QStringLiteral("mov\\") + QString::fromLatin1(film.file), true);
            add(QStringLiteral("mov_spk\\") + QString::fromLatin1(film.file), true);
        }
        for (const char* cue : content::allCueFiles())
            add(QString::fromLatin1(cue), false);
        return jobs;
    }

    // The shell, as compiled in from web/ of the sources.
    void shell()
    {
        QDirIterator files(QStringLiteral(":/web"), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString resource = files.next();
            QFile file(resource);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray bytes = file.readAll();
            const QString relative = resource.mid(QStringLiteral(":/web/").size());
            if (!m_out.upToDate(relative, keyOf(bytes)) && !m_out.write(relative, bytes, keyOf(bytes)))
                problem(QStringLiteral("nie można zapisać pliku „%1”").arg(m_out.path(relative)));
        }
    }

    const std::shared_ptr<const ContentFolder>& folder() const { return m_folder; }

private:
    std::shared_ptr<const ContentFolder> m_folder;
    Output& m_out;
    QMutex m_problemsMutex;
};

} // namespace

} // namespace zetron::tool::web

namespace zetron::tool {

int runExportWeb(const QStringList& args, QTextStream& out, QTextStream& err)
{
    using namespace web;
    QStringList positional;
    bool noMedia = false;
    for (const QString& arg : args) {
        if (arg == u"--no-media")
            noMedia = true;
        else if (arg.startsWith(u"--")) {
            err << "zetron-content export-web: nieznana opcja " << arg << '\n';
            positional.clear();
            break;
        } else
            positional << arg;
    }
    if (positional.size() != 2) {
        err << "użycie: zetron-content export-web KATALOG|OBRAZ_PŁYTY WYJŚCIE [--no-media]\n";
        return 2;
    }
    const std::shared_ptr<const ContentFolder> content = openSourceContent(positional[0], err);
    if (!content)
        return 1;
    if (!QDir().mkpath(positional[1])) {
        err << "zetron-content: nie można utworzyć katalogu „" << positional[1] << "”\n";
        return 1;
    }
    QElapsedTimer clock;
    clock.start();
    Output output(positional[1]);
    Exporter exporter(content, output);

    exporter.shell();
    QStringList layoutProblems;
    const QJsonObject layout = exportLayout(content, output, layoutProblems);
    exporter.writeData(QStringLiteral("layout"), layout);
    exporter.writeData(QStringLiteral("chapters"), exporter.chapters());
    exporter.writeData(QStringLiteral("dictionary"), exporter.dictionary());
    exporter.writeData(QStringLiteral("quiz"), exporter.quiz());
    exporter.writeData(QStringLiteral("index"), exporter.index());
    exporter.writeData(QStringLiteral("documents"), exporter.documents());
    exporter.writeData(QStringLiteral("cues"), exporter.cues());
    const qint64 drawnMs = clock.elapsed();

    QJsonObject media;
    int mediaFailed = 0;
    if (!noMedia) {
        const QList<MediaJob> jobs = exporter.mediaJobs();
        const QList<MediaResult> results =
            transcodeMedia(*content, jobs, output, std::clamp(QThread::idealThreadCount(), 1, 4));
        for (qsizetype i = 0; i < results.size(); ++i) {
            const MediaResult& result = results[i];
            if (result.ok) {
                media[result.relative] = QJsonObject{{QStringLiteral("sourceMs"), result.sourceMs}};
            } else {
                ++mediaFailed;
                exporter.problem(FileError::shown(jobs[i].name) + QStringLiteral(": ") + result.problem);
            }
        }
    }
    exporter.writeData(QStringLiteral("media"), media);

    if (!output.finish())
        exporter.problem(QStringLiteral("nie można zapisać pliku „%1”").arg(output.path(QStringLiteral(".zetron-web.json"))));
    // The pages were drawn on several threads: the report in the order of names, numbers as numbers.
    QCollator order;
    order.setNumericMode(true);
    std::sort(exporter.problems.begin(), exporter.problems.end(), order);
    for (const QString& problem : exporter.problems)
        err << "zetron-content: " << problem << '\n';
    out << "wydanie internetowe w katalogu " << output.folder() << ": zapisane pliki " << output.written()
        << ", bez zmian " << output.kept() << ", filmy i dźwięki " << media.size();
    if (mediaFailed)
        out << " (nieodczytane " << mediaFailed << ")";
    out << "; strony " << drawnMs << " ms, razem " << clock.elapsed() << " ms\n";
    return exporter.problems.isEmpty() ? 0 : 1;
}

} // namespace zetron::tool
