# Checks an installed tree of if-demo (sourced by install.sh and deb.sh).
# check_tree PREFIX VERSION SIZES: the program, one valid desktop entry, valid software-centre
# data naming that entry, the icon in the hicolor theme at every one of the SIZES (a list with
# blanks between), the licence.

fail() { echo "FAIL: $*"; exit 1; }

# Width and height of a PNG, from its header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}'; }

# appstreamcli validate or validate-tree, offline. The program has no homepage (no web address
# of its own, docs/install.md): appstreamcli 1.0 warns of a missing one, and its --override
# lowers that check to a note; 0.16 (Debian 12) has no such check and refuses to override it.
appstream() {
  local command=$1 override=--override=url-homepage-missing=info
  shift
  [[ $(appstreamcli validate --no-net "$override" /dev/null 2>&1) != *'not recognized'* ]] || override=
  appstreamcli "$command" --no-net ${override:+"$override"} "$@"
}

check_tree() {
  local prefix=$1 version=$2 sizes=$3
  [ -n "$sizes" ] || fail "no icon sizes given"
  [ -x "$prefix/bin/if-demo" ] || fail "no program at $prefix/bin/if-demo"

  local entries=("$prefix"/share/applications/*.desktop)
  [ ${#entries[@]} = 1 ] && [ -f "${entries[0]}" ] || fail "expected one desktop entry, found: ${entries[*]}"
  local entry=${entries[0]} id
  id=$(basename "$entry" .desktop)
  desktop-file-validate "$entry" || fail "desktop entry $entry is not valid"
  grep -qx 'Exec=if-demo' "$entry" || fail "desktop entry does not start if-demo"
  grep -qx 'Icon=if-demo' "$entry" || fail "desktop entry does not name the icon if-demo"
  grep -qx 'Terminal=false' "$entry" || fail "desktop entry asks for a terminal"
  grep -qx 'Categories=Education;ComputerScience;' "$entry" || fail "desktop entry categories"

  local metainfo=$prefix/share/metainfo/$id.metainfo.xml
  [ -f "$metainfo" ] || fail "no $metainfo beside desktop entry $id.desktop"
  # Exits non-zero on a warning too.
  appstream validate "$metainfo" || fail "$metainfo is not valid"
  grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
    || fail "metainfo does not launch $id.desktop"
  # The tree as a software centre reads it: the entry that the metainfo launches is there.
  appstream validate-tree "$prefix" || fail "$prefix as a tree is not valid"
  local release
  release=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
  [ "$release" = "$version" ] || fail "metainfo's latest release is $release, the program is $version"

  local size icon
  for size in $sizes; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/if-demo.png
    [ -f "$icon" ] || fail "no icon $icon"
    [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "$icon is $(png_size "$icon")"
  done
  grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/if-demo.svg" || fail "no scalable icon"
  grep -q 'MIT License' "$prefix/share/doc/if-demo/copyright" || fail "no licence"
}
