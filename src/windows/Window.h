// What every window of the guide shares: fixed client size, frame, colour, placement, and
// the guard that turns a failed file read into the general error report.
#pragma once

#include "platform/FileError.h"
#include "platform/Services.h"

#include <QColor>
#include <QSize>
#include <QWidget>

namespace zetron {

struct WindowStyle {
    QString name; // "Form4"
    QSize clientSize;
    enum class Frame { None, SingleBorder } frame = Frame::None;
    QColor background;
    bool stayOnTop = false;
    QString title;
};

class Window : public QWidget {
    Q_OBJECT
public:
    Window(Services& services, const WindowStyle& style);

    Services& services() const { return m_services; }

    // Shows the window non-modally, centred on the screen the first time; a window that
    // is already open is brought to the front.
    void showWindow();

protected:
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

    void showEvent(QShowEvent* event) override;

private:
    Services& m_services;
    bool m_placed = false;
};

} // namespace zetron
