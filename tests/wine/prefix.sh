# Sourced: a Wine prefix copied from another, for a run of the Windows tests or for one test,
# with its wineserver and Wine's own background processes (services, the desktop) started
# apart from ctest's pipes: started by a test, they would hold its output open and ctest would
# wait for them to go. DISPLAY, WINEDEBUG and WINEDLLOVERRIDES are the caller's.
#   prefix_start FROM TO [WxH]   copies FROM to TO, sets WINEPREFIX=TO and starts it; with
#                                WxH its windows on a Wine desktop of that size, the prefix's
#                                setting written before its wineserver starts (Wine 9 and
#                                later decide a session's desktop as it starts)
prefix_start() {
  rm -rf "$2"
  cp -a "$1" "$2"
  if [ -n "${3:-}" ]; then
    local now
    now=$(date +%s)
    printf '\n[Software\\\\Wine\\\\Explorer] %s\n"Desktop"="Default"\n\n[Software\\\\Wine\\\\Explorer\\\\Desktops] %s\n"Default"="%s"\n' \
      "$now" "$now" "$3" >> "$2/user.reg"
  fi
  export WINEPREFIX=$2
  setsid wineserver -p </dev/null >/dev/null 2>&1
  setsid wine cmd /c exit </dev/null >/dev/null 2>&1
}
