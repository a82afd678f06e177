// Content paths: backslashes, names found without regard to case, names from data files.
#include "ScopedProgramFolder.h"

#include "platform/FileError.h"
#include "platform/ProgramFolder.h"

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
    ScopedProgramFolder m_folder{m_dir.path()};

    void touch(const QString& relative)
    {
        const QString path = m_dir.path() + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

private slots:
    void initTestCase()
    {
        // As copied from a disc: upper-case folders and names, and one name in two cases.
        touch(QStringLiteral("KT_01/TXT_1.RTF"));
        touch(QStringLiteral("kt_01/ilus_1.bmp"));
        touch(QStringLiteral("Mov_Spk/H_Lampy.AVI"));
        touch(QStringLiteral("fx/fx_l1.wav"));
        touch(QStringLiteral("fx/FX_L1.WAV"));
    }

    void resolvesContentPaths_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("expected"); // empty: the file does not exist
        QTest::newRow("exact case") << "fx\\fx_l1.wav" << "fx/fx_l1.wav";
        QTest::newRow("exact other case") << "fx\\FX_L1.WAV" << "fx/FX_L1.WAV";
        QTest::newRow("folder and name in other case") << "kt_01\\txt_1.rtf" << "KT_01/TXT_1.RTF";
        QTest::newRow("two folders differing in case") << "kt_01\\ilus_1.bmp" << "kt_01/ilus_1.bmp";
        QTest::newRow("mixed case everywhere") << "mov_spk\\h_lampy.avi" << "Mov_Spk/H_Lampy.AVI";
        QTest::newRow("forward slashes") << "mov_spk/h_lampy.avi" << "Mov_Spk/H_Lampy.AVI";
        QTest::newRow("missing file") << "kt_01\\txt_2.rtf" << "";
        QTest::newRow("missing folder") << "kt_09\\amiga_wb.bmp" << "";
    }

    void resolvesContentPaths()
    {
        QFETCH(QString, relative);
        QFETCH(QString, expected);
        const QString resolved = resolvePath(ProgramFolder::join(relative));
        if (expected.isEmpty()) {
            QVERIFY2(!QFileInfo::exists(resolved), qPrintable(resolved));
        } else {
            QCOMPARE(resolved, m_dir.path() + QLatin1Char('/') + expected);
        }
    }

    void showsPathsRelativeToTheProgramFolder()
    {
        const FileError error = FileError::cannotOpen(ProgramFolder::join(QStringLiteral("kt_01\\txt_7.rtf")));
        QCOMPARE(error.file(), QStringLiteral("kt_01\\txt_7.rtf"));
        QVERIFY(error.message().contains(QStringLiteral("kt_01\\txt_7.rtf")));
        QVERIFY(!error.message().contains(m_dir.path()));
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
