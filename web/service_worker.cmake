# Writes the page's service worker (cmake -DPAGE=<folder> -DTEMPLATE=web/sw.js.in -P this):
# PAGE/sw.js, caching the files of PAGE that the page needs, under a key that is their digest,
# so that a build whose files differ in any byte is cached apart from every other.
set(cached index.html page.js qtloader.js if-demo.js if-demo.wasm manifest.webmanifest
           manifest.en.webmanifest if-demo-192.png if-demo-512.png)
set(digests "")
set(names "")
foreach(file ${cached})
  if(NOT EXISTS "${PAGE}/${file}")
    message(FATAL_ERROR "service worker: ${PAGE}/${file} is missing")
  endif()
  file(SHA256 "${PAGE}/${file}" digest)
  string(APPEND digests "${file} ${digest}\n")
  list(APPEND names "'${file}'")
endforeach()
string(SHA256 key "${digests}")
string(SUBSTRING "${key}" 0 16 IFDEMO_WEB_BUILD_KEY)
list(JOIN names ", " IFDEMO_WEB_CACHED)
configure_file("${TEMPLATE}" "${PAGE}/sw.js" @ONLY)
