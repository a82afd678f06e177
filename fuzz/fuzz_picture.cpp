// Feeds arbitrary bytes to picture loading as a BMP, JPEG or GIF file (the first byte picks
// the extension, which picks the decoder): it must never crash, read out of bounds or
// allocate for whatever size a damaged header declares, and a picture it gives back fits
// the decoding limit.
#include "FuzzApplication.h"
#include "FuzzFile.h"

#include "files/FileError.h"
#include "platform/PictureFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    zetron::fuzzing::startGuiApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const char* const names[] = {"obraz.bmp", "obraz.jpg", "obraz.gif"};
    const QString name = QLatin1String(names[data[0] % 3]);
    zetron::fuzzing::writeScratchFile(name, QByteArrayView(data + 1, qsizetype(size - 1)));
    try {
        const QImage image = zetron::loadPicture(zetron::fuzzing::scratchFolder(), name);
        // The decoding limit is 128 megabytes.
        if (image.isNull() || image.sizeInBytes() > 128LL * 1024 * 1024)
            std::abort();
    } catch (const zetron::FileError&) {
    }
    return 0;
}
