# The browser tests' set-up, sourced from the checkout's top by tests/web/run and bench/web:
# installs the list web-test (Debian's chromium, nodejs) and, where no npm is on PATH, web-npm;
# playwright-core, pinned in tests/web/package-lock.json, is installed once into the cache
# under a name keyed by the manifest and the lock, and $web_modules names that folder.
bash scripts/setup web-test
command -v npm >/dev/null || bash scripts/setup web-npm
web_cache=${XDG_CACHE_HOME:-$HOME/.cache}/if-demo
web_modules=$web_cache/web-npm-$(cat tests/web/package.json tests/web/package-lock.json | sha256sum | cut -c1-12)
mkdir -p "$web_cache"
exec 9> "$web_cache/web-npm.lock"
flock 9
if [ ! -f "$web_modules/.complete" ]; then
  rm -rf "$web_modules"
  mkdir -p "$web_modules"
  cp tests/web/package.json tests/web/package-lock.json "$web_modules/"
  # playwright-core downloads no browser; its install scripts are not run either.
  (cd "$web_modules" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
  touch "$web_modules/.complete"
fi
flock -u 9
exec 9>&-
