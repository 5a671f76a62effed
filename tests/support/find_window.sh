# Sourced: the program's window as an X client finds it (xwininfo, from x11-utils). The title
# is matched in UTF-8: set LC_ALL=C.UTF-8 first, as xwininfo prints it only then.
#   find_window TITLE [PID]   prints the line of `xwininfo -root -tree` of the first window
#                             titled TITLE (its id first, then the title, the class and the
#                             geometry) once there is one, within 10 s; returns 1 when there
#                             is none by then, 2 as soon as the process PID has ended
find_window() {
  local title=$1 pid=${2:-} line
  for _ in $(seq 100); do
    line=$(xwininfo -root -tree | grep -F "\"$title\": (" | head -n 1) || true
    if [ -n "$line" ]; then
      printf '%s\n' "$line"
      return 0
    fi
    [ -z "$pid" ] || kill -0 "$pid" 2>/dev/null || return 2
    sleep 0.1
  done
  return 1
}
