// The texts of the large pictures, kept in demo/text/plates.txt: for each picture its labels,
// captions, view titles, dimensions, notes and legends, in the order the picture draws them.
#pragma once

#include "PlateKit.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace zetron::demo {

// One picture's texts, handed out in order. Each call takes the next entry and throws
// DemoError, naming the file and the entry's line, when it is of another kind or there is
// none left.
class PlateText {
public:
    struct Entry {
        QString kind;  // "label", "caption", "view", "dimension", "note" or "legend"
        QStringList lines;
        int line = 0;  // in the file, for messages
    };

    PlateText(QString subject, QList<Entry> entries);

    // A label's text, its lines joined by line breaks.
    QString label();
    QString caption();
    QString view();
    QString dimension();
    // The first line is the heading.
    plate::Note note();
    plate::Note legend();

    // Throws DemoError when the picture left entries undrawn.
    void finish() const;

private:
    const Entry& next(const QString& kind);

    QString m_subject;
    QList<Entry> m_entries;
    qsizetype m_next = 0;
};

// Parses a file in the format of plates.txt: a picture starts with "=== SUBJECT"; an entry
// is "KIND: first line" with its further lines indented by four spaces; empty lines and
// lines starting with '#' between entries are skipped. Throws DemoError naming `sourceName`
// and the line for anything else, an unknown kind or a subject given twice.
QList<std::pair<QString, QList<PlateText::Entry>>> parsePlateTexts(const QString& text, const QString& sourceName);

// The texts of the picture of `subject` in demo/text/plates.txt; none when it has no section.
PlateText plateText(const QString& subject);

// The data file, named as DemoData.h names it.
inline constexpr char kPlateTextFile[] = "text/plates.txt";

} // namespace zetron::demo
