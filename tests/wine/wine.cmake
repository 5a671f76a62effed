# The Windows tests under Wine: every test program runs through wine-run (the targets'
# emulator), in the run's own copy of the prefix that scripts/windows makes, on the X server
# that the fixture "wine" starts for the whole run.

set(IFDEMO_WINEPREFIX "" CACHE PATH "The Wine prefix the Windows tests run in (scripts/windows makes it)")
if(NOT IFDEMO_WINEPREFIX)
  message(FATAL_ERROR "IFDEMO_WINEPREFIX is not set: build for Windows with bash scripts/windows")
endif()

set(wine_dir ${CMAKE_BINARY_DIR}/wine)
set(display_file ${wine_dir}/display)
set(wine_sources ${CMAKE_CURRENT_LIST_DIR})
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${wine_dir}/wine-run @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${wine_dir}/wine-run)

# The reference pictures of the window under Wine (support/reference_picture.h): what decides
# their pixels is Qt (its painting, its font engines) and Wine (its fonts' rendering, the
# prefix's faces), so the set is named after both.
execute_process(COMMAND wine --version OUTPUT_VARIABLE wine_version ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REGEX REPLACE "^wine-([^ ]*).*" "\\1" wine_version "${wine_version}")
set(IFDEMO_REFERENCE_SET "windows-qt${Qt6_VERSION}-wine${wine_version}"
    CACHE INTERNAL "the set of reference pictures of this platform")

set(display_sh ${CMAKE_CURRENT_LIST_DIR}/display.sh)
add_test(NAME wine_start COMMAND bash ${display_sh} start ${wine_dir} ${IFDEMO_WINEPREFIX})
add_test(NAME wine_stop COMMAND bash ${display_sh} stop ${wine_dir})
set_tests_properties(wine_start PROPERTIES FIXTURES_SETUP wine TIMEOUT 60)
set_tests_properties(wine_stop PROPERTIES FIXTURES_CLEANUP wine TIMEOUT 60)
ifdemo_requires(wine_start Xvfb xvfb wine wine wineserver wine)

# The program as a teacher gets it: the zip (bash scripts/windows makes it), which holds the
# program and its licences only; the program copied alone from it into an empty folder,
# started there and driven through real clicks and keys.
function(ifdemo_wine_program_test)
  # Beside the Linux build's screenshots, where scripts/windows says.
  set(IFDEMO_SCREENSHOT_DIR ${CMAKE_BINARY_DIR}/screenshots CACHE PATH "Where the program test under Wine saves its screenshots")
  set(package if-demo-${PROJECT_VERSION}-win64)
  set(unpacked ${CMAKE_BINARY_DIR}/unpacked)
  set(alone ${CMAKE_BINARY_DIR}/alone)
  add_test(NAME program_zip_unpack
    COMMAND bash ${IFDEMO_TESTS_DIR}/wine/unpack.sh ${CMAKE_BINARY_DIR}/${package}.zip ${unpacked} ${alone})
  set_tests_properties(program_zip_unpack PROPERTIES FIXTURES_SETUP program_zip TIMEOUT 60)
  ifdemo_requires(program_zip_unpack unzip unzip)

  qt_add_executable(tst_program_window ${IFDEMO_TESTS_DIR}/wine/tst_program_window.cpp)
  target_link_libraries(tst_program_window PRIVATE Qt6::Gui ifdemo_test_support user32)
  target_include_directories(tst_program_window PRIVATE ${PROJECT_SOURCE_DIR}) # window/layout.h
  qt_import_plugins(tst_program_window NO_DEFAULT INCLUDE Qt6::QWindowsIntegrationPlugin)
  target_compile_definitions(tst_program_window PRIVATE
    IFDEMO_PROGRAM="Z:${alone}/if-demo.exe"
    SCREENSHOT_DIR="Z:${IFDEMO_SCREENSHOT_DIR}")
  add_test(NAME program_window COMMAND tst_program_window)
  set_tests_properties(program_window PROPERTIES TIMEOUT 180
                       FIXTURES_REQUIRED "wine;program_zip" RUN_SERIAL TRUE
                       SKIP_REGULAR_EXPRESSION "SKIP   : ")
  # The same in Wine's other locales (ifdemo_locale in tests/CMakeLists.txt): English, a
  # language the program lacks (the window in Russian), and C, which Wine makes an English Windows.
  foreach(locale en lacking C)
    ifdemo_locale(env ${locale})
    add_test(NAME program_window_${locale} COMMAND tst_program_window)
    set_tests_properties(program_window_${locale} PROPERTIES TIMEOUT 180 ENVIRONMENT_MODIFICATION "${env}"
                         FIXTURES_REQUIRED "wine;program_zip;locales" RUN_SERIAL TRUE
                         SKIP_REGULAR_EXPRESSION "SKIP   : ")
  endforeach()
endfunction()

# The real program heard through UI Automation: a recording stand-in for UIAutomationCore.dll
# (uia_recorder.cpp), put into the system folder of the run's copy of the prefix. Wine would
# take a DLL found there before its own; the prefix's setting keeps Wine's own for every
# other program, and only this test chooses the stand-in (WINEDLLOVERRIDES, see wine-run).
function(ifdemo_wine_heard_test)
  add_library(uia_recorder SHARED ${IFDEMO_TESTS_DIR}/wine/uia_recorder.cpp)
  set_target_properties(uia_recorder PROPERTIES OUTPUT_NAME uiautomationcore PREFIX "" AUTOMOC OFF)
  target_link_libraries(uia_recorder PRIVATE oleaut32)
  target_link_options(uia_recorder PRIVATE -static) # Windows' own DLLs only
  add_test(NAME uia_recorder_install
    COMMAND bash -c [[cp "$1" "$2" && "$3" reg add 'HKCU\Software\Wine\DllOverrides' /v uiautomationcore /d builtin /f]] _
            $<TARGET_FILE:uia_recorder> ${wine_dir}/prefix/drive_c/windows/system32/uiautomationcore.dll
            ${wine_dir}/wine-run)
  set_tests_properties(uia_recorder_install PROPERTIES FIXTURES_SETUP uia_recorder FIXTURES_REQUIRED wine TIMEOUT 30)

  set(package if-demo-${PROJECT_VERSION}-win64)
  qt_add_executable(tst_program_heard ${IFDEMO_TESTS_DIR}/wine/tst_program_heard.cpp)
  target_link_libraries(tst_program_heard PRIVATE Qt6::Core ifdemo_test_support user32)
  target_compile_definitions(tst_program_heard PRIVATE
    IFDEMO_PROGRAM="Z:${CMAKE_BINARY_DIR}/unpacked/${package}/if-demo.exe")
  add_test(NAME program_heard COMMAND tst_program_heard)
  set_tests_properties(program_heard PROPERTIES TIMEOUT 180 ENVIRONMENT IFDEMO_WINEDLLOVERRIDES=uiautomationcore=n
                       FIXTURES_REQUIRED "wine;program_zip;uia_recorder" RUN_SERIAL TRUE
                       SKIP_REGULAR_EXPRESSION "SKIP   : ")
  # And with Wine's locale English: the same runs heard in English.
  ifdemo_locale(env en)
  add_test(NAME program_heard_en COMMAND tst_program_heard)
  set_tests_properties(program_heard_en PROPERTIES TIMEOUT 180 ENVIRONMENT IFDEMO_WINEDLLOVERRIDES=uiautomationcore=n
                       ENVIRONMENT_MODIFICATION "${env}"
                       FIXTURES_REQUIRED "wine;program_zip;uia_recorder;locales" RUN_SERIAL TRUE
                       SKIP_REGULAR_EXPRESSION "SKIP   : ")
endfunction()

# A test that needs a screen of its own size (ifdemo_test's SCREEN) runs on an X server of
# that size with a wineserver of its own (wine-run, IFDEMO_WINE_SCREEN).
#   ifdemo_wine_screen(<test> <WxHxD>)
function(ifdemo_wine_screen test screen)
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT IFDEMO_WINE_SCREEN=${screen})
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/packages.cmake)
