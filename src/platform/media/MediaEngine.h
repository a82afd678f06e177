// The media engine as the rest of the program sees it. Each job has a file of its own:
//   StartUp    GStreamer brought up once, the sound output found, the sinks
//   Sources    a file on disk or inside a disc image as a pipeline
//   Pipeline   one pipeline's life, from its making to its teardown
//   Reports    streaming threads' reports brought to the user-interface thread by number
//   Teardown   pipelines taken down off the user-interface thread, with a time limit
//   MediaLog   GStreamer's errors and warnings in the log (category zetron.media)
//   EraFormats what the era's film and sound formats need
#pragma once

#include "MediaLog.h"
#include "Pipeline.h"
#include "Reports.h"
#include "Sources.h"
#include "StartUp.h"
#include "Teardown.h"
