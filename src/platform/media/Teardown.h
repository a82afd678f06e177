// Taking finished pipelines down off the user-interface thread, with a time limit.
#pragma once

#include <QString>

#include <chrono>

typedef struct _GstElement GstElement;

namespace zetron::media {

// How long a pipeline may take to reach NULL. One that takes longer (a sink stuck in its
// device or server) is given up: written to the log and left as it is, its memory with it,
// so that it holds up neither the pipelines closed after it nor the end of the program.
constexpr std::chrono::milliseconds kTeardownLimit{3000};

// Hands a pipeline over to be set to NULL and released on a thread of the engine's, so the
// caller never waits for a streaming thread to wind down. Takes the caller's reference;
// `file` names it in the log.
void retire(GstElement* pipeline, const QString& file);

// Waits until every retired pipeline has been released or given up (at the end of the run,
// in tests): never longer than the time limit.
void drainRetired();

// How many pipelines have been given up since the start.
int pipelinesGivenUp();

} // namespace zetron::media
