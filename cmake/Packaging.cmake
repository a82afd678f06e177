# Installing the guide as a desktop application, and its Debian package.
#
#   cmake --install build --prefix P     P/lib/zetron/   the guide, the content tool and the
#                                                        demo content, together as the guide
#                                                        expects them
#                                        P/bin/          zetron, zetron-content: links to them
#                                        P/share/        desktop entry, icons, AppStream data,
#                                                        manual pages (Polish and English)
#   cd build && cpack -G DEB             zetron_VERSION_ARCH.deb of the same, for /usr
#
# The data files lie in packaging/; the icon is resources/icon/, which the guide also shows
# as its window icon.

# The desktop entry's name, the icon's name and the AppStream id; the guide names its desktop
# entry the same (src/app/main.cpp).
set(ZETRON_APP_ID pl.zetron.Zetron)
set(ZETRON_HOMEPAGE "https://zetron.pl" CACHE STRING "The guide's home page, named by the package and the AppStream data")
set(ZETRON_SCREENSHOTS "${ZETRON_HOMEPAGE}/zrzuty" CACHE STRING
    "Where the AppStream screenshots (packaging/screenshots/*.png) are published")
set(ZETRON_DEVELOPER "Zespół ZETRON" CACHE STRING "The authors, as the AppStream data names them")
set(ZETRON_CONTACT "zetron@zetron.pl" CACHE STRING "The authors' address")
set(ZETRON_MAINTAINER "${ZETRON_DEVELOPER} <${ZETRON_CONTACT}>" CACHE STRING "The Debian package's maintainer")

# The guide finds its content beside its own file, so both go into one folder of their own;
# the launchers on the search path are relative links to it, and the guide resolves a link
# to its real folder.
set(ZETRON_INSTALL_DIR lib/zetron)
set(packaging_source ${PROJECT_SOURCE_DIR}/packaging)
set(packaging_build ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS zetron zetron-content RUNTIME DESTINATION ${ZETRON_INSTALL_DIR})
file(MAKE_DIRECTORY ${packaging_build}/bin)
foreach(program zetron zetron-content)
  file(CREATE_LINK ../${ZETRON_INSTALL_DIR}/${program} ${packaging_build}/bin/${program} SYMBOLIC)
  install(FILES ${packaging_build}/bin/${program} DESTINATION bin)
endforeach()

if(ZETRON_WRITE_DEMO)
  install(CODE "set(ZETRON_CONTENT_SOURCE \"${ZETRON_PROGRAM_DIR}\")
                set(ZETRON_CONTENT_DESTINATION \"${ZETRON_INSTALL_DIR}\")")
  install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/InstallDemoContent.cmake)
else()
  message(STATUS "ZETRON_WRITE_DEMO is off: the install brings no content beside the guide")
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
configure_file(${packaging_source}/copyright.in ${packaging_build}/doc/copyright @ONLY)
configure_file(${packaging_source}/changelog.in ${packaging_build}/doc/changelog @ONLY)
add_custom_command(OUTPUT ${packaging_build}/doc/changelog.gz
  COMMAND ${GZIP_PROGRAM} -9nf -k ${packaging_build}/doc/changelog
  DEPENDS ${packaging_build}/doc/changelog
  VERBATIM)

add_custom_target(desktop-files ALL DEPENDS ${icon_pngs} ${manual_pages} ${packaging_build}/doc/changelog.gz)

install(FILES ${packaging_source}/${ZETRON_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${packaging_build}/${ZETRON_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${icon_svg} DESTINATION share/icons/hicolor/scalable/apps)
install(DIRECTORY ${packaging_build}/icons/ DESTINATION share/icons/hicolor)
install(DIRECTORY ${packaging_build}/man/ DESTINATION share/man FILES_MATCHING PATTERN "*.gz")
install(FILES ${packaging_build}/doc/copyright ${packaging_build}/doc/changelog.gz DESTINATION share/doc/zetron)
# The Debian checks that do not apply, each with its reason.
install(FILES ${packaging_source}/lintian-overrides DESTINATION share/lintian/overrides RENAME zetron)

# The Debian package. Its dependencies: the libraries the programs are linked with, as
# dpkg-shlibdeps finds them, and what they load as they run, named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zetron)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${ZETRON_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "multimedia guide to the personal computer (Polish)")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZETRON_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZETRON_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The films' and sounds' decoders and the sound output are GStreamer plugins; the page
# fonts are metric-compatible with the ones the content's authors used; printing loads the
# CUPS library when the first sheet is sent.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad, gstreamer1.0-libav, fonts-liberation2, libcups2")
# Sound through PulseAudio or PipeWire, else ALSA; pages handed to the desktop's opener;
# Qt's own texts (standard buttons, context menus) in Polish.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-pulseaudio | gstreamer1.0-alsa, xdg-utils, qt6-translations-l10n")
# After the summary line; CPack indents it as the control file wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "ZETRON explains the personal computer in eight illustrated chapters: the
history of computers, the inside of the PC, the keyboard and mouse, printers
and scanners, mass storage, the operating system, the monitor and multimedia.
Pages of text with pictures and narrated films, an illustrated dictionary, a
quiz and an index lead through the subject; pages can be printed.

The user interface is in Polish. The package ships demo content of its own;
content copied from the original disc plays as it is, from a folder or a disc
image. The package also holds zetron-content, the tool that writes, draws,
dumps and checks the guide's content.")
include(CPack)
