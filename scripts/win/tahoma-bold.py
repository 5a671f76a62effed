#!/usr/bin/env python3
"""Writes the Tahoma Bold of the Wine prefix of the Windows tests: Wine's regular Tahoma under
the bold face's name, still marked regular, and newer than Wine's own Tahoma Bold. That one
(Wine's tahomabd.ttf) is bold in spacing only, with the regular's thin strokes, and Wine 10
loads it from its own data folder into every prefix; a newer face of the same name takes its
place, and a face marked regular is emboldened when bold is asked for, by GDI and DirectWrite
alike, so the listing and the cell look bold, as Windows' own Tahoma Bold does.
    tahoma-bold.py TAHOMA TAHOMA_BOLD FOLDER   # writes FOLDER/tahomabd.ttf
"""
import os
import sys

from fontTools.ttLib import TTFont


def main(regular, bold, folder):
    font = TTFont(regular)
    font["head"].fontRevision = TTFont(bold)["head"].fontRevision + 1
    for record in font["name"].names:
        if record.nameID == 2:                       # the subfamily
            record.string = "Bold"
        elif record.nameID == 3:                     # the unique identifier
            record.string = f"{record.toUnicode()} as Bold"
        elif record.nameID == 4:                     # the full name, by which Wine replaces
            record.string = "Tahoma Bold"
        elif record.nameID == 6:                     # the PostScript name
            record.string = "Tahoma-Bold"
    font.save(os.path.join(folder, "tahomabd.ttf"))


if __name__ == "__main__":
    main(*sys.argv[1:])
