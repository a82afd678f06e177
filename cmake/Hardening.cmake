# Debian's hardening flags for the Release build, the one the packages are made from: as
# dpkg-buildflags gives them with every hardening feature on (fortified C library calls,
# stack protector, format checks, read-only relocations bound at start). Only the hardening
# flags are taken from its compiler flags: the optimisation and debugging flags stay CMake's,
# so that the build the tests run is the build that is packaged, compiled once. The sanitizer
# and fuzzer builds (RelWithDebInfo) are left as they are: the fortified calls would hide
# from the address sanitizer what it checks itself.
option(ZETRON_HARDENING "Build Release with Debian's hardening flags (dpkg-buildflags)" ON)

if(ZETRON_HARDENING AND CMAKE_BUILD_TYPE STREQUAL "Release")
  find_program(DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT DPKG_BUILDFLAGS)
    message(WARNING "dpkg-buildflags (package dpkg-dev) is missing: the build is not hardened")
  else()
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
      separate_arguments(hardening_${kind} UNIX_COMMAND "${flags}")
    endforeach()
    list(FILTER hardening_CXXFLAGS INCLUDE REGEX "^-(fstack-|fcf-protection|Wformat|Werror=format)")
    add_compile_options(${hardening_CPPFLAGS} ${hardening_CXXFLAGS})
    add_link_options(${hardening_LDFLAGS})
    message(STATUS "Hardening flags: ${hardening_CPPFLAGS} ${hardening_CXXFLAGS}; linking: ${hardening_LDFLAGS}")
  endif()
endif()
