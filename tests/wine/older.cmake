# Run by cpack before it packs an older version for the upgrade tests (packages.cmake): the
# staged program is made to differ from the current one, as an older version's would.
file(APPEND ${CPACK_TEMPORARY_DIRECTORY}/if-demo.exe "an older version")
