// The drawings behind drawLargePicture, one function per subject. drawLargePicture opens each
// (the drawing paper and the caption band, or nothing for a screen), so a drawing paints
// `body`, the area left below the band (the whole picture for a screen), and may reach into
// `whole`; it takes its labels, captions, view titles, dimensions, notes and legends from
// `texts`, in the order of demo/text/plates.txt, and drawLargePicture checks that it used
// them all.
#pragma once

#include "PlateText.h"

#include <QPainter>
#include <QRectF>
#include <QString>

namespace zetron::demo::plates {

using Drawer = void (*)(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);

// What a drawing stands on: the drawing paper under the caption band, or nothing, for the
// pictures of a whole screen.
enum class Ground { Sheet, Screen };

// hardware seen from outside and from inside
void vacuumTubes(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);
void hardDiskParts(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);
void floppyDiskParts(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);
void floppyDrive(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);
void cdRomDrive(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);
void zipDisk(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);
void memoryCardAdapter(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);
void driveJumpers(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);
void headphones(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);

// the board, its connectors and its cards
void motherboardLayout(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);
void motherboardPower(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);
void usbPlugs(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);
void cpuFanPower(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);
void graphicsCardLayout(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);
void graphicsCardOutputs(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);
void graphicsCardPower(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);
void dviConnectors(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);

// keyboard and mouse
void keyboardExtraKeys(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);
void keyboardAlphanumeric(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);
void keyboardControlKeys(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);
void keyboardEnterKeys(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);
void keyboardCursorKeys(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);
void keyboardNumericPad(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);
void mouseWheel(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);
void ballMouseInside(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);
void opticalMouseInside(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);
void wirelessMouse(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);

// screens: systems, set-up programs and monitor menus
void workbenchScreen(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);
void biosUsbKeyboard(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);
void windowsDesktop(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);
void desktopIcons(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);
void taskbar(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);
void startMenuNotepad(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);
void windowsExplorer(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);
void crtMonitorOsd(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);
void lcdMonitorOsd(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);
void pixelFaultTables(QPainter& p, const QRectF& whole, const QRectF& body, PlateText& texts);

} // namespace zetron::demo::plates
