// A fresh guide for one test case: fake services, the seven windows, and a content
// folder of its own.
#pragma once

#include "FakeServices.h"
#include "PageImages.h"
#include "app/Guide.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace zetron::testing {

// Writes a small chapter content folder: for every page of every chapter a txt_N.rtf whose
// text names the chapter folder and page ("kt_01 strona 3"), a tiny ilus_N.bmp whose colour
// encodes the page number (red = page), and txt_N.txt.
void writeChapterFixture(const QString& folder);

// The page number that writeChapterFixture encoded into an illustration.
int fixturePageOf(const QImage& illustration);

class GuideFixture {
public:
    // A guide over a fresh content folder, with the chapter fixture written there unless
    // `withChapters` is false; the windows are created at once.
    explicit GuideFixture(bool withChapters = true);
    // The players named in `realPlayers` are the system's real media players, not fakes. With
    // `otherFolder` the guide reads that folder instead of `content`, and nothing is written.
    GuideFixture(bool withChapters, const QStringList& realPlayers, const QString& otherFolder = {});

    FakeServices fakes;
    QTemporaryDir content;
    std::unique_ptr<Guide> guide;

    // The content folder the guide reads.
    const ContentFolder& folder() const { return *fakes.folder; }
    FakeMediaPlayer* player(const QString& name) const { return fakes.players.value(name); }
    QString path(const QString& relative) const { return content.path() + QLatin1Char('/') + relative; }

    // Writes a file of the content folder, with the folders it lies in; the test run stops
    // when it cannot.
    void writeFile(const QString& relative, const QByteArray& bytes) const;
    // A BMP of one colour.
    void writePicture(const QString& relative, QSize size, const QColor& colour) const;
};

} // namespace zetron::testing
