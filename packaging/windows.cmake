# The Windows build's install tree, packed by CPack: if-demo.exe with what it needs beside
# it, so that it runs from any folder without installing anything.
#   cpack -G ZIP    build-win/if-demo-<version>-win64.zip, one folder inside
#   cpack -G NSIS   build-win/if-demo-<version>-win64.exe, an installer (Debian's nsis)
# There is no windeployqt for this Qt: the DLLs are the ones that the program and its
# plugins import, looked for in Qt's bin folder and the MinGW runtime's.

install(TARGETS if-demo RUNTIME DESTINATION .)

# The plugins the program loads: the platform, Windows' own style, and the ICO format.
set(plugins "")
foreach(plugin IN ITEMS QWindowsIntegrationPlugin:platforms QWindowsVistaStylePlugin:styles QICOPlugin:imageformats)
  string(REPLACE ":" ";" plugin ${plugin})
  list(GET plugin 0 target)
  list(GET plugin 1 folder)
  install(FILES $<TARGET_FILE:Qt6::${target}> DESTINATION ${folder})
  list(APPEND plugins $<TARGET_FILE:Qt6::${target}>)
endforeach()

# Where the imported DLLs are: Qt's, and the compiler's runtime (libstdc++, libgcc_s and
# winpthread). Whatever is found in none of these is the system's own.
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_bin ${qt_core_dll} DIRECTORY)
set(dll_dirs ${qt_bin})
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(IS_ABSOLUTE "${found}")
    get_filename_component(found ${found} DIRECTORY)
    list(APPEND dll_dirs ${found})
  endif()
endforeach()
list(REMOVE_DUPLICATES dll_dirs)
set(IFDEMO_DLL_DIRS ${dll_dirs} CACHE INTERNAL "Folders of the DLLs the Windows build imports")

find_program(IFDEMO_OBJDUMP x86_64-w64-mingw32-objdump REQUIRED)
install(CODE "
  set(IFDEMO_BINARIES $<TARGET_FILE:if-demo> ${plugins})
  set(IFDEMO_DLL_DIRS ${dll_dirs})
  set(IFDEMO_OBJDUMP ${IFDEMO_OBJDUMP})
  set(IFDEMO_STRIP ${CMAKE_STRIP})
  include(${CMAKE_CURRENT_SOURCE_DIR}/windows_dlls.cmake)
")
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME if-demo)
set(CPACK_PACKAGE_VENDOR "The if-demo developers")
set(CPACK_SYSTEM_NAME win64)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "step-by-step demonstration of a Pascal if statement")
# The installer: a Start-menu entry and an uninstaller, for one user or all.
set(CPACK_PACKAGE_INSTALL_DIRECTORY if-demo)
set(CPACK_PACKAGE_EXECUTABLES if-demo "if-demo")
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/if-demo.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/if-demo.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME if-demo.exe)
set(CPACK_NSIS_DISPLAY_NAME if-demo)
set(CPACK_NSIS_PACKAGE_NAME if-demo)
include(CPack)
