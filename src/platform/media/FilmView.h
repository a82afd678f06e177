// The rectangle of a window in which a film is drawn.
#pragma once

#include <QImage>
#include <QWidget>

namespace zetron {

// A plain child widget that paints the film's latest frame over whatever lies beneath it.
// It is opaque, takes no part in mouse handling (clicks reach the window as if it were not
// there) and stays hidden until a frame has come, so a film that never starts leaves the
// window as it was.
class FilmView : public QWidget {
    Q_OBJECT
public:
    explicit FilmView(QWidget* window);

    // Shows a frame; the first one brings the view into sight.
    void showFrame(const QImage& frame);
    // Hides the view and lets go of its frame.
    void clear();

    // Frames painted since the view was made, for tests and benchmarks.
    int framesPainted() const { return m_painted; }

signals:
    // A new frame has been drawn on the screen's buffer.
    void framePainted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_frame;
    bool m_fresh = false;
    int m_painted = 0;
};

} // namespace zetron
