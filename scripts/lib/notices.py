#!/usr/bin/env python3
"""Writes the third-party notices of the program for Windows or for the browser: what Qt
builds into it, read from the qt_attribution.json files of Qt's source tree (with the licence
files they name), and the runtime of the compiler that links it in, read from Debian's
copyright files of that compiler (MinGW-w64's and GCC's for Windows, emscripten's for the
browser).
    notices.py --target windows|web QT_SOURCE_DIR QT_VERSION OUTPUT
"""
import argparse
import json
import os
import sys

# What of qtbase is linked into the program (Core, Gui, Widgets and the target's platform with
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
}
LINKED_ON = {
    "windows": {"xserverhelper"},                                              # Qt GUI 6.4
    "web": {"dejayvu"},                                                        # the wasm platform
}

MINGW_RUNTIME = "/usr/share/doc/mingw-w64-common/copyright"
GCC_COPYRIGHT = "/usr/share/doc/gcc-mingw-w64-base/copyright"
EMSCRIPTEN = "/usr/share/doc/emscripten/copyright"
RULE = "=" * 78

# What the notices say first: what the program contains, Qt's licence and where its source is.
HEADER = {
    "windows": """Third-party software in if-demo for Windows

if-demo.exe contains, linked into it:

- Qt {qt_version} (qtbase: Qt Core, Qt GUI, Qt Widgets and the Windows platform, the
  windowsvista style and the ICO image plugin), Copyright (C) The Qt Company Ltd. and other
  contributors, used under the GNU Lesser General Public License version 3
  (LICENSE.LGPL3.txt), which adds to the GNU General Public License version 3
  (LICENSE.GPL3.txt). The source of the Qt that was built, Debian's qt6-base source package
  with its patches and the settings it was built with, is offered beside the program's
  downloads as if-demo-<version>-qt-source.tar.xz; the program's own source and the scripts
  that build it (scripts/windows) let it be linked again with a changed Qt.
- The code that Qt bundles, listed below with its licences.
- The MinGW-w64 runtime (its C runtime start-up code and winpthreads) and GCC's runtime
  libraries (libgcc and libstdc++, under the GPL version 3 with the GCC Runtime Library
  Exception), from Debian's MinGW-w64 cross compilers; their notices are at the end.""",
    "web": """Third-party software in if-demo for the browser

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
  emscripten's own JavaScript), from Debian's emscripten; its copyright file is at the end.""",
}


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


def qt_parts(source, linked):
    found = {}
    for folder, entry in attributions(source):
        if entry["Id"].lower() in linked:
            found.setdefault(entry["Id"].lower(), (folder, entry))
    missing = linked - found.keys()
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


def gcc_exception():
    text = read(GCC_COPYRIGHT)
    start = text.index("GCC RUNTIME LIBRARY EXCEPTION")
    end = text.index("No Weakening of GCC Copyleft.", start)
    end = text.index("\n\n\n", end)
    return text[start:end]


def runtime(target):
    """The notices of the compiler's runtime, which close the file."""
    if target == "windows":
        return ["MinGW-w64 runtime (Debian's copyright file of mingw-w64)\n\n" + read(MINGW_RUNTIME),
                "GCC runtime libraries (libgcc, libstdc++): GNU General Public License "
                "version 3 (LICENSE.GPL3.txt) with this exception\n\n" + gcc_exception()]
    return ["Emscripten (Debian's copyright file of emscripten)\n\n" + read(EMSCRIPTEN)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--target", choices=sorted(HEADER), required=True)
    parser.add_argument("source")
    parser.add_argument("qt_version")
    parser.add_argument("output")
    args = parser.parse_args()
    sections = [HEADER[args.target].format(qt_version=args.qt_version)]
    sections += qt_parts(args.source, LINKED | LINKED_ON[args.target])
    sections += runtime(args.target)
    with open(args.output, "w", encoding="utf-8") as f:
        f.write(("\n\n" + RULE + "\n\n").join(sections) + "\n")


if __name__ == "__main__":
    main()
