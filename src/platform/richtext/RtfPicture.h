// Pictures embedded in RTF (\pict): the data and sizes the reader collects, and the decoding
// into an image at the size the page shows it.
#pragma once

#include <QByteArray>
#include <QImage>

namespace zetron::richtext {

enum class PictureFormat : quint8 {
    None,        // no blip keyword (yet)
    Png,         // \pngblip
    Jpeg,        // \jpegblip
    Dib,         // \dibitmap: a bitmap without its file header
    Unsupported, // metafiles and the rest: skipped
};

// The hex data of one picture is taken up to this many bytes; a larger picture is dropped.
inline constexpr qsizetype kMaxPictureBytes = 8 * 1024 * 1024;
// Pictures are decoded only up to this many pixels and shown at most this large.
inline constexpr qint64 kMaxDecodedPixels = 4096 * 4096;
inline constexpr int kMaxShownSide = 2048;

struct PictureSource {
    PictureFormat format = PictureFormat::None;
    QByteArray data;
    bool tooLarge = false;
    int goalWidthTwips = 0;   // \picwgoal
    int goalHeightTwips = 0;  // \pichgoal
    int scaleX = 100;         // \picscalex, percent
    int scaleY = 100;         // \picscaley, percent
};

// The picture at its shown size, or a null image when it cannot or should not be shown.
QImage decodePicture(const PictureSource& source);

} // namespace zetron::richtext
