# Makes a disc image of the content beside the program with xorriso, as a disc of that
# content would be made; run as a script at build time. Nothing is written while the image
# is newer than every file of the content.
#   cmake -DXORRISO=... -DCONTENT=DIR -DIMAGE=FILE -DLAYOUT=era|plain -P MakeDiscImage.cmake
# era: ISO 9660 level 1 (upper-case 8.3 names) with the long names in a Joliet tree, as the
# discs of the nineties were made; plain: level 2 (upper-case names up to 31 characters)
# without Joliet. Neither has Rock Ridge.

# The content: its folders and the files with an extension (the pages); the programs and the
# demo generator's records stay out.
file(GLOB entries RELATIVE "${CONTENT}" "${CONTENT}/*")
set(grafts)
set(newest_is_older TRUE)
foreach(entry IN LISTS entries)
  if(entry MATCHES "^\\.")
    continue()
  endif()
  if(IS_DIRECTORY "${CONTENT}/${entry}")
    file(GLOB_RECURSE inside "${CONTENT}/${entry}/*")
  elseif(entry MATCHES "\\.[A-Za-z0-9]+$")
    set(inside "${CONTENT}/${entry}")
  else()
    continue()
  endif()
  list(APPEND grafts "${entry}=${CONTENT}/${entry}")
  foreach(file IN LISTS inside)
    if(NOT EXISTS "${IMAGE}" OR "${file}" IS_NEWER_THAN "${IMAGE}")
      set(newest_is_older FALSE)
    endif()
  endforeach()
endforeach()
if(NOT grafts)
  message(FATAL_ERROR "no content in ${CONTENT} to make ${IMAGE} of")
endif()
if(newest_is_older)
  return()
endif()

if(LAYOUT STREQUAL "era")
  set(options -iso-level 1 -J)
else()
  set(options -iso-level 2)
endif()
get_filename_component(folder "${IMAGE}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
execute_process(
  COMMAND "${XORRISO}" -as mkisofs ${options} --norock -quiet -V ZETRON -o "${IMAGE}.part" -graft-points ${grafts}
  RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  file(REMOVE "${IMAGE}.part")
  message(FATAL_ERROR "xorriso could not make ${IMAGE}: ${errors}")
endif()
file(RENAME "${IMAGE}.part" "${IMAGE}")
