// The GUI application that the targets drawing text or decoding pictures need: fonts and the
// image format plug-ins are found through it. No display is needed.
#pragma once

namespace zetron::fuzzing {

void startGuiApplication(int* argc, char*** argv);

} // namespace zetron::fuzzing
