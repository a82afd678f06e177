// The area of a window that a film is shown in.
#include "FilmSurface.h"

#include <QPainter>

#include <algorithm>

namespace zetron {

namespace {

// The colour of one pixel from its luma and chroma, in the range and matrix the frame says.
struct YuvToRgb {
    int yOffset, yScale;                    // 16.16 fixed point
    int crToR, cbToG, crToG, cbToB;         // 16.16 fixed point

    explicit YuvToRgb(const QVideoFrameFormat& format)
    {
        const bool full = format.colorRange() == QVideoFrameFormat::ColorRange_Full;
        const bool hd = format.colorSpace() == QVideoFrameFormat::ColorSpace_BT709;
        yOffset = full ? 0 : 16;
        yScale = full ? 65536 : 76309; // 255 / 219
        const double chroma = full ? 1.0 : 255.0 / 224.0;
        const double kr = hd ? 0.2126 : 0.299;
        const double kb = hd ? 0.0722 : 0.114;
        const double kg = 1.0 - kr - kb;
        crToR = int(65536 * chroma * 2 * (1 - kr));
        cbToB = int(65536 * chroma * 2 * (1 - kb));
        cbToG = int(65536 * chroma * 2 * (1 - kb) * kb / kg);
        crToG = int(65536 * chroma * 2 * (1 - kr) * kr / kg);
    }

    QRgb operator()(int y, int cb, int cr) const
    {
        const int luma = (y - yOffset) * yScale + 32768;
        cb -= 128;
        cr -= 128;
        const auto clamp = [](int value) { return std::clamp(value >> 16, 0, 255); };
        return qRgb(clamp(luma + crToR * cr), clamp(luma - cbToG * cb - crToG * cr), clamp(luma + cbToB * cb));
    }
};

// Planar and semi-planar 4:2:0 and packed 4:2:2 frames, the formats the system's decoders
// hand over; other formats give a null image.
QImage convertYuv(const QVideoFrame& frame)
{
    const int width = frame.width();
    const int height = frame.height();
    const YuvToRgb rgb(frame.surfaceFormat());
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    switch (frame.pixelFormat()) {
    case QVideoFrameFormat::Format_YUV420P:
    case QVideoFrameFormat::Format_YV12: {
        if (frame.planeCount() < 3)
            return {};
        const bool swapped = frame.pixelFormat() == QVideoFrameFormat::Format_YV12;
        const uchar* cbPlane = frame.bits(swapped ? 2 : 1);
        const uchar* crPlane = frame.bits(swapped ? 1 : 2);
        const int cbStride = frame.bytesPerLine(swapped ? 2 : 1);
        const int crStride = frame.bytesPerLine(swapped ? 1 : 2);
        for (int y = 0; y < height; ++y) {
            const uchar* luma = frame.bits(0) + y * frame.bytesPerLine(0);
            const uchar* cb = cbPlane + (y / 2) * cbStride;
            const uchar* cr = crPlane + (y / 2) * crStride;
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x)
                out[x] = rgb(luma[x], cb[x / 2], cr[x / 2]);
        }
        return image;
    }
    case QVideoFrameFormat::Format_NV12:
    case QVideoFrameFormat::Format_NV21: {
        if (frame.planeCount() < 2)
            return {};
        const bool swapped = frame.pixelFormat() == QVideoFrameFormat::Format_NV21;
        for (int y = 0; y < height; ++y) {
            const uchar* luma = frame.bits(0) + y * frame.bytesPerLine(0);
            const uchar* chroma = frame.bits(1) + (y / 2) * frame.bytesPerLine(1);
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                const uchar* pair = chroma + (x / 2) * 2;
                out[x] = rgb(luma[x], pair[swapped ? 1 : 0], pair[swapped ? 0 : 1]);
            }
        }
        return image;
    }
    case QVideoFrameFormat::Format_YUYV:
    case QVideoFrameFormat::Format_UYVY: {
        const bool lumaFirst = frame.pixelFormat() == QVideoFrameFormat::Format_YUYV;
        for (int y = 0; y < height; ++y) {
            const uchar* line = frame.bits(0) + y * frame.bytesPerLine(0);
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                const uchar* quad = line + (x / 2) * 4;
                const int luma = lumaFirst ? quad[(x % 2) * 2] : quad[1 + (x % 2) * 2];
                const int cb = lumaFirst ? quad[1] : quad[0];
                const int cr = lumaFirst ? quad[3] : quad[2];
                out[x] = rgb(luma, cb, cr);
            }
        }
        return image;
    }
    default:
        return {};
    }
}

} // namespace

QImage filmFrameImage(const QVideoFrame& source)
{
    QVideoFrame frame = source;
    if (!frame.isValid() || !frame.map(QVideoFrame::ReadOnly))
        return {};
    QImage image;
    const QImage::Format direct = QVideoFrameFormat::imageFormatFromPixelFormat(frame.pixelFormat());
    if (direct != QImage::Format_Invalid)
        image = QImage(frame.bits(0), frame.width(), frame.height(), frame.bytesPerLine(0), direct).copy();
    else
        image = convertYuv(frame);
    frame.unmap();
    return image;
}

FilmSurface::FilmSurface(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FilmSurface::showFrame(const QVideoFrame& frame)
{
    // A closed film leaves an empty frame behind: the last picture stays until the next.
    if (!frame.isValid())
        return;
    m_frame = frame;
    update();
}

void FilmSurface::clear()
{
    m_frame = QVideoFrame();
    update();
}

void FilmSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QImage image = filmFrameImage(m_frame);
    // A format of some other decoder: Qt's own converter, slow on its first use only.
    if (image.isNull() && m_frame.isValid())
        image = m_frame.toImage();
    // Black until the first frame, as a film area is.
    if (image.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), image);
    emit framePainted();
}

} // namespace zetron
