// The film and sound formats of the era's discs (Cinepak, MS Video 1, MS RLE; PCM, IMA and
// MS ADPCM in AVI and WAV): which decoders play them, and what GStreamer gets wrong about them.
#pragma once

typedef struct _GstElement GstElement;

namespace zetron::media {

// Once after gst_init: playbin picks decoders that work for the era's formats. Loads no
// plugin.
void rankEraDecoders();

// On each new playbin before it starts: ADPCM sound (IMA and MS, in AVI and WAV) then plays
// to its full length on correct timestamps, and the playbin's duration counts all of it.
// Works on the streaming threads without locks; other formats pass untouched.
void watchEraFormats(GstElement* playbin);

} // namespace zetron::media
