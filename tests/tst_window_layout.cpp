// The windows as their layout tables build them: every control findable by its table name,
// every button one can see also the control a click at its middle reaches, and every button
// named for a screen reader.
#include "GuideFixture.h"
#include "platform/Controls.h"
#include "windows/Forms.h"
#include "windows/zoz_1.h"
#include "windows/zoz_3.h"
#include "windows/zoz_4.h"
#include "windows/zoz_5.h"
#include "windows/zoz_6.h"

#include <QSet>

#include <functional>
#include <QTest>

using namespace zetron;
using namespace zetron::testing;

class WindowLayoutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<GuideFixture> m_guide;

    static QList<QWidget*> windows()
    {
        return {Form1, Form3, Form4, Form5, Form6};
    }

    // Hot spots that a person can see in the window's present mode.
    static QList<HotSpot*> shownSpots(QWidget* window)
    {
        QList<HotSpot*> shown;
        for (HotSpot* spot : window->findChildren<HotSpot*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (spot->isVisibleTo(window))
                shown << spot;
        }
        return shown;
    }

    // The hot spots of a window that something laid over them makes unavailable: a click at
    // their middle reaches another control, and the keyboard and a screen reader pass them by.
    static QStringList coveredSpots(QWidget* window)
    {
        QStringList covered;
        for (HotSpot* spot : shownSpots(window)) {
            if (!spot->isOffered())
                covered << spot->objectName();
        }
        return covered;
    }

private slots:
    void init() { m_guide = std::make_unique<GuideFixture>(); }
    void cleanup() { m_guide.reset(); }

    void everyControlHasItsOwnTableName()
    {
        for (QWidget* window : windows()) {
            QSet<QString> names;
            for (QObject* child : window->children()) {
                if (!child->isWidgetType())
                    continue;
                const QString name = child->objectName();
                QVERIFY2(!name.isEmpty(), qPrintable(window->objectName() + QStringLiteral(": a control without a name")));
                QVERIFY2(!names.contains(name), qPrintable(window->objectName() + QStringLiteral(": twice ") + name));
                names.insert(name);
                QVERIFY2(window->rect().intersects(static_cast<QWidget*>(child)->geometry()) ||
                             name == QLatin1String("Image3") || name == QLatin1String("Image9"),
                         qPrintable(window->objectName() + QLatin1Char('.') + name + QStringLiteral(" lies outside")));
            }
        }
    }

    // Each window in each of its modes: which buttons are covered (a button that a picture
    // hides by mistake shows up here), and every button offered has a name.
    void onlyTheCoveredButtonsAreUnavailableAndTheRestAreNamed()
    {
        struct Mode {
            const char* name;
            std::function<void()> enter;
            QWidget* window;
            QStringList covered;
        };
        const QList<Mode> modes = {
            {"start window", [] {}, Form1, {}},
            {"main menu", [] {}, Form3, {}},
            {"chapter, first page", [] { Form4->zacznij_his(0); }, Form4, {"Label4"}},
            {"chapter, second page", [] { Form4->Klik_Prawo(); }, Form4, {}},
            {"dictionary", [] { Form5->Start_Slownik(); }, Form5, {}},
            {"quiz", [] { Form5->Start_Quiz(); }, Form5, {"Label5", "Label6", "Label9"}},
            {"index", [] { Form6->Start_Indeks(0); }, Form6, {"Label3", "Label4", "Label5", "Label6"}},
        };
        for (const Mode& mode : modes) {
            mode.enter();
            QCOMPARE(coveredSpots(mode.window).join(' '), mode.covered.join(' '));
            for (HotSpot* spot : shownSpots(mode.window)) {
                // The title of the main menu keeps its secret: it is no button.
                if (!spot->isOffered() || (mode.window == Form3 && spot->objectName() == QLatin1String("Label15")))
                    continue;
                QVERIFY2(!spot->accessibleName().isEmpty(),
                         qPrintable(QStringLiteral("%1: %2 has no name").arg(mode.name, spot->objectName())));
            }
        }
    }
};

QTEST_MAIN(WindowLayoutTest)
#include "tst_window_layout.moc"
