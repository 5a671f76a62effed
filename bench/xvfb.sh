# Sourced by bench/run and bench/profile: starts a private Xvfb (no screen saver, no window
# manager) and sets `clean_env`, the environment both programs meet: no desktop session, bus
# or theme of the caller. The server and its folder go when the shell exits.
runtime=$(mktemp -d)
chmod 700 "$runtime"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -s 0 -dpms 3>"$runtime/display" 2>"$runtime/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do [ -s "$runtime/display" ] && break; sleep 0.05; done
display=$(cat "$runtime/display")
[ -n "$display" ] || { cat "$runtime/xvfb.log" >&2; exit 1; }
clean_env=(env -i PATH="$PATH" HOME="$runtime" LANG=C.UTF-8 XDG_RUNTIME_DIR="$runtime" DISPLAY=":$display")
