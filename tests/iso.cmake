# Disc images of the demo content, made at every build after the content (a check of a
# moment when nothing changed): the guide and the content tool are tested on them as on the
# folder. xorriso (Debian package xorriso) makes them.
find_program(ZETRON_XORRISO xorriso REQUIRED)
set(ZETRON_DISC_ERA ${CMAKE_BINARY_DIR}/disc/zetron-era.iso)
set(ZETRON_DISC_PLAIN ${CMAKE_BINARY_DIR}/disc/zetron-plain.iso)
add_custom_target(disc-images ALL
  COMMAND ${CMAKE_COMMAND} -DXORRISO=${ZETRON_XORRISO} -DCONTENT=${ZETRON_PROGRAM_DIR} -DIMAGE=${ZETRON_DISC_ERA}
          -DLAYOUT=era -P ${CMAKE_CURRENT_SOURCE_DIR}/MakeDiscImage.cmake
  COMMAND ${CMAKE_COMMAND} -DXORRISO=${ZETRON_XORRISO} -DCONTENT=${ZETRON_PROGRAM_DIR} -DIMAGE=${ZETRON_DISC_PLAIN}
          -DLAYOUT=plain -P ${CMAKE_CURRENT_SOURCE_DIR}/MakeDiscImage.cmake
  COMMENT "Bringing the disc images of the demo content up to date"
  VERBATIM)
if(TARGET demo-content)
  add_dependencies(disc-images demo-content)
endif()
target_compile_definitions(zetron_test_support PUBLIC
  ZETRON_DISC_ERA="${ZETRON_DISC_ERA}" ZETRON_DISC_PLAIN="${ZETRON_DISC_PLAIN}")

# The content check on both images and on a damaged copy: it plays every film, three times.
add_dependencies(tst_disc_image_demo disc-images zetron-content)
set_tests_properties(tst_disc_image_demo PROPERTIES TIMEOUT 1200 RESOURCE_LOCK real_time)
# Qt Test's watchdog would end its one long function after 300 s, which the sanitizers'
# build needs more than: the function may take as long as the test.
set(ZETRON_DISC_CHECK_SECONDS 1200)
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
  set(ZETRON_DISC_CHECK_SECONDS 3600)
endif()
set_tests_properties(tst_disc_image_demo PROPERTIES TIMEOUT ${ZETRON_DISC_CHECK_SECONDS})
set_property(TEST tst_disc_image_demo APPEND PROPERTY ENVIRONMENT "QTEST_FUNCTION_TIMEOUT=${ZETRON_DISC_CHECK_SECONDS}000")

# The built guide on each image, driven as on the folder beside it.
foreach(layout era plain)
  add_test(NAME tst_films_x11_disc_${layout} COMMAND tst_films_x11)
  string(TOUPPER ${layout} upper)
  set_tests_properties(tst_films_x11_disc_${layout} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZETRON_TEST_CONTENT=${ZETRON_DISC_${upper}}"
    ENVIRONMENT_MODIFICATION "PATH=path_list_prepend:${ZETRON_PROGRAM_DIR}"
    SKIP_REGULAR_EXPRESSION "SKIP   : "
    RESOURCE_LOCK real_time
    TIMEOUT 300)
endforeach()
add_dependencies(tst_films_x11 disc-images)
