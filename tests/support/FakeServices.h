// Test doubles of the platform services: they record what the windows asked of them.
#pragma once

#include "FakePrinter.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QStringList>

#include <memory>

namespace zetron::testing {

// One shared journal of media commands: "Form4.MediaPlayer2 open fx\fx_l1.wav". A file is
// shown as the player is handed it, relative to the content folder, with backslashes.
class MediaJournal {
public:
    QStringList entries;
    QStringList of(const QString& player) const;
    void clear() { entries.clear(); }
};

class FakeMediaPlayer : public MediaPlayer {
    Q_OBJECT
public:
    FakeMediaPlayer(QString name, MediaJournal& journal, const ContentFolder& folder, QObject* parent);

    void open(const QString& path) override;
    // Journals the file as the content holds it ("MOV\H_LAMPY.AVI" in a copy in capitals), or
    // as it was asked for where the content has no such file.
    void open(const ContentFolder& folder, const QString& name) override;
    void setDisplay(QWidget* window, const QRect& rect) override;
    void play() override;
    void close() override;

    // Simulates the end of playback.
    void finish() { emit notify(); }

    const QString& name() const { return m_name; }
    bool isOpen() const { return m_open; }
    bool isPlaying() const { return m_playing; }
    const QString& file() const { return m_file; }

private:
    void opened(const QString& file);

    QString m_name;
    MediaJournal& m_journal;
    const ContentFolder& m_folder;
    QString m_file;
    bool m_open = false;
    bool m_playing = false;
};

struct MessageRecord {
    QString text;
    QString caption;
    MessageIcon icon;
    MessageButtons buttons;
};

class FakeMessageBoxes : public MessageBoxes {
public:
    QList<MessageRecord> shown;
    MessageResult answer = MessageResult::Yes; // for Yes/No questions
    MessageResult show(QWidget*, const QString& text, const QString& caption, MessageIcon icon,
                       MessageButtons buttons) override;
};

class FakeErrorReport : public ErrorReport {
public:
    QStringList reports;
    void report(const QString& message) override { reports << message; }
};

class FakeHelpViewer : public HelpViewer {
public:
    QStringList shown;
    void showContents(const QString& name) override { shown << name; }
};

class FakeShell : public Shell {
public:
    QStringList opened;
    void openDocument(const QString& name) override { opened << name; }
};

class FakeCursor : public CursorService {
public:
    bool hidden = false;
    QStringList calls; // "hide", "show" in order
    void hide() override { hidden = true; calls << QStringLiteral("hide"); }
    void show() override { hidden = false; calls << QStringLiteral("show"); }
};

class FakeDisplay : public Display {
public:
    int dpi = 96;
    QSize maximised{1024, 768};
    int logicalDpi() const override { return dpi; }
    QSize maximisedSize() const override { return maximised; }
};

// The services of one test case, with typed access to every fake.
struct FakeServices {
    FakeServices();
    // Hands the services to a Guide, with a content folder over `folder`: by default the test
    // program's own, as the guide's is the folder of its program. The raw pointers below and
    // `folder` stay valid.
    Services take(const QString& folder = QCoreApplication::applicationDirPath());

    MediaJournal journal;
    QMap<QString, FakeMediaPlayer*> players;
    QStringList realPlayers; // players made by the real media service instead
    FakeMessageBoxes* messages;
    FakeErrorReport* errors;
    FakeHelpViewer* help;
    FakeShell* shell;
    FakeCursor* cursor;
    FakeDisplay* display;
    FakePrinter* printer;
    std::shared_ptr<const ContentFolder> folder; // made by take()

private:
    Services m_services;
};

} // namespace zetron::testing
