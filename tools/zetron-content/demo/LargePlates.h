// The drawings behind drawLargePicture, one function per subject. Each paints the whole of
// `whole` (its own background included); `caption` is the title of the large pictures.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

namespace zetron::demo::plates {

using Drawer = void (*)(QPainter& p, const QRectF& whole, const QString& caption);

// hardware seen from outside and from inside
void vacuumTubes(QPainter& p, const QRectF& whole, const QString& caption);
// The parameter list and the void result have to stay exactly those of Drawer. A function that
// differs in either no longer converts to that pointer type, so it could not be stored or passed
// as one.
void hardDiskParts(QPainter& p, const QRectF& whole, const QString& caption);
void floppyDiskParts(QPainter& p, const QRectF& whole, const QString& caption);
void floppyDrive(QPainter& p, const QRectF& whole, const QString& caption);
void cdRomDrive(QPainter& p, const QRectF& whole, const QString& caption);
void zipDisk(QPainter& p, const QRectF& whole, const QString& caption);
void memoryCardAdapter(QPainter& p, const QRectF& whole, const QString& caption);
void driveJumpers(QPainter& p, const QRectF& whole, const QString& caption);
void headphones(QPainter& p, const QRectF& whole, const QString& caption);

// the board, its connectors and its cards
void motherboardLayout(QPainter& p, const QRectF& whole, const QString& caption);
// A definition has to sit in zetron::demo::plates or be qualified with it. The same name defined
// in another namespace is a different function, and a call through this declaration would then
// fail at link time.
void motherboardPower(QPainter& p, const QRectF& whole, const QString& caption);
void usbPlugs(QPainter& p, const QRectF& whole, const QString& caption);
void cpuFanPower(QPainter& p, const QRectF& whole, const QString& caption);
void graphicsCardLayout(QPainter& p, const QRectF& whole, const QString& caption);
void graphicsCardOutputs(QPainter& p, const QRectF& whole, const QString& caption);
void graphicsCardPower(QPainter& p, const QRectF& whole, const QString& caption);
void dviConnectors(QPainter& p, const QRectF& whole, const QString& caption);

// keyboard and mouse
void keyboardExtraKeys(QPainter& p, const QRectF& whole, const QString& caption);
// The painter comes by reference and is not copied, so a pen, brush, clip or transform that a
// drawing leaves set is still set for whoever paints next with the same painter.
void keyboardAlphanumeric(QPainter& p, const QRectF& whole, const QString& caption);
void keyboardControlKeys(QPainter& p, const QRectF& whole, const QString& caption);
void keyboardEnterKeys(QPainter& p, const QRectF& whole, const QString& caption);
void keyboardCursorKeys(QPainter& p, const QRectF& whole, const QString& caption);
void keyboardNumericPad(QPainter& p, const QRectF& whole, const QString& caption);
void mouseWheel(QPainter& p, const QRectF& whole, const QString& caption);
void ballMouseInside(QPainter& p, const QRectF& whole, const QString& caption);
void opticalMouseInside(QPainter& p, const QRectF& whole, const QString& caption);
void wirelessMouse(QPainter& p, const QRectF& whole, const QString& caption);

// screens: systems, set-up programs and monitor menus
void workbenchScreen(QPainter& p, const QRectF& whole, const QString& caption);
// whole and caption are read-only references to the caller's objects, so a drawing that needs them
// after the call has to copy them. A smaller working area has to be a new rectangle:
// whole.adjusted(4, 4, -4, -4) turns 200 x 150 into 192 x 142 and leaves whole as it was.
void biosUsbKeyboard(QPainter& p, const QRectF& whole, const QString& caption);
void windowsDesktop(QPainter& p, const QRectF& whole, const QString& caption);
void desktopIcons(QPainter& p, const QRectF& whole, const QString& caption);
void taskbar(QPainter& p, const QRectF& whole, const QString& caption);
void startMenuNotepad(QPainter& p, const QRectF& whole, const QString& caption);
void windowsExplorer(QPainter& p, const QRectF& whole, const QString& caption);
void crtMonitorOsd(QPainter& p, const QRectF& whole, const QString& caption);
void lcdMonitorOsd(QPainter& p, const QRectF& whole, const QString& caption);
void pixelFaultTables(QPainter& p, const QRectF& whole, const QString& caption);

} // namespace zetron::demo::plates
