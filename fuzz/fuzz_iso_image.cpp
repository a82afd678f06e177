// Feeds arbitrary bytes to the disc image reader as an image file: opening it must end in a
// content folder or one FileError, never a crash, a hang or a read outside the image; every
// damage found names its place; a file of it reads whole, in parts and after a seek, or fails
// with a FileError, and never yields more bytes than its size.
#include "FuzzFile.h"

#include "files/ContentFolder.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>

namespace {

// The names of the seed images' files, and one under each kind of name a disc holds.
const char* const kNames[] = {"kt_01\\txt_1.rtf", "KT_08/SLOWNIK.ADB;1", "kt_08\\oprogramowanie_o.txt",
                              "mov\\start.avi",   "czytaj.htm",          "kt_01",
                              "czytaj."};

void readAllWays(const zetron::ContentFolder& content, const QString& name)
{
    try {
        const QByteArray whole = content.read(name);
        zetron::ContentFile file(content, name, zetron::ContentFile::Reads::Direct);
        if (whole.size() != file.size())
            std::abort();
        file.seek(file.size() / 3);
        const QByteArray part = file.read(4096);
        if (part != whole.mid(whole.size() / 3, 4096))
            std::abort();
        char byte;
        file.seek(file.size());
        if (file.read(&byte, 1) != 0)
            std::abort();
    } catch (const zetron::FileError& error) {
        if (error.message().isEmpty() || error.file().isEmpty())
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString name = QStringLiteral("obraz.iso");
    zetron::fuzzing::writeScratchFile(name, QByteArrayView(data, qsizetype(size)));
    try {
        const auto content = zetron::openContent(zetron::fuzzing::scratchFolder().path() + name);
        if (!content->isImage())
            std::abort();
        for (const zetron::ContentDamage& damage : content->damage()) {
            if (damage.place.isEmpty() || damage.what.isEmpty())
                std::abort();
        }
        for (const char* asked : kNames) {
            const QString file = QLatin1String(asked);
            if (content->isFile(file) && !content->exists(file))
                std::abort();
            readAllWays(*content, file);
        }
    } catch (const zetron::FileError& error) {
        if (!error.message().contains(QStringLiteral("obraz.iso")))
            std::abort();
    }
    return 0;
}
