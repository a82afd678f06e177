// Drawn motifs for the demo illustrations and films: simple pictures of the hardware and
// software each page talks about.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

namespace zetron::demo {

// A new motif goes before PictureTube, which the drawing table (Motifs.cpp) counts them by.
enum class Motif {
    VacuumTube, Transistor, HomeComputer, GameConsole, Mainframe, Laptop, Server, DesktopPc,
    Motherboard, Processor, MemoryModule, GraphicsCard, SoundCard, NetworkCard, DiskDrive,
    PowerSupply, PcCase, Keyboard, Mouse, Trackball, Cable, Floppy, HardDisk, ZipDisk,
    OpticalDisc, MemoryCard, FlashDrive, OperatingSystemWindow, Printer, Scanner,
    CrtMonitor, LcdMonitor, Joystick, Speaker, Headphones, Microphone,
    AllInOneComputer, CpuCooler, FileExplorer, StartMenu, ControlPanel, DotMatrixPrinter,
    LaserPrinter, InkCartridge, SlideScanner, Gamepad, SteeringWheel, SpeakerSet, PictureTube,
};

// The motif for a chapter folder ("kt_01\\") and a topic: a page heading or a film name.
Motif motifFor(const QString& chapterFolder, const QString& topic);

// Draws `motif` into `area`. `phase` in [0, 1) moves its animated parts (0 for a still).
void drawMotif(QPainter& painter, const QRectF& area, Motif motif, qreal phase);

} // namespace zetron::demo
