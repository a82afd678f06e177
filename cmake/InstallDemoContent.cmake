# Installs the demo content that the build wrote beside the program: exactly the files that
# the generator's records (ZETRON_CONTENT_SOURCE/.zetron-demo/*.group) list, each checked
# against the size recorded for it, so that neither the programs and tests built into the
# same folder nor a half-written group reach the installed guide. Run by `cmake --install`
# with ZETRON_CONTENT_SOURCE and ZETRON_CONTENT_DESTINATION (below the prefix) set.
set(record_header "zetron-demo-group 1")
# file(INSTALL) puts DESTDIR (a staging root, as CPack uses) in front of it itself.
set(target "${CMAKE_INSTALL_PREFIX}/${ZETRON_CONTENT_DESTINATION}")

file(GLOB records "${ZETRON_CONTENT_SOURCE}/.zetron-demo/*.group")
if(NOT records)
  message(FATAL_ERROR "There is no demo content in ${ZETRON_CONTENT_SOURCE} to install: build first "
                      "(the build writes it there), or configure with ZETRON_WRITE_DEMO=ON.")
endif()

set(count 0)
foreach(record IN LISTS records)
  file(STRINGS "${record}" lines)
  list(POP_FRONT lines header)
  if(NOT header STREQUAL record_header)
    message(FATAL_ERROR "${record} is not a record of the demo generator that this build knows.")
  endif()
  foreach(line IN LISTS lines)
    # "SIZE PATH": the path relative to the content folder, with "/".
    if(NOT line MATCHES "^([0-9]+) (.+)$")
      continue()
    endif()
    set(size "${CMAKE_MATCH_1}")
    set(path "${CMAKE_MATCH_2}")
    set(source "${ZETRON_CONTENT_SOURCE}/${path}")
    if(NOT EXISTS "${source}")
      message(FATAL_ERROR "The demo content is incomplete: ${source} is missing. Build again.")
    endif()
    file(SIZE "${source}" actual)
    if(NOT actual EQUAL size)
      message(FATAL_ERROR "The demo content is out of date: ${source} is not the file its group recorded. "
                          "Build again.")
    endif()
    get_filename_component(folder "${path}" DIRECTORY)
    file(INSTALL "${source}" DESTINATION "${target}/${folder}" MESSAGE_NEVER
         FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    math(EXPR count "${count} + 1")
  endforeach()
endforeach()
message(STATUS "Installing: the demo content, ${count} files, into $ENV{DESTDIR}${target}")
