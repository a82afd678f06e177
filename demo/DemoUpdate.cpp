#include "DemoUpdate.h"

#include "Demo.h"
#include "Jobs.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>

namespace zetron::demo {

namespace {

// The sources that decide which groups there are and how they are brought up to date, but
// not a byte of what is in them: a new group in the list must not rewrite all the others.
const QSet<QString> kOutsideRecipes = {
    QStringLiteral("DemoGroups.cpp"), QStringLiteral("DemoGroups.h"),
    QStringLiteral("DemoUpdate.cpp"), QStringLiteral("DemoUpdate.h"),
    QStringLiteral("Jobs.cpp"),       QStringLiteral("Jobs.h"),
    QStringLiteral("SourceManifest.h"),
};

constexpr char kRecordHeader[] = "zetron-demo-group 1";
const QString kRecordSuffix = QStringLiteral(".group");
const QString kStagingFolder = QStringLiteral("staging");

struct OutputFile {
    QString path;  // relative to the content folder, with "/"
    qint64 size = 0;
};

struct GroupRecord {
    QByteArray recipe;
    QList<OutputFile> files;
};

struct Pending {
    int index = 0;  // in the list of groups
    QByteArray recipe;
    std::optional<GroupRecord> record;
};

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// A path that a record may name: relative, below the content folder, outside the state
// folder. A record is our own file, but one edited by hand must not make us delete
// anything else.
bool isContentPath(const QString& path)
{
    static const QRegularExpression control(QStringLiteral("[\\x00-\\x1f\\x7f\\\\]"));
    if (path.isEmpty() || !QDir::isRelativePath(path) || path.contains(control))
        return false;
    const QStringList parts = path.split(u'/');
    if (parts.first() == QLatin1String(kDemoStateFolder))
        return false;
    return std::none_of(parts.begin(), parts.end(), [](const QString& part) {
        return part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..");
    });
}

std::optional<GroupRecord> readRecord(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> lines = file.readAll().split('\n');
    if (lines.size() < 3 || lines[0] != kRecordHeader || !lines[1].startsWith("recipe "))
        return std::nullopt;
    GroupRecord record;
    record.recipe = lines[1].mid(7);
    for (qsizetype i = 2; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        const qsizetype space = lines[i].indexOf(' ');
        bool ok = false;
        const qint64 size = lines[i].left(space).toLongLong(&ok);
        const QString name = QString::fromUtf8(lines[i].mid(space + 1));
        if (space <= 0 || !ok || !isContentPath(name))
            return std::nullopt;
        record.files.append({name, size});
    }
    return record;
}

void writeRecord(const QString& path, const QByteArray& recipe, const QList<OutputFile>& files)
{
    QByteArray text = QByteArray(kRecordHeader) + "\nrecipe " + recipe + '\n';
    for (const OutputFile& file : files)
        text += QByteArray::number(file.size) + ' ' + file.path.toUtf8() + '\n';
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        throw DemoError{QStringLiteral("Nie można zapisać pliku „%1”: %2.").arg(native(path), file.errorString())};
}

bool filesArePresent(const QDir& root, const GroupRecord& record)
{
    return std::all_of(record.files.begin(), record.files.end(), [&](const OutputFile& file) {
        const QFileInfo info(root.filePath(file.path));
        return info.isFile() && info.size() == file.size;
    });
}

void removeFiles(const QDir& root, const QList<OutputFile>& files, const QSet<QString>& keep = {})
{
    for (const OutputFile& file : files) {
        if (!keep.contains(file.path))
            QFile::remove(root.filePath(file.path));
    }
}

bool isGroupName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_+-][A-Za-z0-9._+-]*$"));
    return pattern.match(name).hasMatch();
}

void checkGroups(const std::vector<DemoGroup>& groups, const QSet<QString>& sourceNames)
{
    QSet<QString> names;
    for (const DemoGroup& group : groups) {
        if (!isGroupName(group.name))
            throw DemoError{QStringLiteral("Nazwa grupy „%1” może mieć tylko litery, cyfry i znaki „._+-”.").arg(group.name)};
        if (names.contains(group.name))
            throw DemoError{QStringLiteral("Grupa „%1” jest na liście dwa razy.").arg(group.name)};
        if (!group.code.isEmpty() && !sourceNames.contains(group.code))
            throw DemoError{QStringLiteral("Grupa „%1”: brak pliku źródłowego „%2” wśród źródeł generatora.")
                                .arg(group.name, group.code)};
        if (!group.write)
            throw DemoError{QStringLiteral("Grupa „%1” nie ma funkcji, która ją zapisuje.").arg(group.name)};
        names.insert(group.name);
    }
}

// Everything that makes a group: the generator's sources (of its own kind only where a
// kind has code of its own), the Qt that draws and encodes, and the group's data.
class Recipes {
public:
    Recipes(std::span<const SourceHash> sources, const std::vector<DemoGroup>& groups)
        : m_sources(sources)
    {
        for (const DemoGroup& group : groups) {
            if (!group.code.isEmpty())
                m_ownCode.insert(group.code);
        }
    }

    QByteArray of(const DemoGroup& group)
    {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        hash.addData("zetron-demo recipe 1\n");
        hash.addData(qVersion());
        hash.addData(QByteArray('\n' + group.name.toUtf8() + '\n'));
        hash.addData(codeOf(group.code));
        hash.addData(QByteArray::number(group.inputs.size()) + '\n');
        hash.addData(group.inputs);
        return hash.result().toHex();
    }

private:
    QByteArray codeOf(const QString& code)
    {
        QByteArray& known = m_code[code];
        if (!known.isEmpty())
            return known;
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const SourceHash& source : m_sources) {
            const QString name = QString::fromUtf8(source.name);
            if (kOutsideRecipes.contains(name) || (m_ownCode.contains(name) && name != code))
                continue;
            hash.addData(QByteArray(source.name) + '\t' + source.sha256 + '\n');
        }
        known = hash.result().toHex();
        return known;
    }

    std::span<const SourceHash> m_sources;
    QSet<QString> m_ownCode;
    QHash<QString, QByteArray> m_code;
};

// Files the writer left in `staging`, relative to it, in a stable order.
QStringList stagedFiles(const QDir& staging)
{
    QStringList files;
    QDirIterator it(staging.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(staging.relativeFilePath(it.next()));
    files.sort();
    return files;
}

// Moves the staged files into the content folder. The record goes first, so a move cut
// short leaves the group out of date rather than complete-looking.
void commitGroup(const QDir& root, const QDir& state, const QString& name, const Pending& pending,
                 const QDir& staging, const QStringList& files)
{
    const QString recordPath = state.filePath(name + kRecordSuffix);
    if (QFile::exists(recordPath) && !QFile::remove(recordPath))
        throw DemoError{QStringLiteral("Nie można usunąć pliku „%1”.").arg(native(recordPath))};
    QList<OutputFile> outputs;
    for (const QString& file : files) {
        const QString from = staging.filePath(file);
        const QString to = root.filePath(file);
        const QString folder = QFileInfo(to).path();
        if (!QDir().mkpath(folder))
            throw DemoError{QStringLiteral("Nie można utworzyć katalogu „%1”.").arg(native(folder))};
        outputs.append({file, QFileInfo(from).size()});
        std::error_code error;
        std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), error);
        if (error) {
            throw DemoError{QStringLiteral("Nie można przenieść pliku „%1” na miejsce: %2.")
                                .arg(native(to), QString::fromLocal8Bit(error.message()))};
        }
    }
    if (pending.record) {
        // what the earlier recipe made and this one does not
        removeFiles(root, pending.record->files, QSet<QString>(files.begin(), files.end()));
    }
    writeRecord(recordPath, pending.recipe, outputs);
}

void writeGroup(const QDir& root, const QDir& state, const DemoGroup& group, const Pending& pending,
                std::mutex& commitLock)
{
    const QString stagingPath = state.filePath(kStagingFolder + u'/' + group.name);
    if (!QDir().mkpath(stagingPath))
        throw DemoError{QStringLiteral("Nie można utworzyć katalogu „%1”.").arg(native(stagingPath))};
    const auto cleanUp = qScopeGuard([&] { QDir(stagingPath).removeRecursively(); });
    const QDir staging(stagingPath);
    group.write(staging);
    const QStringList files = stagedFiles(staging);
    if (files.isEmpty())
        throw DemoError{QStringLiteral("Nie zapisano żadnego pliku.")};
    for (const QString& file : files) {
        if (!isContentPath(file))
            throw DemoError{QStringLiteral("Niedozwolona nazwa pliku „%1”.").arg(file)};
    }
    const std::lock_guard lock(commitLock);
    commitGroup(root, state, group.name, pending, staging, files);
}

// Removes the files of groups that an earlier run wrote and that are no longer made.
QStringList dropOldGroups(const QDir& root, const QDir& state, const std::vector<DemoGroup>& groups)
{
    QSet<QString> current;
    for (const DemoGroup& group : groups)
        current.insert(group.name);
    QStringList dropped;
    const QStringList records = state.entryList({QLatin1Char('*') + kRecordSuffix}, QDir::Files, QDir::Name);
    for (const QString& entry : records) {
        const QString name = entry.chopped(kRecordSuffix.size());
        if (current.contains(name))
            continue;
        if (const std::optional<GroupRecord> record = readRecord(state.filePath(entry)))
            removeFiles(root, record->files);
        QFile::remove(state.filePath(entry));
        dropped.append(name);
    }
    return dropped;
}

} // namespace

DemoReport updateDemoContent(const QDir& root, const std::vector<DemoGroup>& groups,
                             std::span<const SourceHash> sources)
{
    QSet<QString> sourceNames;
    for (const SourceHash& source : sources)
        sourceNames.insert(QString::fromUtf8(source.name));
    checkGroups(groups, sourceNames);

    const QString statePath = root.filePath(QLatin1String(kDemoStateFolder));
    if (!QDir().mkpath(statePath))
        throw DemoError{QStringLiteral("Nie można utworzyć katalogu „%1”.").arg(native(statePath))};
    const QDir state(statePath);
    // what a run cut short left aside
    QDir(state.filePath(kStagingFolder)).removeRecursively();

    DemoReport report;
    report.dropped = dropOldGroups(root, state, groups);

    Recipes recipes(sources, groups);
    std::vector<Pending> pending;
    for (int i = 0; i < int(groups.size()); ++i) {
        const DemoGroup& group = groups[std::size_t(i)];
        Pending entry{i, recipes.of(group), readRecord(state.filePath(group.name + kRecordSuffix))};
        if (entry.record && entry.record->recipe == entry.recipe && filesArePresent(root, *entry.record))
            ++report.upToDate;
        else
            pending.push_back(std::move(entry));
    }

    std::mutex lock;  // guards the report and the moves into the content folder
    std::atomic<bool> failed{false};
    std::vector<int> written;
    runJobs(int(pending.size()), [&](int i) {
        const Pending& entry = pending[std::size_t(i)];
        const DemoGroup& group = groups[std::size_t(entry.index)];
        if (failed) {
            const std::lock_guard guard(lock);
            ++report.notStarted;
            return;
        }
        auto fail = [&](const QString& message) {
            failed = true;
            const std::lock_guard guard(lock);
            report.failures.append(group.name + QStringLiteral(": ") + message);
        };
        try {
            writeGroup(root, state, group, entry, lock);
            const std::lock_guard guard(lock);
            written.push_back(entry.index);
        } catch (const DemoError& error) {
            fail(error.message);
        } catch (const std::exception& error) {
            fail(QString::fromLocal8Bit(error.what()));
        } catch (...) {
            fail(QStringLiteral("nieznany błąd"));
        }
    });
    std::sort(written.begin(), written.end());
    for (const int index : written)
        report.written.append(groups[std::size_t(index)].name);
    return report;
}

} // namespace zetron::demo
