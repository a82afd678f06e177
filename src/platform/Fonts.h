// Font names as the content asks for them, and the faces that stand in for them here.
#pragma once

#include <QFont>
#include <QString>

namespace zetron {

// Registers the metric-compatible substitutes (Arial -> Liberation Sans and so on) once.
void installFontSubstitutes();

// "Arial CE" -> "Arial": Windows' character-set suffixes name the same face.
QString baseFontFamily(const QString& windowsName);

// A font of `family` with characters `pixels` high, independent of the screen's DPI.
QFont pixelFont(const QString& family, int pixels, bool bold = false);

} // namespace zetron
