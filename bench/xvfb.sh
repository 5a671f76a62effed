# Sourced by bench/run, bench/profile and bench/split: starts a private Xvfb
# (tests/support/xvfb.sh) and sets `clean_env`, the environment both programs meet: no
# desktop session, bus or theme of the caller. The server and its folder go when the shell exits.
runtime=$(mktemp -d)
chmod 700 "$runtime"
. tests/support/xvfb.sh
trap 'xvfb_stop; rm -rf "$runtime"' EXIT
xvfb_start
clean_env=(env -i PATH="$PATH" HOME="$runtime" LANG=C.UTF-8 XDG_RUNTIME_DIR="$runtime" DISPLAY="$xvfb_display")
