// The area of a window that a film is shown in.
#pragma once

#include <QVideoFrame>
#include <QWidget>

namespace zetron {

// A film's frame as a picture: converted on the processor for the formats the system's
// decoders give (RGB, planar and semi-planar 4:2:0, packed 4:2:2); null for others.
QImage filmFrameImage(const QVideoFrame& frame);

// Shows the frames a media player hands to its sink, drawn with the window like any other
// control. A native video window would be quicker to draw into, but on its first showing it
// sets up a graphics pipeline of its own while the user-interface thread waits, and the
// player's sink gives up on a film whose first frame is not taken in time: the first film of
// a run then showed nothing at all. For the same reason the frames are converted here, on the
// processor, rather than by Qt's converter, which also sets up a graphics pipeline on its
// first use; a frame of the guide's films converts in well under a millisecond.
class FilmSurface : public QWidget {
    Q_OBJECT
public:
    explicit FilmSurface(QWidget* parent);

    // Shows a frame handed over by a player's sink.
    void showFrame(const QVideoFrame& frame);
    // The last frame shown; empty before the first and after clear().
    const QVideoFrame& frame() const { return m_frame; }
    // Forgets the last frame, so that the next film does not open on the end of this one.
    void clear();

signals:
    // A frame has been drawn on the screen (the first of a film is the one the user waits for).
    void framePainted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVideoFrame m_frame;
};

} // namespace zetron
