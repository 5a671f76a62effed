# Configures qtbase for WebAssembly in the current folder (called by scripts/web):
#   bash qtbase-configure.sh QT_SOURCE_DIR PREFIX
# Core, Gui and Widgets as static libraries with the wasm platform, single-threaded, sized for
# download (-optimize-size). What the program does not use is left out: the modules below and
# the image formats beyond the BMP and PNG built into Gui. (OpenGL stays: the wasm platform
# plugin does not build without it.) The DejaVu faces it embeds are cut down first
# (subset-fonts.py). Qt's host tools are the machine's own (Debian's Qt of the same
# version, in /usr; Debian's multiarch layout needs its CMake folder named).
set -euo pipefail
src=$1 prefix=$2
python3 "$(dirname "$0")/subset-fonts.py" "$src"
"$src/configure" -platform wasm-emscripten -static -release -optimize-size -prefix "$prefix" \
  -qt-host-path /usr -nomake examples -nomake tests -nomake benchmarks \
  -no-warnings-are-errors \
  -no-feature-sql -no-feature-network -no-feature-dbus -no-feature-printsupport \
  -no-feature-concurrent -no-feature-xml -no-feature-testlib -no-feature-thread \
  -no-feature-jpeg -no-feature-gif -no-feature-ico \
  -- -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
