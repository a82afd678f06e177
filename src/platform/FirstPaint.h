// Work that the first window need not wait for.
#pragma once

#include <functional>

namespace zetron {

// Runs `action` on the user-interface thread once the first window of the program has been
// painted and the event loop is free again, that is after the painting has gone to the
// screen; at once (queued) when that has happened already. In the order asked.
void afterFirstPaint(std::function<void()> action);

} // namespace zetron
