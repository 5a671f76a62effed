#!/usr/bin/env python3
"""Writes the third-party notices of the Windows program: what Qt builds into it, read from
the qt_attribution.json files of Qt's source tree (with the licence files they name), and the
MinGW-w64 runtime and GCC's runtime libraries, read from Debian's copyright files of the
compilers that link them in.
    notices.py QT_SOURCE_DIR QT_VERSION OUTPUT
"""
import json
import os
import sys

# The parts of qtbase linked into the program (Core, Gui, Widgets and the Windows plugins with
# everything bundled): where their attributions are, and those of them that are not built for
# Windows.
PARTS = ["src/corelib/text", "src/corelib/kernel", "src/corelib/tools", "src/gui/painting",
         "src/gui/text"] + ["src/3rdparty/" + d for d in (
             "blake2", "double-conversion", "easing", "freetype", "harfbuzz-ng", "icc", "libpng",
             "md4", "md4c", "md5", "pcre2", "rfc6234", "sha1", "sha3", "tinycbor", "zlib")]
NOT_ON_WINDOWS = {"qeventdispatcher_cf"}

MINGW_RUNTIME = "/usr/share/doc/mingw-w64-common/copyright"
GCC_COPYRIGHT = "/usr/share/doc/gcc-mingw-w64-base/copyright"
RULE = "=" * 78


def read(path):
    with open(path, encoding="utf-8-sig", errors="replace") as f:
        return f.read().replace("\r\n", "\n").strip("\n")


def qt_parts(source):
    for part in PARTS:
        path = os.path.join(source, part, "qt_attribution.json")
        entries = json.loads(read(path), strict=False)
        for entry in entries if isinstance(entries, list) else [entries]:
            if entry["Id"] in NOT_ON_WINDOWS:
                continue
            lines = [entry["Name"] + (" " + entry["Version"] if entry.get("Version") else "")]
            if entry.get("Homepage"):
                lines.append(entry["Homepage"])
            lines.append(entry.get("QtUsage", "").replace("\n", " "))
            lines.append("Licence: " + entry.get("License", ""))
            lines += ["", entry.get("Copyright", "").strip()]
            if entry.get("LicenseFile"):
                lines += ["", read(os.path.join(source, part, entry["LicenseFile"]))]
            yield "\n".join(lines)


def gcc_exception():
    text = read(GCC_COPYRIGHT)
    start = text.index("GCC RUNTIME LIBRARY EXCEPTION")
    end = text.index("No Weakening of GCC Copyleft.", start)
    end = text.index("\n\n\n", end)
    return text[start:end]


def main(source, qt_version, output):
    sections = [
        f"""Third-party software in if-demo for Windows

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
  Exception), from Debian's MinGW-w64 cross compilers; their notices are at the end."""]
    sections += qt_parts(source)
    sections.append("MinGW-w64 runtime (Debian's copyright file of mingw-w64)\n\n" + read(MINGW_RUNTIME))
    sections.append("GCC runtime libraries (libgcc, libstdc++): GNU General Public License "
                    "version 3 (LICENSE.GPL3.txt) with this exception\n\n" + gcc_exception())
    with open(output, "w", encoding="utf-8") as f:
        f.write(("\n\n" + RULE + "\n\n").join(sections) + "\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
