#!/usr/bin/env bash
# Compiles the locales the tests run in (tests/CMakeLists.txt names them: ru_RU, en_US, the
# one of a language the program lacks, ...; UTF-8 each) into DIR, for LOCPATH: a machine may
# have none of them, and Wine takes its display language from the C library's locale.
# localedef (libc-bin) reads the definitions that Debian's package locales brings.
#   locales.sh DIR LOCALE...
set -euo pipefail
dir=$1
shift
mkdir -p "$dir"
for locale in "$@"; do
  [ -f "$dir/$locale.UTF-8/LC_MESSAGES/SYS_LC_MESSAGES" ] && continue
  [ -f "/usr/share/i18n/locales/$locale" ] || { echo "locales.sh: no $locale: install the package locales" >&2; exit 1; }
  localedef --no-archive -i "$locale" -f UTF-8 "$dir/$locale.UTF-8"
done
echo "locales.sh: $(ls "$dir" | tr '\n' ' ')in $dir"
