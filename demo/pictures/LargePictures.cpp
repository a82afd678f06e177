#include "LargePictures.h"

#include "Demo.h"
#include "DemoFiles.h"
#include "LargePlates.h"
#include "MotifPainting.h"
#include "PlateKit.h"
#include "PlateText.h"
#include "Motifs.h"
#include "QuizIndexData.h"

#include "content/MediaTables.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <optional>
#include <utility>

namespace zetron::demo {

namespace {

using paint::ellipse;
using paint::shaded;

struct LargeSubject {
    const char* key;
    plates::Ground ground;
    plates::Drawer draw;
};

constexpr LargeSubject kLargeSubjects[] = {
    {"amiga workbench", plates::Ground::Screen, plates::workbenchScreen},
    {"motherboard power connectors", plates::Ground::Sheet, plates::motherboardPower},
    {"motherboard layout", plates::Ground::Sheet, plates::motherboardLayout},
    {"usb plugs", plates::Ground::Sheet, plates::usbPlugs},
    {"cpu fan power", plates::Ground::Sheet, plates::cpuFanPower},
    {"graphics card parts", plates::Ground::Sheet, plates::graphicsCardLayout},
    {"graphics card outputs", plates::Ground::Sheet, plates::graphicsCardOutputs},
    {"graphics card power", plates::Ground::Sheet, plates::graphicsCardPower},
    {"floppy drive", plates::Ground::Sheet, plates::floppyDrive},
    {"cd-rom drive", plates::Ground::Sheet, plates::cdRomDrive},
    {"drive jumpers", plates::Ground::Sheet, plates::driveJumpers},
    {"keyboard extra keys", plates::Ground::Sheet, plates::keyboardExtraKeys},
    {"keyboard alphanumeric keys", plates::Ground::Sheet, plates::keyboardAlphanumeric},
    {"keyboard control keys", plates::Ground::Sheet, plates::keyboardControlKeys},
    {"keyboard enter keys", plates::Ground::Sheet, plates::keyboardEnterKeys},
    {"keyboard cursor keys", plates::Ground::Sheet, plates::keyboardCursorKeys},
    {"keyboard numeric pad", plates::Ground::Sheet, plates::keyboardNumericPad},
    {"bios usb keyboard", plates::Ground::Sheet, plates::biosUsbKeyboard},
    {"mouse wheel", plates::Ground::Sheet, plates::mouseWheel},
    {"ball mouse inside", plates::Ground::Sheet, plates::ballMouseInside},
    {"optical mouse inside", plates::Ground::Sheet, plates::opticalMouseInside},
    {"wireless mouse", plates::Ground::Sheet, plates::wirelessMouse},
    {"floppy disk parts", plates::Ground::Sheet, plates::floppyDiskParts},
    {"hard disk parts", plates::Ground::Sheet, plates::hardDiskParts},
    {"zip disk", plates::Ground::Sheet, plates::zipDisk},
    {"memory card adapter", plates::Ground::Sheet, plates::memoryCardAdapter},
    {"windows desktop", plates::Ground::Screen, plates::windowsDesktop},
    {"desktop icons", plates::Ground::Screen, plates::desktopIcons},
    {"taskbar", plates::Ground::Sheet, plates::taskbar},
    {"start menu notepad", plates::Ground::Screen, plates::startMenuNotepad},
    {"windows explorer", plates::Ground::Screen, plates::windowsExplorer},
    {"crt monitor osd", plates::Ground::Sheet, plates::crtMonitorOsd},
    {"lcd monitor osd", plates::Ground::Sheet, plates::lcdMonitorOsd},
    {"pixel fault tables", plates::Ground::Sheet, plates::pixelFaultTables},
    {"dvi connectors", plates::Ground::Sheet, plates::dviConnectors},
    {"headphones", plates::Ground::Sheet, plates::headphones},
    {"vacuum tubes", plates::Ground::Sheet, plates::vacuumTubes},
};

// The question pictures: one motif each on a soft background.
struct QuizSubject {
    const char* key;
    Motif motif;
};

constexpr QuizSubject kQuizSubjects[] = {
    {"keyboard", Motif::Keyboard},         {"mouse", Motif::Mouse},
    {"trackball", Motif::Trackball},       {"crt monitor", Motif::CrtMonitor},
    {"dot matrix printer", Motif::DotMatrixPrinter},
    {"motherboard", Motif::Motherboard},   {"cpu cooler", Motif::CpuCooler},
    {"memory module", Motif::MemoryModule}, {"network card", Motif::NetworkCard},
    {"power supply", Motif::PowerSupply},  {"floppy disk", Motif::Floppy},
    {"hard disk", Motif::HardDisk},        {"cd writer", Motif::DiskDrive},
    {"optical disc", Motif::OpticalDisc},  {"flash drive", Motif::FlashDrive},
};

// The verdict pictures: a target and where the arrow went, or the cup for a full score.
enum class Shot { Missed, OuterRing, NearCentre, Trophy };

struct VerdictSubject {
    const char* key;
    Shot shot;
    QColor arrow;
};

const VerdictSubject kVerdictSubjects[] = {
    {"green arrow missing the target", Shot::Missed, QColor(40, 160, 70)},
    {"blue arrow in the outer ring", Shot::OuterRing, QColor(40, 100, 210)},
    {"red arrow near the centre", Shot::NearCentre, QColor(210, 40, 40)},
    {"trophy cup", Shot::Trophy, QColor()},
};

// The one picture the page picture table leaves out: the history chapter's valves.
constexpr const char* kUnlistedFile = "kt_09\\lampy.bmp";
constexpr const char* kUnlistedCaption = "LAMPY ELEKTRONOWE";

// How every large picture is made: its ground (the drawing paper with the caption band over
// it, or nothing for a screen), its drawing, and the check that the drawing used every text
// that demo/text/plates.txt gives it.
void drawPlate(QPainter& p, const QRectF& whole, const QString& caption, const LargeSubject& subject)
{
    const QRectF body = subject.ground == plates::Ground::Sheet ? plate::sheet(p, whole, caption) : whole;
    PlateText texts = plateText(QLatin1String(subject.key));
    subject.draw(p, whole, body, texts);
    texts.finish();
}

void drawQuizPicture(QPainter& p, const QRectF& r, Motif motif)
{
    QRadialGradient light(r.center() - QPointF(0, r.height() * 0.15), r.width() * 0.7);
    light.setColorAt(0, Qt::white);
    light.setColorAt(1, QColor(214, 228, 242));
    p.fillRect(r, light);
    QPainterPath frame;
    frame.addRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5), 8, 8);
    p.setPen(QPen(QColor(120, 150, 190), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(frame);
    drawMotif(p, r.adjusted(10, 8, -10, -8), motif, 0.3);
}

// An archery target face on, standing on grass, with the arrow's `shot`.
void drawTarget(QPainter& p, const QRectF& r, Shot shot, const QColor& colour)
{
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(196, 226, 250));
    sky.setColorAt(1, QColor(240, 248, 255));
    p.fillRect(r, sky);
    const QRectF grass(r.left(), r.bottom() - r.height() * 0.2, r.width(), r.height() * 0.2);
    p.fillRect(grass, shaded(grass, QColor(110, 180, 90)));
    const qreal radius = r.height() * 0.37;
    const QPointF centre(r.left() + r.width() * 0.58, r.top() + r.height() * 0.46);
    // the wooden stand behind the face
    p.setPen(QPen(QColor(130, 90, 50), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + QPointF(-radius * 0.6, radius * 0.4), centre + QPointF(-radius * 0.9, radius * 1.45));
    p.drawLine(centre + QPointF(radius * 0.6, radius * 0.4), centre + QPointF(radius * 0.9, radius * 1.45));
    paint::floorShadow(p, centre + QPointF(0, radius * 1.45), radius * 1.1, 5);
    static const QColor rings[] = {QColor(246, 246, 242), QColor(40, 42, 48), QColor(50, 130, 220), QColor(220, 50, 45),
                                   QColor(250, 210, 50)};
    for (int i = 0; i < 5; ++i) {
        const qreal outer = radius * (1.0 - i * 0.2);
        ellipse(p, centre, outer, outer, rings[i], i == 0 ? 1.4 : 0.6);
        p.setPen(QPen(i == 1 ? QColor(200, 200, 200) : QColor(0, 0, 0, 90), 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, outer - radius * 0.1, outer - radius * 0.1);
    }
    if (shot == Shot::Trophy)
        return;
    // where the tip went in, and the shaft sticking out towards the archer at the lower left
    QPointF tip;
    switch (shot) {
    case Shot::Missed: tip = QPointF(r.right() - r.width() * 0.1, r.bottom() - r.height() * 0.08); break;
    case Shot::OuterRing: tip = centre + QPointF(-radius * 0.62, -radius * 0.58); break;
    default: tip = centre + QPointF(-radius * 0.08, radius * 0.06); break;
    }
    // a missed arrow has flown past and stuck in the grass, its tail up
    const QPointF tail = shot == Shot::Missed ? tip + QPointF(-r.width() * 0.16, -r.height() * 0.3)
                                              : tip + QPointF(-r.width() * 0.34, r.height() * 0.24);
    p.setPen(QPen(QColor(60, 40, 20), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(tip, tail);
    p.setPen(QPen(colour.lighter(130), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(tip, tail);
    // the feathers at the tail
    const QPointF along = (tail - tip) / std::hypot(tail.x() - tip.x(), tail.y() - tip.y());
    const QPointF across(-along.y(), along.x());
    for (const int side : {-1, 1}) {
        QPainterPath feather;
        feather.moveTo(tail - along * 16);
        feather.lineTo(tail - along * 2 + across * side * 8);
        feather.lineTo(tail + along * 4 + across * side * 8);
        feather.lineTo(tail);
        feather.closeSubpath();
        paint::fillPath(p, feather, colour, 0.8);
    }
    if (shot == Shot::NearCentre) {
        // a little burst round a hit in the gold
        p.setPen(QPen(QColor(255, 255, 255, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 8; ++i) {
            const qreal a = paint::kTau * i / 8;
            const QPointF d(std::cos(a), std::sin(a));
            p.drawLine(tip + d * 9, tip + d * 15);
        }
    }
}

// A gold cup with two handles on a two-step base, stars round it.
void drawTrophy(QPainter& p, const QRectF& r)
{
    QRadialGradient glow(r.center(), r.width() * 0.6);
    glow.setColorAt(0, QColor(255, 250, 220));
    glow.setColorAt(1, QColor(250, 214, 140));
    p.fillRect(r, glow);
    const qreal s = r.height() / 145;
    p.save();
    p.translate(r.center().x(), r.top());
    p.scale(s, s);
    const QColor gold(236, 184, 40);
    QLinearGradient metal(QPointF(-40, 0), QPointF(40, 0));
    metal.setColorAt(0, gold.darker(130));
    metal.setColorAt(0.35, gold.lighter(140));
    metal.setColorAt(0.6, gold);
    metal.setColorAt(1, gold.darker(150));
    // handles first, so the bowl overlaps them
    p.setPen(QPen(gold.darker(150), 8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(-56, 22, 34, 40), 90 * 16, 180 * 16);
    p.drawArc(QRectF(22, 22, 34, 40), -90 * 16, 180 * 16);
    p.setPen(QPen(gold.lighter(120), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(-56, 22, 34, 40), 90 * 16, 180 * 16);
    p.drawArc(QRectF(22, 22, 34, 40), -90 * 16, 180 * 16);
    QPainterPath bowl;
    bowl.moveTo(-40, 16);
    bowl.lineTo(40, 16);
    bowl.cubicTo(40, 60, 24, 78, 0, 80);
    bowl.cubicTo(-24, 78, -40, 60, -40, 16);
    paint::fillPath(p, bowl, metal, 1.6);
    ellipse(p, QPointF(0, 16), 40, 6, QColor(250, 220, 120), 1.2);
    paint::fillPath(p, [] {
        QPainterPath stem;
        stem.moveTo(-6, 80);
        stem.lineTo(6, 80);
        stem.lineTo(10, 104);
        stem.lineTo(-10, 104);
        stem.closeSubpath();
        return stem;
    }(), metal, 1.2);
    paint::box(p, QRectF(-28, 104, 56, 12), 2, gold, 1.2);
    paint::box(p, QRectF(-36, 116, 72, 16), 3, QColor(110, 70, 40), 1.2);
    paint::box(p, QRectF(-20, 119, 40, 10), 1, QColor(230, 220, 190), 0.8);
    paint::label(p, QRectF(-20, 26, 40, 40), QStringLiteral("1"), 34, QColor(150, 100, 20));
    // a shine down the bowl
    p.setPen(QPen(QColor(255, 255, 255, 170), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-26, 26), QPointF(-22, 56));
    p.restore();
    // stars round the cup
    const auto star = [&](const QPointF& c, qreal size) {
        QPainterPath path;
        for (int i = 0; i < 8; ++i) {
            const qreal a = paint::kTau * i / 8 - paint::kTau / 4;
            const qreal radius = i % 2 ? size * 0.35 : size;
            const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * radius;
            if (i == 0)
                path.moveTo(at);
            else
                path.lineTo(at);
        }
        path.closeSubpath();
        paint::fillPath(p, path, QColor(255, 255, 255), 0);
        paint::fillPath(p, path, QColor(255, 200, 40, 200), 0.6);
    };
    star(QPointF(r.left() + r.width() * 0.14, r.top() + r.height() * 0.24), 10);
    star(QPointF(r.right() - r.width() * 0.14, r.top() + r.height() * 0.2), 12);
    star(QPointF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.72), 7);
    star(QPointF(r.right() - r.width() * 0.18, r.top() + r.height() * 0.66), 8);
}

// The folder part and the name part of "kt_08\name.bmp"; nothing unless the name is a
// plain file name in "kt_08" or "kt_09".
std::optional<std::pair<QString, QString>> splitPicturePath(const QString& file)
{
    const qsizetype slash = file.indexOf(u'\\');
    if (slash < 0)
        return std::nullopt;
    const QString folder = file.left(slash);
    const QString name = file.mid(slash + 1);
    if (folder != u"kt_08" && folder != u"kt_09")
        return std::nullopt;
    if (name.isEmpty() || name.contains(u'\\') || name.contains(u'/') || name.contains(QLatin1String("..")))
        return std::nullopt;
    return std::pair{folder, name};
}

} // namespace

QImage drawLargePicture(const QString& subject, const QString& caption, QSize size)
{
    if (size.isEmpty())
        throw DemoError{QStringLiteral("obrazek „%1” ma pusty rozmiar %2 x %3").arg(subject).arg(size.width()).arg(size.height())};
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QRectF whole(QPointF(0, 0), QSizeF(size));
    for (const LargeSubject& entry : kLargeSubjects) {
        if (subject == QLatin1String(entry.key)) {
            drawPlate(p, whole, caption, entry);
            return image;
        }
    }
    for (const QuizSubject& entry : kQuizSubjects) {
        if (subject == QLatin1String(entry.key)) {
            drawQuizPicture(p, whole, entry.motif);
            return image;
        }
    }
    for (const VerdictSubject& entry : kVerdictSubjects) {
        if (subject == QLatin1String(entry.key)) {
            if (entry.shot == Shot::Trophy)
                drawTrophy(p, whole);
            else
                drawTarget(p, whole, entry.shot, entry.arrow);
            return image;
        }
    }
    throw DemoError{QStringLiteral("nieznany temat obrazka „%1”").arg(subject)};
}

QStringList largePictureSubjects()
{
    QStringList subjects;
    for (const LargeSubject& entry : kLargeSubjects)
        subjects.append(QLatin1String(entry.key));
    for (const QuizSubject& entry : kQuizSubjects)
        subjects.append(QLatin1String(entry.key));
    for (const VerdictSubject& entry : kVerdictSubjects)
        subjects.append(QLatin1String(entry.key));
    return subjects;
}

QString extraPictureCaption(const QString& file)
{
    for (const content::PictureEntry& entry : content::pictureTable()) {
        if (file == QLatin1String(entry.file))
            return QString::fromUtf8(entry.caption);
    }
    if (file == QLatin1String(kUnlistedFile))
        return QString::fromUtf8(kUnlistedCaption);
    return {};
}

void writeQuizIndexPictures(const QString& contentDir)
{
    const QDir root(contentDir);
    for (const ExtraPicture& picture : extraPictures()) {
        const auto parts = splitPicturePath(picture.file);
        if (!parts) {
            throw DemoError{QStringLiteral("demo/data/pictures_extra.tsv, wiersz %1: „%2” nie jest nazwą pliku w kt_08\\ ani kt_09\\")
                                .arg(picture.line)
                                .arg(picture.file)};
        }
        const QImage image = drawLargePicture(picture.subject, extraPictureCaption(picture.file), picture.size);
        writeDemoFile(root, parts->first + u'\\' + parts->second, image);
    }
}

} // namespace zetron::demo
