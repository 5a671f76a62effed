#!/usr/bin/env bash
# `cmake --install` into a scratch prefix lays out a complete, valid installation.
# Usage: install.sh BUILD_DIR SCRATCH_DIR VERSION ICON_SIZES
set -euo pipefail
build=$1 root=$2 version=$3 sizes=$4
. "$(dirname "$0")/installed_tree.sh"

rm -rf "$root"
cmake --install "$build" --prefix "$root" >/dev/null
check_tree "$root" "$version" "$sizes"
# Nothing but the program's own files: no test programs, no build leftovers.
extra=$(cd "$root" && find . -type f | grep -v -E '^\./(bin/if-demo|share/(applications|metainfo|icons/hicolor|doc/if-demo)/)' || true)
[ -z "$extra" ] || fail "unexpected files installed: $extra"
echo "PASS: installed tree in $root"
