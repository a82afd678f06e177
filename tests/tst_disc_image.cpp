// Content read straight from a disc image: names found as the content tables write them in
// both kinds of disc (level 1 with Joliet, level 2 without), files read whole, in bounded
// parts and after a seek, and every kind of damage told, naming the place, without a crash
// or a read outside the image.
#include "DiscImageFixture.h"
#include "ExpectError.h"

#include "files/ContentFolder.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace zetron;
using namespace zetron::testing;

// Lets DiscLayout be a column of test data for addColumn and QFETCH. The macro must stand outside
// every namespace and be given the full name.
Q_DECLARE_METATYPE(zetron::testing::DiscLayout)

namespace {

// A film-sized file spans many blocks; its bytes tell every offset apart.
QByteArray filmBytes()
{
    // 70000 bytes are 34 blocks of 2048 and 368 bytes of a 35th, so reads can cross block borders
    // and end in a part-filled block.
    QByteArray bytes(70000, Qt::Uninitialized);
    // The fixed seed makes every call return the same bytes, so the tests compare what they read
    // with a new call and need not keep what was written.
    QRandomGenerator generator(19);
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

const char* layoutName(DiscLayout layout)
{
    return layout == DiscLayout::Era ? "level 1 + Joliet" : "level 2";
}

} // namespace

// The content folder and one image of each layout are made once; a test that damages an image
// works on a copy, so the tests do not depend on their order.
class DiscImageTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_source;

    QString image(DiscLayout layout) const
    {
        return m_dir.filePath(layout == DiscLayout::Era ? QStringLiteral("era.iso") : QStringLiteral("plain.iso"));
    }

    // Creates the folders on the way. The file is closed when the function returns, so its bytes
    // are written out before makeDiscImage reads the folder.
    void write(const QString& relative, const QByteArray& bytes)
    {
        const QString path = m_source + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // A copy of the image of `layout` to damage.
    QString copyToDamage(DiscLayout layout, const QString& name)
    {
        const QString copy = m_dir.filePath(name);
        // QFile::copy does not overwrite, and the rows of a test reuse the same name, so the
        // damaged copy of the row before must go first.
        QFile::remove(copy);
        if (!QFile::copy(image(layout), copy))
            qFatal("cannot copy the image");
        // QFile::copy carries the permissions over; the copy must be writable whatever the image
        // allows.
        QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return copy;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_source = m_dir.filePath(QStringLiteral("content"));
        write(QStringLiteral("kt_01/txt_1.rtf"), "{\\rtf1 strona 1}");
        write(QStringLiteral("kt_01/txt_2.rtf"), "{\\rtf1 strona 2}");
        write(QStringLiteral("kt_08/oprogramowanie_o.txt"), "Oprogramowanie");
        write(QStringLiteral("kt_08/slownik.adb"), QByteArray(440, 'x'));
        write(QStringLiteral("mov/start.avi"), filmBytes());
        write(QStringLiteral("czytaj"), "bez rozszerzenia");
        for (const DiscLayout layout : {DiscLayout::Era, DiscLayout::Plain}) {
            // makeDiscImage answers with an empty string on success and otherwise with the reason,
            // which becomes the test's message.
            const QString failure = makeDiscImage(m_source, image(layout), layout);
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
    }

    void findsNamesAsTheContentTablesWriteThem_data()
    {
        QTest::addColumn<DiscLayout>("layout");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("found"); // as the image holds it; empty: no such file
        QTest::addColumn<QByteArray>("bytes");
        for (const DiscLayout layout : {DiscLayout::Era, DiscLayout::Plain}) {
            const bool joliet = layout == DiscLayout::Era;
            // The return type must be spelled out: the lambda would otherwise drop the reference
            // and try to copy the QTestData that the << operators fill.
            const auto row = [&](const char* what) -> QTestData& { return QTest::addRow("%s: %s", layoutName(layout), what); };
            row("as the tables write it") << layout << "kt_01\\txt_1.rtf"
                                          << (joliet ? "kt_01/txt_1.rtf" : "KT_01/TXT_1.RTF")
                                          << QByteArray("{\\rtf1 strona 1}");
            row("in capitals with slashes") << layout << "KT_01/TXT_2.RTF"
                                            << (joliet ? "kt_01/txt_2.rtf" : "KT_01/TXT_2.RTF")
                                            << QByteArray("{\\rtf1 strona 2}");
            // The ";1" is part of the name asked for and absent from the name found, in both
            // layouts.
            row("with the version suffix") << layout << "kt_08\\slownik.adb;1"
                                           << (joliet ? "kt_08/slownik.adb" : "KT_08/SLOWNIK.ADB")
                                           << QByteArray(440, 'x');
            // Level 1 cuts it to 8.3; the Joliet tree keeps it whole.
            row("a long name") << layout << "kt_08\\oprogramowanie_o.txt"
                               << (joliet ? "kt_08/oprogramowanie_o.txt" : "KT_08/OPROGRAMOWANIE_O.TXT")
                               << QByteArray("Oprogramowanie");
            // A name without an extension is recorded "CZYTAJ.;1" in the primary tree.
            row("no extension") << layout << "czytaj" << (joliet ? "czytaj" : "CZYTAJ")
                                << QByteArray("bez rozszerzenia");
            row("missing file") << layout << "kt_01\\txt_3.rtf" << "" << QByteArray();
            row("missing folder") << layout << "kt_09\\amiga_wb.bmp" << "" << QByteArray();
            row("a folder") << layout << "kt_01" << "" << QByteArray();
            // The images lie beside the source folder, so from there this path would lead to a
            // real file; inside an image it must lead nowhere.
            row("out of the content") << layout << "..\\era.iso" << "" << QByteArray();
        }
        // The Joliet tree is the one read: the primary tree's 8.3 name is not there.
        QTest::addRow("level 1 + Joliet: the 8.3 name of the primary tree")
            << DiscLayout::Era << "kt_08\\oprogram.txt" << "" << QByteArray();
    }

    void findsNamesAsTheContentTablesWriteThem()
    {
        QFETCH(DiscLayout, layout);
        QFETCH(QString, name);
        QFETCH(QString, found);
        QFETCH(QByteArray, bytes);
        const auto content = openContent(image(layout));
        QVERIFY(content->isImage());
        QCOMPARE(content->path(), image(layout));
        QVERIFY(content->damage().isEmpty());
        // Nothing in an image has a path of this system.
        QCOMPARE(content->realPath(name), QString());
        // An empty `found` turns the row into a refusal: isFile says no and read throws a
        // FileError that names the file, even for a folder that exists.
        QCOMPARE(content->isFile(name), !found.isEmpty());
        if (found.isEmpty()) {
            const auto error = errorFrom<FileError>([&] { content->read(name); });
            QVERIFY(error);
            QCOMPARE(error->file(), FileError::shown(name));
            return;
        }
        QCOMPARE(content->foundName(name), found);
        QCOMPARE(content->read(name), bytes);
    }

    void readsInPartsAndAfterASeek_data()
    {
        QTest::addColumn<DiscLayout>("layout");
        QTest::newRow("level 1 + Joliet") << DiscLayout::Era;
        QTest::newRow("level 2") << DiscLayout::Plain;
    }

    void readsInPartsAndAfterASeek()
    {
        QFETCH(DiscLayout, layout);
        const QByteArray film = filmBytes();
        auto content = openContent(image(layout));
        ContentFile file(*content, QStringLiteral("mov\\start.avi"), ContentFile::Reads::Direct);
        ContentFile other(*content, QStringLiteral("MOV/START.AVI"));
        QCOMPARE(file.size(), film.size());
        QVERIFY(!file.device().isSequential());

        // Bounded reads across block boundaries.
        QCOMPARE(file.read(3000), film.first(3000));
        // Goes on from 3000, where the first read stopped, to 8000 and so over the block borders
        // at 4096 and 6144.
        QCOMPARE(file.read(5000), film.sliced(3000, 5000));
        // A second file of the same image keeps its own place.
        other.seek(65536);
        // 65536 is 32 * 2048, so this read starts exactly on a block border.
        QCOMPARE(other.read(100), film.sliced(65536, 100));
        // 2047 is the last byte of the first block: one of the four bytes comes from it, the other
        // three from the next block.
        file.seek(2047);
        char bytes[4];
        QCOMPARE(file.read(bytes, 4), qint64(4));
        QCOMPARE(QByteArray(bytes, 4), film.sliced(2047, 4));
        // The end: a short read, then nothing.
        file.seek(film.size() - 10);
        QCOMPARE(file.read(100), film.last(10));
        // At the end read gives 0, not an error value, and readAll an empty array.
        QCOMPARE(file.read(bytes, 4), qint64(0));
        QCOMPARE(file.readAll(), QByteArray());
        // A file stays readable after its content folder has gone.
        content.reset();
        other.seek(0);
        QCOMPARE(other.readAll(), film);
    }

    void damageIsToldAndNothingOutsideTheImageIsRead_data()
    {
        QTest::addColumn<DiscLayout>("layout");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("place");   // the damaged place as check tells it
        QTest::addColumn<QString>("what");    // part of what is wrong
        QTest::addColumn<QString>("asked");   // a file that fails because of it
        QTest::addColumn<QString>("message"); // part of the error the guide shows
        QTest::addColumn<QString>("unharmed"); // a file the damage leaves readable
        for (const DiscLayout layout : {DiscLayout::Era, DiscLayout::Plain}) {
            const auto row = [&](const char* what) -> QTestData& { return QTest::addRow("%s: %s", layoutName(layout), what); };
            row("a file's data past the end") << layout << "file extent" << "mov\\start.avi"
                                              << "dane pliku sięgają poza koniec obrazu" << "mov\\start.avi"
                                              << "dane pliku sięgają poza koniec obrazu" << "kt_01\\txt_1.rtf";
            row("a folder record pointing outside") << layout << "folder extent" << "kt_01"
                                                    << "katalog leży poza końcem obrazu" << "kt_01\\txt_1.rtf"
                                                    << "katalog „kt_01” jest uszkodzony" << "mov\\start.avi";
            row("a loop in the tree") << layout << "loop" << "kt_08" << "pętla w drzewie katalogów"
                                      << "kt_08\\slownik.adb" << "katalog „kt_08” jest uszkodzony"
                                      << "kt_01\\txt_2.rtf";
            // The record now holds another name, told with the character as "<01>", so the old
            // name is not found and the message is that of a file that cannot be opened.
            row("a name with a control character") << layout << "control" << "kt_01\\txt<01>1.rtf"
                                                   << "nazwa zawiera znaki sterujące" << "kt_01\\txt_1.rtf"
                                                   << "Nie można otworzyć pliku „kt_01\\txt_1.rtf”"
                                                   << "kt_01\\txt_2.rtf";
            row("cut short") << layout << "cut" << "cut.iso" << "obraz jest urwany" << "mov\\start.avi"
                             << "poza koniec obrazu" << "kt_08\\slownik.adb";
        }
        // libiso9660 finds a folder by its path, and takes "kt_01" for "KT_01" on a plain disc:
        // the record named so must not have the other folder read in its place.
        QTest::newRow("level 2: a folder name that leads to another folder")
            << DiscLayout::Plain << "renamed" << "kt_01" << "prowadzi do innego katalogu" << "kt_08\\slownik.adb"
            << "Nie można otworzyć pliku „kt_08\\slownik.adb”" << "kt_01\\txt_1.rtf";
    }

    void damageIsToldAndNothingOutsideTheImageIsRead()
    {
        QFETCH(DiscLayout, layout);
        QFETCH(QString, fault);
        QFETCH(QString, place);
        QFETCH(QString, what);
        QFETCH(QString, asked);
        QFETCH(QString, message);
        QFETCH(QString, unharmed);
        const bool joliet = layout == DiscLayout::Era;
        // The "cut" row needs its own file name, because its damage is told under the name of the
        // image, "cut.iso".
        const QString damaged = copyToDamage(layout, fault == u"cut" ? QStringLiteral("cut.iso")
                                                                      : QStringLiteral("damaged.iso"));
        const quint32 blocks = discBlocks(damaged);
        QVERIFY(blocks > 0);
        if (fault == u"file extent") {
            const auto film = findDiscRecord(damaged, QStringLiteral("mov/start.avi"), joliet);
            QVERIFY(film);
            // Two blocks before the end: the film starts inside the image, but its 35 blocks run
            // past it. The folder in the next branch starts beyond the end altogether.
            QVERIFY(setDiscExtent(damaged, *film, blocks - 2));
        } else if (fault == u"folder extent") {
            const auto folder = findDiscRecord(damaged, QStringLiteral("kt_01"), joliet);
            QVERIFY(folder && folder->directory);
            QVERIFY(setDiscExtent(damaged, *folder, blocks + 1000));
        } else if (fault == u"loop") {
            const auto folder = findDiscRecord(damaged, QStringLiteral("kt_08"), joliet);
            const auto root = discRoot(damaged, joliet);
            QVERIFY(folder && root);
            // Giving kt_08 the extent of the root makes the folder contain the whole tree again,
            // itself included.
            QVERIFY(setDiscExtent(damaged, *folder, root->extent));
        } else if (fault == u"control") {
            const auto page = findDiscRecord(damaged, QStringLiteral("kt_01/txt_1.rtf"), joliet);
            QVERIFY(page);
            // One byte changes, so the record keeps its length. In "TXT_1.RTF" it is the byte at
            // 3; in the Joliet tree, with two bytes to a character and the high byte first, it is
            // the one at 7.
            QByteArray name = page->name;
            // "_" becomes a control character, in either tree's encoding.
            name[name.indexOf('_')] = '\x01';
            QVERIFY(setDiscName(damaged, *page, name));
        } else if (fault == u"renamed") {
            const auto folder = findDiscRecord(damaged, QStringLiteral("kt_08"));
            QVERIFY(folder);
            // "kt_01" is as long as the name it replaces, so the record keeps its size; it now
            // differs from the other folder's name in case alone.
            QVERIFY(setDiscName(damaged, *folder, "kt_01"));
        } else if (fault == u"cut") {
            // The image ends in the middle of the film, the last file of all.
            const auto film = findDiscRecord(damaged, QStringLiteral("mov/start.avi"), joliet);
            QVERIFY(film);
            // The film starts at block `extent`, and half of its 70000 bytes stay. With an extent
            // of 300 the image would end at 614400 + 35000 = 649400. The product is taken in
            // qint64, since a byte offset may exceed 32 bits.
            QVERIFY(QFile::resize(damaged, qint64(film->extent) * 2048 + film->size / 2));
        }

        // Opening must succeed in spite of the damage: the faults are collected in damage(), and
        // the error comes when a file they affect is read.
        const auto content = openContent(damaged);
        QStringList told;
        bool found = false;
        for (const ContentDamage& damage : content->damage()) {
            told << damage.place + QStringLiteral(": ") + damage.what;
            // Place and text have to match in the same entry. Case is ignored because a plain disc
            // holds the names in capitals.
            found = found || (damage.place.compare(place, Qt::CaseInsensitive) == 0 && damage.what.contains(what));
        }
        QVERIFY2(found, qPrintable(told.join(u'\n')));

        const auto error = errorFrom<FileError>([&] { content->read(asked); });
        QVERIFY2(error, qPrintable(asked));
        QCOMPARE(error->file(), asked);
        QVERIFY2(error->message().contains(message, Qt::CaseInsensitive), qPrintable(error->message()));
        // A fault in one record must not spoil the rest of the disc.
        QVERIFY(!content->read(unharmed).isEmpty());
    }

    // Here opening itself must fail, unlike with the damage above: without volume descriptors or a
    // root folder no name can be looked up.
    void anImageThatCannotBeUsedIsRefusedByName_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("not an image") << "noise" << "nie jest obrazem płyty CD";
        QTest::newRow("cut in its volume descriptors") << "cut early" << "nie jest obrazem płyty CD";
        QTest::newRow("the root folder outside") << "root" << "katalog główny";
        QTest::newRow("nothing there") << "missing" << "Nie ma katalogu ani obrazu płyty";
    }

    void anImageThatCannotBeUsedIsRefusedByName()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        QString path = copyToDamage(DiscLayout::Plain, QStringLiteral("bad.iso"));
        if (fault == u"noise") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The noise is longer than 16 * 2048 = 32768 bytes, so there are bytes where the
            // volume descriptors belong, but they form no descriptor.
            file.write(filmBytes());
        } else if (fault == u"cut early") {
            // Ends at 20480, before the descriptors, which start at 32768.
            QVERIFY(QFile::resize(path, 10 * 2048));
        } else if (fault == u"root") {
            // The root record of the primary volume descriptor.
            const auto root = discRoot(path);
            QVERIFY(root);
            DiscRecord record = *root;
            // setDiscExtent changes the record at `offset`, so the copy is aimed at 32768 + 156 =
            // 32924, the root record inside the descriptor in block 16, whatever place discRoot
            // gave.
            record.offset = 16 * 2048 + 156;
            QVERIFY(setDiscExtent(path, record, discBlocks(path) + 50));
        } else {
            path = m_dir.filePath(QStringLiteral("nie ma/obrazu.iso"));
        }
        const auto error = errorFrom<FileError>([&] { openContent(path); });
        QVERIFY(error);
        QCOMPARE(error->file(), path);
        QVERIFY2(error->message().contains(message), qPrintable(error->message()));
        QVERIFY2(error->message().contains(path), qPrintable(error->message()));
    }

    // The same calls on a plain folder: isImage is false, and realPath gives the true path in the
    // folder's own spelling, where for an image it is empty.
    void aFolderIsStillAFolder()
    {
        const auto content = openContent(m_source);
        QVERIFY(!content->isImage());
        QCOMPARE(content->realPath(QStringLiteral("KT_01\\TXT_1.RTF")), m_source + QStringLiteral("/kt_01/txt_1.rtf"));
        QCOMPARE(content->read(QStringLiteral("mov\\start.avi")), filmBytes());
    }
};

QTEST_MAIN(DiscImageTest)
#include "tst_disc_image.moc"
