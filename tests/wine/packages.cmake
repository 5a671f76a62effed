# The installer and the MSI (bash scripts/windows makes them) installed silently, started from
# their shortcuts, upgraded from an older version and uninstalled (tst_packages.cpp), each
# test in a prefix of its own (own-prefix.sh). The older version's packages are made here,
# from the same build.
function(ifdemo_wine_package_tests)
  set(older_version 0.9.0)
  set(older ${CMAKE_BINARY_DIR}/wine/older)
  add_test(NAME packages_older
    COMMAND bash -c [[rm -rf "$3" && "$1" -G "NSIS;External" -R "$2" -D CPACK_PACKAGE_FILE_NAME="if-demo-$2-win64" \
                      -D CPACK_PRE_BUILD_SCRIPTS="$4" -B "$3" > "$3.log"]]
            _ ${CMAKE_CPACK_COMMAND} ${older_version} ${older} ${IFDEMO_TESTS_DIR}/wine/older.cmake
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(packages_older PROPERTIES FIXTURES_SETUP packages_older TIMEOUT 120)

  qt_add_executable(tst_packages ${IFDEMO_TESTS_DIR}/wine/tst_packages.cpp)
  target_link_libraries(tst_packages PRIVATE Qt6::Test ifdemo_test_support ole32 uuid msi)
  target_compile_definitions(tst_packages PRIVATE
    VERSION="${PROJECT_VERSION}" OLDER_VERSION="${older_version}"
    PACKAGES="Z:${CMAKE_BINARY_DIR}" OLDER="Z:${older}"
    UNPACKED="Z:${CMAKE_BINARY_DIR}/unpacked/if-demo-${PROJECT_VERSION}-win64")
  foreach(kind nsis msi)
    foreach(function installs upgrades)
      set(name package_${kind}_${function})
      add_test(NAME ${name}
        COMMAND bash ${IFDEMO_TESTS_DIR}/wine/own-prefix.sh ${CMAKE_BINARY_DIR}/wine ${name}
                $<TARGET_FILE:tst_packages> ${function}:${kind})
      set_tests_properties(${name} PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE
                           FIXTURES_REQUIRED "wine;program_zip;packages_older"
                           SKIP_REGULAR_EXPRESSION "SKIP   : ")
    endforeach()
  endforeach()
endfunction()
