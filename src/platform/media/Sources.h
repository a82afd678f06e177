// Where a pipeline's data come from: a file on disk, or a file inside a disc image.
#pragma once

#include <QString>

typedef struct _GstElement GstElement;

namespace zetron {
class ContentFolder;
}

namespace zetron::media {

// The pipeline of one file as the guide plays it: a playbin that takes pictures and sound
// and nothing else, with the given sinks (taken, even where nothing is made), the era's
// formats looked after. Null when GStreamer has no playbin. After ensureReady().
GstElement* makePipeline(const QString& absoluteFile, GstElement* videoSink, GstElement* audioSink);
// The same for a file of a content folder. A folder's file is read from its real path; a
// file of a disc image through an appsrc that reads it at its place in the image, by the
// demuxer's requests (random access, so seeking works as in a file). Null also when the file
// cannot be opened. After ensureReady().
GstElement* makePipeline(const ContentFolder& folder, const QString& name, GstElement* videoSink,
                         GstElement* audioSink);

} // namespace zetron::media
