#!/usr/bin/env python3
"""The one-file page: web/index.html with its scripts written into it.

    python3 web/one_file.py INDEX_HTML OUT_HTML NAME=FILE...

Each <script src="NAME"></script> of the page becomes a <script> holding FILE (the program
linked with -sSINGLE_FILE=1, its WebAssembly in it; Qt's loader; page.js), the manifest's
link goes (a file has no service worker and nothing to install), and the root element says
data-one-file, which page.js reads. So the page opens from a file, with nothing beside it.
"""

import re
import sys


def main(argv):
    index, out, pairs = argv[1], argv[2], argv[3:]
    with open(index, encoding="utf-8") as f:
        html = f.read()
    for pair in pairs:
        name, path = pair.split("=", 1)
        with open(path, encoding="utf-8") as f:
            script = f.read()
        # Within <script> the HTML parser ends the script at "</script" and goes astray at
        # "<!--": a script holding either cannot be inlined as it is.
        for bad in ("</script", "<!--"):
            if bad in script.lower():
                sys.exit(f"one_file: {path} holds {bad!r}, which cannot stand inside <script>")
        tag = f'<script src="{name}"></script>'
        if html.count(tag) != 1:
            sys.exit(f"one_file: {index} has not exactly one {tag}")
        html = html.replace(tag, f"<script>\n{script}\n</script>")
    html, links = re.subn(r'<link rel="manifest"[^>]*>\n', "", html)
    html, roots = re.subn(r"<html ", "<html data-one-file ", html, count=1)
    if links != 1 or roots != 1:
        sys.exit(f"one_file: {index} lacks its manifest link or its <html> element")
    with open(out, "w", encoding="utf-8") as f:
        f.write(html)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
