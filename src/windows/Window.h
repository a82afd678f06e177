// What every window of the guide shares: fixed client size, frame, colour, placement, the
// guard that turns a failed file read into the general error report, and the hover rules
// that light a window's highlights.
#pragma once

#include "files/FileError.h"
#include "platform/Services.h"

#include <QColor>
#include <QSize>
#include <QWidget>

#include <functional>
#include <vector>

namespace zetron {

class CueLatch;

struct WindowStyle {
    QString name; // "Form4"
    QSize clientSize;
    enum class Frame { None, SingleBorder } frame = Frame::None;
    QColor background;
    bool stayOnTop = false;
    QString title;
};

// A highlight that a hover rule puts out; `when` limits it to a state of the window.
struct PutOut {
    QWidget* picture;
    std::function<bool()> when = {};
};

// What moving the pointer over one hot spot or background does. The windows are pictures:
// each item's highlight is a small picture shown while the pointer rests on the item, and
// nothing reacts to the pointer leaving an item.
struct HoverRule {
    QWidget* spot;                          // the hot spot or background under the pointer
    QWidget* lights = nullptr;              // the highlight it shows
    std::function<bool()> lightsWhen = {};  // ... only while this holds
    std::vector<PutOut> putsOut = {};       // the highlights it hides
    bool clearsLatch = false;               // clears the window's cue latch
    std::function<bool()> appliesWhen = {}; // the whole rule only while this holds
    std::function<void()> then = {};        // the window's own further step (a description, a cue)
};

// Every highlight of `group` but `lit`, as the highlights a hover rule puts out.
template <typename Group>
std::vector<PutOut> allBut(const Group& group, const QWidget* lit = nullptr)
{
    std::vector<PutOut> putOuts;
    for (QWidget* picture : group) {
        if (picture != lit)
            putOuts.push_back({picture});
    }
    return putOuts;
}

class Window : public QWidget {
    Q_OBJECT
public:
    Window(Services& services, const WindowStyle& style);

    // Shows the window non-modally, centred on the screen the first time; a window that
    // is already open is brought to the front.
    void showWindow();
    // Leaves the window: it is hidden and keeps its place on the display for its next
    // showing. (QWidget::close() would also give up the window's native window, and every
    // visit would get a new one.)
    void closeWindow();

protected:
    Services& services() const { return m_services; }
    // The content folder every data file of the window is found and read in.
    const ContentFolder& folder() const { return *m_services.folder; }

    // Runs one user action. A file that cannot be read ends the action where it failed and
    // goes to the general error report; the program then goes on.
    template <typename Action>
    void guarded(Action&& action)
    {
        try {
            action();
        } catch (const FileError& error) {
            m_services.errors->report(error.message());
        }
    }

    // Declares the window's hover rules; `latch` is the latch that rules clear (nullptr for
    // a window without cues). The rules are applied on every pointer movement over their
    // spot, in the order given.
    void setHoverRules(std::vector<HoverRule> rules, CueLatch* latch);

    // Opens the help file of the content folder at its contents page. Failures are silent.
    void openHelp();

    // Names a control after the window's layout table, so tests and accessibility reach
    // it by the name the tables use ("Label15").
    template <typename Control>
    Control* named(Control* control, const char* name)
    {
        control->setObjectName(QString::fromLatin1(name));
        return control;
    }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void applyHover(const HoverRule& rule);

    Services& m_services;
    std::vector<HoverRule> m_hoverRules;
    CueLatch* m_latch = nullptr;
    bool m_placed = false;
};

// Shows or hides a control only when it is not already in that state.
void setShown(QWidget* widget, bool shown);

} // namespace zetron
