// The services of the running system.
#include "Services.h"

#include "CupsPrinter.h"
#include "DesktopShell.h"
#include "HelpBrowser.h"
#include "media/GstMediaPlayer.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace zetron {

namespace {

class QtMessageBoxes : public MessageBoxes {
public:
    MessageResult show(QWidget* parent, const QString& text, const QString& caption,
                       MessageIcon icon, MessageButtons buttons) override
    {
        QMessageBox box(parent);
        box.setWindowTitle(caption);
        QString shown = text;
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        // Messages name files and quote data files: never read as markup.
        box.setTextFormat(Qt::PlainText);
        box.setText(shown);
        switch (icon) {
        case MessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
        case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
        }
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        if (buttons == MessageButtons::YesNo) {
            QPushButton* yes = box.addButton(QStringLiteral("&Tak"), QMessageBox::YesRole);
            box.addButton(QStringLiteral("&Nie"), QMessageBox::NoRole);
            box.setDefaultButton(yes);
            box.exec();
            return box.clickedButton() == static_cast<QAbstractButton*>(yes) ? MessageResult::Yes : MessageResult::No;
        }
        box.addButton(QMessageBox::Ok);
        box.exec();
        return MessageResult::Ok;
    }
};

class MessageBoxErrorReport : public ErrorReport {
public:
    explicit MessageBoxErrorReport(MessageBoxes& boxes) : m_boxes(boxes) {}
    void report(const QString& message) override
    {
        m_boxes.show(QApplication::activeWindow(), message, QStringLiteral("ZETRON"),
                     MessageIcon::Error, MessageButtons::Ok);
    }

private:
    MessageBoxes& m_boxes;
};

// The cursor is hidden or shown, not counted: a second hide while hidden changes nothing,
// so one show always brings it back.
class OverrideCursor : public CursorService {
public:
    void hide() override
    {
        if (!std::exchange(m_hidden, true))
            QApplication::setOverrideCursor(Qt::BlankCursor);
    }
    void show() override
    {
        if (std::exchange(m_hidden, false))
            QApplication::restoreOverrideCursor();
    }

private:
    bool m_hidden = false;
};

class PrimaryScreen : public Display {
public:
    // The dots per inch that fonts get in the windows' own pixels. Where Qt scales the
    // windows to a high-DPI desktop this is 96 whatever the desktop's setting (the guide
    // grows as a whole); only with that scaling off do large fonts show here, and then the
    // fixed layouts really would break.
    int logicalDpi() const override
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? qRound(screen->logicalDotsPerInch()) : 96;
    }
    QSize maximisedSize() const override
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->availableGeometry().size() : QSize(800, 600);
    }
};

} // namespace

Services systemServices(std::shared_ptr<const ContentFolder> folder)
{
    Services services;
    services.folder = folder;
    services.createMediaPlayer = [](const QString&, QObject* parent) -> MediaPlayer* {
        return new GstMediaPlayer(parent);
    };
    services.help = std::make_unique<HelpBrowser>(*folder);
    auto messages = std::make_unique<QtMessageBoxes>();
    services.shell = std::make_unique<DesktopShell>(*folder, *messages);
    services.errors = std::make_unique<MessageBoxErrorReport>(*messages);
    services.messages = std::move(messages);
    services.cursor = std::make_unique<OverrideCursor>();
    services.display = std::make_unique<PrimaryScreen>();
    services.printer = std::make_unique<CupsPrinter>();
    return services;
}

} // namespace zetron
