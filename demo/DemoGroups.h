// The demo content is made in groups of output files (a chapter's pages, a film in both
// versions, the sound cues, ...), each rewritten only when what it is made from changes.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

#include <functional>
#include <vector>

namespace zetron::demo {

struct DemoGroup {
    // Names the group in messages and its record in the content folder; letters, digits
    // and "._+-" only.
    QString name;
    // The generator source, relative to demo/, that holds the code of this kind of group
    // alone (see DemoGroups.cpp); empty when the group has no code of its own.
    QString code;
    // Every byte of data the group is made from: the data files it reads, or the part of
    // one that concerns it. dataInputs() (DemoData.h) gathers whole files.
    QByteArray inputs;
    // Writes the group's files below the folder it is given, with the content folder's
    // layout ("kt_01/txt_1.rtf"); throws DemoError.
    std::function<void(const QDir& staging)> write;
};

// Every group of the demo content, longest to write first. Throws DemoError when a data
// file they are listed from cannot be read.
std::vector<DemoGroup> demoGroups();

} // namespace zetron::demo
