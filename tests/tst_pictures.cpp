// Picture files are decoded by their extension; a missing or damaged one is a file error.
#include "ExpectError.h"
#include "ScopedProgramFolder.h"

#include "platform/Controls.h"
#include "platform/FileError.h"
#include "platform/ProgramFolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace zetron;
using namespace zetron::testing;

class PicturesTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    ScopedProgramFolder m_folder{m_dir.path()};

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
        QCOMPARE(loadPicture(ProgramFolder::join(relative)).size(), size);
    }

    void failuresNameTheFile_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::newRow("missing") << "kt_01\\ilus_9.bmp";
        QTest::newRow("truncated") << "ucięty.bmp";
        QTest::newRow("wrong extension") << "udaje.jpg";
    }

    void failuresNameTheFile()
    {
        QFETCH(QString, relative);
        const auto error = errorFrom<FileError>([&] { loadPicture(ProgramFolder::join(relative)); });
        QVERIFY2(error, "a picture that cannot be read must throw");
        QCOMPARE(error->file(), relative);
        QVERIFY(error->message().contains(relative));
    }
};

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
