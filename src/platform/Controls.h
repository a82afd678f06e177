// The controls the windows are built from: hot spots, pictures, shapes and text labels.
#pragma once

#include "PictureFile.h" // the windows load their pictures with loadPicture
#include "richtext/RichEdit.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <functional>

namespace zetron {

// A transparent click area laid over a button drawn in the artwork. It paints nothing,
// shows the hand cursor and its tooltip, and tracks every pointer movement over it (the
// window's hover rules watch those movements).
// A click is reported on release; the press that completes a double-click reports a
// double-click instead, and its release reports nothing.
//
// For the keyboard and a screen reader a hot spot is a push button named by its label: Tab
// reaches it while the window offers it, Enter or Space presses it as a click does, and
// assistive technology presses it through its press action. The window's hover highlight is
// its focus mark; a hot spot without one draws a dotted frame while it has the focus.
class HotSpot : public QWidget {
    Q_OBJECT
public:
    HotSpot(QWidget* parent, const QRect& geometry, const QString& toolTip = {});

    // True while a person can use it: shown, enabled, in an enabled window, and not under a
    // disc that makes the button unavailable.
    bool isOffered() const;
    // Whether it draws its own focus frame (false where the window lights a highlight).
    void setFocusFrame(bool drawn);
    // Presses it as a click does.
    void press() { emit clicked(); }
    // A button that is ticked or not (a quiz option): a screen reader reads its state.
    void setChecked(bool checked);
    bool isCheckable() const { return m_checkable; }
    bool isChecked() const { return m_checked; }

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_pressed = false;
    bool m_releaseEndsDoubleClick = false;
    bool m_focusFrame = true;
    bool m_checkable = false;
    bool m_checked = false;
};

// A picture: shown stretched over the control or at its natural size from the top-left
// corner. Its image is also a drawing surface (surface() can be painted on, then update()).
class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(QWidget* parent, const QRect& geometry, bool stretch);

    void setImage(const QImage& image);
    // An image made when the picture is first shown or its image is first asked for: the
    // windows are all made at start, and most of their pictures are not seen until much
    // later, if at all.
    void setDeferredImage(std::function<QImage()> make);
    // The program's artwork (an SVG resource) at the picture's present size, made when needed.
    void setArtwork(const QString& resource);
    const QImage& image() const;
    QImage& surface();

    // The page drawn into the picture, for assistive technology: its name ("Strona 2 z 12")
    // and its lines as drawn, each character with its place. A picture that shows a page is
    // a read-only text a person reaches with Tab and reads with a caret, line by line with
    // Up and Down; every new page is a new text for a screen reader, which then reads its
    // name and its first line. No lines: a picture that shows no text.
    void setReadableText(const QString& name, const QList<richtext::DrawnLine>& lines);
    // The text as a screen reader reads it, a line to a line.
    const QString& readableText() const { return m_readableText; }
    const QList<richtext::DrawnLine>& readableLines() const { return m_lines; }
    // The caret's position in readableText().
    int caret() const { return m_caret; }
    void setCaret(int position);
    // Gives the page the keyboard's focus and has a screen reader read it anew.
    void presentPage();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void makeImage() const;
    // The line of readableText() that holds `position`.
    int lineAt(int position) const;

    mutable QImage m_image;
    mutable std::function<QImage()> m_make; // makes m_image when first needed
    bool m_stretch;
    QString m_readableText;
    QList<richtext::DrawnLine> m_lines;
    QList<int> m_lineStarts; // where each line begins in m_readableText
    int m_caret = 0;
};

// A filled shape. It takes the clicks that land on it and does nothing with them, which is
// how a disc laid over a button makes the button unavailable.
class Shape : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Disc, Rectangle, Line };
    // The outline lies inside the geometry, `outlineWidth` pixels wide.
    Shape(QWidget* parent, const QRect& geometry, Kind kind, const QColor& fill,
          const QColor& outline = Qt::black, int outlineWidth = 1);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Kind m_kind;
    QColor m_fill;
    QColor m_outline;
    int m_outlineWidth;
};

// A text label on a transparent background.
class TextLabel : public QLabel {
    Q_OBJECT
public:
    TextLabel(QWidget* parent, const QRect& geometry, const QFont& font, const QColor& colour,
              bool wordWrap = false);
};

} // namespace zetron
