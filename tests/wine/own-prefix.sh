#!/usr/bin/env bash
# Runs a Windows test program in a Wine prefix of its own, a copy of the run's (display.sh
# start), on the run's X server: a test that installs and uninstalls leaves the run's prefix
# as it was. Shortcuts write no desktop files into the home folder (winemenubuilder off).
#   own-prefix.sh WINE_DIR NAME PROGRAM [ARGUMENT...]
set -euo pipefail
dir=$1 name=$2
shift 2
[ -f "$dir/display" ] || { echo "own-prefix.sh: no X server for the Windows tests (display.sh start)" >&2; exit 1; }
export WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
DISPLAY=$(cat "$dir/display")
export DISPLAY WINEQT_FORCE_STDERR_LOGGING=1
. "$(dirname "$0")/prefix.sh"
prefix_start "$dir/prefix" "$dir/$name.prefix"
status=0
wine "$@" || status=$?
wineserver -k || true
rm -rf "$WINEPREFIX"
exit "$status"
