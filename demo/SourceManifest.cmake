# Writes the table of generatorSources() (SourceManifest.h): every file that LIST names, one
# "name<TAB>path" a line, with the SHA-256 of its text. Run at build time as
#   cmake -DLIST=sources.txt -DOUTPUT=DemoSources.cpp -P SourceManifest.cmake
file(STRINGS "${LIST}" entries)
list(SORT entries)
set(rows "")
foreach(entry IN LISTS entries)
  string(REPLACE "\t" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 path)
  file(SHA256 "${path}" hash)
  string(APPEND rows "        {\"${name}\", \"${hash}\"},\n")
endforeach()
file(WRITE "${OUTPUT}" "// Written by SourceManifest.cmake at build time.
#include \"demo/SourceManifest.h\"

namespace zetron::demo {

std::span<const SourceHash> generatorSources()
{
    static constexpr SourceHash kSources[] = {
${rows}    };
    return kSources;
}

} // namespace zetron::demo
")
