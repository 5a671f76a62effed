#!/usr/bin/env bash
# The program itself on an X server: it maps one 906x541 window with the right title, whose
# size hints forbid resizing, and it stays up until it is told to go.
set -euo pipefail
export LC_ALL=C.UTF-8 # xwininfo prints the Russian title only in a UTF-8 locale
program=$1
title='Условный оператор. Четное ли число?'
. "$(dirname "$0")/support/find_window.sh"

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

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
echo "PASS: window $id is 906x541, fixed size, titled '$title'"
