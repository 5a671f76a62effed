#!/usr/bin/env python3
"""Remake the pictures of if-demo in resources/.

Run from anywhere:   python3 resources/tools/draw.py
At build time:       python3 resources/tools/draw.py --button OUTDIR NAME SIZE...
                     (one button's picture at each SIZE: OUTDIR/NAME-SIZE.bmp; CMake's
                     IFDEMO_PICTURE_SIZES, Python's standard library alone)
Needs: Python 3 (standard library only) and rsvg-convert
(Debian package librsvg2-bin) for the application icon.

Makes:
  start.bmp next.bmp stop.bmp auto.bmp pause.bmp          24x24 button pictures
  start@2x.bmp ... pause@2x.bmp                            the same at 48x48
  icons/if-demo-{16,24,32,48,64,128}.png                   if-demo.svg rendered, RGBA
  icons/if-demo-{16,24,32,48,64,128}.bmp                   the same as 32-bit BMPs, for the
                                                           program's own window icon
  if-demo.ico                                              48, 32, 24, 16, 32 bpp
  icons/if-demo-{192,512}.png                              the same, for the browser's web app
                                                           manifest (web/manifest.webmanifest)

The window icon is read from BMPs: the same pixels as the PNGs, with nothing to
decompress at start. The PNGs are what gets installed for the desktop.

Button pictures are 24-bit uncompressed BMPs: a white symbol on a grey disc,
on a magenta (#FF00FF) key colour that the program makes transparent (it
takes the colour of the bottom-left pixel). The disc edge is drawn hard, so
every pixel outside the disc is exactly magenta; only the symbol is smoothed
against the disc. Straight edges sit on whole pixels of the 24x24 grid
(so on whole pixels at 48x48 too) to stay sharp. All shapes are described in unit coordinates (0..1, y down)
and drawn at each size, so the 48x48 pictures are real redraws.
"""

import math
import os
import struct
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.dirname(HERE)

KEY = (0xFF, 0x00, 0xFF)
WHITE = (0xFF, 0xFF, 0xFF)
DISC = (0x40, 0x40, 0x40)
DISC_AUTO = (0x5C, 0x5C, 0x5C)
DISC_RADIUS = 0.46
SUPER = 8  # samples per pixel side for the symbol


# ---- shapes: functions (x, y) -> bool in unit coordinates ----------------

def polygon(points):
    def inside(x, y):
        hit = False
        n = len(points)
        for i in range(n):
            x1, y1 = points[i]
            x2, y2 = points[(i + 1) % n]
            if (y1 > y) != (y2 > y):
                if x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                    hit = not hit
        return hit
    return inside


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def stroke(points, width):
    """Polyline with round caps and joins."""
    r2 = (width / 2) ** 2

    def inside(x, y):
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            dx, dy = bx - ax, by - ay
            t = ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)
            t = max(0.0, min(1.0, t))
            px, py = ax + t * dx - x, ay + t * dy - y
            if px * px + py * py <= r2:
                return True
        return False
    return inside


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


BUTTONS = {
    "start": (DISC, polygon([(9 / 24, 6.5 / 24), (9 / 24, 17.5 / 24), (18 / 24, 0.50)])),
    "next": (DISC, stroke([(0.41, 0.27), (0.63, 0.50), (0.41, 0.73)], 0.12)),
    "stop": (DISC, rect(7 / 24, 7 / 24, 17 / 24, 17 / 24)),
    "auto": (DISC_AUTO, union(stroke([(0.50, 0.50), (0.50, 0.20)], 2 / 24),
                              stroke([(0.50, 0.50), (0.74, 0.50)], 2 / 24),
                              circle(0.50, 0.50, 0.075))),
    "pause": (DISC, union(rect(7 / 24, 7 / 24, 10 / 24, 17 / 24),
                          rect(14 / 24, 7 / 24, 17 / 24, 17 / 24))),
}


def draw_button(size, disc, symbol):
    """Rows top to bottom of (r, g, b)."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            cx, cy = (px + 0.5) / size, (py + 0.5) / size
            if (cx - 0.5) ** 2 + (cy - 0.5) ** 2 > DISC_RADIUS ** 2:
                row.append(KEY)
                continue
            hits = 0
            for sy in range(SUPER):
                for sx in range(SUPER):
                    if symbol((px + (sx + 0.5) / SUPER) / size,
                              (py + (sy + 0.5) / SUPER) / size):
                        hits += 1
            a = hits / (SUPER * SUPER)
            row.append(tuple(round(d + (w - d) * a) for d, w in zip(disc, WHITE)))
        rows.append(row)
    return rows


def bmp24(rows):
    h, w = len(rows), len(rows[0])
    stride = (w * 3 + 3) & ~3
    data = bytearray()
    for row in reversed(rows):  # bottom-up
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        data += line + b"\0" * (stride - len(line))
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data),
                       2835, 2835, 0, 0)
    head = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(data), 0, 0,
                       14 + len(info))
    return head + info + bytes(data)


# ---- application icon ------------------------------------------------------

def read_png_rgba(blob):
    """Decode an 8-bit RGBA, non-interlaced PNG (as rsvg-convert writes)."""
    assert blob[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, w = 8, b"", None
    while pos < len(blob):
        n, kind = struct.unpack(">I4s", blob[pos:pos + 8])
        body = blob[pos + 8:pos + 8 + n]
        if kind == b"IHDR":
            w, h, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if (depth, ctype, interlace) != (8, 6, 0):
                raise ValueError("expected 8-bit RGBA non-interlaced PNG")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + n
    raw = zlib.decompress(idat)
    stride, bpp = w * 4, 4
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pr = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pr) & 255
        rows.append(bytes(line))
        prev = line
    return w, h, rows


def bgra_bottom_up(rows):
    """RGBA rows as the BGRA pixels of a DIB, last row first."""
    data = bytearray()
    for line in reversed(rows):
        for i in range(0, len(line), 4):
            r, g, b, a = line[i:i + 4]
            data += bytes((b, g, r, a))
    return data


def bmp32(w, h, rows):
    """32-bit BGRA BMP with an alpha channel (BITMAPV4HEADER, BI_BITFIELDS), bottom-up."""
    data = bgra_bottom_up(rows)
    masks = (0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)
    info = struct.pack("<IiiHHIIiiII4II", 108, w, h, 1, 32, 3, len(data),
                       2835, 2835, 0, 0, *masks, 0x73524742)  # 'sRGB'
    info += bytes(36 + 12)  # end points and gamma, unused for sRGB
    head = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(data), 0, 0,
                       14 + len(info))
    return head + info + bytes(data)


def ico_entry_bmp(w, h, rows):
    """32-bit BGRA DIB with AND mask, as stored inside an .ico."""
    xor = bgra_bottom_up(rows)
    mask_stride = ((w + 31) // 32) * 4
    mask = bytearray()
    for line in reversed(rows):
        bits = bytearray(mask_stride)
        for x in range(w):
            if line[x * 4 + 3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    info = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0,
                       len(xor) + len(mask), 0, 0, 0, 0)
    return info + bytes(xor) + bytes(mask)


def make_ico(images):
    """images: list of (w, h, dib bytes)."""
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    body = b""
    for w, h, dib in images:
        out += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32,
                           len(dib), offset)
        offset += len(dib)
        body += dib
    return out + body


def render_svg(svg, size):
    with tempfile.TemporaryDirectory() as tmp:
        png = os.path.join(tmp, "out.png")
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size),
                        "-f", "png", "-o", png, svg], check=True)
        with open(png, "rb") as f:
            return f.read()


def draw_buttons(out, name, sizes):
    """One button's picture at each size, as <out>/<name>-<size>.bmp: at build time, for the
    scales between (and beyond) the 1x and 2x pictures kept here."""
    disc, symbol = BUTTONS[name]
    os.makedirs(out, exist_ok=True)
    for size in sizes:
        with open(os.path.join(out, "%s-%d.bmp" % (name, size)), "wb") as f:
            f.write(bmp24(draw_button(size, disc, symbol)))


def main():
    if sys.argv[1:2] == ["--button"]:
        out, name, *sizes = sys.argv[2:]
        draw_buttons(out, name, [int(size) for size in sizes])
        return 0
    for name, (disc, symbol) in BUTTONS.items():
        for size, suffix in ((24, ""), (48, "@2x")):
            path = os.path.join(RES, name + suffix + ".bmp")
            with open(path, "wb") as f:
                f.write(bmp24(draw_button(size, disc, symbol)))

    svg = os.path.join(RES, "if-demo.svg")
    pngs = {}
    os.makedirs(os.path.join(RES, "icons"), exist_ok=True)
    for size in (16, 24, 32, 48, 64, 128):
        pngs[size] = render_svg(svg, size)
        with open(os.path.join(RES, "icons", "if-demo-%d.png" % size), "wb") as f:
            f.write(pngs[size])
        with open(os.path.join(RES, "icons", "if-demo-%d.bmp" % size), "wb") as f:
            f.write(bmp32(*read_png_rgba(pngs[size])))

    # The sizes a browser asks of an installable page's icons.
    for size in (192, 512):
        with open(os.path.join(RES, "icons", "if-demo-%d.png" % size), "wb") as f:
            f.write(render_svg(svg, size))

    entries = []
    for size in (48, 32, 24, 16):
        w, h, rows = read_png_rgba(pngs[size])
        entries.append((w, h, ico_entry_bmp(w, h, rows)))
    with open(os.path.join(RES, "if-demo.ico"), "wb") as f:
        f.write(make_ico(entries))
    return 0


if __name__ == "__main__":
    sys.exit(main())
