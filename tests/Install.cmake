# The tests of the installed guide: its command lines, and the two Debian packages built,
# unpacked and started (label `package`; it takes minutes, most of them CPack's and lintian's).
foreach(test_name tst_command_line tst_package)
  target_compile_definitions(${test_name} PRIVATE ZETRON_VERSION="${PROJECT_VERSION}")
endforeach()
target_compile_definitions(tst_command_line PRIVATE
  ZETRON_PROGRAM="$<TARGET_FILE:zetron>" ZETRON_CONTENT_TOOL="$<TARGET_FILE:zetron-content>")
add_dependencies(tst_command_line zetron zetron-content)

target_compile_definitions(tst_package PRIVATE
  ZETRON_CPACK="${CMAKE_CPACK_COMMAND}" ZETRON_BUILD_DIR="${CMAKE_BINARY_DIR}" ZETRON_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
# The manual pages are read as gzip keeps them.
find_package(ZLIB REQUIRED)
target_link_libraries(tst_package PRIVATE ZLIB::ZLIB)
# CPack packs what the build made: the programs, the icons and pages, the demo content.
add_dependencies(tst_package zetron zetron-content desktop-files)
if(TARGET demo-content)
  add_dependencies(tst_package demo-content)
endif()
set_tests_properties(tst_package PROPERTIES
  LABELS package
  TIMEOUT 1800
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTEST_FUNCTION_TIMEOUT=1800000"
  # Packing several hundred megabytes while films play elsewhere would slow both.
  RESOURCE_LOCK real_time)
