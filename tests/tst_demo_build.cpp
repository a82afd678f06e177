// Bringing a content folder up to date group by group: what is rewritten when, what a failing
// group leaves behind, and the list of the demo's own groups. Small made-up groups stand in
// for the real ones.
#include "ExpectError.h"

#include "demo/Demo.h"
#include "demo/DemoData.h"
#include "demo/DemoFiles.h"
#include "demo/DemoUpdate.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <memory>

using namespace zetron::demo;
using namespace zetron::testing;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A group that writes one file per name, each holding the group's inputs and its name, and
// counts how often it was written. With `failing` set it throws after its first file.
struct Probe {
    QString name;
    QString code;
    QByteArray inputs;
    QStringList files;
    bool failing = false;
    std::shared_ptr<std::atomic<int>> runs = std::make_shared<std::atomic<int>>(0);

    DemoGroup group() const
    {
        return {.name = name, .code = code, .inputs = inputs, .write = [*this](const QDir& root) {
                    ++*runs;
                    for (const QString& file : files) {
                        writeDemoFile(root, file, inputs + ' ' + file.toUtf8());
                        if (failing)
                            throw DemoError{QStringLiteral("Nie można zapisać pliku „%1”: dysk pełny.").arg(file)};
                    }
                }};
    }

    QByteArray expected(const QString& file) const { return inputs + ' ' + file.toUtf8(); }
};

struct Sources {
    QList<QByteArray> names{"Shared.cpp", "Pages.cpp", "Cues.cpp", "DemoGroups.cpp"};
    QList<QByteArray> hashes{"11", "22", "33", "44"};
    std::vector<SourceHash> table() const
    {
        std::vector<SourceHash> rows;
        for (qsizetype i = 0; i < names.size(); ++i)
            rows.push_back({names[i].constData(), hashes[i].constData()});
        return rows;
    }
};

class Folder {
public:
    QTemporaryDir dir;
    QDir root() const { return QDir(dir.path()); }
    QString path(const QString& relative) const { return dir.filePath(relative); }

    DemoReport update(const std::vector<Probe>& probes, const Sources& sources = {}) const
    {
        std::vector<DemoGroup> groups;
        for (const Probe& probe : probes)
            groups.push_back(probe.group());
        const std::vector<SourceHash> table = sources.table();
        return updateDemoContent(root(), groups, table);
    }

    // Every file below the folder, the state folder left out.
    QStringList contentFiles() const
    {
        QStringList files;
        QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = root().relativeFilePath(it.next());
            if (!file.startsWith(QLatin1String(kDemoStateFolder)))
                files.append(file);
        }
        files.sort();
        return files;
    }
};

Probe pages()
{
    return {.name = QStringLiteral("kt_01"), .code = QStringLiteral("Pages.cpp"), .inputs = "strony v1",
            .files = {QStringLiteral("kt_01\\txt_1.rtf"), QStringLiteral("kt_01\\ilus_1.bmp")}};
}

Probe cues()
{
    return {.name = QStringLiteral("fx"), .code = QStringLiteral("Cues.cpp"), .inputs = "dzwieki v1",
            .files = {QStringLiteral("fx\\fx_l1.wav")}};
}

enum class Change { Nothing, DeleteFile, ShortenFile, Inputs, OwnCode, SharedCode, ListCode, LoseRecord };

} // namespace

Q_DECLARE_METATYPE(Change)

class DemoBuildTest : public QObject {
    Q_OBJECT

private slots:
    void firstRunWritesEveryGroup()
    {
        Folder folder;
        const Probe a = pages();
        const Probe b = cues();
        const DemoReport report = folder.update({a, b});
        QCOMPARE(report.written, (QStringList{QStringLiteral("kt_01"), QStringLiteral("fx")}));
        QCOMPARE(report.upToDate, 0);
        QVERIFY(report.failures.isEmpty());
        QCOMPARE(folder.contentFiles(),
                 (QStringList{QStringLiteral("fx/fx_l1.wav"), QStringLiteral("kt_01/ilus_1.bmp"), QStringLiteral("kt_01/txt_1.rtf")}));
        QCOMPARE(readAll(folder.path(QStringLiteral("kt_01/txt_1.rtf"))), a.expected(QStringLiteral("kt_01\\txt_1.rtf")));
        // nothing is left aside
        QVERIFY(!QDir(folder.path(QStringLiteral(".zetron-demo/staging"))).exists()
                || QDir(folder.path(QStringLiteral(".zetron-demo/staging"))).isEmpty());
    }

    void rewritesOnlyWhatChanged_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QStringList>("rewritten");
        QTest::newRow("nothing changed") << Change::Nothing << QStringList();
        QTest::newRow("a file deleted by hand") << Change::DeleteFile << QStringList{"kt_01"};
        QTest::newRow("a file cut short") << Change::ShortenFile << QStringList{"kt_01"};
        QTest::newRow("the group's data") << Change::Inputs << QStringList{"kt_01"};
        QTest::newRow("the group's own code") << Change::OwnCode << QStringList{"kt_01"};
        QTest::newRow("code every group runs") << Change::SharedCode << QStringList{"kt_01", "fx"};
        QTest::newRow("the list of groups") << Change::ListCode << QStringList();
        QTest::newRow("the group's record") << Change::LoseRecord << QStringList{"kt_01"};
    }

    void rewritesOnlyWhatChanged()
    {
        QFETCH(Change, change);
        QFETCH(QStringList, rewritten);
        Folder folder;
        Probe a = pages();
        const Probe b = cues();
        Sources sources;
        QCOMPARE(folder.update({a, b}, sources).written.size(), 2);

        switch (change) {
        case Change::Nothing: break;
        case Change::DeleteFile: QVERIFY(QFile::remove(folder.path(QStringLiteral("kt_01/ilus_1.bmp")))); break;
        case Change::ShortenFile: QVERIFY(QFile::resize(folder.path(QStringLiteral("kt_01/ilus_1.bmp")), 3)); break;
        case Change::Inputs: a.inputs = "strony v2"; break;
        case Change::OwnCode: sources.hashes[1] = "23"; break;
        case Change::SharedCode: sources.hashes[0] = "12"; break;
        case Change::ListCode: sources.hashes[3] = "45"; break;
        case Change::LoseRecord: QVERIFY(QFile::remove(folder.path(QStringLiteral(".zetron-demo/kt_01.group")))); break;
        }
        const DemoReport report = folder.update({a, b}, sources);
        QCOMPARE(report.written, rewritten);
        QCOMPARE(report.upToDate, 2 - int(rewritten.size()));
        QCOMPARE(a.runs->load(), rewritten.contains(QStringLiteral("kt_01")) ? 2 : 1);
        QCOMPARE(b.runs->load(), rewritten.contains(QStringLiteral("fx")) ? 2 : 1);
        for (const QString& file : a.files)
            QCOMPARE(readAll(folder.path(QString(file).replace(u'\\', u'/'))), a.expected(file));

        // and once written, the group is up to date again
        const DemoReport again = folder.update({a, b}, sources);
        QVERIFY(again.written.isEmpty());
        QCOMPARE(again.upToDate, 2);
    }

    void failingGroupLeavesNothingHalfWritten()
    {
        Folder folder;
        Probe a = pages();
        Probe b = cues();
        b.failing = true;
        const DemoReport report = folder.update({a, b});
        QCOMPARE(report.written, QStringList{"kt_01"});
        QCOMPARE(report.failures.size(), 1);
        QVERIFY2(report.failures.first().startsWith(QStringLiteral("fx: ")), qPrintable(report.failures.first()));
        QVERIFY2(report.failures.first().contains(QStringLiteral("fx\\fx_l1.wav")), qPrintable(report.failures.first()));
        // the file written before the failure never reached the content folder, nor stayed aside
        QVERIFY(!QFile::exists(folder.path(QStringLiteral("fx"))));
        QVERIFY(!QFile::exists(folder.path(QStringLiteral(".zetron-demo/fx.group"))));
        QVERIFY(!QFile::exists(folder.path(QStringLiteral(".zetron-demo/staging/fx"))));

        // mended, it is the only group written next time
        b.failing = false;
        QCOMPARE(folder.update({a, b}).written, QStringList{"fx"});
        QCOMPARE(readAll(folder.path(QStringLiteral("fx/fx_l1.wav"))), b.expected(QStringLiteral("fx\\fx_l1.wav")));
    }

    void failedRewriteKeepsTheEarlierFiles()
    {
        // A new recipe that fails leaves the earlier, complete files, and the group stays out
        // of date until it is written.
        Folder folder;
        Probe a = pages();
        a.files.append(QStringLiteral("kt_01\\txt_1.txt"));
        QCOMPARE(folder.update({a}).written.size(), 1);
        const Probe earlier = a;
        a.inputs = "strony v2";
        a.failing = true;
        QCOMPARE(folder.update({a}).failures.size(), 1);
        for (const QString& file : a.files)
            QCOMPARE(readAll(folder.path(QString(file).replace(u'\\', u'/'))), earlier.expected(file));
        QCOMPARE(folder.update({a}).failures.size(), 1);
        QCOMPARE(a.runs->load(), 3);
    }

    void filesNoLongerMadeAreRemoved()
    {
        Folder folder;
        Probe a = pages();
        const Probe b = cues();
        folder.update({a, b});
        // the recipe makes one file less, and the cues are made no more
        a.inputs = "strony v2";
        a.files.removeLast();
        const DemoReport report = folder.update({a});
        QCOMPARE(report.written, QStringList{"kt_01"});
        QCOMPARE(report.dropped, QStringList{"fx"});
        QCOMPARE(folder.contentFiles(), QStringList{"kt_01/txt_1.rtf"});
    }

    void recordNamingOtherFilesIsIgnored()
    {
        // A record edited to name a file outside the content folder makes the group out of
        // date; the named file is not touched.
        QTemporaryDir outside;
        const QString victim = outside.filePath(QStringLiteral("keep.txt"));
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("x") == 1);
        file.close();

        Folder folder;
        const Probe a = pages();
        folder.update({a});
        QFile record(folder.path(QStringLiteral(".zetron-demo/kt_01.group")));
        QVERIFY(record.open(QIODevice::Append));
        record.write("1 " + folder.root().relativeFilePath(victim).toUtf8() + '\n');
        record.close();
        QCOMPARE(folder.update({a}).written, QStringList{"kt_01"});
        // and for a group that is gone
        QVERIFY(record.open(QIODevice::Append));
        record.write("1 " + folder.root().relativeFilePath(victim).toUtf8() + '\n');
        record.close();
        QCOMPARE(folder.update({}).dropped, QStringList{"kt_01"});
        QVERIFY(QFile::exists(victim));
    }

    void blockedFolderIsNamed()
    {
        Folder folder;
        // a plain file where the group's folder must go
        QFile file(folder.path(QStringLiteral("kt_01")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const DemoReport report = folder.update({pages()});
        QCOMPARE(report.failures.size(), 1);
        QVERIFY2(report.failures.first().contains(QDir::toNativeSeparators(folder.path(QStringLiteral("kt_01")))),
                 qPrintable(report.failures.first()));
        QVERIFY(!QFile::exists(folder.path(QStringLiteral(".zetron-demo/kt_01.group"))));
    }

    void unusableGroupListsAreRefused_data()
    {
        QTest::addColumn<QString>("secondName");
        QTest::addColumn<QString>("secondCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("name twice") << "kt_01" << "" << "dwa razy";
        QTest::newRow("name with a separator") << "kt/01" << "" << "„kt/01”";
        QTest::newRow("name starting with a dot") << ".." << "" << "„..”";
        QTest::newRow("code not among the sources") << "kt_02" << "Missing.cpp" << "Missing.cpp";
    }

    void unusableGroupListsAreRefused()
    {
        QFETCH(QString, secondName);
        QFETCH(QString, secondCode);
        QFETCH(QString, message);
        Folder folder;
        Probe second = pages();
        second.name = secondName;
        second.code = secondCode;
        const auto error = errorFrom<DemoError>([&] { folder.update({pages(), second}); });
        QVERIFY2(error, "no error for an unusable list of groups");
        QVERIFY2(error->message.contains(message), qPrintable(error->message));
        QCOMPARE(folder.contentFiles(), QStringList());
    }

    void demoGroupsAreUsable()
    {
        // The real list: every name usable and once, every code file among the sources the
        // program was built from, as they are now.
        const std::span<const SourceHash> built = generatorSources();
        QSet<QString> sources;
        for (const SourceHash& source : built)
            sources.insert(QString::fromUtf8(source.name));
        const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_+-][A-Za-z0-9._+-]*$"));
        QSet<QString> names;
        for (const DemoGroup& group : demoGroups()) {
            QVERIFY2(name.match(group.name).hasMatch() && !names.contains(group.name), qPrintable(group.name));
            QVERIFY2(sources.contains(group.code), qPrintable(group.code));
            names.insert(group.name);
        }
        QVERIFY(names.contains(QStringLiteral("kt_10")) && names.contains(QStringLiteral("film-h_lampy.avi")));
        const auto missing = errorFrom<DemoError>(
            [] { dataInputs({QStringLiteral("text/kt_01.txt"), QStringLiteral("data/brak.tsv")}); });
        QVERIFY2(missing, "no error for a missing data file");
        QVERIFY2(missing->message.contains(QStringLiteral("demo/data/brak.tsv")), qPrintable(missing->message));

        const QString films = QFINDTESTDATA("../demo/Films.cpp");
        QVERIFY(!films.isEmpty());
        QFile source(films);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray hash = QCryptographicHash::hash(source.readAll(), QCryptographicHash::Sha256).toHex();
        const auto found = std::find_if(built.begin(), built.end(),
                                        [](const SourceHash& s) { return qstrcmp(s.name, "Films.cpp") == 0; });
        QVERIFY(found != built.end());
        QCOMPARE(QByteArray(found->sha256), hash);
        QVERIFY(sources.contains(QStringLiteral("content/MediaTables.cpp")));
    }
};

QTEST_MAIN(DemoBuildTest)
#include "tst_demo_build.moc"
