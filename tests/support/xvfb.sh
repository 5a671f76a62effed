# Sourced: a private X server for a run. The server picks a free display itself
# (-displayfd), so parallel runs never collide; it has no screen saver and no window manager.
#   xvfb_start [--detach] [WxHxD]   starts it (1280x1024x24 unless given) and sets xvfb_pid,
#                                   xvfb_display (":N") and xvfb_log (the server's messages,
#                                   unless detached); --detach starts it in a session of its
#                                   own, apart from the caller's terminal and pipes
#   xvfb_stop                       ends it
xvfb_start() {
  local detach=() screen=1280x1024x24 fifo log number
  if [ "${1:-}" = --detach ]; then detach=(setsid); shift; fi
  [ -z "${1:-}" ] || screen=$1
  fifo=$(mktemp -u)
  log=$(mktemp)
  mkfifo "$fifo"
  "${detach[@]}" Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -s 0 -dpms 3>"$fifo" </dev/null >/dev/null 2>"$log" &
  xvfb_pid=$!
  if ! read -r -t 20 number <"$fifo"; then
    echo "Xvfb did not start:" >&2
    cat "$log" >&2
    rm -f "$fifo" "$log"
    return 1
  fi
  rm -f "$fifo"
  xvfb_log=$log
  # A detached server outlives the caller: it keeps writing to its log, unnamed now.
  if [ ${#detach[@]} -gt 0 ]; then rm -f "$log"; xvfb_log=; fi
  xvfb_display=:$number
}

xvfb_stop() {
  [ -n "${xvfb_pid:-}" ] || return 0
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
  [ -z "${xvfb_log:-}" ] || rm -f "$xvfb_log"
  xvfb_log=
}
