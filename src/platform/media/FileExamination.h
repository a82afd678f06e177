// A film or sound taken through the guide's own pipeline from start to end, to learn whether
// it plays: what the content checker asks of every media file.
#pragma once

#include <QString>
#include <QStringList>

namespace zetron {
class ContentFolder;
}

namespace zetron::media {

struct Examination {
    bool played = false;         // the pipeline reached the end of the file
    bool timedOut = false;       // it did not, within the time allowed
    QString error;               // GStreamer's error, where it gave one
    QString container;           // caps of the file as GStreamer recognised it
    QStringList videoStreams;    // caps of each picture stream the demuxer found
    QStringList audioStreams;    // caps of each sound stream
    QStringList missingDecoders; // what GStreamer said it lacks, in its words
    int frames = 0;              // pictures decoded and handed to the frame sink
    double soundSeconds = 0;     // the length of the sound decoded, from its samples
};

// Decodes the whole file, as fast as it goes, through the pipeline the guide's players use
// (the same demuxers, decoders and conversions; silent sinks that keep no time). Blocks;
// meant for the content tool's worker process, never for the user-interface thread.
Examination examine(const QString& absoluteFile, int timeoutSeconds);
// The same for the file `name` of `folder`, which may lie in a disc image, read as the
// guide's players read it.
Examination examine(const ContentFolder& folder, const QString& name, int timeoutSeconds);

} // namespace zetron::media
