// Test doubles of the platform services.
#include "FakeServices.h"

#include "platform/media/GstMediaPlayer.h"

#include <QFileInfo>
#include <QWidget>

namespace zetron::testing {

// Fills a set of platform services with doubles and keeps raw pointers to them, so a test can
// still reach them once the guide owns the set. The constructor wires everything but the content
// folder; take() adds that and moves the set out, so it serves one call. Players are made later by
// a factory that captures this object and reads its folder, so take() must come before the first
// player and the object must not move. The fake players write into one shared journal, which can
// be filtered by player.
QStringList MediaJournal::of(const QString& player) const
{
    QStringList result;
    // The space ends the name, so "MediaPlayer1" does not also match entries of "MediaPlayer10".
    const QString prefix = player + QLatin1Char(' ');
    for (const QString& entry : entries) {
        if (entry.startsWith(prefix))
            result << entry.mid(prefix.size());
    }
    return result;
}

// The journal and the folder are held by reference and must outlive the player.
FakeMediaPlayer::FakeMediaPlayer(QString name, MediaJournal& journal, const ContentFolder& folder, QObject* parent)
    : MediaPlayer(parent)
    , m_name(std::move(name))
    , m_journal(journal)
    , m_folder(folder)
{
}

void FakeMediaPlayer::open(const QString& path)
{
    // Dropping the content folder's path keeps journal entries the same wherever a test's folder
    // lies.
    opened(path.startsWith(m_folder.path()) ? path.sliced(m_folder.path().size()) : path);
}

void FakeMediaPlayer::open(const ContentFolder& folder, const QString& name)
{
    opened(folder.foundName(name));
}

void FakeMediaPlayer::opened(const QString& file)
{
    // Opening over an open file journals a "close" first.
    if (m_open)
        close();
    m_file = FileError::shown(file);
    m_open = true;
    m_journal.entries << m_name + QStringLiteral(" open ") + m_file;
}

void FakeMediaPlayer::setDisplay(QWidget* window, const QRect& rect)
{
    // A null window is journalled as "-".
    m_journal.entries << QStringLiteral("%1 display %2 %3,%4 %5x%6")
                             .arg(m_name, window ? window->objectName() : QStringLiteral("-"))
                             .arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

void FakeMediaPlayer::play()
{
    // Playing with no file open is journalled but does not count as playing.
    m_playing = m_open;
    m_journal.entries << m_name + QStringLiteral(" play");
}

void FakeMediaPlayer::close()
{
    m_open = false;
    m_playing = false;
    m_journal.entries << m_name + QStringLiteral(" close");
}

// Returns at once without asking anyone; `answer` counts only for Yes/No questions.
MessageResult FakeMessageBoxes::show(QWidget*, const QString& text, const QString& caption,
                                     MessageIcon icon, MessageButtons buttons)
{
    shown << MessageRecord{text, caption, icon, buttons};
    return buttons == MessageButtons::YesNo ? answer : MessageResult::Ok;
}

FakeServices::FakeServices()
{
    m_services.createMediaPlayer = [this](const QString& name, QObject* parent) -> MediaPlayer* {
        // Read when a player is asked for, so names may be added after construction. A real player
        // is not entered in `players`.
        if (realPlayers.contains(name))
            return new GstMediaPlayer(parent);
        auto* player = new FakeMediaPlayer(name, journal, *folder, parent);
        players.insert(name, player);
        return player;
    };
    auto boxes = std::make_unique<FakeMessageBoxes>();
    // The raw pointer is taken before the move, which leaves the unique_ptr empty. The services
    // below follow the same order.
    messages = boxes.get();
    m_services.messages = std::move(boxes);
    auto report = std::make_unique<FakeErrorReport>();
    errors = report.get();
    m_services.errors = std::move(report);
    auto viewer = std::make_unique<FakeHelpViewer>();
    help = viewer.get();
    m_services.help = std::move(viewer);
    auto opener = std::make_unique<FakeShell>();
    shell = opener.get();
    m_services.shell = std::move(opener);
    auto pointer = std::make_unique<FakeCursor>();
    cursor = pointer.get();
    m_services.cursor = std::move(pointer);
    auto screen = std::make_unique<FakeDisplay>();
    display = screen.get();
    m_services.display = std::move(screen);
    auto printing = std::make_unique<FakePrinter>();
    printer = printing.get();
    m_services.printer = std::move(printing);
}

Services FakeServices::take(const QString& folder)
{
    // A disc image is opened as the guide opens it; a folder is taken as it is, even one that
    // is not there.
    this->folder = QFileInfo(folder).isFile() ? openContent(folder) : std::make_shared<const ContentFolder>(folder);
    // Shared ownership keeps the folder alive here even after the guide has gone.
    m_services.folder = this->folder;
    return std::move(m_services);
}

} // namespace zetron::testing
