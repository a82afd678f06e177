// What every window of the guide shares: fixed client size, frame, colour, placement, the
// guard that turns a failed file read into the general error report, and the hover rules
// that light a window's highlights.
#pragma once

#include "files/FileError.h"
#include "platform/Services.h"
#include "platform/richtext/RichEdit.h"

#include <QColor>
#include <QSize>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <map>
#include <typeinfo>
#include <vector>

namespace zetron {

class CueLatch;
class HotSpot;
class Picture;

// What a row of a window's layout table makes.
enum class ControlKind {
    Picture,          // a picture at its natural size from the top-left corner
    StretchedPicture, // a picture stretched over its place
    Highlight,        // a lit picture of the artwork, hidden until a hover rule lights it
    HotSpot,          // a click area over a button drawn in the artwork
    Text,             // a text label
    PlainText,        // a text label that shows its text as it is, never as markup
    Disc,             // a filled disc: laid over a button, it makes the button unavailable
    Rectangle,        // a filled rectangle: a line of the window's frame
};

// How a text label writes.
struct TextLook {
    const char* family = "Arial";
    int pixels = 11;
    bool bold = false;
    QColor colour = Qt::black;
    bool wordWrap = false;
};

// One control of a window's layout table. A window lists its rows bottom to top, made by
// the functions of `layout` below.
struct ControlRow {
    const char* name; // the layout table's name ("Label15"), kept as the object name
    ControlKind kind;
    QRect place;
    const char* artwork = nullptr; // the program's artwork a picture shows (an SVG resource)
    int group = 0;                 // the hover group of a highlight (0: none)
    QString label = {};            // a hot spot's label: what a screen reader calls it
    QString description = {};      // what the window says of a hot spot on hover
    QString toolTip = {};
    TextLook text = {};            // text labels
    QColor fill = {};              // shapes
    QColor outline = Qt::black;
    int outlineWidth = 1;
    bool hidden = false;           // hidden until the window shows it (highlights always are)

    // The same row, its control hidden until the window shows it.
    ControlRow startsHidden() const
    {
        ControlRow row = *this;
        row.hidden = true;
        return row;
    }
};

namespace layout {

inline ControlRow picture(const char* name, const QRect& place, const char* artwork = nullptr)
{
    return {.name = name, .kind = ControlKind::Picture, .place = place, .artwork = artwork};
}
inline ControlRow stretched(const char* name, const QRect& place, const char* artwork = nullptr)
{
    return {.name = name, .kind = ControlKind::StretchedPicture, .place = place, .artwork = artwork};
}
inline ControlRow highlight(const char* name, const QRect& place, const char* artwork, int group = 0)
{
    return {.name = name, .kind = ControlKind::Highlight, .place = place, .artwork = artwork, .group = group};
}
inline ControlRow hotSpot(const char* name, const QRect& place, const QString& label = {},
                          const QString& description = {}, const QString& toolTip = {})
{
    return {.name = name, .kind = ControlKind::HotSpot, .place = place, .label = label, .description = description,
            .toolTip = toolTip};
}
inline ControlRow text(const char* name, const QRect& place, const TextLook& look)
{
    return {.name = name, .kind = ControlKind::Text, .place = place, .text = look};
}
inline ControlRow plainText(const char* name, const QRect& place, const TextLook& look)
{
    return {.name = name, .kind = ControlKind::PlainText, .place = place, .text = look};
}
inline ControlRow disc(const char* name, const QRect& place, const QColor& fill)
{
    return {.name = name, .kind = ControlKind::Disc, .place = place, .fill = fill};
}
inline ControlRow rectangle(const char* name, const QRect& place, const QColor& fill,
                            const QColor& outline = Qt::black, int outlineWidth = 1)
{
    return {.name = name, .kind = ControlKind::Rectangle, .place = place, .fill = fill, .outline = outline,
            .outlineWidth = outlineWidth};
}

} // namespace layout

struct WindowStyle {
    QString name; // "Form4"
    QSize clientSize;
    enum class Frame { None, SingleBorder } frame = Frame::None;
    QColor background;
    bool stayOnTop = false;
    QString title;
    QString role; // what a screen reader calls the window: "Menu główne"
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

    // Makes the window's controls from its layout table, bottom to top.
    void buildControls(std::initializer_list<ControlRow> rows);
    // The control of the layout table named `name`. A name the table does not have, or a
    // control of another kind, ends the program with both named, in every build: a window
    // that went on with the wrong control would fail far from the cause.
    template <typename Control>
    Control* control(const QString& name) const
    {
        auto* found = dynamic_cast<Control*>(namedControl(name));
        if (!found)
            missingControl(name, typeid(Control));
        return found;
    }
    // The highlights of a hover group, in table order.
    const std::vector<Picture*>& group(int number) const;

    // Wires a click (or a double-click) on the hot spot `name` to one of the window's
    // actions, run through guarded().
    template <typename Form>
    void onClick(const char* name, void (Form::*handler)())
    {
        onClick(name, [this, handler] { (static_cast<Form*>(this)->*handler)(); });
    }
    void onClick(const char* name, std::function<void()> action);
    template <typename Form>
    void onDoubleClick(const char* name, void (Form::*handler)())
    {
        onDoubleClick(name, [this, handler] { (static_cast<Form*>(this)->*handler)(); });
    }
    void onDoubleClick(const char* name, std::function<void()> action);

    // Names a control made outside the layout table after the window's tables, so tests
    // and accessibility reach it by the name the tables use.
    template <typename Control>
    Control* named(Control* control, const char* name)
    {
        control->setObjectName(QString::fromLatin1(name));
        return control;
    }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Tab and Shift+Tab go round the controls the window offers, in table order; the arrow
    // keys move within the hover group of the focused hot spot.
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    [[noreturn]] void missingControl(const QString& name, const std::type_info& kind) const;
    void applyHover(const HoverRule& rule);
    void hoverOver(QObject* spot);
    // The controls Tab reaches now, in table order: the hot spots the window offers that
    // have a name, and the other controls that take the focus.
    QList<QWidget*> keyboardControls() const;
    // The group of the highlight a hot spot lights (0: none).
    int groupLitBy(const QWidget* spot) const;
    void moveFocus(const QList<QWidget*>& controls, bool next);
    QWidget* namedControl(const QString& name) const;

    Services& m_services;
    std::vector<HoverRule> m_hoverRules;
    CueLatch* m_latch = nullptr;
    std::map<int, std::vector<Picture*>> m_groups;
    bool m_placed = false;
};

// Shows or hides a control only when it is not already in that state.
void setShown(QWidget* widget, bool shown);

} // namespace zetron
