// The guide's own help viewer.
#include "HelpBrowser.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace zetron {

namespace {

QToolButton* toolButton(QWidget* parent, const QString& name, const QString& text,
                        QStyle::StandardPixmap icon, const QKeySequence& key)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setShortcut(key);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The text browser of the help window, which reads the pages and pictures of the content
// through the content folder: from a disc image, and with names found without regard to case.
class ContentBrowser : public QTextBrowser {
public:
    ContentBrowser(const ContentFolder* folder, QWidget* parent)
        : QTextBrowser(parent)
        , m_folder(folder)
    {
    }

    QVariant loadResource(int type, const QUrl& url) override
    {
        if (m_folder && url.isLocalFile()) {
            const QString file = url.toLocalFile();
            const QString root = m_folder->isImage() ? m_folder->path() + QLatin1Char('/') : m_folder->path();
            if (file.startsWith(root)) {
                try {
                    return m_folder->read(file.sliced(root.size()));
                } catch (const FileError&) {
                    return {};
                }
            }
        }
        return QTextBrowser::loadResource(type, url);
    }

private:
    const ContentFolder* m_folder;
};

} // namespace

HelpWindow::HelpWindow(const ContentFolder* folder)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint)
    , m_browser(new ContentBrowser(folder, this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("ZETRON – Pomoc"));
    setWindowModality(Qt::NonModal);
    resize(680, 540);
    setMinimumSize(420, 300);

    m_contents = toolButton(this, QStringLiteral("contents"), QStringLiteral("Spis treści"),
                            QStyle::SP_DirHomeIcon, QKeySequence(Qt::ALT | Qt::Key_Home));
    m_back = toolButton(this, QStringLiteral("back"), QStringLiteral("Wstecz"),
                        QStyle::SP_ArrowBack, QKeySequence::Back);
    m_forward = toolButton(this, QStringLiteral("forward"), QStringLiteral("Dalej"),
                           QStyle::SP_ArrowForward, QKeySequence::Forward);
    connect(m_contents, &QToolButton::clicked, m_browser, &QTextBrowser::home);
    connect(m_back, &QToolButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QToolButton::clicked, m_browser, &QTextBrowser::forward);

    m_browser->setObjectName(QStringLiteral("browser"));
    // Pages of the book open here; a link that leaves the computer goes to the desktop's browser.
    m_browser->setOpenExternalLinks(true);
    connect(m_browser, &QTextBrowser::historyChanged, this, &HelpWindow::updateButtons);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(6, 4, 6, 4);
    bar->setSpacing(2);
    bar->addWidget(m_contents);
    bar->addWidget(m_back);
    bar->addWidget(m_forward);
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(m_browser);
    updateButtons();
}

void HelpWindow::showBook(const QUrl& page)
{
    m_hasBook = true;
    m_browser->setSource(page);
    // The contents page of this book becomes the page the contents button returns to.
    m_browser->clearHistory();
    updateButtons();
}

void HelpWindow::showProblem(const QString& title, const QString& explanation)
{
    m_hasBook = false;
    m_browser->clearHistory();
    m_browser->setHtml(QStringLiteral("<h2>%1</h2><p>%2</p>").arg(title.toHtmlEscaped(), explanation));
    updateButtons();
}

void HelpWindow::bringToFront()
{
    if (!m_placed) {
        m_placed = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

// Esc puts the help away, also on a desktop whose windows have no close button.
void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpWindow::updateButtons()
{
    m_contents->setEnabled(m_hasBook);
    m_back->setEnabled(m_hasBook && m_browser->isBackwardAvailable());
    m_forward->setEnabled(m_hasBook && m_browser->isForwardAvailable());
}

HelpBrowser::HelpBrowser(const ContentFolder& folder)
    : m_folder(folder)
{
}

HelpBrowser::~HelpBrowser() = default;

QUrl HelpBrowser::pageUrl(const ContentFolder& folder, const QString& name)
{
    if (folder.isImage())
        return QUrl::fromLocalFile(folder.path() + QLatin1Char('/') + folder.foundName(name));
    return QUrl::fromLocalFile(QFileInfo(folder.realPath(name)).absoluteFilePath());
}

QString HelpBrowser::bookFor(const QString& name)
{
    const qsizetype nameStart =
        std::max(name.lastIndexOf(QLatin1Char('\\')), name.lastIndexOf(QLatin1Char('/'))) + 1;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > nameStart ? name.left(dot) : name;
    return stem + QStringLiteral(".htm");
}

void HelpBrowser::showContents(const QString& name)
{
    if (m_window && m_window->isVisible()) {
        m_window->bringToFront();
        return;
    }
    if (!m_window)
        m_window = std::make_unique<HelpWindow>(&m_folder);

    const QString book = bookFor(name);
    const QString bookName = QStringLiteral("„%1”").arg(FileError::shown(book)).toHtmlEscaped();
    const QString folder = QDir::toNativeSeparators(m_folder.path()).toHtmlEscaped();
    const QString cannotShow = QStringLiteral("Nie można wyświetlić pomocy");
    // The content lies beside the program, or in a disc image.
    const QString inContent = m_folder.isImage() ? QStringLiteral("w obrazie płyty") : QStringLiteral("w katalogu programu");
    const QString contentLabel = m_folder.isImage() ? QStringLiteral("Obraz płyty") : QStringLiteral("Katalog programu");
    bool readable = false;
    if (m_folder.isFile(book)) {
        try {
            ContentFile opened(m_folder, book);
            readable = true;
        } catch (const FileError&) {
        }
    }
    if (readable) {
        m_window->showBook(pageUrl(m_folder, book));
    } else if (m_folder.isFile(book)) {
        m_window->showProblem(cannotShow, QStringLiteral("Nie można odczytać pliku pomocy %1 %2:<br>%3")
                                              .arg(bookName, inContent, folder));
    } else if (m_folder.isFile(name)) {
        const QString helpName = QStringLiteral("„%1”").arg(FileError::shown(name)).toHtmlEscaped();
        m_window->showProblem(cannotShow,
                              QStringLiteral("Plik %1 jest plikiem Pomocy systemu Windows, którego ten system "
                                             "nie potrafi wyświetlić, a obok niego brakuje pliku pomocy %2.<br>"
                                             "%3: %4").arg(helpName, bookName, contentLabel, folder));
    } else {
        m_window->showProblem(cannotShow, QStringLiteral("W %1 brakuje pliku pomocy %2.<br>%3: %4")
                                              .arg(inContent.sliced(2), bookName, contentLabel, folder));
    }
    m_window->bringToFront();
}

} // namespace zetron
