# The program in the browser (Qt for WebAssembly, bash scripts/web), included by the top
# CMakeLists.txt for the target if-demo: the page's side of the program, the faces it carries,
# how it is linked, the program with the browser tests' hooks, and the folder of static files
# that any web server serves as it is (web_page):
#   build-web/if-demo-<version>-web/  index.html, if-demo.js, if-demo.wasm, qtloader.js,
#                                     sw.js, the manifests and their icons, the licences and
#                                     notices
#   build-web/if-demo-<version>-web-file/  if-demo.html (the one page that opens from a file:
#                                     web_file), the licences and notices
#   build-web/web-test/               if-demo.js, if-demo.wasm with the tests' hooks

# The page's side of the program (web_page.h): the live region, the mirrored controls, the
# page's title and language, followed from outside the window; and the faces (below).
add_library(ifdemo_web STATIC web/web_page.h web/web_page.cpp)
target_link_libraries(ifdemo_web PUBLIC ifdemo_window)
target_link_libraries(if-demo PRIVATE ifdemo_web)

# The program as the browser tests run it (tests/web/run puts it in the unpacked page in place
# of the shipped one): the same, with the tests' hooks (web/test_hooks.cpp) linked in. It is
# made in build-web/web-test/ under the program's own file names, and never goes into the page.
qt_add_executable(if-demo-web-test main.cpp web/test_hooks.cpp)
target_link_libraries(if-demo-web-test PRIVATE ifdemo_web)
set_target_properties(if-demo-web-test PROPERTIES OUTPUT_NAME if-demo
                      RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/web-test)

# The program as the one-file page holds it (web_file, below): the same, linked with its
# WebAssembly in its .js, as a base64 address that emscripten decodes with no download (Qt's
# loader never fetches the .wasm itself), so that it runs from a file.
qt_add_executable(if-demo-file main.cpp)
target_link_libraries(if-demo-file PRIVATE ifdemo_web)
target_link_options(if-demo-file PRIVATE "SHELL:-s SINGLE_FILE=1")
set_target_properties(if-demo-file PROPERTIES OUTPUT_NAME if-demo
                      RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/web-file)

# A page has no fonts of the machine's: the window's two faces are embedded, the very files
# Linux uses (Wine's Tahoma; Liberation Mono Bold, Courier New's metric twin, for the screen),
# with their licences beside the program (below). The dialog's face is the DejaVu Sans that
# Qt embeds.
set(IFDEMO_WEB_FONTS /usr/share/wine/fonts/tahoma.ttf
                     /usr/share/fonts/truetype/liberation/LiberationMono-Bold.ttf)
foreach(font ${IFDEMO_WEB_FONTS})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "${font} is missing: bash scripts/web installs fonts-wine and fonts-liberation")
  endif()
  get_filename_component(name ${font} NAME)
  set_source_files_properties(${font} PROPERTIES QT_RESOURCE_ALIAS ${name})
endforeach()
qt_add_resources(ifdemo_web "webfonts" PREFIX "/fonts" FILES ${IFDEMO_WEB_FONTS})

# No asyncify: the dialog is opened with open() and answered through a signal, never exec().
# -Os for the size of the download; the module's name for the page's loader (web/page.js).
option(IFDEMO_WEB_ASYNCIFY "Link with emscripten's asyncify (for trying a nested event loop)" OFF)
foreach(program if-demo if-demo-web-test if-demo-file)
  # Only the platform plugin: no image plugin (the program reads its BMPs itself).
  qt_import_plugins(${program} NO_DEFAULT INCLUDE Qt6::QWasmIntegrationPlugin)
  # ENV: the page hands the browser's languages to the program as LANGUAGE and LANG.
  set_target_properties(${program} PROPERTIES QT_WASM_EXPORT_NAME ifdemo_entry QT_WASM_EXTRA_EXPORTED_METHODS ENV)
  target_link_options(${program} PRIVATE -Os)
  if(IFDEMO_WEB_ASYNCIFY)
    target_link_options(${program} PRIVATE "SHELL:-s ASYNCIFY" "SHELL:-s ASYNCIFY_STACK_SIZE=65536")
  endif()
endforeach()

# The page's folder -----------------------------------------------------------------------
set(IFDEMO_THIRD_PARTY_NOTICES "" CACHE FILEPATH
    "The notices of what Qt and emscripten link into the program (scripts/web writes them)")
if(NOT EXISTS "${IFDEMO_THIRD_PARTY_NOTICES}")
  message(FATAL_ERROR "IFDEMO_THIRD_PARTY_NOTICES names no file: build for the browser with bash scripts/web")
endif()
# The licences and notices, beside either page (as COMMAND lines; @@ is the folder).
set(licences
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE @@/LICENSE.txt
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/common-licenses/LGPL-3 @@/LICENSE.LGPL3.txt
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/common-licenses/GPL-3 @@/LICENSE.GPL3.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${IFDEMO_THIRD_PARTY_NOTICES} @@/THIRD-PARTY-NOTICES.txt
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/fonts-wine/copyright @@/LICENSE.font-Tahoma.txt
  COMMAND ${CMAKE_COMMAND} -E copy /usr/share/doc/fonts-liberation/copyright @@/LICENSE.font-LiberationMono.txt)

set(page ${PROJECT_BINARY_DIR}/if-demo-${PROJECT_VERSION}-web)
set(out $<TARGET_FILE_DIR:if-demo>)
list(TRANSFORM licences REPLACE "@@" "${page}" OUTPUT_VARIABLE page_licences)
add_custom_target(web_page ALL
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${page}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${page}
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/web/index.html ${PROJECT_SOURCE_DIR}/web/page.js
          ${PROJECT_SOURCE_DIR}/web/manifest.webmanifest ${PROJECT_SOURCE_DIR}/web/manifest.en.webmanifest
          ${PROJECT_SOURCE_DIR}/resources/icons/if-demo-192.png ${PROJECT_SOURCE_DIR}/resources/icons/if-demo-512.png
          ${out}/if-demo.js ${out}/if-demo.wasm ${out}/qtloader.js ${page}/
  COMMAND ${CMAKE_COMMAND} -DPAGE=${page} -DTEMPLATE=${PROJECT_SOURCE_DIR}/web/sw.js.in
          -P ${PROJECT_SOURCE_DIR}/web/service_worker.cmake
  ${page_licences}
  DEPENDS if-demo web/index.html web/page.js web/manifest.webmanifest web/manifest.en.webmanifest web/sw.js.in web/service_worker.cmake
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "The page's folder: ${page}"
  VERBATIM)

# The one-file page's folder: if-demo.html, the page with the program, Qt's loader and page.js
# written into it (web/one_file.py), and the licences.
find_program(page_python3 python3 REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(file_page ${PROJECT_BINARY_DIR}/if-demo-${PROJECT_VERSION}-web-file)
set(file_out $<TARGET_FILE_DIR:if-demo-file>)
list(TRANSFORM licences REPLACE "@@" "${file_page}" OUTPUT_VARIABLE file_licences)
add_custom_target(web_file ALL
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${file_page}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${file_page}
  COMMAND ${page_python3} ${PROJECT_SOURCE_DIR}/web/one_file.py ${PROJECT_SOURCE_DIR}/web/index.html
          ${file_page}/if-demo.html page.js=${PROJECT_SOURCE_DIR}/web/page.js
          if-demo.js=${file_out}/if-demo.js qtloader.js=${file_out}/qtloader.js
  ${file_licences}
  DEPENDS if-demo-file web/index.html web/page.js web/one_file.py
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "The one-file page's folder: ${file_page}"
  VERBATIM)
