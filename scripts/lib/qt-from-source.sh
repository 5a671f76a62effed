# shellcheck shell=bash disable=SC2154 # root, cache, jobs, build and target are the caller's
# Qt for another platform, built once, static, from Debian's own source of the installed
# qt6-base, and kept in the cache outside the checkout; then what ships beside the program:
# that source, and the downloads' SHA256SUMS. Sourced by scripts/windows and scripts/web,
# which set root (the checkout), cache (${XDG_CACHE_HOME:-~/.cache}/if-demo), jobs, build
# (the program's build folder) and target (windows or web: their messages, the notices and
# the note on Qt's source are the target's), and define qt_configure:
#   qt_configure QT_SOURCE_DIR    # configures Qt, in its empty build folder, to install into $qt
# Then, in order:
#   qt_folder KIND NAME FILE...   # qt=$cache/KIND-<Qt's version>-NAME-<hash of the FILEs>
#   qt_from_source WHAT SECONDS   # Qt in $qt, built where the cache lacks it, with its notices
#   qt_fresh_build_folder         # $build starts afresh where another Qt configured it
#   qt_source_tarball NAME FILE...
#   write_sha256sums FILE...

# The folder of Qt in the cache, named by the version of Debian's qt6-base and a hash of the
# FILEs that decide how Qt is built, so that it is built again only when one of them changes.
# Its KIND names the rest of its things there: the lock KIND.lock, the scratch folder
# KIND-build.*, a failed build's log KIND-build-failed.log.
qt_folder() {
  qt_kind=$1
  qt_deb=$(dpkg-query -W -f='${Version}' qt6-base-dev)          # e.g. 6.4.2+dfsg-10
  qt_upstream=${qt_deb%%[+-]*}
  local settings
  settings=$(cat "${@:3}" | sha256sum | cut -c1-12)
  qt=$cache/$qt_kind-$qt_deb-$2-$settings
  qt=${qt//[~:]/_}
}

# Qt in $qt: built, under the lock, where it is not complete (WHAT and SECONDS say what and
# for how long in the message, "for Windows", "2,500"); other Qts of its kind are removed.
qt_from_source() {
  exec 9> "$cache/$qt_kind.lock"
  flock 9            # one build of Qt at a time; a second caller waits and takes it
  if [ ! -f "$qt/.complete" ]; then
    qt_build "$@"
  fi
  # Only one Qt of its kind is kept: this one. (No other build of it runs while the lock is
  # held; the folders are plain ones, nothing is ever mounted in them.)
  local other
  for other in "$cache/$qt_kind"-*/; do
    [ "${other%/}" = "$qt" ] || rm -rf --one-file-system "$other"
  done
  # The notices are written again, from the source kept beside Qt, when their script has
  # changed; they need no new build of Qt.
  if [ "$(cat "$qt/notices.sum" 2>/dev/null)" != "$(sha256sum < "$root/scripts/lib/notices.py")" ]; then
    local work
    work=$(mktemp -d)
    dpkg-source -x "$qt"/source/qt6-base_*.dsc "$work/src" > "$work/unpack.log" 2>&1 ||
      { tail -20 "$work/unpack.log" >&2; rm -rf "$work"; return 1; }
    qt_notices "$work/src"
    rm -rf "$work"
  fi
  flock -u 9
}

qt_notices() { # QT_SOURCE_DIR
  # Written beside and then moved over, so that a build reading them meanwhile reads them whole.
  python3 "$root/scripts/lib/notices.py" --target "$target" "$1" "$qt_upstream" "$qt/THIRD-PARTY-NOTICES.txt.new"
  mv "$qt/THIRD-PARTY-NOTICES.txt.new" "$qt/THIRD-PARTY-NOTICES.txt"
  sha256sum < "$root/scripts/lib/notices.py" > "$qt/notices.sum"
}

qt_build() { # WHAT SECONDS
  qt_work=$(mktemp -d "$cache/$qt_kind-build.XXXXXX")
  trap 'rm -rf "$qt_work"' EXIT # a failure ends the script: the scratch folder goes too
  local work=$qt_work
  echo "$target: building Qt $qt_deb $1 into $qt (once; about $2 processor-seconds)"

  # A private apt for the source: deb-src entries for the Debian archive that the
  # machine's own sources name; the machine's apt configuration stays as it is.
  local apt=$work/apt
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/parts"
  apt-get indextargets 'Origin: Debian' 'Created-By: Packages' \
      --format 'deb-src $(REPO_URI) $(RELEASE) $(COMPONENT)' | sort -u > "$apt/sources.list"
  [ -s "$apt/sources.list" ] || { echo "$target: no Debian archive in apt's sources" >&2; return 1; }
  local opts=(-o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts="$apt/parts"
              -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache"
              -o APT::Sandbox::User=root -o DPkg::Lock::Timeout=600)
  apt-get "${opts[@]}" update -qq
  # The very source of the installed Qt; Debian's patches (security fixes among them)
  # are applied by dpkg-source on unpacking.
  (cd "$work" && { apt-get "${opts[@]}" source -qq --only-source "qt6-base=$qt_deb" ||
                   apt-get "${opts[@]}" source -qq --only-source qt6-base; })
  local src
  src=$(find "$work" -maxdepth 1 -type d -name "qt6-base-$qt_upstream*" | head -1)
  [ -n "$src" ] || { echo "$target: no qt6-base $qt_upstream source unpacked" >&2; return 1; }

  rm -rf "$qt"
  mkdir -p "$qt/source"
  # What was fetched stays with Qt, so that the source archive beside the downloads holds
  # the very one built, without fetching it again.
  find "$work" -maxdepth 1 -type f -name 'qt6-base_*' -exec cp {} "$qt/source/" \;
  local start=$SECONDS
  (mkdir "$work/build" && cd "$work/build" && qt_configure "$src") > "$work/configure.log" 2>&1 ||
    { tail -40 "$work/configure.log" >&2; return 1; }
  cp "$work/configure.log" "$qt/configure.log"
  cmake --build "$work/build" -j"$jobs" > "$work/build.log" 2>&1 || {
    cp "$work/build.log" "$cache/$qt_kind-build-failed.log"
    grep -A30 -m1 '^FAILED:' "$work/build.log" >&2 || tail -40 "$work/build.log" >&2
    echo "$target: Qt's build failed; its log: $cache/$qt_kind-build-failed.log" >&2
    return 1
  }
  cmake --install "$work/build" > /dev/null
  qt_notices "$src"
  echo "$qt_deb built in $((SECONDS - start)) s" > "$qt/.complete"
  times >> "$qt/.complete" # processor time: this shell's, then its children's
  rm -rf "$work"
  trap - EXIT
}

# A build folder made with another Qt starts afresh: CMake keeps the toolchain it first had.
qt_fresh_build_folder() {
  if [ -f "$build/CMakeCache.txt" ] && ! grep -qxF "Qt6_DIR:PATH=$qt/lib/cmake/Qt6" "$build/CMakeCache.txt"; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
  fi
}

# $build/NAME.tar.xz, beside the downloads, as Qt is linked in statically under the LGPL: one
# folder NAME/ with the source of the Qt inside the program as it was fetched, the FILEs it
# was built with, and README-qt-source.txt on building it again, which is the target's lines
# of scripts/lib/README-qt-source.txt (those marked [windows] or [web], and those unmarked).
qt_source_tarball() {
  local name=$1 work
  shift
  work=$(mktemp -d)
  mkdir "$work/$name"
  cp -p "$qt"/source/qt6-base_* "$@" "$work/$name/"
  sed -e "s/^\[$target\] \{0,1\}//" -e '/^\[[a-z]*\]/d' "$root/scripts/lib/README-qt-source.txt" \
    > "$work/$name/README-qt-source.txt"
  touch -r "$root/scripts/lib/README-qt-source.txt" "$work/$name/README-qt-source.txt"
  tar -C "$work" --owner=0 --group=0 --sort=name -cf - "$name" | xz -1 > "$build/$name.tar.xz"
  rm -rf "$work"
}

write_sha256sums() { # FILE... of $build
  (cd "$build" && sha256sum "$@" > SHA256SUMS)
}
