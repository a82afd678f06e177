// GStreamer brought up once for the whole program, the sound output found once, and the
// sinks every pipeline is made with.
#pragma once

#include <gst/app/gstappsink.h>

namespace zetron::media {

// Starts bringing GStreamer up on a thread of its own (plugin registry, the era's decoders,
// the sound output probe) as soon as the first window has been painted, so that neither the
// first window nor the first film of a run pays for it. Without an application object, at
// once. Cheap to call again; the guide's players call it when they are made.
void warmUp();

// Waits for warmUp() to finish (starting it if needed). Every GStreamer call of the
// user-interface thread comes after this.
void ensureReady();

// Whether warm-up found a sound output.
bool soundOutputAvailable();

// Called once, at warm-up, when neither a sound server nor a sound card was found, on the
// warm-up thread: the one place where the guide learns that it will be silent, and says so.
void noSoundOutput();

// A sink for the pipeline's sound: the sound server or device found at warm-up, or, where
// there is none, a sink that keeps time in silence, so films still show and cues still end.
GstElement* makeAudioSink();

// The sink that hands frames over as 32-bit pixels in the byte order of
// QImage::Format_RGB32, through `callbacks` on streaming threads. `sync`: at their time, or
// (false) as fast as they are decoded.
GstElement* makeFrameSink(bool sync, GstAppSinkCallbacks* callbacks, void* data);

} // namespace zetron::media
