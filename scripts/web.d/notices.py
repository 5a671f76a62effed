#!/usr/bin/env python3
"""Writes the third-party notices of the program for the browser: what Qt builds into it, read
from the qt_attribution.json files of Qt's source tree (with the licence files they name), and
emscripten's runtime (its C and C++ libraries), read from Debian's copyright file of
emscripten, which links them in.
    notices.py QT_SOURCE_DIR QT_VERSION OUTPUT
"""
import json
import os
import sys

# What of qtbase is linked into the program (Core, Gui, Widgets and the Windows plugins with
# everything bundled), by the ids of the attributions in Qt's source. The files that hold them
# are found wherever they lie: Qt moves them between versions (6.8 keeps siphash's in
# src/3rdparty/, 6.4 in src/corelib/tools/). Ids are compared in lower case, as their spelling
# changes too (icc-sRGB-color-profile, icc-srgb-color-profile).
LINKED = {
    "unicode-character-database", "unicode-cldr", "siphash",                  # Qt Core
    "grayraster", "smooth-scaling-algorithm", "aglfn",                         # Qt GUI
    "blake2", "doubleconversion", "easing", "freetype", "freetype-zlib", "freetype-bdf",
    "freetype-pcf", "harfbuzz-ng", "icc-srgb-color-profile", "libpng", "md4", "md4c", "md5",
    "pcre2", "pcre2-sljit", "rfc6234", "sha1", "sha3_endian", "sha3_keccak", "tinycbor", "zlib",
    "dejayvu",                                                                 # the wasm platform
}

EMSCRIPTEN = "/usr/share/doc/emscripten/copyright"
RULE = "=" * 78


def read(path):
    with open(path, encoding="utf-8-sig", errors="replace") as f:
        return f.read().replace("\r\n", "\n").strip("\n")


def text(value):
    """A field's text: Qt 6.8 writes some fields (Copyright) as a list of lines."""
    return "\n".join(value) if isinstance(value, list) else (value or "")


def attributions(source):
    """Every attribution of Qt's source tree, with the folder it lies in."""
    for folder, _, files in sorted(os.walk(source)):
        if "qt_attribution.json" in files:
            entries = json.loads(read(os.path.join(folder, "qt_attribution.json")), strict=False)
            for entry in entries if isinstance(entries, list) else [entries]:
                yield folder, entry


def qt_parts(source):
    found = {}
    for folder, entry in attributions(source):
        if entry["Id"].lower() in LINKED:
            found.setdefault(entry["Id"].lower(), (folder, entry))
    missing = LINKED - found.keys()
    if missing:
        sys.exit(f"notices.py: no attribution in {source} for {', '.join(sorted(missing))}")
    for folder, entry in sorted(found.values(), key=lambda part: part[1]["Name"].lower()):
        lines = [entry["Name"] + (" " + entry["Version"] if entry.get("Version") else "")]
        if entry.get("Homepage"):
            lines.append(entry["Homepage"])
        lines.append(text(entry.get("QtUsage")).replace("\n", " "))
        lines.append("Licence: " + text(entry.get("License")))
        lines += ["", text(entry.get("Copyright")).strip()]
        # One licence file, or (Qt 6.8) a list of them.
        licences = entry.get("LicenseFiles") or ([entry["LicenseFile"]] if entry.get("LicenseFile") else [])
        for licence in licences:
            lines += ["", read(os.path.join(folder, licence))]
        yield "\n".join(lines)


def main(source, qt_version, output):
    sections = [
        f"""Third-party software in if-demo for the browser

if-demo.wasm and if-demo.js contain, linked into them:

- Qt {qt_version} (qtbase: Qt Core, Qt GUI, Qt Widgets and the WebAssembly platform),
  Copyright (C) The Qt Company Ltd. and other contributors, used under the GNU Lesser General
  Public License version 3 (LICENSE.LGPL3.txt), which adds to the GNU General Public License
  version 3 (LICENSE.GPL3.txt). The source of the Qt that was built, Debian 13's qt6-base
  source package with its patches and the settings it was built with, is offered beside the
  program's downloads as if-demo-<version>-web-qt-source.tar.xz; the program's own source and
  the scripts that build it (scripts/web) let it be linked again with a changed Qt.
  qtloader.js is Qt's loader, under the same licence.
- The code that Qt bundles, listed below with its licences.
- Emscripten's runtime (the musl C library, LLVM's libc++, libc++abi and compiler-rt, and
  emscripten's own JavaScript), from Debian's emscripten; its copyright file is at the end."""]
    sections += qt_parts(source)
    sections.append("Emscripten (Debian's copyright file of emscripten)\n\n" + read(EMSCRIPTEN))
    with open(output, "w", encoding="utf-8") as f:
        f.write(("\n\n" + RULE + "\n\n").join(sections) + "\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
