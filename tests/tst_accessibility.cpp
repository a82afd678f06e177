// What assistive technology reads of the guide through Qt's accessibility interfaces, over the
// demo content: each window's role, its buttons (named, described, pressable, and only those
// a person can use in the window's present mode), a press that opens a chapter, and the text of
// the page on show, line for line as the renderer drew it.
#include "GuideFixture.h"
#include "platform/Translations.h"
#include "windows/Forms.h"
#include "windows/Window.h"
#include "windows/zoz_1.h"
#include "windows/zoz_3.h"
#include "windows/zoz_4.h"
#include "windows/zoz_5.h"
#include "windows/zoz_6.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <functional>

using namespace zetron;
using namespace zetron::testing;

namespace {

// The accessible buttons of a window that a screen reader offers: shown, named, pressable.
QStringList offeredButtons(QWidget* window)
{
    QStringList names;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        if (child->role() != QAccessible::Button || child->state().invisible || child->text(QAccessible::Name).isEmpty())
            continue;
        QAccessibleActionInterface* actions = child->actionInterface();
        if (actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
            names << child->text(QAccessible::Name);
    }
    return names;
}

QAccessibleInterface* button(QWidget* window, const QString& name)
{
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    for (int i = 0; i < root->childCount(); ++i) {
        if (root->child(i)->role() == QAccessible::Button && root->child(i)->text(QAccessible::Name) == name)
            return root->child(i);
    }
    return nullptr;
}

// The text a page shows, as `zetron-content render --lines` reports its drawn lines.
QString renderedText(const QString& file, const char* page)
{
    QProcess render;
    render.start(QStringLiteral("zetron-content"),
                 {QStringLiteral("render"), file, QStringLiteral("--page"), QLatin1String(page), QStringLiteral("--lines")});
    if (!render.waitForFinished(30000) || render.exitCode() != 0)
        return QStringLiteral("(render failed: %1)").arg(QString::fromUtf8(render.readAllStandardError()));
    // "y height text" for each line, then a summary.
    static const QRegularExpression drawnLine(QStringLiteral("^\\d+ \\d+ (.*)$"));
    QStringList texts;
    for (const QString& line : QString::fromUtf8(render.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (const QRegularExpressionMatch match = drawnLine.match(line); match.hasMatch())
            texts << match.captured(1);
    }
    return texts.join(QLatin1Char('\n'));
}

QString readText(QWidget* picture)
{
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(picture);
    QAccessibleTextInterface* text = page ? page->textInterface() : nullptr;
    if (!text)
        return QStringLiteral("(no text interface)");
    return text->text(0, text->characterCount());
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<GuideFixture> m_guide;

private slots:
    void init()
    {
        QVERIFY2(QFile::exists(QStringLiteral(ZETRON_DEMO_DIR "/kt_01/txt_1.rtf")), "the demo content is not built");
        m_guide = std::make_unique<GuideFixture>(false, QStringList(), QStringLiteral(ZETRON_DEMO_DIR));
    }
    void cleanup() { m_guide.reset(); }

    // Every mode of every window: the buttons a screen reader offers, in the order Tab takes.
    void eachModeOffersTheButtonsAPersonCanUse()
    {
        struct Mode {
            const char* name;
            std::function<void()> enter;
            QWidget* window;
            QString role;
            QStringList buttons;
        };
        const QStringList viewerButtons = {"Pomoc", "O programie", "Menu główne"};
        const QList<Mode> modes = {
            {"start window", [] {}, Form1, "Okno startowe",
             {"uruchomienie programu", "instrukcja", "inne programy", "zamknij"}},
            {"main menu", [] {}, Form3, "Menu główne",
             {"historia komputerów", "wnętrze komputera PC", "klawiatura i mysz", "monitor", "drukarka i skaner",
              "pamięci masowe", "multimedia", "system operacyjny", "indeks", "słownik", "quiz", "Pomoc", "O programie",
              "Zamknij program", "Filmy"}},
            {"monitor, first page", [] { Form4->zacznij_moni(0); }, Form4, "Rozdział: Monitor",
             viewerButtons + QStringList{"Drukuj stronę", "Następna strona", "Film"}},
            {"dictionary", [] { Form5->Start_Slownik(); }, Form5, "Słownik",
             {"Pomoc", "O programie", "Menu główne", "Drukuj hasło", "Szukaj"}},
            {"quiz", [] { Form5->Start_Quiz(); }, Form5, "Quiz",
             {"Pomoc", "O programie", "Menu główne", "START", "Możliwość 1: URZĄDZENIA PERYFERYJNE",
              "Możliwość 2: PODZESPOŁY KOMPUTERA", "Możliwość 3: PAMIĘCI MASOWE"}},
            {"index", [] { Form6->Start_Indeks(0); }, Form6, "Indeks", {"Zamknij okno"}},
        };
        for (const Mode& mode : modes) {
            mode.enter();
            static_cast<Window*>(mode.window)->showWindow();
            QCOMPARE(QAccessible::queryAccessibleInterface(mode.window)->text(QAccessible::Name), mode.role);
            const QStringList offered = offeredButtons(mode.window);
            // The chapter's section links follow its buttons.
            QCOMPARE(offered.mid(0, mode.buttons.size()), mode.buttons);
            if (mode.window != Form4)
                QCOMPARE(offered.size(), mode.buttons.size());
        }
        // The viewer's section links are named after the sections they lead to.
        QVERIFY(offeredButtons(Form4).size() > 7);
    }

    void aButtonDescribesItselfAndItsPressOpensTheChapter()
    {
        QAccessibleInterface* history = button(Form3, QStringLiteral("historia komputerów"));
        QVERIFY(history);
        QVERIFY(history->text(QAccessible::Description).startsWith(QStringLiteral("Pierwsze maszyny liczące")));
        QVERIFY(!Form4->isVisible());
        history->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(Form4->isVisible());
        QCOMPARE(Form4->ChapterId(), 1);
        QCOMPARE(Form4->PageIndex(), 0);
        // A covered button is not offered and its press does nothing.
        QAccessibleInterface* back = button(Form4, QStringLiteral("Poprzednia strona"));
        QVERIFY(back);
        QVERIFY(back->state().invisible);
        back->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(Form4->PageIndex(), 0);
        button(Form4, QStringLiteral("Następna strona"))->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QCOMPARE(Form4->PageIndex(), 1);
    }

    // Qt's own texts (the search box's context menu here) are Polish.
    void qtsOwnTextsSpeakPolish()
    {
        QVERIFY2(installQtTranslations(), "Qt's Polish translations (qt6-translations-l10n) are not installed");
        auto* search = Form5->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        std::unique_ptr<QMenu> menu(search->createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions())
            texts << action->text().section(QLatin1Char('\t'), 0, 0);
        QVERIFY2(texts.contains(QStringLiteral("&Cofnij")), qPrintable(texts.join(QStringLiteral(", "))));
        QVERIFY2(texts.contains(QStringLiteral("&Wklej")), qPrintable(texts.join(QStringLiteral(", "))));
    }

    // The text interface reads what is drawn, page after page, and the dictionary's entry.
    void thePageOnShowReadsAsDrawn()
    {
        Form4->zacznij_his(0);
        auto* page = Form4->findChild<QWidget*>(QStringLiteral("Image2"));
        for (int number = 1; number <= 2; ++number) {
            const QString file = QStringLiteral(ZETRON_DEMO_DIR "/kt_01/txt_%1.rtf").arg(number);
            const QStringList read = readText(page).split(QLatin1Char('\n'));
            const QStringList drawn = renderedText(file, "chapter").split(QLatin1Char('\n'));
            QCOMPARE(read, drawn);
            QVERIFY(readText(page).contains(QLatin1Char('\n')));
            Form4->Klik_Prawo();
        }
        Form5->Start_Slownik();
        Form5->Startuj();
        auto* definition = Form5->findChild<QWidget*>(QStringLiteral("Image7"));
        const QString entry = readText(definition);
        QVERIFY(!entry.isEmpty());
        QCOMPARE(entry, renderedText(QStringLiteral(ZETRON_DEMO_DIR "/") + QString(Form5->Plik_Hasla()).replace('\\', '/'),
                                     "dictionary"));
    }

    // The page is a read-only text a person reaches and reads by lines: named by its page,
    // focusable, a caret that Up and Down move by a line, and each character where it was
    // drawn (the lines one below the other, within the page on the screen).
    void thePageIsATextWithACaretAndTheCharactersPlaces()
    {
        Form4->zacznij_his(0);
        Form4->showWindow();
        auto* page = Form4->findChild<QWidget*>(QStringLiteral("Image2"));
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(page);
        QCOMPARE(reader->role(), QAccessible::EditableText);
        QVERIFY(reader->text(QAccessible::Name).startsWith(QStringLiteral("Strona 1 z ")));
        QVERIFY(reader->state().readOnly && reader->state().multiLine && reader->state().focusable);
        QVERIFY(page->hasFocus() || Form4->focusWidget() == page);
        QAccessibleTextInterface* text = reader->textInterface();
        QCOMPARE(text->cursorPosition(), 0);
        int start = 0;
        int end = 0;
        const QString first = text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
        QCOMPARE(start, 0);
        QVERIFY(first.endsWith(QLatin1Char('\n')));
        QTest::keyClick(page, Qt::Key_Down);
        QCOMPARE(text->cursorPosition(), end);
        const QRect pageOnScreen(page->mapToGlobal(QPoint(0, 0)), page->size());
        const QRect a = text->characterRect(0);
        const QRect b = text->characterRect(1);
        const QRect below = text->characterRect(end);
        QVERIFY(pageOnScreen.contains(a) && pageOnScreen.contains(below));
        QVERIFY(b.left() > a.left() && b.top() == a.top());
        QVERIFY(below.top() >= a.bottom());
        QCOMPARE(text->offsetAtPoint(b.center()), 1);
        // A page turn is a new page on the screen reader's side, with the focus.
        Form4->Klik_Prawo();
        QAccessibleInterface* turned = QAccessible::queryAccessibleInterface(page);
        QVERIFY(turned->text(QAccessible::Name).startsWith(QStringLiteral("Strona 2 z ")));
        QCOMPARE(turned->textInterface()->cursorPosition(), 0);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
