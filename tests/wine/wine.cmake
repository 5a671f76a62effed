# The Windows tests under Wine: every test program runs through wine-run (the targets'
# emulator), in the run's own copy of the prefix that scripts/windows makes, on the X server
# that the fixture "wine" starts for the whole run.

set(IFDEMO_WINEPREFIX "" CACHE PATH "The Wine prefix the Windows tests run in (scripts/windows makes it)")
if(NOT IFDEMO_WINEPREFIX)
  message(FATAL_ERROR "IFDEMO_WINEPREFIX is not set: build for Windows with bash scripts/windows")
endif()

# Linux paths as Wine sees them, on its drive Z:.
function(ifdemo_wine_path out)
  set(paths "")
  foreach(p IN LISTS ARGN)
    string(REPLACE "/" "\\" p "Z:${p}")
    list(APPEND paths "${p}")
  endforeach()
  list(JOIN paths ";" paths)
  set(${out} "${paths}" PARENT_SCOPE)
endfunction()

set(wine_dir ${CMAKE_BINARY_DIR}/wine)
set(display_file ${wine_dir}/display)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${wine_dir}/wine-run @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${wine_dir}/wine-run)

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
  qt_import_plugins(tst_program_window NO_DEFAULT INCLUDE Qt6::QWindowsIntegrationPlugin)
  target_compile_definitions(tst_program_window PRIVATE
    IFDEMO_PROGRAM="Z:${alone}/if-demo.exe"
    SCREENSHOT_DIR="Z:${IFDEMO_SCREENSHOT_DIR}")
  add_test(NAME program_window COMMAND tst_program_window)
  set_tests_properties(program_window PROPERTIES TIMEOUT 180
                       FIXTURES_REQUIRED "wine;program_zip" RUN_SERIAL TRUE
                       SKIP_REGULAR_EXPRESSION "SKIP   : ")
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/packages.cmake)
