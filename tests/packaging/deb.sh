#!/usr/bin/env bash
# The Debian package: made by CPack as the README says, with the Qt libraries and the font
# packages as dependencies and the installed tree under /usr; the program in it starts and
# shows its window. Runs on an X server of its own (with-xvfb).
# Usage: deb.sh BUILD_DIR SCRATCH_DIR VERSION ICON_SIZES
set -euo pipefail
build=$1 scratch=$2 version=$3 sizes=$4
. "$(dirname "$0")/installed_tree.sh"

rm -rf "$scratch"
mkdir -p "$scratch"
(cd "$build" && cpack -G DEB -B "$scratch" >"$scratch/cpack.log") || { cat "$scratch/cpack.log"; fail "cpack"; }
arch=$(dpkg --print-architecture)
deb=$scratch/if-demo_${version}_${arch}.deb
[ -f "$deb" ] || fail "no $deb; made: $(ls "$scratch")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = if-demo ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
depends=$(field Depends)
names=$(sed 's/([^)]*)//g; s/,/ /g' <<<"$depends")
# dpkg-shlibdeps names each library's package as this release has it: Debian 13 renamed
# those whose ABI changed with 64-bit time (libqt6core6 is libqt6core6t64 there).
for p in libqt6core6 libqt6gui6 libqt6widgets6 libc6 libstdc++6 fonts-wine fonts-liberation; do
  grep -qxE "${p//+/\\+}(t64)?" <(tr -s ' ' '\n' <<<"$names") || fail "Depends lacks $p: $depends"
done
# Every dependency exists in the archive this machine installs from.
for p in $names; do
  dpkg-query -W "$p" >/dev/null 2>&1 || apt-cache show "$p" >/dev/null 2>&1 || fail "unknown package $p"
done

outside=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v -E '^\./(usr/.*)?$' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
check_tree "$root/usr" "$version" "$sizes"
missing=$(ldd "$root/usr/bin/if-demo" | grep 'not found' || true)
[ -z "$missing" ] || fail "unresolved libraries: $missing"

# The packaged program starts and maps its window, with the title and the window class
# that the desktop entry's StartupWMClass names.
title='Условный оператор. Четное ли число?'
export LC_ALL=C.UTF-8
. "$(dirname "$0")/../support/find_window.sh"
"$root/usr/bin/if-demo" 2>"$scratch/stderr.log" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
found=0
line=$(find_window "$title" $pid) || found=$?
[ "$found" != 2 ] || { cat "$scratch/stderr.log"; fail "the program ended at start"; }
[ "$found" = 0 ] || { xwininfo -root -tree; fail "no window titled '$title'"; }
class=$(grep -o '^StartupWMClass=.*' "$root"/usr/share/applications/*.desktop | cut -d= -f2)
grep -qF "(\"$class\" \"$class\")" <<<"$line" || fail "window class differs from StartupWMClass=$class: $line"
kill -0 $pid || fail "the program ended by itself"
echo "PASS: $deb"
