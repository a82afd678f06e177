// Picture files are decoded by their extension; a missing or damaged one is a file error.
#include "ExpectError.h"
#include "PageImages.h"

#include "files/ContentFolder.h"
#include "platform/Controls.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <sys/resource.h>

using namespace zetron;
using namespace zetron::testing;

namespace {

// The most memory the process has held so far, in kilobytes.
long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

QByteArray bitmapBytes(const QSize& size)
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(QColor(20, 120, 60));
    return encodedImage(image, "BMP");
}

// A bitmap header declaring `width` x `height` at 32 bits, followed by a few pixels only.
QByteArray hugeBitmap(qint32 width, qint32 height)
{
    QByteArray bytes(54 + 64, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    qToLittleEndian<quint32>(quint32(bytes.size()), bytes.data() + 2);
    qToLittleEndian<quint32>(54, bytes.data() + 10);
    qToLittleEndian<quint32>(40, bytes.data() + 14);
    qToLittleEndian<qint32>(width, bytes.data() + 18);
    qToLittleEndian<qint32>(height, bytes.data() + 22);
    qToLittleEndian<quint16>(1, bytes.data() + 26);
    qToLittleEndian<quint16>(32, bytes.data() + 28);
    return bytes;
}

// A 24-bit bitmap of noise, as Qt writes one (bottom-up rows, each padded to four bytes).
QByteArray noiseBitmap(const QSize& size, quint32 seed)
{
    QImage image(size, QImage::Format_RGB888);
    QRandomGenerator random(seed);
    for (int y = 0; y < size.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < size.width() * 3; ++x)
            line[x] = uchar(random.bounded(256));
    }
    return encodedImage(image, "BMP");
}

// The same bitmap with its rows stored top-down, as a negative height says.
QByteArray topDown(const QByteArray& bitmap)
{
    const quint32 offset = qFromLittleEndian<quint32>(bitmap.constData() + 10);
    const qint32 width = qFromLittleEndian<qint32>(bitmap.constData() + 18);
    const qint32 height = qFromLittleEndian<qint32>(bitmap.constData() + 22);
    const qsizetype rowBytes = (width * 3 + 3) / 4 * 4;
    QByteArray flipped = bitmap.first(offset);
    qToLittleEndian<qint32>(-height, flipped.data() + 22);
    for (qint32 row = height - 1; row >= 0; --row)
        flipped += bitmap.mid(offset + row * rowBytes, rowBytes);
    return flipped;
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    ContentFolder m_folder{m_dir.path()};

    void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(m_dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    void initTestCase()
    {
        QImage image(6, 4, QImage::Format_RGB32);
        image.fill(QColor(200, 30, 30));
        QVERIFY(image.save(m_dir.filePath(QStringLiteral("ilus_1.bmp")), "BMP"));
        QVERIFY(image.save(m_dir.filePath(QStringLiteral("tlo.jpg")), "JPG"));
        QVERIFY(image.save(m_dir.filePath(QStringLiteral("OBRAZ.JPEG")), "JPG"));
        // A GIF the way the artwork of the era has them: one palette, no animation.
        static const char gif[] = "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00,"
                                  "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;";
        QFile gifFile(m_dir.filePath(QStringLiteral("punkt.gif")));
        QVERIFY(gifFile.open(QIODevice::WriteOnly));
        gifFile.write(gif, sizeof gif - 1);
        gifFile.close();
        // A bitmap under a JPEG name: decoded by its name, it does not load.
        QFile::copy(m_dir.filePath(QStringLiteral("ilus_1.bmp")), m_dir.filePath(QStringLiteral("udaje.jpg")));
        QFile cut(m_dir.filePath(QStringLiteral("ucięty.bmp")));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write("BM\x10\x00", 4);
        cut.close();
        const QByteArray whole = bitmapBytes(QSize(40, 30));
        write(QStringLiteral("krotki.bmp"), whole.first(whole.size() - 100));
    }

    void loadsByExtension_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QSize>("size");
        QTest::newRow("bmp") << "ilus_1.bmp" << QSize(6, 4);
        QTest::newRow("bmp in another case") << "ILUS_1.BMP" << QSize(6, 4);
        QTest::newRow("jpg") << "tlo.jpg" << QSize(6, 4);
        QTest::newRow("jpeg") << "obraz.jpeg" << QSize(6, 4);
        QTest::newRow("gif") << "punkt.gif" << QSize(1, 1);
    }

    void loadsByExtension()
    {
        QFETCH(QString, relative);
        QFETCH(QSize, size);
        QCOMPARE(loadPicture(m_folder, relative).size(), size);
    }

    void failuresNameTheFile_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::newRow("missing") << "kt_01\\ilus_9.bmp";
        QTest::newRow("truncated") << "ucięty.bmp";
        QTest::newRow("wrong extension") << "udaje.jpg";
        QTest::newRow("pixels cut short") << "krotki.bmp";
    }

    void failuresNameTheFile()
    {
        QFETCH(QString, relative);
        const auto error = errorFrom<FileError>([&] { loadPicture(m_folder, relative); });
        QVERIFY2(error, "a picture that cannot be read must throw");
        QCOMPARE(error->file(), relative);
        QVERIFY(error->message().contains(relative));
    }

    void tellsABitmapCutShort_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("cutShort");
        const QByteArray whole = bitmapBytes(QSize(37, 21));
        QTest::newRow("whole") << whole << false;
        QTest::newRow("one byte less") << whole.first(whole.size() - 1) << true;
        QTest::newRow("header only") << whole.first(54) << true;
        QTest::newRow("with a tail") << whole + QByteArray(10, 'x') << false;
        QTest::newRow("sizes that overflow") << hugeBitmap(0x7fffffff, -0x7fffffff) << true;
        QTest::newRow("no bitmap") << QByteArray("GIF89a") << false;
        QTest::newRow("run-length pixels") << [] {
            QByteArray rle = hugeBitmap(100, 100);
            qToLittleEndian<quint32>(1, rle.data() + 30);
            return rle;
        }() << false;
    }

    void tellsABitmapCutShort()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, cutShort);
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QCOMPARE(bitmapCutShort(buffer), cutShort);
        QCOMPARE(buffer.pos(), 0);
    }

    // Page illustrations are decoded by a path of our own; whatever the path, the picture is
    // the one Qt's reader makes of the same file.
    void trueColourBitmapsAsQtReadsThem_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("page illustration") << noiseBitmap(QSize(420, 338), 1);
        QTest::newRow("rows padded") << noiseBitmap(QSize(7, 5), 2);
        QTest::newRow("one pixel") << noiseBitmap(QSize(1, 1), 3);
        QTest::newRow("top-down rows") << topDown(noiseBitmap(QSize(13, 9), 4));
        QImage indexed(9, 4, QImage::Format_Indexed8);
        indexed.setColorTable({qRgb(0, 0, 0), qRgb(250, 10, 90)});
        indexed.fill(1);
        QTest::newRow("palette, Qt's path") << encodedImage(indexed, "BMP");
    }

    void trueColourBitmapsAsQtReadsThem()
    {
        QFETCH(QByteArray, bytes);
        write(QStringLiteral("porownanie.bmp"), bytes);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "bmp");
        const QImage expected = reader.read();
        QVERIFY(!expected.isNull());
        const QImage image = loadPicture(m_folder, QStringLiteral("porownanie.bmp"));
        QCOMPARE(image.format(), expected.format());
        QCOMPARE(image, expected);
        QCOMPARE(image.dotsPerMeterX(), expected.dotsPerMeterX());
        QCOMPARE(image.dotsPerMeterY(), expected.dotsPerMeterY());
    }

    // A picture declaring a size far beyond any the guide shows is refused before its pixels
    // are allocated, whatever its format says.
    void hugeDeclaredSizesAllocateNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("bitmap without its pixels") << "duzy.bmp" << hugeBitmap(30000, 30000);
        // Run-length pixels have no size to check the file against: only the decoder's limit
        // stands between the header and 3.6 GB.
        QByteArray runLength = hugeBitmap(30000, 30000);
        qToLittleEndian<quint16>(8, runLength.data() + 28);
        qToLittleEndian<quint32>(1, runLength.data() + 30);
        runLength.resize(54 + 1024);
        qToLittleEndian<quint32>(quint32(runLength.size()), runLength.data() + 10);
        runLength += QByteArray::fromHex("0a01000000010000");
        QTest::newRow("run-length bitmap") << "rle.bmp" << runLength;
        // A real JPEG whose frame header is made to say 65500 x 65500.
        QImage small(8, 8, QImage::Format_RGB32);
        small.fill(Qt::gray);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        small.save(&buffer, "JPG");
        const qsizetype frame = jpeg.indexOf("\xff\xc0");
        QVERIFY(frame > 0);
        qToBigEndian<quint16>(65500, jpeg.data() + frame + 5);
        qToBigEndian<quint16>(65500, jpeg.data() + frame + 7);
        QTest::newRow("jpeg") << "duzy.jpg" << jpeg;
        // GIF: a logical screen and an image of 65535 x 65535 with one tiny block of pixels.
        QTest::newRow("gif") << "duzy.gif"
                             << QByteArray::fromHex("474946383961ffffffff0000002c00000000ffffffff0002024401003b");
    }

    void hugeDeclaredSizesAllocateNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        write(name, bytes);
        const long before = peakKilobytes();
        try {
            const QImage image = loadPicture(m_folder, name);
            QVERIFY2(qint64(image.width()) * image.height() <= 64LL * 1024 * 1024, "a huge picture was decoded");
        } catch (const FileError& error) {
            QCOMPARE(error.file(), name);
        }
        QVERIFY2(peakKilobytes() - before < 200 * 1024, "the decoder allocated for the declared size");
    }
};

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
