// Everything the guide asks of the world outside the process, as small replaceable services.
#pragma once

#include "files/ContentFolder.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace zetron {

// One media player of a window (a film player or a cue player). Every failure is swallowed:
// a player that cannot open or play its file stays silent and reports nothing.
class MediaPlayer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Opens a file by its real path, as the content folder finds it; the device follows from
    // the file. An open player is closed first, so whatever it was playing stops at once.
    virtual void open(const QString& path) = 0;
    // Opens the file `name` of `folder` (as the content tables name it), which may lie in a
    // disc image; otherwise as open(path).
    virtual void open(const ContentFolder& folder, const QString& name) = 0;
    // Where a film is shown: a rectangle in client coordinates of `window`.
    virtual void setDisplay(QWidget* window, const QRect& rect) = 0;
    // Starts playback and returns at once; notify() follows when playback ends.
    virtual void play() = 0;
    // Stops and releases the file. Harmless on a closed player.
    virtual void close() = 0;

signals:
    // The end of playback, delivered on the user-interface thread.
    void notify();
};

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // Shows the contents page of a help file, a name of the content folder. A failure is the
    // viewer's own to show; the caller hears of none.
    virtual void showContents(const QString& name) = 0;
};

class Shell {
public:
    virtual ~Shell() = default;
    // Hands a document (an HTML page, a name of the content folder) to the desktop's default
    // program. Failures are silent.
    virtual void openDocument(const QString& name) = 0;
};

enum class MessageIcon { Error, Question, Warning, Information };
enum class MessageButtons { Ok, YesNo };
enum class MessageResult { Ok, Yes, No };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows a modal box and returns the button chosen. '\r' in `text` breaks the line.
    virtual MessageResult show(QWidget* parent, const QString& text, const QString& caption,
                               MessageIcon icon, MessageButtons buttons) = 0;
};

// The application's general error report: a message box with the error's text, after
// which the program goes on.
class ErrorReport {
public:
    virtual ~ErrorReport() = default;
    virtual void report(const QString& message) = 0;
};

// The mouse cursor, hidden during the intro. A state, not a counter: hiding it twice and
// showing it once shows it.
class CursorService {
public:
    virtual ~CursorService() = default;
    virtual void hide() = 0;
    virtual void show() = 0;
};

// Facts of the display the guide runs on.
class Display {
public:
    virtual ~Display() = default;
    virtual int logicalDpi() const = 0;
    // The client size a maximised window gets.
    virtual QSize maximisedSize() const = 0;
};

// One printed document: a drawing surface in the printer's device pixels, with (0, 0) at
// the top-left corner of the printable area and fonts in points.
class PrintCanvas {
public:
    virtual ~PrintCanvas() = default;

    // Begins and ends the document; ending sends the sheet to the printer. Each returns
    // false when the printing system refuses, and failure() then says why in Polish.
    virtual bool beginDocument() = 0;
    virtual bool endDocument() = 0;
    // Discards a begun document: nothing reaches the printer.
    virtual void abortDocument() = 0;
    virtual QString failure() const = 0;

    // The printable page size; known before the document begins.
    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;

    virtual void setFont(const QString& name, int points) = 0;
    // The size of the current font in points as the device realised it.
    virtual int fontSize() const = 0;
    // Draws one line of text with the top-left corner of its first character cell at
    // `topLeft`. Nothing in the text breaks the line.
    virtual void drawText(const QPoint& topLeft, const QString& text) = 0;
    // A straight line with the default pen (black, one device pixel) from the current point.
    virtual void moveTo(const QPoint& point) = 0;
    virtual void lineTo(const QPoint& point) = 0;
    // Copies the `source` rectangle of `picture` into `target`, stretching as needed.
    virtual void drawPicture(const QRect& target, const QImage& picture, const QRect& source) = 0;
};

// The printing system.
class Printer {
public:
    virtual ~Printer() = default;
    // How many printers the system lists.
    virtual int installedCount() = 0;
    // A canvas for one document on the default printer; the document is not begun yet.
    virtual std::unique_ptr<PrintCanvas> document() = 0;
};

// The end of the run. A request ends the message loop at its next turn; the handler that
// asked is not cut short and goes on with its remaining steps.
class Termination {
public:
    virtual ~Termination() = default;
    virtual void request() = 0;
    virtual bool requested() const = 0;
};

// The set of services handed to the windows by the application.
struct Services {
    // The folder of content that every data file is found and read in, made once by the
    // application and shared with the services that open its files.
    std::shared_ptr<const ContentFolder> folder;
    // Creates the media player that a window names (for example "Form4.MediaPlayer1").
    std::function<MediaPlayer*(const QString& name, QObject* parent)> createMediaPlayer;
    std::unique_ptr<HelpViewer> help;
    std::unique_ptr<Shell> shell;
    std::unique_ptr<MessageBoxes> messages;
    std::unique_ptr<ErrorReport> errors;
    std::unique_ptr<CursorService> cursor;
    std::unique_ptr<Display> display;
    std::unique_ptr<Printer> printer;
    // Set by the application that runs the message loop.
    std::unique_ptr<Termination> termination;
};

// The services of the running system over the content `folder`: GStreamer players, the
// guide's help window, the desktop opener, Qt's message boxes, the primary screen and the
// default printer.
Services systemServices(std::shared_ptr<const ContentFolder> folder);

} // namespace zetron
