// Writes drawn pages as PNG files, fast enough to write a whole content folder's pages in
// the time a single page takes to open elsewhere.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>

namespace zetron::tool {

// A page is mostly white paper with a few thousand text pixels, and a content folder has
// hundreds of them: a general-purpose encoder (every row filter tried, a full match search)
// spends several times the drawing of the page on it, and even zlib's fastest level twice
// the drawing. This one writes unfiltered rows, as an 8-bit palette where the page has at
// most 256 colours, deflated by a search for the two repetitions a page has (see
// PngWriter.cpp), and keeps its buffers from one page to the next. The files are ordinary
// PNGs that any viewer reads, somewhat larger than the smallest possible.
class PngWriter {
public:
    PngWriter();
    ~PngWriter();
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    // Writes `page` (any format; drawn pages are RGB32) to `path`. False when the file
    // cannot be written.
    bool write(const QImage& page, const QString& path);

    // The PNG file's bytes, as `write` would put them in the file.
    QByteArray encode(const QImage& page);

private:
    struct Deflater;
    void appendChunk(const char type[4], const uchar* data, qsizetype size);
    bool collectPalette(const QImage& page);

    std::unique_ptr<Deflater> m_deflater;
    QByteArray m_rows;   // the filtered image data, one filter byte before each row
    QByteArray m_file;   // the file being put together
    QList<QRgb> m_palette;
};

} // namespace zetron::tool
