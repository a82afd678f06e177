// The guide's own help viewer: the HTML help book that lies beside the help file, in a
// window of the guide's own with contents, back and forward.
#pragma once

#include "Services.h"

#include <QWidget>

#include <memory>

class QTextBrowser;
class QToolButton;

namespace zetron {

// A top-level window that stays above the guide's always-on-top windows without being
// modal to any of them.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // With `folder`, the pages and pictures whose file URLs lie in it (see HelpBrowser::pageUrl)
    // are read through it, also from a disc image; other files are read as they are.
    explicit HelpWindow(const ContentFolder* folder = nullptr);

    // Shows an HTML book from its contents page; the contents button returns there.
    void showBook(const QUrl& page);
    // Shows why there is no help, in place of a book.
    void showProblem(const QString& title, const QString& explanation);

    // Shows the window, centred the first time, or brings it to the front if it is open.
    void bringToFront();

    QTextBrowser* browser() const { return m_browser; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void updateButtons();

    QTextBrowser* m_browser;
    QToolButton* m_contents;
    QToolButton* m_back;
    QToolButton* m_forward;
    bool m_hasBook = false;
    bool m_placed = false;
};

// Windows Help files cannot be read here, so a request for the contents of "X.hlp" shows
// the book "X.htm" beside it. Where that book is missing the help window itself says so;
// the guide is never told.
class HelpBrowser : public HelpViewer {
public:
    // Help files and their books are names of `folder`.
    explicit HelpBrowser(const ContentFolder& folder);
    ~HelpBrowser() override;

    void showContents(const QString& name) override;

    // The help window, once the first request has made it.
    HelpWindow* window() const { return m_window.get(); }

    // The HTML book that stands for a help file: the same name with ".htm".
    static QString bookFor(const QString& name);
    // The file URL the window shows a page of `folder` under: its real file, or in a disc
    // image a place below the image file, which no real file can have.
    static QUrl pageUrl(const ContentFolder& folder, const QString& name);

private:
    const ContentFolder& m_folder;
    std::unique_ptr<HelpWindow> m_window;
};

} // namespace zetron
