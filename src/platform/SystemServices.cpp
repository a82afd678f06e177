// The services of the running system.
#include "Services.h"

#include "CupsPrinter.h"
#include "ProgramFolder.h"
#include "QtMediaPlayer.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

namespace zetron {

namespace {

// Hands a file to the desktop's opener. Nothing is reported: a missing file or a desktop
// without an opener simply shows nothing.
void openWithDesktop(const QString& logicalPath)
{
    const QFileInfo file(resolvePath(logicalPath));
    if (!file.isFile())
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

class DesktopHelpViewer : public HelpViewer {
public:
    void showContents(const QString& logicalPath) override { openWithDesktop(logicalPath); }
};

class DesktopShell : public Shell {
public:
    void openDocument(const QString& logicalPath) override { openWithDesktop(logicalPath); }
};

class QtMessageBoxes : public MessageBoxes {
public:
    MessageResult show(QWidget* parent, const QString& text, const QString& caption,
                       MessageIcon icon, MessageButtons buttons) override
    {
        QMessageBox box(parent);
        box.setWindowTitle(caption);
        QString shown = text;
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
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

// The window system's display counter: the cursor is hidden while the count is negative.
class OverrideCursor : public CursorService {
public:
    void hide() override
    {
        if (--m_count == -1)
            QApplication::setOverrideCursor(Qt::BlankCursor);
    }
    void show() override
    {
        if (++m_count == 0)
            QApplication::restoreOverrideCursor();
    }

private:
    int m_count = 0;
};

class PrimaryScreen : public Display {
public:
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

Services systemServices()
{
    Services services;
    services.createMediaPlayer = [](const QString&, QObject* parent) -> MediaPlayer* {
        return new QtMediaPlayer(parent);
    };
    services.help = std::make_unique<DesktopHelpViewer>();
    services.shell = std::make_unique<DesktopShell>();
    auto messages = std::make_unique<QtMessageBoxes>();
    services.errors = std::make_unique<MessageBoxErrorReport>(*messages);
    services.messages = std::move(messages);
    services.cursor = std::make_unique<OverrideCursor>();
    services.display = std::make_unique<PrimaryScreen>();
    services.printer = std::make_unique<CupsPrinter>();
    return services;
}

} // namespace zetron
