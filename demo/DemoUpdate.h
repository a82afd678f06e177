// Brings a content folder up to date with the groups of the demo content, writing only the
// groups whose recipe changed or whose files are no longer all there.
#pragma once

#include "DemoGroups.h"
#include "SourceManifest.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <span>
#include <vector>

namespace zetron::demo {

// The folder, below the content folder, that holds one record per group written (its
// recipe and its files) and the groups being written.
inline constexpr char kDemoStateFolder[] = ".zetron-demo";

struct DemoReport {
    QStringList written;    // the groups written, in the order of the list
    int upToDate = 0;       // groups whose files were already there, made by the same recipe
    QStringList failures;   // "group: message", one per group that could not be written
    int notStarted = 0;     // groups left out of date because an earlier one failed
    QStringList dropped;    // groups of an earlier run that are made no more; their files went
};

// Every group is written aside in the state folder and its files are moved into place only
// when the whole group is there, so a group that fails leaves its earlier files as they
// were and is tried again next time. After a failure no further group starts; the groups
// already under way finish. `sources` are the generator's sources that go into every
// recipe. Throws DemoError when the state folder cannot be made or the list of groups is
// not usable (a name twice, a name outside "A-Za-z0-9._+-", a code file not among the
// sources).
DemoReport updateDemoContent(const QDir& root, const std::vector<DemoGroup>& groups,
                             std::span<const SourceHash> sources = generatorSources());

} // namespace zetron::demo
