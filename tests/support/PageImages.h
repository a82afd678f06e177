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
QString saveWindowPicture(QWidget* widget, const QString& name);

} // namespace zetron::testing
