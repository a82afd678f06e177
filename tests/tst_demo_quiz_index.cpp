// The demo's quiz questions, index terms and extra pictures: every row fits its record and
// the Windows-1250 code page, every index term is found on the page it opens, and every
// picture is drawn at its size and written as a 24-bit bitmap.
#include "ExpectError.h"

#include "demo/Demo.h"
#include "demo/pictures/LargePictures.h"
#include "demo/PageMarkup.h"
#include "demo/PageSources.h"
#include "demo/QuizIndexData.h"

#include "content/Catalogue.h"
#include "content/MediaTables.h"

#include <QCollator>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <map>

using namespace zetron;
using namespace zetron::demo;
using namespace zetron::testing;

namespace {

// The names the index's Chapter field must hold, with the folder each one opens.
const std::map<QString, QString>& indexChapters()
{
    static const std::map<QString, QString> names = {
        {QStringLiteral("Historia komputerów"), QStringLiteral("kt_01\\")},
        {QStringLiteral("Wnętrze PC"), QStringLiteral("kt_02\\")},
        {QStringLiteral("Klawiatura i mysz"), QStringLiteral("kt_03\\")},
        {QStringLiteral("Monitor"), QStringLiteral("kt_07\\")},
        {QStringLiteral("Drukarka i skaner"), QStringLiteral("kt_06\\")},
        {QStringLiteral("Pamięci masowe"), QStringLiteral("kt_04\\")},
        {QStringLiteral("Multimedia"), QStringLiteral("kt_10\\")},
        {QStringLiteral("System operacyjny"), QStringLiteral("kt_05\\")},
    };
    return names;
}

struct Table {
    QStringList header;
    QList<QStringList> rows;  // every row split at tabs
    QList<int> lines;         // the file's line number of each row
};

Table readTable(const QString& fileName)
{
    Table table;
    const std::optional<QString> text = quizIndexDataText(fileName);
    if (!text)
        return table;
    const QStringList lines = text->split(u'\n');
    table.header = lines.first().split(u'\t');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines.at(i).isEmpty())
            continue;
        table.rows.append(lines.at(i).split(u'\t'));
        table.lines.append(int(i) + 1);
    }
    return table;
}

// True when every character of `text` has a Windows-1250 byte and comes back from it.
bool fitsWindows1250(const QString& text)
{
    QStringEncoder encoder("windows-1250");
    QStringDecoder decoder("windows-1250");
    const QByteArray bytes = encoder(text);
    return !encoder.hasError() && bytes.size() == text.size() && QString(decoder(bytes)) == text;
}

// The page texts of a chapter as the demo generator splits them: the heading and the plain
// text of every block, one page per entry, page 1 first.
QStringList chapterPageTexts(const content::Chapter& chapter)
{
    QStringList texts;
    const std::optional<QString> source = chapterText(chapter);
    if (!source)
        return texts;
    for (const PageText& page : chapterPages(chapter, *source)) {
        QStringList parts{page.heading};
        for (const PageBlock& block : page.blocks)
            for (const PageLine& line : block.lines)
                parts.append(plainText(line));
        texts.append(parts.join(u'\n'));
    }
    return texts;
}

// The width and bits per pixel of a Windows bitmap file's header; zeros when it is none.
struct BitmapHeader {
    qint32 width = 0;
    qint32 height = 0;
    quint16 bits = 0;
};

BitmapHeader bitmapHeader(const QByteArray& file)
{
    if (file.size() < 30 || !file.startsWith("BM"))
        return {};
    return {qFromLittleEndian<qint32>(file.constData() + 18), qFromLittleEndian<qint32>(file.constData() + 22),
            qFromLittleEndian<quint16>(file.constData() + 28)};
}

int distinctColours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

} // namespace

class TestDemoQuizIndex : public QObject {
    Q_OBJECT

private slots:
    void quizFiles_data();
    void quizFiles();
    void indexRowsFitAndAreSorted();
    void indexTermsAreOnTheirPages();
    void pictureTableCoversEveryPicture();
    void picturesAreWrittenAtTheirSize();
    void unknownSubjectOrEmptySizeIsRefused();
};

void TestDemoQuizIndex::quizFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("peryf") << QStringLiteral("peryf.tsv");
    QTest::newRow("podze") << QStringLiteral("podze.tsv");
    QTest::newRow("pamie") << QStringLiteral("pamie.tsv");
}

void TestDemoQuizIndex::quizFiles()
{
    QFETCH(QString, file);
    const Table table = readTable(file);
    QCOMPARE(table.header, (QStringList{QStringLiteral("Pytanie"), QStringLiteral("Ma_Obrazek"),
                                         QStringLiteral("Plik_Obrazka"), QStringLiteral("Odp_1"),
                                         QStringLiteral("Odp_2"), QStringLiteral("Odp_3"), QStringLiteral("Dobra")}));
    QVERIFY2(table.rows.size() >= 15, qPrintable(QStringLiteral("%1 questions").arg(table.rows.size())));

    QSet<int> rightAnswers;
    QSet<QString> questions;
    int withPicture = 0;
    for (qsizetype i = 0; i < table.rows.size(); ++i) {
        const QStringList& row = table.rows.at(i);
        const QString where = QStringLiteral("%1 line %2").arg(file).arg(table.lines.at(i));
        QVERIFY2(row.size() == 7, qPrintable(where));
        const QString& question = row.at(0);
        QVERIFY2(!question.isEmpty() && question.size() <= 200, qPrintable(where));
        QVERIFY2(!questions.contains(question), qPrintable(where + QStringLiteral(": question asked twice")));
        questions.insert(question);
        QVERIFY2(row.at(1) == u"0" || row.at(1) == u"1", qPrintable(where));
        if (row.at(1) == u"1") {
            ++withPicture;
            const QString& name = row.at(2);
            QVERIFY2(!name.isEmpty() && name.size() <= 20 && !name.contains(u'\\') && !name.contains(u'/') &&
                         !name.contains(QLatin1String("..")),
                     qPrintable(where + QStringLiteral(": picture name ") + name));
        } else {
            QVERIFY2(row.at(2).isEmpty(), qPrintable(where));
        }
        QSet<QString> answers;
        for (int a = 3; a <= 5; ++a) {
            QVERIFY2(!row.at(a).isEmpty() && row.at(a).size() <= 30, qPrintable(where + u' ' + row.at(a)));
            answers.insert(row.at(a));
        }
        QVERIFY2(answers.size() == 3, qPrintable(where + QStringLiteral(": two answers alike")));
        bool number = false;
        const int right = row.at(6).toInt(&number);
        QVERIFY2(number && right >= 1 && right <= 3, qPrintable(where));
        rightAnswers.insert(right);
        for (const QString& field : row)
            QVERIFY2(fitsWindows1250(field), qPrintable(where + QStringLiteral(": not Windows-1250: ") + field));
    }
    // a quiz whose right answer always sits in one place is answered without reading
    QCOMPARE(rightAnswers.size(), 3);
    QVERIFY2(withPicture >= 3 && withPicture <= 5, qPrintable(QString::number(withPicture)));
}

void TestDemoQuizIndex::indexRowsFitAndAreSorted()
{
    const Table table = readTable(QStringLiteral("indeks.tsv"));
    QCOMPARE(table.header, (QStringList{QStringLiteral("Term"), QStringLiteral("Chapter"), QStringLiteral("Page")}));
    QVERIFY2(table.rows.size() >= 250, qPrintable(QString::number(table.rows.size())));

    QCollator polish(QLocale(QLocale::Polish, QLocale::Poland));
    for (qsizetype i = 0; i < table.rows.size(); ++i) {
        const QStringList& row = table.rows.at(i);
        const QString where = QStringLiteral("indeks.tsv line %1").arg(table.lines.at(i));
        QVERIFY2(row.size() == 3, qPrintable(where));
        QVERIFY2(!row.at(0).trimmed().isEmpty() && row.at(0).size() <= 167, qPrintable(where));
        QVERIFY2(row.at(1).size() <= 25 && indexChapters().count(row.at(1)) == 1,
                 qPrintable(where + QStringLiteral(": chapter ") + row.at(1)));
        const content::Chapter* chapter = content::chapterByFolder(indexChapters().at(row.at(1)));
        QVERIFY(chapter);
        // only digits, so the jump reads exactly this number
        bool number = false;
        const int page = row.at(2).toInt(&number);
        QVERIFY2(number && row.at(2).size() <= 25 && !row.at(2).startsWith(u'+') && !row.at(2).startsWith(u'0') &&
                     page >= 1 && page <= chapter->pages,
                 qPrintable(where + QStringLiteral(": page ") + row.at(2)));
        for (const QString& field : row)
            QVERIFY2(fitsWindows1250(field), qPrintable(where + QStringLiteral(": not Windows-1250: ") + field));
        if (i > 0) {
            QVERIFY2(polish.compare(table.rows.at(i - 1).at(0), row.at(0)) <= 0,
                     qPrintable(where + QStringLiteral(": „%1” after „%2”").arg(row.at(0), table.rows.at(i - 1).at(0))));
        }
    }
}

void TestDemoQuizIndex::indexTermsAreOnTheirPages()
{
    std::map<QString, QStringList> pages;
    for (const auto& [name, folder] : indexChapters())
        pages[name] = chapterPageTexts(*content::chapterByFolder(folder));

    const Table table = readTable(QStringLiteral("indeks.tsv"));
    QVERIFY(!table.rows.isEmpty());
    QStringList missing;
    for (qsizetype i = 0; i < table.rows.size(); ++i) {
        const QStringList& row = table.rows.at(i);
        const QStringList& chapter = pages.at(row.at(1));
        const int page = row.at(2).toInt();
        QVERIFY(page >= 1 && page <= chapter.size());
        if (!chapter.at(page - 1).contains(row.at(0), Qt::CaseInsensitive))
            missing.append(QStringLiteral("line %1: „%2” not on page %3 of %4").arg(table.lines.at(i)).arg(row.at(0))
                               .arg(page).arg(row.at(1)));
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
}

void TestDemoQuizIndex::pictureTableCoversEveryPicture()
{
    const QList<ExtraPicture> pictures = extraPictures();
    std::map<QString, QSize> sizes;
    for (const ExtraPicture& picture : pictures) {
        QVERIFY2(sizes.count(picture.file) == 0, qPrintable(picture.file + QStringLiteral(" listed twice")));
        sizes[picture.file] = picture.size;
        QVERIFY2(largePictureSubjects().contains(picture.subject), qPrintable(picture.subject));
    }

    // the chapter pages' pictures and the valves: sizes that the picture window can show whole
    const QSize view(595, 348);
    QSet<QString> wanted{QStringLiteral("kt_09\\lampy.bmp")};
    for (const content::PictureEntry& entry : content::pictureTable())
        wanted.insert(QString::fromLatin1(entry.file));
    int larger = 0;
    bool exact = false;
    bool narrower = false;
    bool lower = false;
    for (const QString& file : wanted) {
        QVERIFY2(sizes.count(file) == 1, qPrintable(file + QStringLiteral(" has no row")));
        const QSize size = sizes.at(file);
        QVERIFY2(size.width() <= 895 && size.height() <= 628, qPrintable(file));
        larger += size.width() > view.width() || size.height() > view.height();
        exact = exact || size == view;
        narrower = narrower || size.width() < view.width();
        lower = lower || size.height() < view.height();
    }
    QVERIFY2(larger * 2 > int(wanted.size()), qPrintable(QString::number(larger)));
    QVERIFY(exact && narrower && lower);
    QCOMPARE(extraPictureCaption(QStringLiteral("kt_09\\lampy.bmp")), QStringLiteral("LAMPY ELEKTRONOWE"));
    QCOMPARE(extraPictureCaption(QStringLiteral("kt_09\\amiga_wb.bmp")), QStringLiteral("WORKBENCH"));

    // the quiz's question pictures and its verdicts fit the 190 x 145 picture beside the text
    QSet<QString> quizPictures{QStringLiteral("kt_08\\strz_zi.bmp"), QStringLiteral("kt_08\\strz_ni.bmp"),
                               QStringLiteral("kt_08\\strz_cz.bmp"), QStringLiteral("kt_08\\puchar.bmp")};
    for (const QString& file : {QStringLiteral("peryf.tsv"), QStringLiteral("podze.tsv"), QStringLiteral("pamie.tsv")}) {
        for (const QStringList& row : readTable(file).rows) {
            if (row.value(1) == u"1")
                quizPictures.insert(QStringLiteral("kt_08\\") + row.value(2));
        }
    }
    for (const QString& file : quizPictures) {
        QVERIFY2(sizes.count(file) == 1, qPrintable(file + QStringLiteral(" has no row")));
        QVERIFY2(sizes.at(file).width() <= 190 && sizes.at(file).height() <= 145, qPrintable(file));
    }
}

void TestDemoQuizIndex::picturesAreWrittenAtTheirSize()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    writeQuizIndexPictures(dir.path());
    for (const ExtraPicture& picture : extraPictures()) {
        QFile file(dir.filePath(QString(picture.file).replace(u'\\', u'/')));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(picture.file));
        const QByteArray bytes = file.readAll();
        const BitmapHeader header = bitmapHeader(bytes);
        QVERIFY2(header.bits == 24, qPrintable(picture.file));
        QCOMPARE(QSize(header.width, std::abs(header.height)), picture.size);
        // a drawing, not an empty or single-coloured sheet
        const QImage image = QImage::fromData(bytes, "BMP");
        QVERIFY2(distinctColours(image) > 40, qPrintable(picture.file));
    }
}

void TestDemoQuizIndex::unknownSubjectOrEmptySizeIsRefused()
{
    const auto refused = [](const QString& subject, QSize size) {
        const auto error = errorFrom<DemoError>([&] { drawLargePicture(subject, QString(), size); });
        return error ? error->message : QString();
    };
    QVERIFY(refused(QStringLiteral("no such thing"), QSize(100, 100)).contains(QStringLiteral("no such thing")));
    QVERIFY(!refused(QStringLiteral("trophy cup"), QSize(0, 145)).isEmpty());
    QCOMPARE(drawLargePicture(QStringLiteral("trophy cup"), QString(), QSize(190, 145)).size(), QSize(190, 145));
}

QTEST_MAIN(TestDemoQuizIndex)
#include "tst_demo_quiz_index.moc"
