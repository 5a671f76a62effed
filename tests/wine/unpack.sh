#!/usr/bin/env bash
# The zip as a teacher gets it: one folder with the program and its licences, nothing else.
# Unpacks it into UNPACKED and copies the program alone into the empty folder ALONE.
#   unpack.sh ZIP UNPACKED ALONE
set -euo pipefail
zip=$1 unpacked=$2 alone=$3
top=$(basename "$zip" .zip)
expected=$(printf "$top/%s\n" if-demo.exe LICENSE.txt LICENSE.LGPL3.txt LICENSE.GPL3.txt THIRD-PARTY-NOTICES.txt | sort)
actual=$(unzip -Z1 "$zip" | grep -v '/$' | sort)
if [ "$actual" != "$expected" ]; then
  echo "unpack.sh: the zip holds"; echo "$actual"; echo "instead of"; echo "$expected"
  exit 1
fi
rm -rf "$unpacked" "$alone"
mkdir -p "$unpacked" "$alone"
unzip -q "$zip" -d "$unpacked"
cp "$unpacked/$top/if-demo.exe" "$alone/"
