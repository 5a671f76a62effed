#!/usr/bin/env bash
# Compiles the locales the tests run in (ru_RU, de_DE and en_US, UTF-8) into DIR, for LOCPATH:
# a machine may have none of them, and Wine takes its display language from the C library's
# locale. localedef (libc-bin) reads the definitions that Debian's package locales brings.
set -euo pipefail
dir=$1
mkdir -p "$dir"
for locale in ru_RU de_DE en_US; do
  [ -f "$dir/$locale.UTF-8/LC_MESSAGES/SYS_LC_MESSAGES" ] && continue
  [ -f "/usr/share/i18n/locales/$locale" ] || { echo "locales.sh: no $locale: install the package locales" >&2; exit 1; }
  localedef --no-archive -i "$locale" -f UTF-8 "$dir/$locale.UTF-8"
done
echo "locales.sh: $(ls "$dir" | tr '\n' ' ')in $dir"
