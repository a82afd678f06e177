// The two display checks that can stop the guide at start.
#pragma once

#include <QSize>
#include <QString>

namespace zetron {

// The start window is laid out for 96 dpi at 506 x 250 and scaled to the system's DPI.
inline constexpr QSize kStartWindowSize{506, 250};
QSize scaledStartWindowSize(int logicalDpi);

// Fails when the scaled start window is wider than 514 and taller than 277 pixels, that is
// when the system uses large fonts.
bool dpiCheckFails(const QSize& startWindowSize);
inline const QString kDpiMessage = QStringLiteral("Uruchom tryb małych czcionek (96 dpi)!");
inline const QString kDpiCaption = QStringLiteral("Błąd!");

// Fails for a maximised window narrower than 800 and lower than 600, or lower than 500.
bool screenTooSmall(const QSize& maximisedSize);
inline const QString kScreenMessage =
    QStringLiteral("Zbyt mała rozdzielczość ekranu.\rWymagane przynajmniej 800x600 punktów!");
inline const QString kScreenCaption = QStringLiteral("BŁĄD!");

} // namespace zetron
