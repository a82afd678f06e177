// The content folder: names as the content tables write them (backslashes, any case), found
// through listings read once, refused where they would leave the folder, read whole or in
// bounded parts, and every failure one error naming the file as the user knows it.
#include "ExpectError.h"

#include "files/ContentFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace zetron;
using namespace zetron::testing;

class PathsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString real(const QString& relative) const { return m_dir.path() + QLatin1Char('/') + relative; }

    void write(const QString& relative, const QByteArray& bytes = {})
    {
        QDir().mkpath(QFileInfo(real(relative)).path());
        QFile file(real(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

private slots:
    void initTestCase()
    {
        // As copied from a disc: upper-case folders and names, and one name in two cases.
        write(QStringLiteral("KT_01/TXT_1.RTF"), "{\\rtf1 strona}");
        write(QStringLiteral("kt_01/ilus_1.bmp"));
        write(QStringLiteral("Mov_Spk/H_Lampy.AVI"));
        write(QStringLiteral("fx/fx_l1.wav"), "male");
        write(QStringLiteral("fx/FX_L1.WAV"), "WIELKIE");
        write(QStringLiteral("kt_08/opis.txt"), "0123456789");
    }

    void findsNamesAsTheTablesWriteThem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected"); // empty: the file does not exist
        QTest::newRow("exact case") << "fx\\fx_l1.wav" << "fx/fx_l1.wav";
        QTest::newRow("exact other case") << "fx\\FX_L1.WAV" << "fx/FX_L1.WAV";
        QTest::newRow("folder and name in other case") << "kt_01\\txt_1.rtf" << "KT_01/TXT_1.RTF";
        QTest::newRow("two folders differing in case") << "kt_01\\ilus_1.bmp" << "kt_01/ilus_1.bmp";
        QTest::newRow("mixed case everywhere") << "mov_spk\\h_lampy.avi" << "Mov_Spk/H_Lampy.AVI";
        QTest::newRow("forward slashes") << "mov_spk/h_lampy.avi" << "Mov_Spk/H_Lampy.AVI";
        QTest::newRow("doubled and leading separators") << "\\mov_spk\\\\h_lampy.avi" << "Mov_Spk/H_Lampy.AVI";
        QTest::newRow("missing file") << "kt_01\\txt_2.rtf" << "";
        QTest::newRow("missing folder") << "kt_09\\amiga_wb.bmp" << "";
    }

    void findsNamesAsTheTablesWriteThem()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        const ContentFolder folder(m_dir.path());
        const QString found = folder.realPath(name);
        if (expected.isEmpty()) {
            QVERIFY2(!QFileInfo::exists(found), qPrintable(found));
            QVERIFY(!folder.isFile(name));
            // Opening fails as usual, at the name as written below the folder.
            QCOMPARE(found, m_dir.path() + QLatin1Char('/') + QString(name).replace(u'\\', u'/'));
        } else {
            QCOMPARE(found, real(expected));
            QVERIFY(folder.isFile(name));
        }
    }

    void takesTheFolderAsGiven()
    {
        const ContentFolder folder(m_dir.path() + QStringLiteral("/kt_08/.."));
        QCOMPARE(folder.path(), m_dir.path() + QLatin1Char('/'));
        QCOMPARE(folder.read(QStringLiteral("KT_08\\OPIS.TXT")), QByteArray("0123456789"));
    }

    // A folder's listing is read at the first name looked up in it, and only then: a file
    // that appears later in another case is found by the next folder object, while one that
    // appears under the very name asked for is found at once.
    void listsEachFolderOnce()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("KT_02")));
        const ContentFolder folder(dir.path());
        QVERIFY(!folder.isFile(QStringLiteral("kt_02\\txt_1.rtf")));

        QFile late(dir.path() + QStringLiteral("/KT_02/TXT_1.RTF"));
        QVERIFY(late.open(QIODevice::WriteOnly));
        late.close();
        QVERIFY(!folder.isFile(QStringLiteral("kt_02\\txt_1.rtf")));
        QVERIFY(folder.isFile(QStringLiteral("KT_02\\TXT_1.RTF")));
        const ContentFolder later(dir.path());
        QVERIFY(later.isFile(QStringLiteral("kt_02\\txt_1.rtf")));

        // A file that goes after its folder was listed is missing, whatever the listing says.
        QVERIFY(QFile::remove(late.fileName()));
        QVERIFY(!later.isFile(QStringLiteral("kt_02\\txt_1.rtf")));
        const auto error = errorFrom<FileError>([&] { later.read(QStringLiteral("kt_02\\txt_1.rtf")); });
        QVERIFY(error);
        QCOMPARE(error->message(), QStringLiteral("Nie można otworzyć pliku „kt_02\\txt_1.rtf”."));
    }

    void refusesNamesOutsideTheFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << "";
        QTest::newRow("separators only") << "\\\\";
        QTest::newRow("the folder itself") << ".";
        QTest::newRow("parent") << "..";
        QTest::newRow("climbing out") << "..\\..\\etc\\passwd";
        QTest::newRow("climbing out midway") << "kt_08\\..\\..\\etc\\passwd";
        QTest::newRow("climbing back in") << "kt_08\\..\\kt_08\\opis.txt";
    }

    void refusesNamesOutsideTheFolder()
    {
        QFETCH(QString, name);
        const ContentFolder folder(m_dir.path() + QStringLiteral("/kt_08"));
        QCOMPARE(folder.realPath(name), QString());
        QVERIFY(!folder.isFile(name));
        const auto error = errorFrom<FileError>([&] { folder.read(name); });
        QVERIFY(error);
        QCOMPARE(error->message(), QStringLiteral("Nie można otworzyć pliku „%1”.").arg(name));
    }

    void readsWholeOrInBoundedParts()
    {
        const ContentFolder folder(m_dir.path());
        QCOMPARE(folder.read(QStringLiteral("FX\\fx_l1.wav")), QByteArray("male"));
        QCOMPARE(folder.read(QStringLiteral("FX\\FX_L1.WAV")), QByteArray("WIELKIE"));

        for (const ContentFile::Reads reads : {ContentFile::Reads::Buffered, ContentFile::Reads::Direct}) {
            ContentFile file(folder, QStringLiteral("kt_08\\OPIS.TXT"), reads);
            QCOMPARE(file.name(), QStringLiteral("kt_08\\OPIS.TXT"));
            QCOMPARE(file.size(), 10);
            QCOMPARE(file.read(4), QByteArray("0123"));
            char into[8] = {};
            QCOMPARE(file.read(into, 8), 6);
            QCOMPARE(QByteArray(into, 6), QByteArray("456789"));
            QCOMPARE(file.read(into, 8), 0);
            QCOMPARE(file.read(4), QByteArray());
            file.seek(8);
            QCOMPARE(file.readAll(), QByteArray("89"));
            file.seek(2);
            QCOMPARE(file.read(3), QByteArray("234"));
        }
    }

    // Every failure is one value: the message the user reads and the file it names, as the
    // tables name it, relative to the folder and with backslashes.
    void reportsFailuresAsOneError_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("missing") << "kt_01\\txt_7.rtf" << "kt_01\\txt_7.rtf";
        QTest::newRow("written with slashes") << "kt_01/txt_7.rtf" << "kt_01\\txt_7.rtf";
        QTest::newRow("a folder, not a file") << "KT_01" << "KT_01";
    }

    void reportsFailuresAsOneError()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        const ContentFolder folder(m_dir.path());
        const auto error = errorFrom<FileError>([&] { folder.read(name); });
        QVERIFY(error);
        QCOMPARE(error->file(), shown);
        QCOMPARE(error->message(), QStringLiteral("Nie można otworzyć pliku „%1”.").arg(shown));
        QVERIFY(!error->message().contains(m_dir.path()));
        QCOMPARE(QString::fromUtf8(error->what()), error->message());

        ContentFile file(folder, QStringLiteral("kt_08\\opis.txt"));
        QCOMPARE(file.cannotRead().message(), QStringLiteral("Nie można odczytać pliku „kt_08\\opis.txt”."));
        QCOMPARE(file.damaged().message(), QStringLiteral("Plik „kt_08\\opis.txt” jest uszkodzony."));
        QCOMPARE(file.damaged().file(), QStringLiteral("kt_08\\opis.txt"));
    }

    void acceptsOnlyPlainNamesFromDataFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("name") << "mysz.rtf" << true;
        QTest::newRow("name with spaces") << "karta graficzna.bmp" << true;
        QTest::newRow("dots inside") << "a..b.rtf" << true;
        QTest::newRow("Polish letters") << "źdźbło.bmp" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("this folder") << "." << false;
        QTest::newRow("parent") << ".." << false;
        QTest::newRow("parent path") << "..\\..\\etc\\passwd" << false;
        QTest::newRow("slash") << "kt_01/txt_1.rtf" << false;
        QTest::newRow("backslash") << "kt_01\\txt_1.rtf" << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        QTest::newRow("drive") << "c:autoexec.bat" << false;
        QTest::newRow("NUL") << QStringLiteral("mysz%1.rtf").arg(QChar(0)) << false;
        QTest::newRow("tab") << "mysz\t.rtf" << false;
        QTest::newRow("line break") << "mysz.rtf\r\n" << false;
        QTest::newRow("escape") << "\x1b[2Jmysz.rtf" << false;
        QTest::newRow("delete") << "mysz\x7f.rtf" << false;
        QTest::newRow("C1 control") << QStringLiteral("mysz%1.rtf").arg(QChar(0x85)) << false;
    }

    void acceptsOnlyPlainNamesFromDataFiles()
    {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(isPlainFileName(name), plain);
    }
};

QTEST_GUILESS_MAIN(PathsTest)
#include "tst_paths.moc"
