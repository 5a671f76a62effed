#!/usr/bin/env bash
# The Windows resources compile with MinGW's resource compiler into one icon group at 48, 32,
# 24 and 16 pixels and one application manifest, and the program is marked as a GUI program
# (no console window).
# Usage: windres.sh RESOURCES_DIR GENERATED_RESOURCES_DIR SCRATCH_DIR VERSION APP_ID WIN32_EXECUTABLE
set -euo pipefail
res=$1 generated=$2 out=$3 version=$4 id=$5 gui=$6
fail() { echo "FAIL: $*"; exit 1; }

[ "$gui" = 1 ] || fail "if-demo is not built as a Windows GUI program (WIN32_EXECUTABLE=$gui)"

rm -rf "$out"
mkdir -p "$out"
# cpp stands in for the MinGW C compiler as the preprocessor.
x86_64-w64-mingw32-windres --preprocessor=cpp -I "$res" -I "$generated" -i "$res/if-demo.rc" -O coff -o "$out/if-demo.res.o"
x86_64-w64-mingw32-objdump -h "$out/if-demo.res.o" | grep -q '\.rsrc' || fail "no .rsrc section"

# Read the compiled resources back as a script.
x86_64-w64-mingw32-windres -J coff -i "$out/if-demo.res.o" -O rc -o "$out/back.rc"
back=$out/back.rc
[ "$(grep -c 'RT_GROUP_ICON \*/' "$back")" = 1 ] || fail "expected one icon group"
[ "$(grep -c '^1 14 ' "$back")" = 1 ] || fail "the icon group is not resource 1 (the program's icon)"
grep -q 'Has 4 elements' "$back" || fail "icon group has not 4 pictures"
for side in '\\060\\060' '\\040\\040' '\\030\\030' '\\020\\020'; do
  grep -qE "\"$side\\\\000\\\\000\", 1, 32," "$back" || fail "no 32-bit picture $side in the icon group"
done
# Manifest 1 is the one Windows reads for a program; a second one would be a link error.
[ "$(grep -c 'RT_MANIFEST \*/' "$back")" = 1 ] || fail "expected one manifest"
[ "$(grep -c '^1 24 ' "$back")" = 1 ] || fail "the manifest is not resource 1"
grep -q 'Microsoft.Windows.Common-Controls"" version=""6.0.0.0' "$back" || fail "manifest lacks common controls 6"
grep -q 'level=""asInvoker"" uiAccess=""false""' "$back" || fail "manifest lacks asInvoker"
grep -q "name=\"\"$id\"\" version=\"\"$version.0\"\"" "$back" \
  || fail "manifest's assembly is not $id, version $version.0"
echo "PASS: Windows resources"
