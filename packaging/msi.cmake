# Run by `cpack -G External` (windows.cmake): the MSI of the staged install tree, made with
# wixl. Every file of the tree is a component of its own in C:\Program Files\if-demo, and the
# Start menu's shortcut starts the program. The UpgradeCode is the same for every version, so
# that a newer one replaces an older one; the ProductCode and the components' codes follow
# from the version and the file names, so that two builds of one version are one product.
set(upgrade_code A5470E10-5110-4F45-88E9-8459B5A3380C)
set(version ${CPACK_PACKAGE_VERSION})
string(UUID product_code NAMESPACE ${upgrade_code} NAME "product ${version}" TYPE SHA1 UPPER)

set(tree ${CPACK_TEMPORARY_DIRECTORY})
file(GLOB files LIST_DIRECTORIES false RELATIVE ${tree} ${tree}/*)
list(SORT files)
set(components "")
set(refs "")
foreach(file IN LISTS files)
  string(MAKE_C_IDENTIFIER "${file}" id)
  string(UUID guid NAMESPACE ${upgrade_code} NAME "file ${file}" TYPE SHA1 UPPER)
  string(APPEND components "
          <Component Id=\"${id}\" Guid=\"${guid}\" Win64=\"yes\">
            <File Id=\"${id}\" Source=\"${file}\" KeyPath=\"yes\"/>
          </Component>")
  string(APPEND refs "
      <ComponentRef Id=\"${id}\"/>")
endforeach()
string(MAKE_C_IDENTIFIER "if-demo.exe" program)
string(UUID shortcut_guid NAMESPACE ${upgrade_code} NAME "shortcut" TYPE SHA1 UPPER)

# wixl takes the sources' paths relative to the folder it runs in: the tree, with the icon.
file(COPY_FILE ${CPACK_IFDEMO_ICON} ${tree}/if-demo.ico)
configure_file(${CPACK_IFDEMO_MSI_TEMPLATE} ${tree}/if-demo.wxs @ONLY)
set(msi ${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_PACKAGE_FILE_NAME}.msi)
execute_process(COMMAND ${CPACK_IFDEMO_WIXL} -a x64 -o ${msi} if-demo.wxs
                WORKING_DIRECTORY ${tree} RESULT_VARIABLE failed)
file(REMOVE ${tree}/if-demo.ico ${tree}/if-demo.wxs)
if(failed)
  message(FATAL_ERROR "wixl could not make ${msi}")
endif()
set(CPACK_EXTERNAL_BUILT_PACKAGES ${msi})
