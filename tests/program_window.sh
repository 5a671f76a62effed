#!/usr/bin/env bash
# The program itself on an X server: it maps one 906x541 window with the right title, whose
# size hints forbid resizing, and it stays up until it is told to go. By then fontconfig has
# read its configuration once: the program starts that read on a thread of its own, and a
# face asked for before the thread is done would make fontconfig read it all a second time.
set -euo pipefail
export LC_ALL=C.UTF-8 # xwininfo prints the Russian title only in a UTF-8 locale
program=$1
title='Условный оператор. Четное ли число?'
. "$(dirname "$0")/support/find_window.sh"

# fontconfig names each configuration file it loads (FC_DEBUG's configuration bit), on stdout,
# here line by line, so that nothing waits in the program's buffer when it is stopped. stdbuf
# preloads a library of its own, behind which AddressSanitizer (the sanitizer build) starts only
# when told not to check that it comes first.
log=$(mktemp)
ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 FC_DEBUG=1024 stdbuf -oL "$program" >"$log" &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -f "$log"' EXIT

line=$(find_window "$title") || { echo "FAIL: no window titled '$title'"; exit 1; }
id=$(awk '{print $1}' <<<"$line")

info=$(xwininfo -id "$id")
width=$(awk '/Width:/ {print $2}' <<<"$info")
height=$(awk '/Height:/ {print $2}' <<<"$info")
[ "$width" = 906 ] && [ "$height" = 541 ] || { echo "FAIL: window is ${width}x${height}"; exit 1; }
grep -q 'Map State: IsViewable' <<<"$info" || { echo "FAIL: window not mapped"; exit 1; }

hints=$(xprop -id "$id" WM_NORMAL_HINTS)
grep -q 'minimum size: 906 by 541' <<<"$hints" || { echo "FAIL: $hints"; exit 1; }
grep -q 'maximum size: 906 by 541' <<<"$hints" || { echo "FAIL: $hints"; exit 1; }

kill -0 $pid || { echo "FAIL: the program ended by itself"; exit 1; }

# The first file named is the main configuration file: it comes once for each read.
loaded=$(sed -n 's/^[[:space:]]*Loading config file from //p' "$log")
main=$(head -n 1 <<<"$loaded")
[ -n "$main" ] || { echo "FAIL: fontconfig named no configuration file"; exit 1; }
reads=$(grep -cxF "$main" <<<"$loaded" || true)
[ "$reads" = 1 ] || { echo "FAIL: fontconfig read its configuration $reads times"; exit 1; }
echo "PASS: window $id is 906x541, fixed size, titled '$title'; fontconfig's configuration read once"
