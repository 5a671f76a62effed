# What of qtbase the Windows build needs, as an initial cache (cmake -C): Core, Gui,
# Widgets and Test as static libraries, the windows and offscreen platforms, the
# windowsvista style, PNG (built into Gui) and ICO. Everything Qt can bring itself is
# bundled, so nothing from the build machine ends up in the program, which is one file.
set(CMAKE_BUILD_TYPE Release CACHE STRING "")
set(BUILD_SHARED_LIBS OFF CACHE BOOL "")
set(QT_BUILD_EXAMPLES OFF CACHE BOOL "")
set(QT_BUILD_TESTS OFF CACHE BOOL "")
set(QT_BUILD_BENCHMARKS OFF CACHE BOOL "")

foreach(off sql network dbus printsupport concurrent xml opengl dynamicgl vulkan
            fontconfig jpeg gif zstd
            # Debian's tarball lacks the wintab headers.
            tabletevent
            # direct2d itself must stay: without it qwindows.dll does not link in 6.4.2.
            direct2d1_1
            system_zlib system_png system_freetype system_harfbuzz system_pcre2
            system_doubleconversion)
  set(FEATURE_${off} OFF CACHE BOOL "")
endforeach()
foreach(on widgets testlib png ico freetype style-windowsvista)
  string(REPLACE "-" "_" on ${on})
  set(FEATURE_${on} ON CACHE BOOL "")
endforeach()
