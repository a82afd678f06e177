// A looping animation: a strip of pictures that slides endlessly across the control.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

namespace zetron {

// The strip is one period of the loop; it slides to the left by one pixel a frame and joins
// its own beginning, so the loop has no seam. Its left edge fades into what lies beneath.
// The control runs only while it is shown.
class Animation : public QWidget {
    Q_OBJECT
public:
    Animation(QWidget* parent, const QRect& geometry, const QImage& strip, int frameMilliseconds);

    // Moves the strip on by one frame.
    void advance();
    int frame() const { return m_offset; }
    int framesPerLoop() const { return m_strip.width(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QImage m_strip;
    QTimer* m_timer;
    int m_offset = 0;
};

} // namespace zetron
