// Looking at drawn pages and windows: where the ink lies, which colours show, and pictures
// saved for a reviewer.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <functional>

class QWidget;

namespace zetron::testing {

// Anything but the white of a blank page.
bool isInk(QRgb pixel);

// Each channel within `tolerance` of `colour`.
bool isNear(QRgb pixel, const QColor& colour, int tolerance = 40);

// The bounding box of the pixels that match, within `area` (the whole image if empty).
QRect boundsOf(const QImage& image, const std::function<bool(QRgb)>& match, QRect area = {});
QRect inkBounds(const QImage& image, QRect area = {});

// Whether any pixel lies within `tolerance` of `colour`.
bool showsColour(const QImage& image, const QColor& colour, int tolerance = 40);

// A picture as the bytes of a file in `format` ("BMP", "JPG", ...), as content holds it.
QByteArray encodedImage(const QImage& image, const char* format);

// Saves a picture under the test artifacts folder ("name" without extension, written as
// PNG) and returns the file written.
QString savePicture(const QImage& image, const QString& name);

// Screen grabs compared as a person sees them: the pixels of two pictures of one size that
// differ by more than `step` in some channel (every pixel when the sizes differ).
int changedPixels(const QImage& a, const QImage& b, int step);
// Told apart: more than a twentieth of the pixels differ by more than compression noise.
bool unlike(const QImage& a, const QImage& b);
// The step that compression noise stays within.
inline constexpr int kPictureStep = 32;
QString saveWindowPicture(QWidget* widget, const QString& name);

} // namespace zetron::testing
