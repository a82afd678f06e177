// The program's own artwork, compiled into the program.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace zetron {

// Renders an SVG resource (":/viewer/background.svg") into an image of `size`. A missing
// resource gives a transparent image: artwork is ours, not content, so it cannot fail at
// run time once the tests pass.
QImage artwork(const QString& resource, const QSize& size);

} // namespace zetron
