// The drafting kit of the large pictures (kt_09): drawing paper, a caption band, labels with
// leader lines and note panels, so that every picture reads like a page of one manual. Built
// on the motif painting kit; sizes here are image pixels, not motif canvas units.
#pragma once

#include "Motifs.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace zetron::demo::plate {

inline constexpr qreal kTitleHeight = 40;

const QColor& accent();      // navy of the caption band, the label borders and the headings
const QColor& marker();      // orange of the leader dots and the highlighted parts
const QColor& textColour();  // body text

QFont sans(qreal pixels, bool bold = false);

// Light drafting paper with a fine grid over `area`.
void paper(QPainter& p, const QRectF& area);

// The caption across the top of the picture; returns the drawing area left below it.
QRectF titleBand(QPainter& p, const QRectF& whole, const QString& caption);

// The paper with the caption over it: how every drawn (not screen) picture starts. Returns
// the drawing area below the caption.
QRectF sheet(QPainter& p, const QRectF& whole, const QString& caption);

// Text in `rect`, word-wrapped unless `align` says otherwise.
void text(QPainter& p, const QRectF& rect, const QString& text, qreal pixels, const QColor& colour,
          bool bold = false, int align = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);

// How wide `text` is in sans(pixels, bold).
qreal textWidth(const QString& text, qreal pixels, bool bold = false);

enum class Grow { AwayFromAnchor, Right, Left };

// A label naming the part at `anchor`: a white box with one edge at `at`, joined to the part
// by a leader line ending in a dot. The box grows away from the anchor unless `grow` says
// otherwise. A text with line breaks becomes a box of several lines, the first in bold.
// Returns the box.
QRectF callout(QPainter& p, const QPointF& anchor, const QPointF& at, const QString& text, qreal pixels = 13,
               Grow grow = Grow::AwayFromAnchor);

// A numbered marker for a part at `anchor`, its disc at `at` joined to the part by a short line.
void pin(QPainter& p, const QPointF& anchor, const QPointF& at, int number);

// The heading and lines of a note panel or a legend (PlateText.h).
struct Note {
    QString heading;
    QStringList lines;
};

// The meanings of numbered markers: a panel with the heading and one numbered entry per line.
// Returns the height used.
qreal legend(QPainter& p, const QRectF& rect, const Note& legend, int first = 1, qreal pixels = 13);

// A numbered disc, for steps and for keys of a legend.
void badge(QPainter& p, const QPointF& centre, const QString& text, const QColor& colour, qreal radius = 11);

// A panel with the heading and the lines under it; a line starting with "- " gets a bullet.
// Returns the height actually used.
qreal notePanel(QPainter& p, const QRectF& rect, const Note& note, qreal pixels = 13);

// A thin-framed view with a small title tab ("WIDOK Z TYŁU"); returns the area inside it.
QRectF view(QPainter& p, const QRectF& rect, const QString& title);

// Where a point of the motif canvas (200 x 150) lands when drawMotif draws into `area`.
QPointF onMotif(const QRectF& area, const QPointF& canvasPoint);

// A motif drawn into `area` at a still moment of its animation.
void motif(QPainter& p, const QRectF& area, Motif which, qreal phase = 0.3);

// A horizontal dimension line with arrowheads and its value above it.
void dimension(QPainter& p, const QPointF& from, const QPointF& to, const QString& value);

// A gently rounded, shaded block: plastic and metal parts of the drawings.
void block(QPainter& p, const QRectF& rect, const QColor& colour, qreal radius = 3, qreal pen = 1.2);

// A highlight ring drawn round something the picture points out.
void highlight(QPainter& p, const QRectF& rect, qreal radius = 6);

} // namespace zetron::demo::plate
