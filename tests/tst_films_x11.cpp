// The films of the built guide as a person meets them on a (virtual) X display: the intro
// film and its still picture, a page film in every chapter on every visit, and a page turned
// while a film plays. The guide plays the content beside it or, where ZETRON_TEST_CONTENT
// names one, that disc image or folder (its --content). The guide is driven by mouse clicks at its controls and judged only by
// what the screen shows, whatever plays the films inside it.
#include "PageImages.h"
#include "VirtualDisplay.h"

#include "content/Catalogue.h"
#include "content/MediaTables.h"
#include "platform/Artwork.h"
#include "platform/Fonts.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QThread>
#include <QtTest>

#include <functional>
#include <optional>

using namespace zetron;
using namespace zetron::testing;

namespace {

constexpr QSize kScreen{1024, 768};
const QString kTitle = QStringLiteral("ZETRON");

// The windows' sizes and their controls' places in client coordinates, as their layouts
// give them. Every window is frameless and centred on the screen.
constexpr QSize kStartWindowSize{506, 250};
constexpr QRect kStartItem{32, 104, 301, 29};       // "uruchomienie programu"
constexpr QSize kIntroFilmSize{420, 336};           // in the middle of the full-screen intro
constexpr QSize kIntroStillSize{420, 338};          // at the same place, after the film
constexpr QSize kGuideWindowSize{790, 590};         // the main menu and the chapter viewer
constexpr QRect kMenuArtwork{0, 0, 790, 468};       // the menu but its moving film strip
constexpr QRect kFilmArea{3, 94, 420, 336};         // viewer: the film, over the illustration
constexpr QRect kPageArea{429, 54, 359, 449};       // viewer: the page text
constexpr QRect kFilmsButton{589, 539, 31, 30};
constexpr QRect kBackButton{658, 540, 31, 29};
constexpr QRect kForwardButton{736, 540, 27, 29};
constexpr QRect kMenuButton{744, 11, 31, 31};

struct ChapterItem {
    const char* label;  // as the menu shows it
    QRect place;        // of its hot spot in the menu
    int chapter;        // the number of the chapter it opens
};

constexpr ChapterItem kChapterItems[] = {
    {"historia komputerów", {481, 138, 232, 21}, 1},
    {"wnętrze komputera PC", {495, 177, 258, 21}, 2},
    {"klawiatura i mysz", {515, 219, 190, 20}, 3},
    {"monitor", {519, 259, 106, 20}, 7},
    {"drukarka i skaner", {519, 298, 194, 20}, 4},
    {"pamięci masowe", {511, 341, 194, 20}, 5},
    {"multimedia", {496, 382, 145, 19}, 10},
    {"system operacyjny", {480, 416, 201, 25}, 6},
};
constexpr int kChapterCount = int(std::size(kChapterItems));

// How patient a person is: a window shows and is drawn, a page turns, a film starts.
constexpr int kWindowMs = 10000;
constexpr int kPageTurnMs = 5000;
constexpr int kFilmStartMs = 6000;

// A film moves when more than a few pixels change at all from one grab to the next: some
// films only let a glow swell, a frame shown twice is the same to the last bit, and the
// rest of the window stands still.
constexpr int kMotionStep = 6;
constexpr int kMotionPixels = 40;

bool moved(const QImage& from, const QImage& to)
{
    return changedPixels(from, to, kMotionStep) > kMotionPixels;
}

// Pixels bright enough not to be the black of an empty film area.
int litPixels(const QImage& image)
{
    int lit = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            lit += qMax(qRed(line[x]), qMax(qGreen(line[x]), qBlue(line[x]))) > 40;
    }
    return lit;
}

// The content the guide is to play, where a test run names one (a disc image or a folder);
// empty for the content beside the program.
QString testContent()
{
    return qEnvironmentVariable("ZETRON_TEST_CONTENT");
}

// The name of a picture left for a person: each content's run has its own.
QString pictureName(const char* rest)
{
    const QString content = testContent();
    const QString tag = content.isEmpty() ? QString() : QFileInfo(content).completeBaseName() + QLatin1Char('-');
    return QStringLiteral("films-x11-") + tag + QLatin1String(rest);
}

const content::Chapter& chapterOf(const ChapterItem& item)
{
    const content::Chapter* chapter = content::chapterById(item.chapter);
    if (!chapter)
        qFatal("no chapter numbered %d", item.chapter);
    return *chapter;
}

// The first page of the chapter that comes with a film.
int firstFilmPage(const content::Chapter& chapter)
{
    for (int page = 1; page <= chapter.pages; ++page) {
        if (!content::filmFor(chapter.folderName(), page).isEmpty())
            return page;
    }
    return 0;
}

QString folderTag(const content::Chapter& chapter)
{
    return chapter.folderName().chopped(1);
}

// What the film area showed while a film was expected in it.
struct FilmWatch {
    int grabs = 0;
    int likeBefore = 0;   // grabs still showing what was there before the film
    int black = 0;        // grabs of an empty (black) film area
    int frames = 0;       // grabs of another picture
    int changes = 0;      // times that picture changed from one grab to the next
    qint64 milliseconds = 0;
    QList<QImage> screens; // the first few grabs and the last, for a person to look at

    bool playing() const { return changes >= 2; }
    QString describe() const
    {
        return QStringLiteral("in %1 ms, %2 grabs of the film area: %3 still showed the picture from before the "
                              "click, %4 were black, %5 showed another picture, which changed %6 times")
            .arg(milliseconds).arg(grabs).arg(likeBefore).arg(black).arg(frames).arg(changes);
    }
};

} // namespace

class FilmsX11Test : public QObject {
    Q_OBJECT

private:
    VirtualDisplay m_display{kScreen};
    QProcess m_guide;
    QElapsedTimer m_clock;
    std::optional<XWindow> m_start;
    std::optional<XWindow> m_menu;
    QString m_viewerId; // the viewer's X window, the same on every visit
    QImage m_menuPicture; // the menu's artwork as first drawn

    static QPoint at(const XWindow& window, const QRect& control)
    {
        return window.geometry.topLeft() + control.center();
    }

    static QImage part(const QImage& screen, const XWindow& window, const QRect& client)
    {
        return screen.copy(client.translated(window.geometry.topLeft()));
    }

    QImage grab()
    {
        const QImage screen = m_display.grab();
        if (screen.isNull() || screen.size() != kScreen)
            qWarning("a grab of the screen failed");
        return screen;
    }

    bool guideRunning() { return m_guide.state() == QProcess::Running; }

    QString guideState()
    {
        return guideRunning() ? QStringLiteral("the guide is running")
                              : QStringLiteral("the guide has ended (exit code %1)").arg(m_guide.exitCode());
    }

    // Polls the mapped windows until one matches; nothing when none does in time or the
    // guide ends.
    std::optional<XWindow> waitForWindow(const std::function<bool(const XWindow&)>& match, int ms = kWindowMs)
    {
        return m_display.waitForWindow(kTitle, match, ms, [this] { return guideRunning(); });
    }

    // The mapped viewers: windows of the menu's size other than the menu.
    QList<XWindow> visibleViewers()
    {
        QList<XWindow> viewers;
        for (const XWindow& window : m_display.windowsTitled(kTitle)) {
            if (window.geometry.size() == kGuideWindowSize && window.id != m_menu->id)
                viewers << window;
        }
        return viewers;
    }

    // Grabs until `client` of the window shows a drawn (not all black) picture twice in a
    // row; the last grab, or a null image when that does not happen in time.
    QImage waitForSettled(const XWindow& window, const QRect& client, int ms = kWindowMs)
    {
        QImage previous;
        const QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) {
            const QImage screen = grab();
            const QImage now = part(screen, window, client);
            if (!previous.isNull() && litPixels(now) > 0 && changedPixels(now, previous, 0) == 0)
                return screen;
            previous = now;
            QThread::msleep(150);
        }
        return {};
    }

    // Watches the film area of `window` after a film was asked for, until the film has been
    // seen changing or the time is up.
    FilmWatch watchFilm(const XWindow& window, const QRect& area, const QImage& before, int ms)
    {
        FilmWatch watch;
        QElapsedTimer clock;
        clock.start();
        QImage previous;
        while (clock.elapsed() < ms && !watch.playing()) {
            const QImage screen = grab();
            const QImage now = part(screen, window, area);
            ++watch.grabs;
            if (!unlike(now, before)) {
                ++watch.likeBefore;
                previous = {};
            } else if (litPixels(now) < area.width() * area.height() / 100) {
                ++watch.black;
                previous = {};
            } else {
                ++watch.frames;
                if (!previous.isNull() && moved(previous, now))
                    ++watch.changes;
                previous = now;
            }
            if (watch.screens.size() < 6)
                watch.screens << screen;
            else
                watch.screens.last() = screen;
            QThread::msleep(100);
        }
        watch.milliseconds = clock.elapsed();
        return watch;
    }

    // Saves what was seen under names that start with `name`; returns where.
    static QString saveSeen(const QList<QImage>& screens, const QString& name)
    {
        QString first;
        for (qsizetype i = 0; i < screens.size(); ++i) {
            const QString file = savePicture(screens[i], QStringLiteral("%1-%2").arg(name).arg(i + 1));
            if (first.isEmpty())
                first = file;
        }
        return first.isEmpty() ? QStringLiteral("(nothing grabbed)")
                               : QStringLiteral("%1 and the %2 after it").arg(first).arg(screens.size() - 1);
    }

    // Makes the main menu the window on top, closing the viewer when it is open.
    void backToTheMenu()
    {
        if (const QList<XWindow> viewers = visibleViewers(); !viewers.isEmpty())
            m_display.click(at(viewers.first(), kMenuButton));
        const QDeadlineTimer deadline(kWindowMs);
        while (!visibleViewers().isEmpty() && !deadline.hasExpired())
            QThread::msleep(100);
        QVERIFY2(visibleViewers().isEmpty(), "the viewer stayed on the screen after its main-menu button");
        const QImage screen = waitForSettled(*m_menu, kMenuArtwork);
        if (screen.isNull() || unlike(part(screen, *m_menu, kMenuArtwork), m_menuPicture))
            QFAIL(qPrintable(QStringLiteral("the main menu did not show again; %1 (the screen: %2)")
                             .arg(guideState(), saveSeen({grab()}, pictureName("failed-menu")))));
    }

    // Opens a chapter from the main menu and turns to its first page with a film; the
    // viewer's window and the screen at that page.
    std::pair<XWindow, QImage> openFilmPage(const ChapterItem& item)
    {
        const content::Chapter& chapter = chapterOf(item);
        const int filmPage = firstFilmPage(chapter);
        if (filmPage == 0)
            qFatal("no film in %s", chapter.folder);

        m_display.click(at(*m_menu, item.place));
        const std::optional<XWindow> viewer = waitForWindow(
            [this](const XWindow& window) { return window.geometry.size() == kGuideWindowSize && window.id != m_menu->id; });
        if (!viewer) {
            QTest::qFail(qPrintable(QStringLiteral("the viewer did not open for \"%1\"; %2")
                                        .arg(QString::fromUtf8(item.label), guideState())),
                         __FILE__, __LINE__);
            return {};
        }
        QImage screen = waitForSettled(*viewer, QRect(QPoint(), kGuideWindowSize));
        for (int page = 1; page < filmPage && !screen.isNull(); ++page) {
            const QImage before = part(screen, *viewer, kPageArea);
            m_display.click(at(*viewer, kForwardButton));
            QDeadlineTimer deadline(kPageTurnMs);
            while (!deadline.hasExpired() && !unlike(part(grab(), *viewer, kPageArea), before))
                QThread::msleep(100);
            screen = waitForSettled(*viewer, QRect(QPoint(), kGuideWindowSize), kPageTurnMs);
            if (!screen.isNull() && !unlike(part(screen, *viewer, kPageArea), before))
                screen = {};
        }
        if (screen.isNull()) {
            QTest::qFail(qPrintable(QStringLiteral("the viewer did not show page %1 of \"%2\"; %3 (the screen: %4)")
                                        .arg(filmPage)
                                        .arg(QString::fromUtf8(item.label), guideState(),
                                             saveSeen({grab()}, pictureName("failed-page")))),
                         __FILE__, __LINE__);
            return {};
        }
        return {*viewer, screen};
    }

private slots:
    void initTestCase()
    {
        m_clock.start();
        // The pictures left for a person are this run's alone.
        QDir artifacts(QStringLiteral(ZETRON_TEST_ARTIFACTS));
        for (const QString& old : artifacts.entryList({pictureName("*.png")}, QDir::Files))
            artifacts.remove(old);
        const QString missing = VirtualDisplay::missingTool(
            {QStringLiteral("Xvfb"), QStringLiteral("xdotool"), QStringLiteral("xprop"), QStringLiteral("import")});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        const QString failure = m_display.start();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        m_guide.setProcessEnvironment(m_display.environment());
        // What the guide says goes to the test's own output, where a failure is read.
        m_guide.setProcessChannelMode(QProcess::ForwardedChannels);
        QStringList arguments;
        if (!testContent().isEmpty())
            arguments << QStringLiteral("--content") << testContent();
        m_guide.start(QStringLiteral(ZETRON_PROGRAM), arguments);
        QVERIFY2(m_guide.waitForStarted(10000), qPrintable(m_guide.errorString()));
        m_start = waitForWindow([](const XWindow& window) { return window.geometry.size() == kStartWindowSize; },
                                30000);
        QVERIFY2(m_start, qPrintable(QStringLiteral("no start window; ") + guideState()));
        QVERIFY(!waitForSettled(*m_start, QRect(QPoint(), kStartWindowSize)).isNull());
    }

    void cleanupTestCase()
    {
        if (m_guide.state() != QProcess::NotRunning) {
            m_guide.kill();
            m_guide.waitForFinished(10000);
        }
        qInfo("the guide was driven for %.1f s", m_clock.elapsed() / 1000.0);
    }

    // The start item hides the start window behind the full-screen intro: its film plays in
    // the middle, the still picture follows it, and a click leads on to the main menu.
    void startItemPlaysTheIntroFilmThenItsStill()
    {
        QVERIFY(m_start);
        m_display.click(at(*m_start, kStartItem));
        const std::optional<XWindow> intro =
            waitForWindow([](const XWindow& window) { return window.geometry == QRect(QPoint(), kScreen); });
        QVERIFY2(intro, qPrintable(QStringLiteral("no full-screen intro after the start item; ") + guideState()));

        const QPoint middle = intro->geometry.center() + QPoint(1, 1);
        const QRect film(middle - QPoint(210, 169), kIntroFilmSize);
        const QRect stillArea(film.topLeft(), kIntroStillSize);
        const QImage still = artwork(QStringLiteral(":/intro/still.svg"), kIntroStillSize).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!still.isNull());

        // The film: drawn pictures that change, until the still picture takes their place.
        FilmWatch watch;
        QElapsedTimer clock;
        clock.start();
        QImage previous;
        QImage frameScreen;
        QImage stillScreen;
        // The demo's intro film runs almost to the hand-over at 35.5 s, so the still shows for a
        // moment only: near the film's end the screen is looked at far more often.
        constexpr qint64 kFilmNearlyOver = 33000;
        constexpr qint64 kHandOver = 35500;
        while (clock.elapsed() < kHandOver + 2000) {
            const QImage screen = grab();
            const QImage now = screen.copy(film);
            ++watch.grabs;
            if (!unlike(screen.copy(stillArea), still)) {
                stillScreen = screen;
                break;
            }
            if (litPixels(now) < 100) {
                ++watch.black;
                previous = {};
            } else {
                ++watch.frames;
                if (!previous.isNull() && moved(previous, now)) {
                    ++watch.changes;
                    frameScreen = screen;
                }
                previous = now;
            }
            if (watch.screens.size() < 6)
                watch.screens << screen;
            else
                watch.screens.last() = screen;
            QThread::msleep(clock.elapsed() < kFilmNearlyOver ? 150 : 10);
        }
        watch.milliseconds = clock.elapsed();
        QString failure;
        if (!watch.playing() || stillScreen.isNull()) {
            failure = QStringLiteral("the intro %1; %2; %3 (grabs: %4)")
                          .arg(stillScreen.isNull() ? QStringLiteral("never showed its still picture")
                                                    : QStringLiteral("showed its still picture"),
                               watch.describe(), guideState(),
                               saveSeen(watch.screens, pictureName("failed-intro")));
        } else {
            savePicture(frameScreen, pictureName("intro-film"));
            savePicture(stillScreen, pictureName("intro-still"));
        }

        // A click ends the intro however it went, so that the chapters are tried all the same.
        m_display.click(middle);
        m_menu = waitForWindow([](const XWindow& window) { return window.geometry.size() == kGuideWindowSize; });
        QVERIFY2(m_menu, qPrintable(QStringLiteral("no main menu after a click on the intro; %1. %2").arg(guideState(), failure)));
        const QImage menu = waitForSettled(*m_menu, kMenuArtwork);
        QVERIFY2(!menu.isNull(), "the main menu was not drawn");
        m_menuPicture = part(menu, *m_menu, kMenuArtwork);
        savePicture(menu, pictureName("menu"));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void everyChapterPlaysItsFilmOnEveryVisit_data()
    {
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("visit");
        for (int visit = 1; visit <= 2; ++visit) {
            for (int chapter = 0; chapter < kChapterCount; ++chapter) {
                QTest::addRow("visit %d: %s", visit, kChapterItems[chapter].label) << chapter << visit;
            }
        }
    }

    // Each chapter, opened from the main menu, turned to a page with a film: the films
    // button plays the film in the film area, on the second visit as on the first.
    void everyChapterPlaysItsFilmOnEveryVisit()
    {
        QFETCH(int, chapter);
        QFETCH(int, visit);
        QVERIFY2(m_menu, "the guide never reached the main menu");
        backToTheMenu();
        if (QTest::currentTestFailed())
            return;
        const ChapterItem& item = kChapterItems[chapter];
        const auto [viewer, page] = openFilmPage(item);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(visibleViewers().size(), 1);
        // The viewer is made once: leaving it hides it, and every visit shows the same window.
        if (m_viewerId.isEmpty())
            m_viewerId = viewer.id;
        QCOMPARE(viewer.id, m_viewerId);

        const QImage illustration = part(page, viewer, kFilmArea);
        m_display.click(at(viewer, kFilmsButton));
        const FilmWatch watch = watchFilm(viewer, kFilmArea, illustration, kFilmStartMs);
        const QString name =
            pictureName("visit%1-%2").arg(visit).arg(folderTag(chapterOf(item)));
        if (!watch.playing()) {
            QFAIL(qPrintable(QStringLiteral("visit %1 to \"%2\", page %3 with a film: %4; %5 (grabs: %6)")
                                 .arg(visit)
                                 .arg(QString::fromUtf8(item.label))
                                 .arg(firstFilmPage(chapterOf(item)))
                                 .arg(watch.describe(), guideState(),
                                      saveSeen(QList<QImage>{page} + watch.screens, name + QStringLiteral("-failed")))));
        }
        if (chapter == 1)
            savePicture(watch.screens.last(), name);
    }

    // The forward button while a film plays: the film stops, the next page shows, and the
    // viewer still answers (the back button brings the first page back).
    void forwardDuringAFilmTurnsThePage()
    {
        QVERIFY2(m_menu, "the guide never reached the main menu");
        backToTheMenu();
        if (QTest::currentTestFailed())
            return;
        const ChapterItem& item = kChapterItems[1];
        const auto [viewer, page] = openFilmPage(item);
        if (QTest::currentTestFailed())
            return;
        const QImage firstPage = part(page, viewer, kPageArea);
        m_display.click(at(viewer, kFilmsButton));
        const FilmWatch watch = watchFilm(viewer, kFilmArea, part(page, viewer, kFilmArea), kFilmStartMs);
        if (!watch.playing())
            QFAIL(qPrintable(QStringLiteral("no film to interrupt: %1 (grabs: %2)")
                             .arg(watch.describe(), saveSeen(watch.screens, pictureName("failed-forward")))));

        m_display.click(at(viewer, kForwardButton));
        QElapsedTimer clock;
        clock.start();
        QImage turned;
        while (clock.elapsed() < kPageTurnMs) {
            const QImage screen = grab();
            if (unlike(part(screen, viewer, kPageArea), firstPage)) {
                turned = screen;
                break;
            }
            QThread::msleep(100);
        }
        if (turned.isNull())
            QFAIL(qPrintable(QStringLiteral("the page did not turn within %1 ms of the forward button; %2 (grabs: %3)")
                             .arg(kPageTurnMs)
                             .arg(guideState(), saveSeen({page, grab()}, pictureName("failed-forward")))));
        // The film stopped with its page: the viewer stands still at once, long before the
        // film would have ended.
        const QImage settled = waitForSettled(viewer, QRect(QPoint(), kGuideWindowSize), 2500);
        if (settled.isNull())
            QFAIL(qPrintable(QStringLiteral("the viewer kept changing after the page turned; %1 (grabs: %2)")
                             .arg(guideState(), saveSeen({turned, grab()}, pictureName("failed-forward")))));
        savePicture(settled, pictureName("forward"));

        m_display.click(at(viewer, kBackButton));
        QDeadlineTimer deadline(kPageTurnMs);
        bool back = false;
        while (!back && !deadline.hasExpired()) {
            back = !unlike(part(grab(), viewer, kPageArea), firstPage);
            QThread::msleep(100);
        }
        if (!back)
            QFAIL(qPrintable(QStringLiteral("the back button did not bring the first page back; %1 (grabs: %2)")
                             .arg(guideState(), saveSeen({page, grab()}, pictureName("failed-back")))));
        backToTheMenu();
    }
};

int main(int argc, char* argv[])
{
    // The test process itself shows nothing: it only draws the intro's still picture to hold
    // the screen against.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    installFontSubstitutes();
    FilmsX11Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_films_x11.moc"
