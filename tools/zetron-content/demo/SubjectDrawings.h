// Drawings of the picture subjects that the page motifs do not cover (plugs, small parts,
// network boxes, icons), each on the 200 x 150 canvas of MotifPainting.h in the same style.
#pragma once

#include <QPainter>

namespace zetron::demo::subject {

void drawByte(QPainter& p);
void drawCmosBattery(QPainter& p);
void drawDigitalCamera(QPainter& p);
void drawDSubConnector(QPainter& p);
void drawFolder(QPainter& p);
void drawGraphicsTablet(QPainter& p);
void drawIntegratedCircuit(QPainter& p);
void drawJumper(QPainter& p);
void drawLed(QPainter& p);
void drawModem(QPainter& p);
void drawNetworkSwitch(QPainter& p);
void drawOpticalFibre(QPainter& p);
void drawPlotter(QPainter& p);
void drawProjector(QPainter& p);
void drawPs2Connector(QPainter& p);
void drawRecycleBin(QPainter& p);
void drawRj45Plug(QPainter& p);
void drawRouter(QPainter& p);
void drawSataConnector(QPainter& p);
void drawTapeStreamer(QPainter& p);
void drawTouchpad(QPainter& p);
void drawUps(QPainter& p);
void drawUsbPlug(QPainter& p);
void drawWebcam(QPainter& p);

} // namespace zetron::demo::subject
