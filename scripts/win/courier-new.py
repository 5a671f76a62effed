#!/usr/bin/env python3
"""Writes Courier New for the Wine prefix of the Windows tests: its metric twin, Liberation
Mono, renamed. Wine has no Courier New; its font replacements lead GDI to the twin, but
DirectWrite, through which Qt 6.8 finds faces, does not follow them.
    courier-new.py FONT_FILE... FOLDER   # each file written as FOLDER/cour-<style>.ttf
"""
import os
import sys

from fontTools.ttLib import TTFont

FAMILY = "Courier New"


def main(*args):
    *files, folder = args
    for path in files:
        font = TTFont(path)
        names = font["name"]
        style = names.getDebugName(2) or "Regular"   # the subfamily: Regular, Bold, ...
        full = FAMILY if style == "Regular" else f"{FAMILY} {style}"
        for record in names.names:
            if record.nameID in (1, 16):             # family, typographic family
                record.string = FAMILY
            elif record.nameID in (4,):              # full name
                record.string = full
            elif record.nameID in (6,):              # PostScript name
                record.string = full.replace(" ", "")
        font.save(os.path.join(folder, f"cour-{style.lower().replace(' ', '')}.ttf"))


if __name__ == "__main__":
    main(*sys.argv[1:])
