// The generator's own sources, each with the SHA-256 of its text, as they were when this
// program was built. A group's recipe includes them, so that new code makes new content.
#pragma once

#include <span>

namespace zetron::demo {

struct SourceHash {
    const char* name;    // "Films.cpp" below demo/, "content/Catalogue.cpp" below src/
    const char* sha256;  // hexadecimal
};

// Written at build time by SourceManifest.cmake, in the order of the names.
std::span<const SourceHash> generatorSources();

} // namespace zetron::demo
