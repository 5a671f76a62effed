# The Windows build's downloads, packed by CPack from one install tree: if-demo.exe, one file
# with Qt, its plugins and the MinGW runtime linked in, and the licence files beside it.
#   cpack -G ZIP       build-win/if-demo-<version>-win64.zip, one folder inside
#   cpack -G NSIS      build-win/if-demo-<version>-win64.exe, a 64-bit installer (Debian's nsis)
#   cpack -G External  build-win/if-demo-<version>-win64.msi, made by msi.cmake (Debian's wixl)

set(IFDEMO_THIRD_PARTY_NOTICES "" CACHE FILEPATH
    "The notices of what Qt and the compiler link into the program (scripts/windows writes them)")
if(NOT EXISTS "${IFDEMO_THIRD_PARTY_NOTICES}")
  message(FATAL_ERROR "IFDEMO_THIRD_PARTY_NOTICES names no file: build for Windows with bash scripts/windows")
endif()

install(TARGETS if-demo RUNTIME DESTINATION .)
# Ours, Qt's (LGPLv3 and the GPLv3 it adds to), and the notices of the rest.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES /usr/share/common-licenses/LGPL-3 DESTINATION . RENAME LICENSE.LGPL3.txt)
install(FILES /usr/share/common-licenses/GPL-3 DESTINATION . RENAME LICENSE.GPL3.txt)
install(FILES ${IFDEMO_THIRD_PARTY_NOTICES} DESTINATION . RENAME THIRD-PARTY-NOTICES.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_SYSTEM_NAME win64)
# NSIS's words are passed on as they stand (the backslash keeps the target one argument).
set(CPACK_VERBATIM_VARIABLES ON)

# ---- the installer: per machine, into C:\Program Files\if-demo ---------------------------
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS [[-XTarget\ amd64-unicode]])
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY if-demo)
# One uninstall entry for every version, so that a newer one takes the older one's place.
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY if-demo)
set(CPACK_PACKAGE_EXECUTABLES if-demo "if-demo")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/if-demo.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/if-demo.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME if-demo.exe)
set(CPACK_NSIS_DISPLAY_NAME if-demo)
set(CPACK_NSIS_PACKAGE_NAME if-demo)
set(uninstall_key "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}")
set(vendor_key "Software\\${CPACK_PACKAGE_VENDOR}")
# Before a file is written: a running program (its exe cannot be opened for writing) stops the
# installer, with a message, or exit code 5 when silent; an installed version is uninstalled
# first, so that nothing of it stays.
string(JOIN "\n" CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS
  [[IfFileExists "$INSTDIR\if-demo.exe" 0 ifdemo_none]]
  [[  ClearErrors]]
  [[  FileOpen $0 "$INSTDIR\if-demo.exe" a]]
  [[  IfErrors 0 ifdemo_closed]]
  [[    MessageBox MB_OK|MB_ICONSTOP "if-demo is running. Close it, then start the installer again." /SD IDOK]]
  [[    SetErrorLevel 5]]
  [[    Quit]]
  [[  ifdemo_closed:]]
  [[  FileClose $0]]
  [[  IfFileExists "$INSTDIR\Uninstall.exe" 0 ifdemo_none]]
  [[    ExecWait '"$INSTDIR\Uninstall.exe" /S _?=$INSTDIR']]
  [[ifdemo_none:]])
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS
  "WriteRegStr SHCTX \"${uninstall_key}\" \"QuietUninstallString\" '\"$INSTDIR\\Uninstall.exe\" /S'
WriteRegStr SHCTX \"${uninstall_key}\" \"InstallLocation\" \"$INSTDIR\"")
# The installer's own key under the vendor's goes with the vendor's, which holds nothing else.
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS
  "DeleteRegKey SHCTX \"${vendor_key}\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}\"
DeleteRegKey /ifempty SHCTX \"${vendor_key}\"")

# ---- the MSI: per machine, 64-bit, one product whatever the version ------------------------
set(CPACK_EXTERNAL_PACKAGE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/msi.cmake)
set(CPACK_EXTERNAL_ENABLE_STAGING ON)
set(CPACK_IFDEMO_MSI_TEMPLATE ${CMAKE_CURRENT_LIST_DIR}/if-demo.wxs.in)
set(CPACK_IFDEMO_ICON ${PROJECT_SOURCE_DIR}/resources/if-demo.ico)
find_program(CPACK_IFDEMO_WIXL wixl)
