#include "SubjectPictures.h"

#include "DemoData.h"
#include "Demo.h"
#include "DemoFiles.h"
#include "MotifPainting.h"
#include "Motifs.h"

#include "files/ContentFolder.h"

#include <QPainter>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <algorithm>
#include <variant>

namespace zetron::demo {

namespace {

// A page motif caught at a moment of its animation that shows it well.
struct MotifStill {
    Motif motif;
    qreal phase;
};

// A drawing of demo/art, on the 200 x 150 canvas of the motifs (its view box) and in their
// style, for a subject that no page motif shows.
struct Artwork {
    const char* file;  // below demo/
};

// What a subject key is drawn with. Keys are lower case; the page motifs come first, in
// their own order, then the drawings made for the small pictures.
struct Subject {
    const char* key;
    std::variant<MotifStill, Artwork> drawing;
};

const Subject kSubjects[] = {
    {"vacuum tube", MotifStill{Motif::VacuumTube, 0.2}},
    {"transistor", MotifStill{Motif::Transistor, 0.3}},
    {"home computer", MotifStill{Motif::HomeComputer, 0.3}},
    {"game console", MotifStill{Motif::GameConsole, 0.3}},
    {"mainframe", MotifStill{Motif::Mainframe, 0.3}},
    {"laptop", MotifStill{Motif::Laptop, 0.3}},
    {"server", MotifStill{Motif::Server, 0.3}},
    {"desktop pc", MotifStill{Motif::DesktopPc, 0.3}},
    {"motherboard", MotifStill{Motif::Motherboard, 0.3}},
    {"processor", MotifStill{Motif::Processor, 0.3}},
    {"memory module", MotifStill{Motif::MemoryModule, 0.3}},
    {"graphics card", MotifStill{Motif::GraphicsCard, 0.3}},
    {"sound card", MotifStill{Motif::SoundCard, 0.3}},
    {"network card", MotifStill{Motif::NetworkCard, 0.3}},
    {"disk drive", MotifStill{Motif::DiskDrive, 0.3}},
    {"power supply", MotifStill{Motif::PowerSupply, 0.3}},
    {"pc case", MotifStill{Motif::PcCase, 0.3}},
    {"keyboard", MotifStill{Motif::Keyboard, 0.3}},
    {"mouse", MotifStill{Motif::Mouse, 0.3}},
    {"trackball", MotifStill{Motif::Trackball, 0.3}},
    {"cable", MotifStill{Motif::Cable, 0.3}},
    {"floppy disk", MotifStill{Motif::Floppy, 0.3}},
    {"hard disk", MotifStill{Motif::HardDisk, 0.3}},
    {"zip disk", MotifStill{Motif::ZipDisk, 0.3}},
    {"optical disc", MotifStill{Motif::OpticalDisc, 0.3}},
    {"memory card", MotifStill{Motif::MemoryCard, 0.3}},
    {"flash drive", MotifStill{Motif::FlashDrive, 0.3}},
    {"os window", MotifStill{Motif::OperatingSystemWindow, 0.3}},
    {"printer", MotifStill{Motif::Printer, 0.3}},
    {"scanner", MotifStill{Motif::Scanner, 0.3}},
    {"crt monitor", MotifStill{Motif::CrtMonitor, 0.3}},
    {"lcd monitor", MotifStill{Motif::LcdMonitor, 0.3}},
    {"joystick", MotifStill{Motif::Joystick, 0.3}},
    {"speaker", MotifStill{Motif::Speaker, 0.3}},
    {"headphones", MotifStill{Motif::Headphones, 0.3}},
    {"microphone", MotifStill{Motif::Microphone, 0.3}},
    {"all-in-one computer", MotifStill{Motif::AllInOneComputer, 0.3}},
    {"cpu cooler", MotifStill{Motif::CpuCooler, 0.3}},
    {"file explorer", MotifStill{Motif::FileExplorer, 0.3}},
    {"start menu", MotifStill{Motif::StartMenu, 0.3}},
    {"control panel", MotifStill{Motif::ControlPanel, 0.3}},
    {"dot matrix printer", MotifStill{Motif::DotMatrixPrinter, 0.3}},
    {"laser printer", MotifStill{Motif::LaserPrinter, 0.3}},
    {"ink cartridge", MotifStill{Motif::InkCartridge, 0.3}},
    {"slide scanner", MotifStill{Motif::SlideScanner, 0.3}},
    {"gamepad", MotifStill{Motif::Gamepad, 0.3}},
    {"steering wheel", MotifStill{Motif::SteeringWheel, 0.3}},
    {"speaker set", MotifStill{Motif::SpeakerSet, 0.3}},
    {"picture tube", MotifStill{Motif::PictureTube, 0.3}},
    {"byte", Artwork{"art/byte.svg"}},
    {"cmos battery", Artwork{"art/cmos-battery.svg"}},
    {"d-sub connector", Artwork{"art/d-sub-connector.svg"}},
    {"digital camera", Artwork{"art/digital-camera.svg"}},
    {"folder", Artwork{"art/folder.svg"}},
    {"graphics tablet", Artwork{"art/graphics-tablet.svg"}},
    {"integrated circuit", Artwork{"art/integrated-circuit.svg"}},
    {"jumper", Artwork{"art/jumper.svg"}},
    {"led", Artwork{"art/led.svg"}},
    {"modem", Artwork{"art/modem.svg"}},
    {"network switch", Artwork{"art/network-switch.svg"}},
    {"optical fibre", Artwork{"art/optical-fibre.svg"}},
    {"plotter", Artwork{"art/plotter.svg"}},
    {"projector", Artwork{"art/projector.svg"}},
    {"ps2 connector", Artwork{"art/ps2-connector.svg"}},
    {"recycle bin", Artwork{"art/recycle-bin.svg"}},
    {"rj45 plug", Artwork{"art/rj45-plug.svg"}},
    {"router", Artwork{"art/router.svg"}},
    {"sata connector", Artwork{"art/sata-connector.svg"}},
    {"tape streamer", Artwork{"art/tape-streamer.svg"}},
    {"touchpad", Artwork{"art/touchpad.svg"}},
    {"ups", Artwork{"art/ups.svg"}},
    {"usb plug", Artwork{"art/usb-plug.svg"}},
    {"webcam", Artwork{"art/webcam.svg"}},
};

// Keys are compared as a person types them: case and runs of spaces do not matter.
const Subject* findSubject(const QString& key)
{
    const QString wanted = key.simplified().toLower();
    for (const Subject& subject : kSubjects) {
        if (wanted == QLatin1String(subject.key))
            return &subject;
    }
    return nullptr;
}

// A pale light behind the subject that reaches white at every edge, so the picture sits on
// the white page around it without a visible border.
void drawGround(QPainter& p, const QRectF& area)
{
    p.fillRect(area, Qt::white);
    p.save();
    // an ellipse as wide and as high as the picture, centred a little below the middle
    p.translate(area.center().x(), area.top() + area.height() * 0.52);
    p.scale(area.width() / 2, area.height() * 0.52);
    QRadialGradient glow(QPointF(0, 0), 1);
    glow.setColorAt(0, QColor(226, 235, 246));
    glow.setColorAt(0.6, QColor(240, 245, 251));
    glow.setColorAt(1, Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(0, 0), 1, 1);
    p.restore();
}

constexpr int kLargestSide = 2000;

// A picture's file must stay inside the content folder: folder names and the file name
// are plain names joined by backslashes.
bool isContentPath(const QString& file)
{
    const QStringList parts = file.split(u'\\');
    return std::all_of(parts.begin(), parts.end(), [](const QString& part) { return isPlainFileName(part); });
}

} // namespace

QStringList pictureSubjects()
{
    QStringList keys;
    for (const Subject& subject : kSubjects)
        keys.append(QString::fromLatin1(subject.key));
    return keys;
}

QStringList subjectArtFiles()
{
    QStringList files;
    for (const Subject& subject : kSubjects) {
        if (const auto* artwork = std::get_if<Artwork>(&subject.drawing))
            files.append(QString::fromLatin1(artwork->file));
    }
    return files;
}

bool isPictureSubject(const QString& subject)
{
    return findSubject(subject) != nullptr;
}

QImage drawSubjectPicture(const QString& subjectKey, QSize size)
{
    const Subject* subject = findSubject(subjectKey);
    if (!subject || size.isEmpty())
        return {};
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QRectF whole(QPointF(0, 0), QSizeF(size));
    drawGround(p, whole);
    // a small margin, so nothing of the subject touches the picture's edge
    const QRectF area = whole.adjusted(whole.width() * 0.03, whole.height() * 0.03, -whole.width() * 0.03,
                                       -whole.height() * 0.03);
    if (const auto* still = std::get_if<MotifStill>(&subject->drawing)) {
        drawMotif(p, area, still->motif, still->phase);
    } else {
        const QString file = QString::fromLatin1(std::get<Artwork>(subject->drawing).file);
        QSvgRenderer artwork(demoDataFile(file));
        if (!artwork.isValid() || artwork.viewBoxF() != paint::kCanvas)
            throw DemoError{QStringLiteral("demo/%1: nie jest rysunkiem SVG o polu widzenia 0 0 200 150").arg(file)};
        const qreal scale = std::min(area.width() / paint::kCanvas.width(), area.height() / paint::kCanvas.height());
        const QRectF canvas(area.center() - paint::kCanvas.center() * scale, paint::kCanvas.size() * scale);
        // what a drawing has beyond its view box stays out of the picture
        p.setClipRect(canvas);
        artwork.render(&p, canvas);
    }
    return image;
}

QList<PictureRow> parsePictureRows(const QByteArray& tsv, const QString& sourceName)
{
    static const QRegularExpression sizePattern(QStringLiteral("^([0-9]{1,4})x([0-9]{1,4})$"));
    QList<PictureRow> rows;
    const QStringList header{QStringLiteral("File"), QStringLiteral("Size"), QStringLiteral("Subject")};
    for (const TsvRow& tsvRow : readTsv(tsv, sourceName, header)) {
        const QStringList& fields = tsvRow.fields;
        PictureRow row{fields.at(0), {}, fields.at(2).trimmed(), tsvRow.line};
        if (!isContentPath(row.file))
            throw DemoError{dataError(sourceName, row.line,
                                      QStringLiteral("„%1” nie jest ścieżką pliku w katalogu treści").arg(row.file))};
        const QRegularExpressionMatch size = sizePattern.match(fields.at(1));
        const int width = size.hasMatch() ? size.captured(1).toInt() : 0;
        const int height = size.hasMatch() ? size.captured(2).toInt() : 0;
        if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide)
            throw DemoError{dataError(sourceName, row.line,
                                      QStringLiteral("rozmiar „%1” nie ma postaci SZERxWYS (od 1 do %2 pikseli)")
                                          .arg(fields.at(1))
                                          .arg(kLargestSide))};
        row.size = QSize(width, height);
        if (row.subject.isEmpty())
            throw DemoError{dataError(sourceName, row.line, QStringLiteral("brak tematu obrazka"))};
        rows.append(row);
    }
    return rows;
}

QList<PictureRow> pictureRows()
{
    return parsePictureRows(demoDataFile(QStringLiteral("data/pictures.tsv")), QStringLiteral("demo/data/pictures.tsv"));
}

void writeSubjectPicture(const QDir& root, const PictureRow& row)
{
    const QImage image = drawSubjectPicture(row.subject, row.size);
    if (image.isNull()) {
        throw DemoError{QStringLiteral("brak rysunku tematu „%1” dla obrazka %2 (pictures.tsv, wiersz %3)")
                            .arg(row.subject, row.file)
                            .arg(row.line)};
    }
    writeDemoFile(root, row.file, image);
}

} // namespace zetron::demo
