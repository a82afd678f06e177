// `zetron-content check`: every fault planted in a small content folder is found, good files
// give no line, the demo content gives none at all, and a discoverer that hangs or crashes
// on one file costs only that file.
#include "Commands.h"
#include "ContentCheck.h"
#include "ContentProblems.h"
#include "PageImages.h"
#include "demo/AviWriter.h"

#include "content/Records.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace zetron;
using namespace zetron::content;
using zetron::testing::encodedImage;

namespace {

// Builds a small content folder with planted faults and checks that the content checker reports
// each of them and stays silent about the good files. The fixture is written once, before the
// tests; while writing, it notes in m_expected and m_good what the report must and must not say.
// The tests then read that folder through checkContent, or through runCheck with its output caught
// in a Run. Others cover the order of file names, misuse, a discoverer that hangs or crashes, and
// the demo content.
struct Run {
    int status = 0;
    QString out;
    QString err;
    QStringList lines() const { return out.split(u'\n', Qt::SkipEmptyParts); }
};

// Runs the command inside the test process, so the status is its return value and both outputs
// land in strings.
Run check(const QStringList& args)
{
    Run run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.status = tool::runCheck(args, out, err);
    out.flush();
    err.flush();
    return run;
}

// The fixed seed makes the same bytes on every run, so a fault planted with them is found or
// missed alike each time. Callers pass different seeds to get different files.
QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// One flat colour is enough, because the tests look at the format, the size and whether the file
// is whole, not at the picture.
QByteArray imageBytes(const QSize& size, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    return encodedImage(image, format);
}

// The frames are JPEG images of the size the film's header states. Callers cut or patch the
// finished bytes to make a single fault, so this film has to be right in itself.
QByteArray filmBytes()
{
    demo::AviFilm film;
    film.width = 64;
    film.height = 48;
    for (int i = 0; i < 3; ++i)
        film.frames << imageBytes(QSize(64, 48), "JPG");
    film.audio = demo::PcmSamples(2205, 0);
    return demo::aviFileBytes(film);
}

QByteArray soundBytes()
{
    return demo::wavFileBytes(demo::PcmSamples(2205, 100));
}

// The body goes in as it is, without escaping, so callers can pass control words and groups.
// Braces in it must balance, or the page gains a second fault.
QByteArray page(const QByteArray& body)
{
    return "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial CE;}}\\pard\\f0\\fs24 " + body + "}";
}

// Definitions are expected in this encoding; the source literals are Unicode and need converting,
// or each would be reported as UTF-8.
QByteArray windows1250(const QString& text)
{
    return QStringEncoder("windows-1250").encode(text);
}

// A refused record means the fixture itself is wrong, so the program stops at once. Records with
// faults are therefore written valid first and have their bytes changed afterwards.
template <typename Record>
QByteArray recordBytes(const Record& record)
{
    const Result<QByteArray> bytes = record.write();
    if (!bytes)
        qFatal("fixture record refused: %s", qPrintable(bytes.error()));
    return bytes.value();
}

// A fault that must be reported: the file's line holds `what`.
struct Expected {
    // The name as the guide writes it, in lower case with backslashes, whatever the letter case on
    // disc: KT_01/TXT_1.RTF is reported as kt_01\txt_1.rtf.
    QString file;
    // A fragment of the message, so wording around it may change without touching the fixture.
    QString what;
};

} // namespace

// Holds the fixture and the two lists that describe it. The writers below fill the lists as they
// write, which keeps a planted fault and its expectation side by side.
class ContentCheckTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Filled while the fixture is written and only read by the tests. One file may appear several
    // times, once for each fault that its lines must name.
    QList<Expected> m_expected;
    QStringList m_good; // files written whole and right: no line may name them

    // Takes the path as it is on disc, with forward slashes and its own letter case, and makes the
    // folders it needs. It records no expectation. A failed check leaves only this function, but
    // as it runs within initTestCase the failure keeps the tests from starting.
    void write(const QString& relative, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
        file.write(bytes);
    }
    // Takes two names: the one a report would use and the one on disc, which differ in letter case
    // for most good files. That shows that files are found whatever their case.
    void good(const QString& guideName, const QString& relative, const QByteArray& bytes)
    {
        write(relative, bytes);
        m_good << guideName;
    }
    // Writes the file and notes the fault in one step. For a second fault in the same file,
    // callers append to m_expected themselves.
    void fault(const QString& guideName, const QString& relative, const QByteArray& bytes, const QString& what)
    {
        write(relative, bytes);
        m_expected.append({guideName, what});
    }
    // Writes nothing. The expectation holds only as long as no other writer creates that file.
    void missing(const QString& guideName) { m_expected.append({guideName, QStringLiteral("brak pliku")}); }

    // A small content folder: a few files of every kind, some right (a few under names of
    // another letter case, as a Windows disc shows them), the others each with one fault.
    void writeFixture()
    {
        // 420 x 338 is the size the page window shows, so this picture is right. Its first 2000
        // bytes serve below as a cut one: the header is whole and most of the pixels are gone.
        const QByteArray illustration = imageBytes(QSize(420, 338), "BMP");
        good(QStringLiteral("kt_01\\txt_1.rtf"), QStringLiteral("KT_01/TXT_1.RTF"), page("Strona pierwsza\\par"));
        good(QStringLiteral("kt_01\\ilus_1.bmp"), QStringLiteral("KT_01/Ilus_1.bmp"), illustration);
        good(QStringLiteral("kt_01\\txt_1.txt"), QStringLiteral("KT_01/txt_1.TXT"), "Strona pierwsza\r\n");
        // Two groups are opened and neither is closed, which is how a file cut in the middle
        // looks.
        fault(QStringLiteral("kt_01\\txt_2.rtf"), QStringLiteral("KT_01/txt_2.rtf"), "{\\rtf1 {\\b urwany tek",
              QStringLiteral("plik RTF jest urwany"));
        // A whole, readable picture, so its size is the only thing left to report.
        fault(QStringLiteral("kt_01\\ilus_2.bmp"), QStringLiteral("KT_01/ilus_2.bmp"), imageBytes(QSize(100, 80), "BMP"),
              QStringLiteral("obraz ma 100 x 80 punktów, a okno pokazuje go w 420 x 338"));
        missing(QStringLiteral("kt_01\\txt_2.txt"));
        fault(QStringLiteral("kt_01\\txt_3.rtf"), QStringLiteral("KT_01/txt_3.rtf"), randomBytes(3000, 1),
              QStringLiteral("to nie jest plik RTF"));
        fault(QStringLiteral("kt_01\\ilus_3.bmp"), QStringLiteral("KT_01/ilus_3.bmp"), illustration.first(2000),
              QStringLiteral("obraz BMP jest urwany"));
        // Neither good() nor fault(): the test asks for no line about this file and forbids none.
        write(QStringLiteral("KT_01/txt_3.txt"), "tekst\r\n");
        // The 300 groups are closed again and sit inside the page's own group, so the depth
        // reaches 301 while the braces balance. Only the nesting is wrong, not the end of the
        // file.
        fault(QStringLiteral("kt_01\\txt_4.rtf"), QStringLiteral("KT_01/txt_4.rtf"),
              page(QByteArray(300, '{') + "głęboko" + QByteArray(300, '}')),
              QStringLiteral("grupy są zagnieżdżone głębiej"));
        // Font sizes in RTF count half points, so 99999 asks for letters of almost 50000 points.
        // The page is otherwise well formed.
        fault(QStringLiteral("kt_01\\txt_5.rtf"), QStringLiteral("KT_01/txt_5.rtf"), page("\\fs99999 olbrzym\\par"),
              QStringLiteral("wartość formatowania spoza zakresu"));
        // Five bytes announced as PNG, without the signature each PNG file starts with. The text
        // around the picture is fine.
        fault(QStringLiteral("kt_01\\txt_6.rtf"), QStringLiteral("KT_01/txt_6.rtf"),
              page("{\\pict\\pngblip 0102030405} obraz\\par"), QStringLiteral("obrazu w tekście nie da się odczytać"));
        // An empty file exists, so it must be told as empty and not as missing.
        fault(QStringLiteral("kt_01\\txt_7.rtf"), QStringLiteral("KT_01/txt_7.rtf"), {}, QStringLiteral("plik jest pusty"));
        // Nothing in the fixture mentions these two files, and no KT_10 folder is made at all. The
        // checker has to know by itself which pages a chapter has.
        missing(QStringLiteral("kt_01\\txt_37.rtf"));
        missing(QStringLiteral("kt_10\\ilus_17.bmp"));

        const QByteArray film = filmBytes();
        good(QStringLiteral("mov\\h_lampy.avi"), QStringLiteral("MOV/H_LAMPY.AVI"), film);
        good(QStringLiteral("mov\\start.avi"), QStringLiteral("MOV/Start.avi"), film);
        // Half a film keeps its RIFF header, which still states the full length, so the file is
        // seen as cut and not as some other format.
        fault(QStringLiteral("mov_spk\\h_lampy.avi"), QStringLiteral("mov_spk/h_lampy.avi"), film.first(film.size() / 2),
              QStringLiteral("plik jest urwany"));
        fault(QStringLiteral("mov\\tranzys.avi"), QStringLiteral("MOV/tranzys.avi"), randomBytes(5000, 2),
              QStringLiteral("to nie jest plik AVI (brak nagłówka RIFF)"));
        // A proper RIFF file of another kind. The message must name that kind, unlike the random
        // bytes above, which have no RIFF header.
        fault(QStringLiteral("mov_spk\\tranzys.avi"), QStringLiteral("mov_spk/tranzys.avi"), soundBytes(),
              QStringLiteral("to nie jest plik AVI (plik RIFF rodzaju „WAVE”)"));
        // A film whose pictures are in a format GStreamer has no decoder for.
        QByteArray unknownCodec = film;
        // The new code is as long as the old one, so the sizes and offsets in the file stay right
        // and the codec is the only fault.
        unknownCodec.replace("MJPG", "QQQQ");
        fault(QStringLiteral("mov\\h_zx48.avi"), QStringLiteral("MOV/h_zx48.avi"), unknownCodec,
              QStringLiteral("GStreamer nie ma dekodera"));
        // RIFF 'AVI ' around chunks that are no film at all.
        QByteArray notAFilm = "RIFF" + QByteArray(4, '\0') + "AVI " + "JUNK" + QByteArray::fromHex("08000000") + "12345678";
        // The size field at byte 4 leaves out the first 8 bytes. The file has 28 bytes, made of 4
        // + 4 + 4 for the header, 8 for the chunk's name and length and 8 of data, so the field
        // gets 20. A wrong size would be reported as a cut file and hide the missing film data.
        qToLittleEndian<quint32>(quint32(notAFilm.size() - 8), notAFilm.data() + 4);
        fault(QStringLiteral("mov\\h_zx128+.avi"), QStringLiteral("MOV/h_zx128+.avi"), notAFilm,
              QStringLiteral("brak fragmentu „LIST:movi”"));
        missing(QStringLiteral("mov_spk\\h_zx48.avi"));

        const QByteArray sound = soundBytes();
        good(QStringLiteral("fx\\fx_b1.wav"), QStringLiteral("FX/FX_B1.WAV"), sound);
        // As with the film, the header is whole and promises more data than follows.
        fault(QStringLiteral("fx\\fx_d1.wav"), QStringLiteral("FX/fx_d1.wav"), sound.first(sound.size() - 1000),
              QStringLiteral("plik jest urwany"));
        fault(QStringLiteral("fx\\fx_k1.wav"), QStringLiteral("FX/fx_k1.wav"), randomBytes(2000, 3),
              QStringLiteral("to nie jest plik WAV"));

        // A picture of this chapter may have another size than the 420 x 338 of the page window:
        // 600 x 400 must give no line.
        good(QStringLiteral("kt_09\\amiga_wb.bmp"), QStringLiteral("KT_09/AMIGA_WB.BMP"), imageBytes(QSize(600, 400), "BMP"));
        fault(QStringLiteral("kt_09\\pg_zasilanie.bmp"), QStringLiteral("KT_09/pg_zasilanie.bmp"), {},
              QStringLiteral("plik jest pusty"));
        fault(QStringLiteral("kt_09\\plyta_ogol.bmp"), QStringLiteral("KT_09/plyta_ogol.bmp"), randomBytes(4000, 4),
              QStringLiteral("nie da się go odczytać jako obrazu BMP"));

        good(QStringLiteral("zetron.htm"), QStringLiteral("ZETRON.HTM"), "<html><body><h1>Pomoc</h1></body></html>");
        // Random bytes under a page's name: having the file is not enough, it must look like HTML.
        fault(QStringLiteral("czytaj.htm"), QStringLiteral("czytaj.htm"), randomBytes(500, 5),
              QStringLiteral("to nie jest strona HTML"));
        missing(QStringLiteral("m_info.htm"));

        // The dictionary goes before the quiz, whose first question shows mysz.jpg, a picture that
        // writeDictionary creates.
        writeDictionary();
        writeQuiz();
        writeIndex();

        good(QStringLiteral("kt_08\\strz_zi.bmp"), QStringLiteral("KT_08/STRZ_ZI.BMP"), imageBytes(QSize(190, 145), "BMP"));
        // A sound PNG under a .bmp name. It must be refused, so the format is judged by the name
        // and not guessed from the contents.
        fault(QStringLiteral("kt_08\\puchar.bmp"), QStringLiteral("KT_08/puchar.bmp"), imageBytes(QSize(190, 145), "PNG"),
              QStringLiteral("nie da się go odczytać jako obrazu BMP"));
        missing(QStringLiteral("kt_08\\strz_cz.bmp"));
    }

    // Builds nine records and a remainder in memory, planting a definition or picture file with
    // most of them. The messages number records from 0 in the order they are appended, so a record
    // put in the middle shifts the numbers expected after it.
    void writeDictionary()
    {
        const QString dictionary = QStringLiteral("kt_08\\slownik.adb");
        QByteArray records;
        // In the records here the third value is 1 when a picture name follows and 0 when it is
        // left empty. This first record is right, and later ones borrow its definition so that
        // they carry only their own fault.
        records += recordBytes(THaslo{QStringLiteral("mysz"), QStringLiteral("mysz.txt"), 1, QStringLiteral("mysz.jpg")});
        good(QStringLiteral("kt_08\\mysz.txt"), QStringLiteral("KT_08/MYSZ.TXT"),
             windows1250(QStringLiteral("Mysz – urządzenie wskazujące.\r\nŁączy się z komputerem.\r\n")));
        good(QStringLiteral("kt_08\\mysz.jpg"), QStringLiteral("KT_08/Mysz.JPG"), imageBytes(QSize(190, 145), "JPG"));
        // Two records share a definition: its fault is told once.
        records += recordBytes(THaslo{QStringLiteral("myszka"), QStringLiteral("mysz.txt"), 0, {}});
        records += recordBytes(THaslo{QStringLiteral("modem"), QStringLiteral("modem.txt"), 0, {}});
        missing(QStringLiteral("kt_08\\modem.txt"));
        QByteArray overlong = recordBytes(THaslo{QStringLiteral("monitor"), QStringLiteral("mysz.txt"), 0, {}});
        // Byte 0 is the length byte of the first field, which has room for 30 characters. Reading
        // 45 would run on into the next field, so the checker must refuse the length instead of
        // using it.
        overlong[0] = char(45);
        records += overlong;
        m_expected.append({dictionary, QStringLiteral("rekord 3: pole Haslo (bajt 0) ma bajt długości 45, a mieści "
                                                      "najwyżej 30 znaków")});
        QByteArray outside = recordBytes(THaslo{QStringLiteral("dysk"), QStringLiteral("dysk.txt"), 0, {}});
        // The first field takes bytes 0 to 30 and the length byte of the second is byte 31, so its
        // text starts at 32. The old and the new name both have 8 characters, so that length byte
        // stays right. The name now points outside the folder, which must be reported and not
        // followed.
        outside.replace(32, 8, "..\\x.txt");
        records += outside;
        m_expected.append({dictionary, QStringLiteral("rekord 4: pole Plik_Tekstu „..\\x.txt” nie jest samą nazwą pliku")});
        // Two faults from one record: its definition is saved in UTF-8 and its picture does not
        // exist. Each belongs to the file concerned, not to the dictionary.
        records += recordBytes(THaslo{QStringLiteral("pamięć"), QStringLiteral("pamiec.txt"), 1, QStringLiteral("brak.bmp")});
        fault(QStringLiteral("kt_08\\pamiec.txt"), QStringLiteral("KT_08/pamiec.txt"),
              QStringLiteral("Pamięć operacyjna\r\n").toUtf8(), QStringLiteral("zapisany w UTF-8"));
        missing(QStringLiteral("kt_08\\brak.bmp"));
        records += recordBytes(THaslo{QStringLiteral("drukarka"), QStringLiteral("mysz.txt"), 1, QStringLiteral("druk.jpg")});
        const QByteArray jpeg = imageBytes(QSize(190, 145), "JPG");
        // The cut takes the end marker of the JPEG data with it, while the start still looks like
        // a good picture.
        fault(QStringLiteral("kt_08\\druk.jpg"), QStringLiteral("KT_08/druk.jpg"), jpeg.first(jpeg.size() - 100),
              QStringLiteral("obraz JPEG jest urwany"));
        records += recordBytes(THaslo{QStringLiteral("procesor"), QStringLiteral("proc.txt"), 0, {}});
        fault(QStringLiteral("kt_08\\proc.txt"), QStringLiteral("KT_08/proc.txt"), page("Procesor\\par"),
              QStringLiteral("to plik RTF, a definicja ma być zwykłym tekstem"));
        records += recordBytes(THaslo{QStringLiteral("skaner"), QStringLiteral("skaner.txt"), 0, {}});
        fault(QStringLiteral("kt_08\\skaner.txt"), QStringLiteral("KT_08/skaner.txt"), QByteArray("Skaner\r\nna\0zwa\r\n", 16),
              QStringLiteral("bajt 0x00 w wierszu 2 nie jest znakiem tekstu"));
        // Seven letters, fewer than a record needs, so the file's length is no multiple of the
        // record size. The records before them must still be read.
        records += "resztka";
        // Written last, once the records are complete. The remainder is the fault noted here;
        // those of single records are in the list already.
        fault(dictionary, QStringLiteral("KT_08/SLOWNIK.ADB"), records,
              QStringLiteral("ostatnie 7 bajtów nie tworzy rekordu"));
    }

    // Three question files: one with faults in single records, one empty and one not there. Record
    // numbers again follow the order of appending.
    void writeQuiz()
    {
        const QString questions = QStringLiteral("kt_08\\peryf.adq");
        QByteArray records;
        // A right question: its picture comes from the dictionary fixture and its answer, 3, is
        // the last of the three.
        records += recordBytes(TPytanie{QStringLiteral("Co to jest mysz?"), 1, QStringLiteral("mysz.jpg"),
                                        QStringLiteral("urządzenie"), QStringLiteral("zwierzę"), QStringLiteral("oba"), 3});
        QByteArray wrongAnswer = recordBytes(TPytanie{QStringLiteral("Ile?"), 0, {}, QStringLiteral("1"),
                                                      QStringLiteral("2"), QStringLiteral("3"), 1});
        // The right answer is stored as a little-endian 32-bit number at byte 316. A question has
        // three answers, so 7 points at none. The record was first written with a valid 1 and is
        // changed afterwards.
        qToLittleEndian<qint32>(7, wrongAnswer.data() + 316);
        records += wrongAnswer;
        m_expected.append({questions, QStringLiteral("rekord 1: pole Dobra ma wartość 7")});
        records += recordBytes(TPytanie{QStringLiteral("Co widać?"), 1, QStringLiteral("pyt.gif"), QStringLiteral("a"),
                                        QStringLiteral("b"), QStringLiteral("c"), 2});
        fault(QStringLiteral("kt_08\\pyt.gif"), QStringLiteral("KT_08/pyt.gif"), randomBytes(300, 6),
              QStringLiteral("nie da się go odczytać jako obrazu GIF"));
        // Written without fault(), because its faults have been noted above, one by one.
        write(QStringLiteral("KT_08/PERYF.ADQ"), records);
        // An empty question file has its own message about having no question, not the general one
        // for empty files.
        fault(QStringLiteral("kt_08\\podze.adq"), QStringLiteral("KT_08/podze.adq"), {},
              QStringLiteral("plik nie ma ani jednego pytania"));
        missing(QStringLiteral("kt_08\\pamie.adq"));
    }

    // The records differ only in chapter and page, and the expected messages count them from 0. No
    // other fixture file is needed: a record is checked against the guide's chapters and their
    // page counts.
    void writeIndex()
    {
        const QString index = QStringLiteral("kt_08\\indeks.adb");
        QByteArray records;
        records += recordBytes(TIndexRecord{QStringLiteral("monitor CRT"), QStringLiteral("Monitor"), QStringLiteral("3")});
        // Two small differences at once, a lower-case letter and a space at the end. Chapter names
        // must match exactly, yet the message points to the one that was probably meant.
        records += recordBytes(TIndexRecord{QStringLiteral("LCD"), QStringLiteral("monitor "), QStringLiteral("9")});
        m_expected.append({index, QStringLiteral("rekord 1: rozdział „monitor ” nie jest żadnym z ośmiu rozdziałów "
                                                 "(różni się wielkością liter lub odstępami od „Monitor”)")});
        // One page past the end: the chapter has pages 1 to 18, so 19 is the smallest number that
        // is too large.
        records += recordBytes(TIndexRecord{QStringLiteral("OSD"), QStringLiteral("Monitor"), QStringLiteral("19")});
        m_expected.append({index, QStringLiteral("rekord 2: strona 19 leży poza rozdziałem „Monitor”, który ma strony "
                                                 "od 1 do 18")});
        // The page is stored as text, so it can hold something that is no number. The chapter name
        // is right here.
        records += recordBytes(TIndexRecord{QStringLiteral("mysz"), QStringLiteral("Klawiatura i mysz"), QStringLiteral("ósma")});
        m_expected.append({index, QStringLiteral("rekord 3: pole Page „ósma” nie jest numerem strony")});
        // A page with a space before the number; no fault is noted for it.
        records += recordBytes(TIndexRecord{QStringLiteral("Amiga"), QStringLiteral("Historia komputerów"), QStringLiteral(" 18")});
        write(QStringLiteral("KT_08/Indeks.adb"), records);
    }

private slots:
    // QTest calls this once, before the other tests. They only read the folder, so they can share
    // it.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        writeFixture();
    }

    // Compares the report with both lists: each noted fault must have its line, and no good file
    // may have one. Extra lines about other files are allowed, since most of the guide's files are
    // simply missing here.
    void findsEveryPlantedFault()
    {
        int probed = 0;
        int total = 0;
        tool::CheckSettings settings;
        // Called as media files are probed. The count must rise by exactly one each time, so a
        // file skipped or counted twice shows at once.
        settings.mediaProgress = [&](int done, int all) {
            QCOMPARE(done, probed + 1);
            probed = done;
            total = all;
        };
        const tool::ContentReport report = tool::checkContent(m_dir.path(), settings);
        // Without this, a run that probed nothing would leave both numbers at 0 and pass the
        // comparison further down.
        QVERIFY(total > 0);
        const QStringList lines = testing::problemLines(report);
        // Such a line means that probing itself failed. Looking for it first gives the real cause,
        // instead of a list of film faults that were not found.
        QVERIFY2(lines.filter(QStringLiteral("GStreamer nie zbadał")).isEmpty(), qPrintable(lines.join(u'\n')));
        QCOMPARE(probed, total);
        for (const Expected& expected : std::as_const(m_expected)) {
            // The separator belongs to the search, and the name must open the line, so a file
            // mentioned inside another file's message does not count.
            const QString start = expected.file + QStringLiteral(": ");
            const bool found = std::any_of(lines.cbegin(), lines.cend(), [&](const QString& line) {
                return line.startsWith(start) && line.contains(expected.what);
            });
            // The failure text adds the lines that the file did get, which shows whether the
            // wording changed or the fault was missed.
            QVERIFY2(found, qPrintable(QStringLiteral("not reported: %1%2\n").arg(start, expected.what)
                                       + lines.filter(start).join(u'\n')));
        }
        for (const QString& file : std::as_const(m_good)) {
            const QStringList named = lines.filter(file + QStringLiteral(": "));
            QVERIFY2(named.isEmpty(), qPrintable(named.join(u'\n')));
        }
        // A file shared by two records and a fault of a file are each told once.
        QCOMPARE(lines.filter(QStringLiteral("kt_08\\skaner.txt: ")).size(), 1);
        // A set drops repeated lines, so equal sizes mean that no line was printed twice.
        QCOMPARE(QSet<QString>(lines.cbegin(), lines.cend()).size(), lines.size());

        // Files in a stable order: by name, numbers as numbers.
        for (qsizetype i = 1; i < report.problems.size(); ++i)
            QVERIFY(!tool::pathBefore(report.problems[i].file, report.problems[i - 1].file));
        // Neither page was written, so both are reported missing. In plain character order txt_10
        // would come before txt_2, because 1 sorts before 2.
        const qsizetype page2 = lines.indexOf(QStringLiteral("kt_01\\txt_2.txt: brak pliku"));
        const qsizetype page10 = lines.indexOf(QStringLiteral("kt_01\\txt_10.txt: brak pliku"));
        QVERIFY(page2 >= 0 && page10 > page2);
    }

    // The same folder is checked twice, once as text and once as JSON, and the two outputs must
    // agree in number, wording and order.
    void printsOneLinePerProblemAndTheSummary()
    {
        const Run run = check({m_dir.path()});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        QStringList lines = run.lines();
        // Taken off the list, so the lines left are the problems and their number must equal the
        // one that ends the summary.
        const QString summary = lines.takeLast();
        QVERIFY2(summary.startsWith(QStringLiteral("sprawdzone pliki: ")), qPrintable(summary));
        QVERIFY(summary.endsWith(QStringLiteral("; problemy: %1").arg(lines.size())));
        for (const QString& line : std::as_const(lines))
            QVERIFY2(line.contains(QStringLiteral(": ")), qPrintable(line));

        const Run json = check({QStringLiteral("--json"), m_dir.path()});
        QCOMPARE(json.status, 1);
        // Output that is not valid JSON gives an empty object here, and the count of problems
        // below then fails.
        const QJsonObject object = QJsonDocument::fromJson(json.out.toUtf8()).object();
        const QJsonArray problems = object.value(QStringLiteral("problems")).toArray();
        QCOMPARE(problems.size(), lines.size());
        QCOMPARE(object.value(QStringLiteral("problemCount")).toInt(), lines.size());
        // File and problem joined by a colon and a space must give the text line at the same
        // place. The sizes were compared above, so the index stays within the list.
        for (qsizetype i = 0; i < problems.size(); ++i) {
            const QJsonObject problem = problems[i].toObject();
            QCOMPARE(problem.value(QStringLiteral("file")).toString() + QStringLiteral(": ")
                         + problem.value(QStringLiteral("problem")).toString(),
                     lines[i]);
        }
    }

    void namesAreOrderedWithNumbersAsNumbers_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // Compared character by character, page 10 would come first.
        QTest::newRow("page 2 before page 10") << "kt_01\\txt_2.rtf" << "kt_01\\txt_10.rtf";
        QTest::newRow("letter case aside") << "KT_01\\txt_3.rtf" << "kt_01\\txt_4.rtf";
        QTest::newRow("a shorter name first") << "mov\\exp_win.avi" << "mov\\exp_win1.avi";
        // The digits count as a number, so 002 is 2 and goes before 10.
        QTest::newRow("leading zeros") << "fx\\klaw_002.wav" << "fx\\klaw_10.wav";
        QTest::newRow("folders in order") << "kt_09\\a.bmp" << "kt_10\\a.bmp";
    }

    // Checks both directions and a name against itself. A sort needs a comparison that is false
    // for equal names; one that said true there could leave the order undefined.
    void namesAreOrderedWithNumbersAsNumbers()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QVERIFY(tool::pathBefore(first, second));
        QVERIFY(!tool::pathBefore(second, first));
        QVERIFY(!tool::pathBefore(first, first));
    }

    // Where a folder is given with another mistake it is the current one, which exists, so the row
    // fails for the reason in its name.
    void misuseExitsWithTwo_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no folder") << QStringList{};
        QTest::newRow("no such folder") << QStringList{QStringLiteral("/nie/ma/takiego/katalogu")};
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--szybko"), QStringLiteral(".")};
        QTest::newRow("two folders") << QStringList{QStringLiteral("."), QStringLiteral(".")};
    }

    // Status 2 keeps misuse apart from 1, which means that problems were found. The complaint goes
    // to standard error and leaves the output empty.
    void misuseExitsWithTwo()
    {
        QFETCH(QStringList, args);
        const Run run = check(args);
        QCOMPARE(run.status, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY(!run.err.isEmpty());
    }

    void aHangingOrCrashingDiscovererCostsOnlyThatFile()
    {
        // A stand-in for the discoverer that hangs on one file and crashes on another.
        QTemporaryDir folder;
        const QString script = folder.filePath(QStringLiteral("discoverer"));
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The script drops its first three arguments and takes the rest as files. For a name with
        // "hang" it turns itself into a sleep, so ending the process leaves no child behind; for
        // "crash" it kills itself with a signal, as a real crash would. Other files get a short
        // report in the form the probe reads.
        file.write("#!/bin/sh\n"
                   "shift 3\n"
                   "for f in \"$@\"; do\n"
                   "  echo \"Analyzing file://$f\"\n"
                   "  case \"$f\" in *hang*) exec sleep 60;; *crash*) kill -SEGV $$;; esac\n"
                   "  echo \"Done discovering file://$f\"\n"
                   "  echo\n"
                   "  echo 'Properties:'\n"
                   "  echo '  container #0: video/x-msvideo'\n"
                   "  echo '    video #1: image/jpeg, width=(int)420'\n"
                   "done\n");
        // Closing writes out the buffer and must come before the run: Linux refuses to execute a
        // file that is still open for writing.
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        tool::MediaProbe probe(1);
        probe.setProgram(script);
        QVERIFY(probe.available());
        // The files need not exist, as the script looks only at their names. A good file follows
        // each bad one, which shows that probing goes on after a hang and after a crash.
        const QStringList files{QStringLiteral("/a.avi"), QStringLiteral("/hang.avi"), QStringLiteral("/b.avi"),
                                QStringLiteral("/crash.avi"), QStringLiteral("/c.avi")};
        QElapsedTimer timer;
        timer.start();
        const QList<tool::MediaFacts> facts = probe.probe(files);
        // The script would sleep for 60 s, so ending in under 30 s proves that the hanging process
        // was stopped and not waited for.
        QVERIFY(timer.elapsed() < 30000);
        // One result for each file, in the order asked. The loop below relies on that when it uses
        // the same index for both lists.
        QCOMPARE(facts.size(), files.size());
        using Outcome = tool::MediaFacts::Outcome;
        const QList<Outcome> expected{Outcome::Read, Outcome::TimedOut, Outcome::Read, Outcome::Crashed, Outcome::Read};
        for (qsizetype i = 0; i < files.size(); ++i) {
            QCOMPARE(facts[i].outcome, expected[i]);
            // Only files that were read have a container and streams to compare; for the others
            // the outcome is all that is checked.
            if (expected[i] == Outcome::Read) {
                QCOMPARE(facts[i].container, QStringLiteral("video/x-msvideo"));
                QCOMPARE(facts[i].videoStreams, QStringList{QStringLiteral("image/jpeg, width=(int)420")});
            }
        }
    }

    // Passes once the demo content is complete: every group of it written beside the program.
    void theDemoContentHasNoProblem()
    {
        // Default settings, without a progress callback. The folder is fixed at build time.
        const tool::ContentReport report = tool::checkContent(QStringLiteral(ZETRON_DEMO_DIR), {});
        const QStringList lines = testing::problemLines(report);
        // A demo folder that is not complete could give very many lines, so the message has the
        // total and the first 40.
        QVERIFY2(lines.isEmpty(), qPrintable(QStringLiteral("%1 problems, the first ones:\n").arg(lines.size())
                                             + lines.mid(0, 40).join(u'\n')));
        // A check that looked at nothing would find no problem either; the count makes sure that
        // the demo content was really there.
        QVERIFY(report.filesChecked > 1000);
    }
};

QTEST_MAIN(ContentCheckTest)
#include "tst_content_check.moc"
