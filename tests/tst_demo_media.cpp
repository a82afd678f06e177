// The sounds and films of the demo content: WAV and AVI files that players accept, every cue
// file of the tables, and page films whose narrated version really speaks.
#include "ExpectError.h"
#include "PageImages.h"

#include "demo/AviWriter.h"
#include "demo/Demo.h"
#include "demo/DemoData.h"
#include "demo/FilmScripts.h"
#include "demo/FilmWriter.h"
#include "demo/SpeechSynth.h"
#include "demo/WavWriter.h"

#include "content/CueTables.h"
#include "content/MediaTables.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cmath>

using namespace zetron;
using namespace zetron::demo;
using namespace zetron::testing;

namespace {

// Fields are read in the file's little-endian order whatever the host's, and from any address,
// aligned or not. There is no bounds check, so the caller must know that two bytes exist at the
// offset.
quint16 u16At(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// Needs four bytes at the offset. parseChunks makes sure of them before it reads a size, and the
// tests compare chunk sizes before they read fields by position.
quint32 u32At(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// One node of the tree that parseChunks builds. Both offsets count from the start of the file, not
// from the parent, so a test can use them directly with mid() and u32At().
struct Chunk {
    QByteArray id;        // "LIST", "RIFF" or a chunk id
    QByteArray listType;  // for lists: "hdrl", "movi", ...
    qsizetype at = 0;     // offset of the id
    qsizetype body = 0;   // offset of the body (after the list type for lists)
    // Counts neither the eight header bytes nor the pad byte that follows an odd body. For a list
    // it does include the four bytes of the list type.
    quint32 size = 0;     // the size field
    // Filled for "LIST" chunks only; empty for the others.
    QList<Chunk> children;
};

// Reads the chunks that fill [begin, end) exactly; returns what is wrong, or an empty string.
QString parseChunks(const QByteArray& file, qsizetype begin, qsizetype end, QList<Chunk>& out)
{
    qsizetype at = begin;
    while (at < end) {
        // RIFF puts every chunk on an even offset, so an odd one means that a pad byte went
        // missing or a size field is off.
        if (at % 2 != 0)
            return QStringLiteral("chunk at odd offset %1").arg(at);
        // Must come before the reads below, which take the id and the size from these eight bytes.
        if (at + 8 > end)
            return QStringLiteral("chunk header at %1 runs past its parent").arg(at);
        Chunk chunk;
        chunk.id = file.mid(at, 4);
        chunk.at = at;
        chunk.size = u32At(file, at + 4);
        chunk.body = at + 8;
        // The end of the body without its pad byte. A chunk at 100 with size 101 stops at 209, and
        // the next one starts at 210.
        const qsizetype stop = at + 8 + chunk.size;
        if (stop > end)
            return QStringLiteral("chunk %1 at %2 runs past its parent").arg(QString::fromLatin1(chunk.id)).arg(at);
        // A list too short for its own type is caught by the recursion: with size 0 at offset 12,
        // stop is 20 but the body starts at 24, so the inner call reports an overrun of 4.
        if (chunk.id == "LIST") {
            chunk.listType = file.mid(at + 8, 4);
            chunk.body = at + 12;
            const QString inner = parseChunks(file, chunk.body, stop, chunk.children);
            if (!inner.isEmpty())
                return inner;
        }
        // Appended only once the children are in, so after an error the output holds just the
        // chunks that were complete before the faulty one.
        out.append(chunk);
        // Steps over the pad byte after an odd body.
        at = stop + (chunk.size & 1);
    }
    // The position can pass the end by one when the last chunk is odd and its pad byte is not
    // counted in the parent's size. That is an error here: the parent has to include the pad.
    return at == end ? QString() : QStringLiteral("chunks overrun their parent by %1").arg(at - end);
}

// What a player finds in an AVI file, after the RIFF tree has proved consistent.
struct ParsedAvi {
    // Not parsed as a chunk itself. parseAvi checks the outer header on its own and fills in only
    // the children, in the order hdrl, movi, idx1.
    Chunk riff;
    QList<Chunk> movi;
    QList<QByteArray> pictures;
    QByteArray sound;
    // Samples of sound that come before each picture in the file.
    QList<qsizetype> soundBeforePicture;
};

// Returns an empty string on success, like parseChunks. The result is filled step by step, so it
// may be used only when no error came back.
QString parseAvi(const QByteArray& file, ParsedAvi& avi)
{
    if (!file.startsWith("RIFF") || file.mid(8, 4) != "AVI ")
        return QStringLiteral("not RIFF AVI");
    // The size field leaves out the "RIFF" id and itself, hence the 8. Bytes after the end of the
    // RIFF chunk fail here too.
    if (qsizetype(u32At(file, 4)) + 8 != file.size())
        return QStringLiteral("RIFF size %1 for a file of %2 bytes").arg(u32At(file, 4)).arg(file.size());
    QList<Chunk> top;
    // The chunks start at 12, after the id, the size and the form type "AVI ".
    const QString error = parseChunks(file, 12, file.size(), top);
    if (!error.isEmpty())
        return error;
    // Exactly these three, in this order and with no filler chunk between them. The tests address
    // them by index and rely on it.
    if (top.size() != 3 || top[0].listType != "hdrl" || top[1].listType != "movi" || top[2].id != "idx1")
        return QStringLiteral("top level is not hdrl, movi, idx1");
    avi.riff.children = top;
    avi.movi = top[1].children;
    for (const Chunk& chunk : avi.movi) {
        if (chunk.id == "00dc") {
            avi.pictures.append(file.mid(chunk.body, chunk.size));
            // Two bytes make one mono 16-bit sample. The count is taken when the picture turns up,
            // so sound stored after it does not count towards it.
            avi.soundBeforePicture.append(avi.sound.size() / 2);
        } else if (chunk.id == "01wb") {
            // The size excludes the pad byte, so the pieces join without gaps and odd pictures
            // come back at their true length.
            avi.sound.append(file.mid(chunk.body, chunk.size));
        } else {
            return QStringLiteral("unexpected chunk %1 in movi").arg(QString::fromLatin1(chunk.id));
        }
    }
    return QString();
}

// The cast to a signed type restores negative values: the bytes 38 FF give 0xFF38, which is -200.
// A single byte left over at the end is dropped.
PcmSamples samplesOf(const QByteArray& littleEndian)
{
    PcmSamples samples;
    for (qsizetype at = 0; at + 1 < littleEndian.size(); at += 2)
        samples.append(qint16(u16At(littleEndian, at)));
    return samples;
}

// The root mean square, the loudness measure of these tests. The range is half open, and a
// negative end means up to the last sample. An empty range gives 0 instead of a division by zero,
// so missing sound fails the loudness checks.
double rms(const PcmSamples& samples, qsizetype from = 0, qsizetype to = -1)
{
    if (to < 0)
        to = samples.size();
    double sum = 0.0;
    for (qsizetype i = from; i < to; ++i)
        sum += double(samples[i]) * samples[i];
    return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
}

// A file that cannot be opened looks like an empty one, and the size or format check that follows
// in the test reports it.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A WAVE file put together field by field, to feed the reader what other writers produce.
QByteArray waveFile(quint16 format, quint16 channels, quint32 rate, quint16 bits,
                    const QByteArray& before, const QByteArray& data, quint32 dataSize)
{
    // The length is given because the literal contains zero bytes, at which a plain C string would
    // end: 4 for "RIFF", 4 for the size, 8 for "WAVEfmt ".
    QByteArray out("RIFF\0\0\0\0WAVEfmt ", 16);
    auto u16 = [&](quint16 v) { char b[2]; qToLittleEndian(v, b); out.append(b, 2); };
    auto u32 = [&](quint32 v) { char b[4]; qToLittleEndian(v, b); out.append(b, 4); };
    u32(16);
    u16(format);
    u16(channels);
    u32(rate);
    // Bytes per second: 22050 Hz mono at 16 bits gives 44100.
    u32(rate * channels * bits / 8);
    u16(quint16(channels * bits / 8));
    u16(bits);
    // Goes in as it is, so the caller supplies complete chunks with header and pad byte.
    out.append(before);
    out.append("data");
    // Taken from the caller and not from the data, so that a row can declare a size that does not
    // match the bytes present.
    u32(dataSize);
    out.append(data);
    // Patched in last, when the length is known. With six data bytes the file has 50 bytes and the
    // field says 42.
    qToLittleEndian(quint32(out.size() - 8), out.data() + 4);
    return out;
}

QByteArray pcmBytes(std::initializer_list<qint16> samples)
{
    QByteArray out;
    for (const qint16 s : samples) {
        char b[2];
        qToLittleEndian(quint16(s), b);
        out.append(b, 2);
    }
    return out;
}

} // namespace

// Qt Test runs the private slots one by one and calls the slot with the suffix _data first to get
// the rows for its namesake. The tests share no members: each one that needs files writes them
// into a temporary folder of its own.
class DemoMediaTest : public QObject {
    Q_OBJECT

private slots:
    void aviFileIsConsistentRiff_data()
    {
        QTest::addColumn<QList<int>>("pictureSizes");
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("fps");
        // 8820 samples over four pictures, 2205 for each.
        QTest::newRow("sound divides evenly") << QList<int>{100, 120, 90, 110} << 4 * 2205 << 10;
        // Odd picture sizes need pad bytes, and 1001 samples do not divide by five: 0, 200, 400,
        // 600 and 800 samples come before the pictures, and the last picture is followed by the
        // other 201.
        QTest::newRow("odd pictures, uneven sound") << QList<int>{101, 77, 3, 64, 1} << 1001 << 12;
        // Four samples for six pictures: 0, 0, 1, 2, 2 and 3 come before them, so some
        // neighbouring pictures have no sound between them.
        QTest::newRow("less sound than pictures") << QList<int>{40, 40, 40, 40, 40, 40} << 4 << 10;
    }

    void aviFileIsConsistentRiff()
    {
        QFETCH(QList<int>, pictureSizes);
        QFETCH(int, samples);
        QFETCH(int, fps);
        AviFilm film;
        film.width = 420;
        film.height = 336;
        film.framesPerSecond = fps;
        // The pictures are filler bytes, not JPEG data. Each has its own letter, so swapped
        // pictures show even where their sizes are equal.
        for (int i = 0; i < pictureSizes.size(); ++i)
            film.frames.append(QByteArray(pictureSizes[i], char('a' + i)));
        // A ramp from -10000 in steps of 37 that wraps below 10000. No value repeats within 20000
        // samples, so a lost, doubled or moved sample shows in the comparison.
        for (int i = 0; i < samples; ++i)
            film.audio.append(qint16((i * 37) % 20000 - 10000));
        const QByteArray file = aviFileBytes(film);

        ParsedAvi avi;
        const QString error = parseAvi(file, avi);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const int frames = int(pictureSizes.size());

        // Main header.
        const QList<Chunk>& hdrl = avi.riff.children[0].children;
        // The main header and one stream list each for video and sound, in that order.
        QCOMPARE(hdrl.size(), 3);
        QCOMPARE(hdrl[0].id, QByteArray("avih"));
        QCOMPARE(hdrl[0].size, 56u);
        const qsizetype avih = hdrl[0].body;
        // Microseconds per picture, rounded down: 83333 at 12 pictures a second.
        QCOMPARE(u32At(file, avih), quint32(1000000 / fps));
        QCOMPARE(u32At(file, avih + 16), quint32(frames));
        QCOMPARE(u32At(file, avih + 24), 2u);
        QCOMPARE(u32At(file, avih + 32), 420u);
        QCOMPARE(u32At(file, avih + 36), 336u);

        // Video stream: Motion JPEG at `fps`, as many frames as pictures.
        QCOMPARE(hdrl[1].listType, QByteArray("strl"));
        const Chunk& vidsHeader = hdrl[1].children.at(0);
        const Chunk& vidsFormat = hdrl[1].children.at(1);
        QCOMPARE(vidsHeader.id, QByteArray("strh"));
        QCOMPARE(vidsHeader.size, 56u);
        QCOMPARE(file.mid(vidsHeader.body, 8), QByteArray("vidsMJPG"));
        // The rate follows at offset 24, and rate divided by scale gives units per second. With
        // scale 1 the rate is the picture rate itself.
        QCOMPARE(u32At(file, vidsHeader.body + 20), 1u);
        QCOMPARE(u32At(file, vidsHeader.body + 24), quint32(fps));
        QCOMPARE(u32At(file, vidsHeader.body + 32), quint32(frames));
        QCOMPARE(vidsFormat.id, QByteArray("strf"));
        QCOMPARE(u32At(file, vidsFormat.body), 40u);
        QCOMPARE(u32At(file, vidsFormat.body + 4), 420u);
        QCOMPARE(u32At(file, vidsFormat.body + 8), 336u);
        QCOMPARE(file.mid(vidsFormat.body + 16, 4), QByteArray("MJPG"));

        // Audio stream: mono 16-bit PCM at 22050 Hz, its length all the samples given.
        const Chunk& audsHeader = hdrl[2].children.at(0);
        const Chunk& audsFormat = hdrl[2].children.at(1);
        QCOMPARE(file.mid(audsHeader.body, 4), QByteArray("auds"));
        QCOMPARE(u32At(file, audsHeader.body + 20), 1u);
        QCOMPARE(u32At(file, audsHeader.body + 24), 22050u);
        // The sound stream counts its length in samples, because its scale and rate above describe
        // samples and not pictures.
        QCOMPARE(u32At(file, audsHeader.body + 32), quint32(samples));
        QCOMPARE(u32At(file, audsHeader.body + 44), 2u);
        QCOMPARE(u16At(file, audsFormat.body), quint16(1));
        QCOMPARE(u16At(file, audsFormat.body + 2), quint16(1));
        QCOMPARE(u32At(file, audsFormat.body + 4), 22050u);
        QCOMPARE(u32At(file, audsFormat.body + 8), 44100u);
        QCOMPARE(u16At(file, audsFormat.body + 12), quint16(2));
        QCOMPARE(u16At(file, audsFormat.body + 14), quint16(16));

        // The pictures and the sound come back unchanged, each picture with its share.
        QCOMPARE(avi.pictures, film.frames);
        QCOMPARE(samplesOf(avi.sound), film.audio);
        // Multiplying before dividing keeps rounding from adding up: each position is at most a
        // fraction of a sample early, however long the film is. The comparison of the pictures
        // above also guarantees an entry for each k.
        for (int k = 0; k < frames; ++k)
            QCOMPARE(avi.soundBeforePicture[k], qsizetype(k) * samples / frames);

        // The index names every chunk of 'movi', at its offset from the 'movi' type, and
        // marks every picture as a key frame.
        const Chunk& idx1 = avi.riff.children[2];
        // Sixteen bytes per entry: chunk id, flags, offset and size, four bytes each.
        QCOMPARE(qsizetype(idx1.size), avi.movi.size() * 16);
        // The list's id and size take eight bytes, and the letters "movi" follow. The first chunk
        // inside therefore has offset 4 in the index.
        const qsizetype moviType = avi.riff.children[1].at + 8;
        int indexedPictures = 0;
        for (qsizetype e = 0; e < avi.movi.size(); ++e) {
            const qsizetype entry = idx1.body + e * 16;
            const Chunk& chunk = avi.movi[e];
            QCOMPARE(file.mid(entry, 4), chunk.id);
            // The offset leads to the chunk's header, not to its body.
            QCOMPARE(qsizetype(u32At(file, entry + 8)) + moviType, chunk.at);
            QCOMPARE(u32At(file, entry + 12), chunk.size);
            if (chunk.id == "00dc") {
                ++indexedPictures;
                QVERIFY(u32At(file, entry + 4) & 0x10);
            }
        }
        QCOMPARE(indexedPictures, frames);
    }

    void wavFileHasPcmHeader()
    {
        // Zero, both signs and both ends of the 16-bit range, where a wrong sign or byte order
        // would show.
        const PcmSamples samples{0, 1, -1, 32767, -32768};
        const QByteArray file = wavFileBytes(samples);
        // A header of 44 bytes and five samples of two bytes.
        QCOMPARE(file.size(), 44 + 10);
        QCOMPARE(file.left(4), QByteArray("RIFF"));
        QCOMPARE(u32At(file, 4), quint32(file.size() - 8));
        QCOMPARE(file.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(u32At(file, 16), 16u);
        QCOMPARE(u16At(file, 20), quint16(1));      // PCM
        QCOMPARE(u16At(file, 22), quint16(1));      // mono
        QCOMPARE(u32At(file, 24), 22050u);
        QCOMPARE(u32At(file, 28), 44100u);
        QCOMPARE(u16At(file, 32), quint16(2));
        QCOMPARE(u16At(file, 34), quint16(16));
        QCOMPARE(file.mid(36, 4), QByteArray("data"));
        QCOMPARE(u32At(file, 40), 10u);
        QCOMPARE(samplesOf(file.mid(44)), samples);
        const std::optional<PcmSamples> back = readWavSamples(file);
        QVERIFY(back);
        QCOMPARE(*back, samples);
    }

    void readsOtherWritersWaves_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<PcmSamples>("expected");
        const QByteArray three = pcmBytes({100, -200, 300});
        // The declared size is far beyond the end of the file. The reader has to take the samples
        // that are really there.
        QTest::newRow("streaming writer's size field")
            << waveFile(1, 1, 22050, 16, {}, three, 0xFFFFFFFF) << true << PcmSamples{100, -200, 300};
        // The three-byte body has a pad byte, which makes twelve bytes in all. A reader that
        // skipped only 8 + 3 would look for "data" one byte too early.
        QTest::newRow("odd chunk before the data")
            << waveFile(1, 1, 22050, 16, QByteArray("LIST\3\0\0\0abc\0", 12), three, 6) << true
            << PcmSamples{100, -200, 300};
        // Left and right are averaged pair by pair: 1000 and 3000 give 2000, -500 and -1500 give
        // -1000.
        QTest::newRow("stereo mixed down")
            << waveFile(1, 2, 22050, 16, {}, pcmBytes({1000, 3000, -500, -1500}), 8) << true
            << PcmSamples{2000, -1000};
        // The expected samples of a refused file are not looked at; the row only needs a value in
        // each column.
        QTest::newRow("8-bit refused") << waveFile(1, 1, 22050, 8, {}, "abc", 3) << false << PcmSamples{};
        QTest::newRow("compressed refused") << waveFile(2, 1, 22050, 16, {}, three, 6) << false << PcmSamples{};
        QTest::newRow("not a wave") << QByteArray("RIFF\4\0\0\0AVI ") << false << PcmSamples{};
    }

    void readsOtherWritersWaves()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, readable);
        QFETCH(PcmSamples, expected);
        const std::optional<PcmSamples> samples = readWavSamples(file);
        // Refusal is an empty optional, which differs from a readable file without samples.
        QCOMPARE(samples.has_value(), readable);
        if (readable)
            QCOMPARE(*samples, expected);
    }

    void resamplesToTheFilmRate()
    {
        // 11025 Hz speech comes out at twice as many samples, with the same shape.
        QByteArray data;
        for (int i = 0; i < 1000; ++i) {
            char b[2];
            qToLittleEndian(quint16(qint16(std::lround(8000 * std::sin(i * 0.05)))), b);
            data.append(b, 2);
        }
        const std::optional<PcmSamples> samples =
            readWavSamples(waveFile(1, 1, 11025, 16, {}, data, quint32(data.size())));
        QVERIFY(samples);
        // 1000 samples at 11025 Hz become 1000 * 22050 / 11025 at the film rate.
        QCOMPARE(samples->size(), 2000);
        // Output sample 62 falls on input sample 31, close to the peak of the sine at 7998. One
        // step of difference is allowed for rounding.
        QVERIFY(std::abs((*samples)[2 * 31] - qint16(std::lround(8000 * std::sin(31 * 0.05)))) <= 1);
    }

    void writesEveryCueFile()
    {
        QTemporaryDir dir;
        writeSoundCues(QDir(dir.path()));
        // These may last up to two seconds, all other cues one.
        const QSet<QString> jingles{QStringLiteral("sf_02.wav"), QStringLiteral("sf_03.wav"),
                                    QStringLiteral("sf_04.wav"), QStringLiteral("koniec.wav")};
        QSet<QByteArray> distinct;
        for (const char* const entry : content::allCueFiles()) {
            // The table writes its paths with backslashes, while the files are looked up with
            // forward slashes.
            const QString relative = QString::fromLatin1(entry).replace(QLatin1Char('\\'), QLatin1Char('/'));
            const QString name = relative.section(QLatin1Char('/'), -1);
            // Building the path again from the bare name rejects another folder as well as a
            // deeper one.
            QVERIFY2(relative == QStringLiteral("fx/") + name, entry);
            const QByteArray file = readAll(dir.filePath(relative));
            QVERIFY2(file.size() > 44, entry);
            QCOMPARE(file.mid(8, 8), QByteArray("WAVEfmt "));
            QCOMPARE(u16At(file, 20), quint16(1));
            QCOMPARE(u16At(file, 22), quint16(1));
            QCOMPARE(u32At(file, 24), 22050u);
            QCOMPARE(u16At(file, 34), quint16(16));
            const std::optional<PcmSamples> samples = readWavSamples(file);
            QVERIFY2(samples && !samples->isEmpty(), entry);
            const double seconds = double(samples->size()) / 22050;
            QVERIFY2(seconds <= (jingles.contains(name) ? 2.0 : 1.0), entry);
            QVERIFY2(rms(*samples) > 300.0, entry);  // audible, not a silent placeholder
            // The whole file is the key, so two cues count as one only when they match byte for
            // byte.
            distinct.insert(file);
        }
        // Every cue has its own sound: a table slip that maps two names to one recipe shows.
        QCOMPARE(distinct.size(), qsizetype(content::allCueFiles().size()));
    }

    void everyFilmHasItsScript()
    {
        QSet<QString> filmNames;
        for (const content::FilmEntry& entry : content::filmTable())
            filmNames.insert(QString::fromLatin1(entry.file));
        const QList<FilmScript> scripts = filmScripts();
        QSet<QString> scripted;
        for (const FilmScript& script : scripts) {
            scripted.insert(script.file);
            QVERIFY2(script.title.size() > 3, qPrintable(script.file));
            QVERIFY2(script.narration.split(QLatin1Char(' ')).size() >= 6, qPrintable(script.file));
        }
        // Equal sets check both directions: no film without a script and no script for a film that
        // the table lacks.
        QCOMPARE(scripted, filmNames);
        QCOMPARE(filmScriptFor(scripts, QStringLiteral("h_lampy.avi"))->title, QStringLiteral("Lampy elektronowe"));
        // The lookup is case-sensitive; a name in capitals finds nothing.
        QVERIFY(!filmScriptFor(scripts, QStringLiteral("H_LAMPY.AVI")));
    }

    void filmScriptsAreParsed()
    {
        // a byte order mark, CR LF line ends, blank lines and a narration over two lines
        const QByteArray file = "\xEF\xBB\xBF=== a.avi\r\n# Tytuł A\r\n\r\nPierwsze zdanie,\r\n  dalszy ciąg.\r\n\r\n"
                                "=== b.avi\n#  Tytuł B \nJedno zdanie.\n";
        const QList<FilmScript> scripts = parseFilmScripts(utf8Text(file, QStringLiteral("films.txt")), QStringLiteral("films.txt"));
        QCOMPARE(scripts.size(), 2);
        QCOMPARE(scripts[0].file, QStringLiteral("a.avi"));
        QCOMPARE(scripts[0].title, QStringLiteral("Tytuł A"));
        // Lines of a narration are joined by a single space, without the indentation of the second
        // line.
        QCOMPARE(scripts[0].narration, QStringLiteral("Pierwsze zdanie, dalszy ciąg."));
        // Extra spaces around a title are dropped. This second film also has plain LF line ends,
        // so both kinds work within one file.
        QCOMPARE(scripts[1].title, QStringLiteral("Tytuł B"));
        QCOMPARE(scripts[1].narration, QStringLiteral("Jedno zdanie."));
    }

    void brokenFilmScriptsAreRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("where");
        QTest::newRow("text before the first film") << "Wstęp\n=== a.avi\n# A\nTekst.\n" << "wiersz 1:";
        QTest::newRow("no title") << "=== a.avi\nTekst bez tytułu.\n" << "wiersz 2:";
        QTest::newRow("no narration") << "=== a.avi\n# A\n\n=== b.avi\n# B\nTekst.\n" << "wiersz 1: film „a.avi” nie ma komentarza";
        // Here no further film follows, so the end of the text has to trigger the same check.
        QTest::newRow("no narration at the end") << "=== a.avi\n# A\nTekst.\n=== b.avi\n# B\n" << "wiersz 4:";
        QTest::newRow("no file name") << "===\n# A\nTekst.\n" << "wiersz 1:";
        // The message points at the second mention, not at the first.
        QTest::newRow("film twice") << "=== a.avi\n# A\nTekst.\n=== a.avi\n# A\nTekst.\n" << "wiersz 4:";
    }

    void brokenFilmScriptsAreRefused()
    {
        QFETCH(QString, text);
        QFETCH(QString, where);
        const auto error = errorFrom<DemoError>([&] { parseFilmScripts(text, QStringLiteral("demo/text/films.txt")); });
        QVERIFY2(error, "no error for a broken script file");
        // The message must hold the file name, a comma and then the place, so that a reader can go
        // straight to the line.
        QVERIFY2(error->message.contains(QStringLiteral("demo/text/films.txt, ") + where), qPrintable(error->message));
    }

    void pageFilmInBothVersions()
    {
        QTemporaryDir dir;
        const QDir root(dir.path());
        SpeechSynth speech;
        // One call writes both versions. The list of scripts is a temporary that lives until this
        // statement ends, so the script found in it serves the call but must not be kept.
        writePageFilm(root, QStringLiteral("kt_01\\"), *filmScriptFor(filmScripts(), QStringLiteral("h_lampy.avi")), speech);

        for (const char* folder : {"mov", "mov_spk"}) {
            ParsedAvi avi;
            const QString error = parseAvi(readAll(root.filePath(QStringLiteral("%1/h_lampy.avi").arg(folder))), avi);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            const PcmSamples sound = samplesOf(avi.sound);
            // Ten pictures a second, each with a tenth of a second of sound.
            QCOMPARE(sound.size(), avi.pictures.size() * 2205);
            // The first and the last picture are decoded, to show that real JPEG data of the
            // film's size runs through to the end.
            for (const qsizetype at : {qsizetype(0), avi.pictures.size() - 1}) {
                const QImage picture = QImage::fromData(avi.pictures[at], "JPG");
                QCOMPARE(picture.size(), QSize(420, 336));
            }
            QVERIFY2(rms(sound) > 500.0, folder);
        }

        ParsedAvi music;
        QVERIFY(parseAvi(readAll(root.filePath(QStringLiteral("mov/h_lampy.avi"))), music).isEmpty());
        // Fifty pictures are five seconds, which fixes the length of the version with music.
        QCOMPARE(music.pictures.size(), 50);

        // The narrated version lasts as long as the speech, which fills it from start to end.
        ParsedAvi spoken;
        QVERIFY(parseAvi(readAll(root.filePath(QStringLiteral("mov_spk/h_lampy.avi"))), spoken).isEmpty());
        const PcmSamples voice = samplesOf(spoken.sound);
        QVERIFY(spoken.pictures.size() > 30);
        const qsizetype quarter = voice.size() / 4;
        // Measures the second half of each of the first three quarters: 1/8 to 1/4, 3/8 to 1/2 and
        // 5/8 to 3/4 of the speech. The last quarter is left out of the check.
        for (int q = 0; q < 3; ++q)
            QVERIFY2(rms(voice, q * quarter + quarter / 2, (q + 1) * quarter) > 300.0, "speech gap");
    }

    void introFilmHasTitlesAndMusic()
    {
        QTemporaryDir dir;
        const QDir root(dir.path());
        writeIntroFilm(root);
        ParsedAvi avi;
        const QString error = parseAvi(readAll(root.filePath(QStringLiteral("mov/start.avi"))), avi);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // It lasts until just before the intro window hands over to the menu (35.5 s), so
        // its last picture stands only for a moment.
        const double seconds = avi.pictures.size() / 10.0;
        // At ten pictures a second this allows 340 to 355 pictures.
        QVERIFY2(seconds >= 34.0 && seconds <= 35.5, qPrintable(QString::number(seconds)));
        QCOMPARE(samplesOf(avi.sound).size(), avi.pictures.size() * 2205);
        QVERIFY(rms(samplesOf(avi.sound)) > 500.0);
        // It starts black and ends on the titles.
        const QImage first = QImage::fromData(avi.pictures.first(), "JPG");
        const QImage last = QImage::fromData(avi.pictures.last(), "JPG");
        QCOMPARE(last.size(), QSize(420, 336));
        // Looks at every fourth pixel in both directions, 105 by 84 points for a full picture, and
        // counts those brighter than 100 of 255.
        auto litPixels = [](const QImage& image) {
            int lit = 0;
            for (int y = 0; y < image.height(); y += 4)
                for (int x = 0; x < image.width(); x += 4)
                    lit += qGray(image.pixel(x, y)) > 100;
            return lit;
        };
        QCOMPARE(litPixels(first), 0);
        QVERIFY(litPixels(last) > 100);
        // Something moves all the way: no five seconds of it stand still, and the music
        // plays in every one of them.
        const PcmSamples sound = samplesOf(avi.sound);
        // Only full windows of 50 pictures are compared, which also keeps the index at + 49 inside
        // the list. 350 pictures give seven windows; with 345 the last 45 pictures stay out.
        for (qsizetype at = 0; at + 50 <= avi.pictures.size(); at += 50) {
            const QImage from = QImage::fromData(avi.pictures[at], "JPG");
            const QImage to = QImage::fromData(avi.pictures[at + 49], "JPG");
            QVERIFY2(changedPixels(from, to, kPictureStep) > 500, qPrintable(QStringLiteral("still from %1 s").arg(at / 10)));
            // The sample range follows from the picture numbers, 110250 samples per window. It
            // stays within the sound because the length was compared with the picture count above.
            QVERIFY2(rms(sound, at * 2205, (at + 50) * 2205) > 300.0, qPrintable(QStringLiteral("silent from %1 s").arg(at / 10)));
        }
    }

    void missingSpeechProgramIsNamed()
    {
        // The constructor itself must report the missing program, before any recording is started.
        const auto error = errorFrom<DemoError>([] { SpeechSynth speech(QStringLiteral("zetron-no-such-speaker")); });
        QVERIFY2(error, "no error for a missing program");
        QVERIFY2(error->message.contains(QStringLiteral("pakiet espeak-ng")), qPrintable(error->message));
    }

    void failedSpeechNamesTheFilm()
    {
        // `false` takes any arguments and fails, as espeak-ng would on a broken voice.
        SpeechSynth speech(QStringLiteral("false"));
        // Stands outside the guarded call below: starting must not throw, and the failure has to
        // come out of finish().
        auto recording = speech.start(QStringLiteral("Tekst."), QStringLiteral("/demo/mov_spk/h_lampy.avi"));
        const auto error = errorFrom<DemoError>([&] { recording->finish(); });
        QVERIFY2(error, "no error for a failed recording");
        QVERIFY2(error->message.contains(QStringLiteral("h_lampy.avi")), qPrintable(error->message));
    }
};

// Supplies main() with the application object and runs the slots. The moc file is included after
// it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(DemoMediaTest)
#include "tst_demo_media.moc"
