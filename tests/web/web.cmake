# The web edition (zetron-content export-web): the demo content exported once into
# build/web-edition, shared by the browser tests; the rules' case table shared with C++.
target_compile_definitions(tst_web_rules PRIVATE
  ZETRON_WEB_RULE_CASES="${CMAKE_CURRENT_SOURCE_DIR}/web/rules-cases.json")

# One export, brought up to date at each run (a few seconds when nothing changed: films are
# transcoded again only when they change).
set(ZETRON_WEB_EDITION ${CMAKE_BINARY_DIR}/web-edition)
add_test(NAME web_export COMMAND zetron-content export-web ${ZETRON_PROGRAM_DIR} ${ZETRON_WEB_EDITION})
set_tests_properties(web_export PROPERTIES
  FIXTURES_SETUP web_edition ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 1200)

# Damaged content, a second export, and a disc image against the folder's export.
target_compile_definitions(tst_web_export PRIVATE
  ZETRON_CONTENT_TOOL_PROGRAM="$<TARGET_FILE:zetron-content>" ZETRON_WEB_EDITION="${ZETRON_WEB_EDITION}")
add_dependencies(tst_web_export disc-images zetron-content)
set_tests_properties(tst_web_export PROPERTIES FIXTURES_REQUIRED web_edition TIMEOUT 900)

# puppeteer-core and axe-core, pinned by the lockfile, installed beside the build; puppeteer
# downloads no browser: the tests drive Debian's chromium and firefox-esr.
# They come with the test tools (scripts/setup.sh --tests); a build for ./run alone has none.
find_program(ZETRON_NODE node)
find_program(ZETRON_NPM npm)
if(NOT ZETRON_NODE OR NOT ZETRON_NPM)
  message(STATUS "node and npm not found: the web edition's browser tests are left out")
  return()
endif()
set(ZETRON_WEB_MODULES ${CMAKE_BINARY_DIR}/tests/web)
add_custom_command(
  OUTPUT ${ZETRON_WEB_MODULES}/node_modules/.package-lock.json
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/web/package.json
          ${CMAKE_CURRENT_SOURCE_DIR}/web/package-lock.json ${ZETRON_WEB_MODULES}
  COMMAND ${CMAKE_COMMAND} -E env PUPPETEER_SKIP_DOWNLOAD=1 ${ZETRON_NPM} ci --no-audit --no-fund --loglevel=error
  WORKING_DIRECTORY ${ZETRON_WEB_MODULES}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/package.json ${CMAKE_CURRENT_SOURCE_DIR}/web/package-lock.json
  COMMENT "Installing the browser tests' puppeteer-core and axe-core (npm ci)")
add_custom_target(web-test-modules ALL DEPENDS ${ZETRON_WEB_MODULES}/node_modules/.package-lock.json)

# The flows in each browser, from file:// and from a static server; one browser at a time.
foreach(browser chromium firefox)
  foreach(origin file http)
    add_test(NAME web_${browser}_${origin}
      COMMAND ${ZETRON_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/web/flows.cjs ${browser} ${origin}
              ${ZETRON_WEB_EDITION} ${ZETRON_PROGRAM_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/web/rules-cases.json)
    set_tests_properties(web_${browser}_${origin} PROPERTIES
      FIXTURES_REQUIRED web_edition
      ENVIRONMENT "NODE_PATH=${ZETRON_WEB_MODULES}/node_modules;ZETRON_CONTENT_TOOL=$<TARGET_FILE:zetron-content>;PUPPETEER_SKIP_DOWNLOAD=1"
      RESOURCE_LOCK web_browser
      TIMEOUT 600)
  endforeach()
endforeach()
