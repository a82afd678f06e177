# Installing the guide as a desktop application, and its two Debian packages.
#
#   cmake --install build --prefix P     P/bin/             zetron, zetron-content
#                                        P/share/zetron/    the demo content
#                                        P/share/           desktop entry, icons, AppStream
#                                                           data, manual pages (Polish and
#                                                           English), copyright and changelog
#   cd build && cpack -G DEB             zetron_VERSION_ARCH.deb (component "programs") and
#                                        zetron-data_VERSION_all.deb (component "data"), for /usr
#
# The data files lie in packaging/; the icon is resources/icon/, which the guide also shows
# as its window icon. The guide finds the installed content from its own folder
# (src/CMakeLists.txt, ZETRON_INSTALLED_CONTENT).
include(GNUInstallDirs)

# The desktop entry's name, the icon's name and the AppStream id; the guide names its desktop
# entry the same (src/app/main.cpp).
set(ZETRON_APP_ID pl.zetron.Zetron)
set(ZETRON_DEVELOPER "Zespół ZETRON" CACHE STRING "The authors, as the AppStream data names them")
# Debian wants a maintainer with an address. The guide has no published address; a package
# built here is the builder's, and says so with an address of this machine that reaches
# nobody elsewhere. Whoever passes packages on sets their own.
set(ZETRON_PACKAGE_MAINTAINER "ZETRON - lokalna kompilacja <zetron@zetron.localhost>" CACHE STRING
    "The Debian packages' maintainer: \"Name <address>\"")

set(packaging_source ${PROJECT_SOURCE_DIR}/packaging)
set(packaging_build ${CMAKE_BINARY_DIR}/packaging)
set(ZETRON_DATA_DIR ${CMAKE_INSTALL_DATADIR}/zetron)

install(TARGETS zetron zetron-content RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT programs)

if(ZETRON_WRITE_DEMO)
  install(CODE "set(ZETRON_CONTENT_SOURCE \"${ZETRON_PROGRAM_DIR}\")
                set(ZETRON_CONTENT_DESTINATION \"${ZETRON_DATA_DIR}\")" COMPONENT data)
  install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/InstallDemoContent.cmake COMPONENT data)
else()
  message(STATUS "ZETRON_WRITE_DEMO is off: the install brings no demo content")
endif()

# The icon: the drawing itself, and the PNG sizes of the icon theme drawn from it at build
# time by Qt's SVG renderer, the one that draws the guide's artwork.
set(icon_svg ${PROJECT_SOURCE_DIR}/resources/icon/${ZETRON_APP_ID}.svg)
set(icon_sizes 16 22 24 32 48 64 128 256)
add_executable(zetron-render-icon ${packaging_source}/render_icon.cpp)
target_link_libraries(zetron-render-icon PRIVATE Qt6::Gui Qt6::Svg)
set_target_properties(zetron-render-icon PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${packaging_build})
set(icon_pngs "")
foreach(size IN LISTS icon_sizes)
  list(APPEND icon_pngs ${packaging_build}/icons/${size}x${size}/apps/${ZETRON_APP_ID}.png)
endforeach()
# (A build with the address sanitizer checks the guide, not this build step, for leaks.)
add_custom_command(OUTPUT ${icon_pngs}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:zetron-render-icon> ${icon_svg} ${packaging_build}/icons ${icon_sizes}
  DEPENDS zetron-render-icon ${icon_svg}
  COMMENT "Drawing the icon in ${icon_sizes} pixels"
  VERBATIM)

# Manual pages, Polish and English, compressed as Debian keeps them (no name or time inside).
find_program(GZIP_PROGRAM gzip REQUIRED)
set(manual_pages "")
foreach(page zetron zetron-content)
  foreach(language en pl)
    if(language STREQUAL "en")
      set(source ${packaging_source}/man/${page}.1.in)
      set(folder ${packaging_build}/man/man1)
    else()
      set(source ${packaging_source}/man/${language}/${page}.1.in)
      set(folder ${packaging_build}/man/${language}/man1)
    endif()
    configure_file(${source} ${folder}/${page}.1 @ONLY)
    add_custom_command(OUTPUT ${folder}/${page}.1.gz
      COMMAND ${GZIP_PROGRAM} -9nf -k ${folder}/${page}.1
      DEPENDS ${folder}/${page}.1
      VERBATIM)
    list(APPEND manual_pages ${folder}/${page}.1.gz)
  endforeach()
endforeach()

configure_file(${packaging_source}/${ZETRON_APP_ID}.metainfo.xml.in
               ${packaging_build}/${ZETRON_APP_ID}.metainfo.xml @ONLY)

# The copyright file in Debian's machine-readable format, with the demo content's licence
# written out (LICENSE.content); the GPL is in /usr/share/common-licenses on every Debian.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE.content licence_text)
string(REGEX REPLACE "\n+$" "" licence_text "${licence_text}")
string(REGEX REPLACE "\n\n" "\n.\n" licence_text "${licence_text}")
string(REGEX REPLACE "\n\n" "\n.\n" licence_text "${licence_text}")
string(REGEX REPLACE "\n" "\n " ZETRON_CC_BY_SA_TEXT " ${licence_text}")
configure_file(${packaging_source}/copyright.in ${packaging_build}/doc/copyright @ONLY)
configure_file(${packaging_source}/changelog.in ${packaging_build}/doc/changelog @ONLY)
add_custom_command(OUTPUT ${packaging_build}/doc/changelog.gz
  COMMAND ${GZIP_PROGRAM} -9nf -k ${packaging_build}/doc/changelog
  DEPENDS ${packaging_build}/doc/changelog
  VERBATIM)

add_custom_target(desktop-files ALL DEPENDS ${icon_pngs} ${manual_pages} ${packaging_build}/doc/changelog.gz)

install(FILES ${packaging_source}/${ZETRON_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT programs)
install(FILES ${packaging_build}/${ZETRON_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        COMPONENT programs)
install(FILES ${icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT programs)
install(DIRECTORY ${packaging_build}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor COMPONENT programs)
install(DIRECTORY ${packaging_build}/man/ DESTINATION ${CMAKE_INSTALL_MANDIR} COMPONENT programs
        FILES_MATCHING PATTERN "*.gz")
# Each package has its own copy of the copyright file and the changelog, as Debian asks.
foreach(component_package programs:zetron data:zetron-data)
  string(REPLACE ":" ";" pair ${component_package})
  list(GET pair 0 component)
  list(GET pair 1 package)
  install(FILES ${packaging_build}/doc/copyright ${packaging_build}/doc/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endforeach()

# The one lintian check that does not apply, with its reason.
install(FILES ${packaging_source}/zetron-data.lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME zetron-data COMPONENT data)

# The Debian packages, made from the install of this build. The programs' dependencies are
# the libraries they link, as dpkg-shlibdeps finds them, the demo content of the same version,
# and what they load as they run, named here.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL programs data)
set(CPACK_PACKAGE_NAME zetron)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${ZETRON_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZETRON_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME zetron)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SHLIBDEPS ON)
# What every run needs: GStreamer's base and good plugins, which play the demo content's
# films (Motion JPEG in AVI) and sounds (PCM WAV); gstreamer1.0-alsa, small, the sound card's
# output where no sound server runs; fonts metric-compatible with the ones the content's
# authors used; the CUPS library, loaded when the first sheet is printed.
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_DEPENDS
    "zetron-data (= ${PROJECT_VERSION}), gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-alsa, fonts-liberation2, libcups2")
# What only some need, installed by apt unless told otherwise: the decoders of the original
# disc's films and sounds (Cinepak, Microsoft Video 1 and RLE of libav; IMA and MS ADPCM of
# plugins-bad), which bring some 200 packages of their own; a sound server's output; pages
# handed to the desktop's opener; Qt's own texts (standard buttons, context menus) in Polish.
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_RECOMMENDS
    "gstreamer1.0-libav, gstreamer1.0-plugins-bad, gstreamer1.0-pulseaudio, xdg-utils, qt6-translations-l10n")
set(CPACK_DEBIAN_PROGRAMS_DESCRIPTION "multimedia guide to the personal computer (Polish)
ZETRON explains the personal computer in eight illustrated chapters: the
history of computers, the inside of the PC, the keyboard and mouse, printers
and scanners, mass storage, the operating system, the monitor and multimedia.
Pages of text with pictures and narrated films, an illustrated dictionary, a
quiz and an index lead through the subject; pages can be printed.

The user interface is in Polish. The guide plays the demo content of the
package zetron-data, or content copied from the original disc, from a folder
or a disc image. The package also holds zetron-content, the tool that writes,
draws, dumps and checks the guide's content.")

set(CPACK_DEBIAN_DATA_PACKAGE_NAME zetron-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_DESCRIPTION "multimedia guide to the personal computer (Polish) - demo content
The demo content of ZETRON, a multimedia guide to the personal computer with
a Polish user interface: the pages of its eight chapters with their pictures,
films with music and with a spoken commentary, sound cues, the illustrated
dictionary, the quiz and the index, and the guide's help pages.

The content may be copied, adapted and passed on under the Creative Commons
Attribution-ShareAlike 4.0 licence.")
include(CPack)
