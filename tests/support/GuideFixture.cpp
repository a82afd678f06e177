// A fresh guide for one test case.
#include "GuideFixture.h"

#include "content/Catalogue.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFile>

namespace zetron::testing {

namespace {

// The test run stops at a fixture file that cannot be written: a test over a half-written
// folder would fail far from the cause.
void writeFixtureFile(const QString& path, const QByteArray& bytes)
{
    // WriteOnly empties an existing file, so a second write to one path replaces the first.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(path));
}

} // namespace

// Folders and page counts come from the catalogue, so the fixture follows any change to it.
void writeChapterFixture(const QString& folder)
{
    QDir root(folder);
    for (const content::Chapter& chapter : content::chapters()) {
        // The last character of folderName() is dropped; the separators are added when the file
        // paths are built.
        const QString name = chapter.folderName().chopped(1);
        if (!root.mkpath(name))
            qFatal("cannot make the fixture folder %s", qPrintable(name));
        for (int page = 1; page <= chapter.pages; ++page) {
            const QString base = folder + QLatin1Char('/') + name + QLatin1Char('/');
            writeFixtureFile(base + QStringLiteral("txt_%1.rtf").arg(page),
                             QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial CE;}}"
                                            "\\pard\\f0\\fs18 %1 strona %2\\par}")
                                 .arg(name).arg(page).toLatin1());
            writeFixtureFile(base + QStringLiteral("txt_%1.txt").arg(page),
                             QStringLiteral("%1 strona %2\r\n").arg(name).arg(page).toLatin1());
            QImage bitmap(4, 4, QImage::Format_RGB32);
            // Page 3 gets the colour 3, 40, 200. BMP keeps it exactly, so the number can be read
            // back, but a channel holds no more than 255.
            bitmap.fill(QColor(page, 40, 200));
            const QString illustration = base + QStringLiteral("ilus_%1.bmp").arg(page);
            if (!bitmap.save(illustration, "BMP"))
                qFatal("cannot write the fixture %s", qPrintable(illustration));
        }
    }
}

// Pages count from 1, so 0 can stand for a missing illustration.
int fixturePageOf(const QImage& illustration)
{
    if (illustration.isNull())
        return 0;
    return qRed(illustration.pixel(0, 0));
}

GuideFixture::GuideFixture(bool withChapters)
    : GuideFixture(withChapters, {})
{
}

GuideFixture::GuideFixture(bool withChapters, const QStringList& realPlayers, const QString& otherFolder)
{
    // Set before any window exists, since the player factory looks at this list each time it makes
    // a player.
    fakes.realPlayers = realPlayers;
    // The chapters are written before the guide gets the folder. A folder given by the caller is
    // left untouched.
    if (withChapters && otherFolder.isEmpty())
        writeChapterFixture(content.path());
    // The guide is the last member declared, so it is destroyed before the temporary folder and
    // the fakes it works with.
    guide = std::make_unique<Guide>(fakes.take(otherFolder.isEmpty() ? content.path() : otherFolder));
    guide->createWindows();
}

void GuideFixture::writeFile(const QString& relative, const QByteArray& bytes) const
{
    // Makes all missing parent folders, as "a/b/c.wav" needs both "a" and "a/b". If that fails,
    // the write below stops the run.
    QDir().mkpath(QFileInfo(path(relative)).path());
    writeFixtureFile(path(relative), bytes);
}

void GuideFixture::writePicture(const QString& relative, QSize size, const QColor& colour) const
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    // Encoding in memory lets writeFile() make the folders and check the write. The bytes are BMP
    // whatever extension `relative` has.
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    picture.save(&bytes, "BMP");
    writeFile(relative, bytes.data());
}

} // namespace zetron::testing
