#!/usr/bin/env python3
"""Cuts the DejaVu faces that Qt embeds in every program for the browser down to the scripts
the program shows (Latin, Cyrillic, and the punctuation and signs around them), in Qt's
source tree before it is built: the glyphs kept are untouched, their hinting and layout too.
    subset-fonts.py QT_SOURCE_DIR
"""
import os
import sys

from fontTools import subset

KEPT = ("U+0020-007E,U+00A0-024F,U+0300-036F,U+0400-052F,U+2000-206F,U+20A0-20BF,"
        "U+2100-214F,U+2190-21FF,U+2212,U+25A0-25FF,U+FFFD")


def main(source):
    folder = os.path.join(source, "src", "3rdparty", "wasm")
    for name in ("DejaVuSans.ttf", "DejaVuSansMono.ttf"):
        path = os.path.join(folder, name)
        options = subset.Options()
        options.layout_features = ["*"]
        options.name_IDs = ["*"]
        options.name_languages = ["*"]
        options.notdef_outline = True
        options.glyph_names = True
        font = subset.load_font(path, options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=subset.parse_unicodes(KEPT))
        subsetter.subset(font)
        before = os.path.getsize(path)
        subset.save_font(font, path, options)
        print(f"{name}: {before} -> {os.path.getsize(path)} bytes")


if __name__ == "__main__":
    main(*sys.argv[1:])
