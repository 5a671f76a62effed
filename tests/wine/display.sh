#!/usr/bin/env bash
# The X server of a run of the Windows tests: every test's Wine shares one wineserver, which
# keeps to the display it was started on, so the whole run has one server. The run has its
# own copy of the prefix that scripts/windows made (DIR/prefix): two build folders' runs,
# or a test that changes its prefix, never meet in the cached one.
#   display.sh start DIR PREFIX   copies PREFIX, starts Xvfb and the copy's wineserver;
#                                 DIR/display names the server
#   display.sh stop DIR           ends both
set -euo pipefail
what=$1 dir=$2
export WINEPREFIX=$dir/prefix
# A process's start time (clock ticks after boot): with its pid it names the process, where a
# pid alone, recorded by a run that never got to stop, may be another process's by now.
started() { sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f20; }
case $what in
start)
  "$0" stop "$dir" 2>/dev/null || true
  mkdir -p "$dir"
  . "$(dirname "$0")/../support/xvfb.sh"
  xvfb_start --detach
  echo "$xvfb_pid $(started "$xvfb_pid")" > "$dir/xvfb.pid"
  echo "$xvfb_display" > "$dir/display"
  export DISPLAY=$xvfb_display WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
  . "$(dirname "$0")/prefix.sh"
  prefix_start "$3" "$WINEPREFIX"
  echo "display.sh: Xvfb on $xvfb_display (pid $xvfb_pid), Wine prefix $WINEPREFIX"
  ;;
stop)
  wineserver -k 2>/dev/null || true
  if [ -f "$dir/xvfb.pid" ]; then
    read -r pid since < "$dir/xvfb.pid" || true
    # Only the Xvfb this run started, never whatever has its pid now.
    if [ -n "${since:-}" ] && [ "$(started "$pid")" = "$since" ]; then
      kill "$pid" 2>/dev/null || true
    fi
    rm -f "$dir/xvfb.pid"
  fi
  rm -f "$dir/display"
  ;;
esac
