#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Red Alert line composer authors
"""Draws every picture of the program from code: the images' built-in pictures (compiled into
the program), the sample banner pictures that ./run shows, and the program's icon.

Standard library only. Run it after changing a drawing and commit its output with it:
    python3 scripts/draw_pictures.py
It writes
    assets/builtin/image1.bmp  227 x 91, 24 bits   built-in picture of Image1 (banner)
    assets/builtin/image2.bmp  148 x 130, 8 bits   built-in picture of Image2 (right corner)
    assets/builtin/image3.bmp  145 x 115, 8 bits   built-in picture of Image3 (left corner)
    assets/RED.bmp, S.bmp, A.bmp, a.bmp           the sample pictures an editor loads
    assets/icon.png                               the window icon, 64 x 64
    assets/icons/ra-line-composer-<size>.png      the icon at the other hicolor sizes, 16 to 256
    assets/icons/ra-line-composer.svg             the icon, scalable
The output is the same on every run, so a changed file in git means a changed drawing.
"""

import math
import struct
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

BLACK = (0, 0, 0)
RED = (255, 0, 0)
DARK_RED = (110, 0, 0)
DEEP_RED = (50, 0, 0)
WHITE = (255, 255, 255)
GREY = (150, 150, 150)


# ---- canvas -------------------------------------------------------------------------------


class Canvas:
    """An RGB picture, painted by coverage functions that give 0..1 at a pixel centre."""

    def __init__(self, width, height, colour=BLACK):
        self.width, self.height = width, height
        self.pixels = [[list(colour) for _ in range(width)] for _ in range(height)]

    def paint(self, coverage, colour, box=None):
        x0, y0, x1, y1 = box or (0, 0, self.width, self.height)
        x0, y0 = max(0, int(x0)), max(0, int(y0))
        x1, y1 = min(self.width, int(math.ceil(x1))), min(self.height, int(math.ceil(y1)))
        for y in range(y0, y1):
            row = self.pixels[y]
            for x in range(x0, x1):
                a = coverage(x + 0.5, y + 0.5)
                if a <= 0:
                    continue
                a = min(a, 1.0)
                p = row[x]
                for i in range(3):
                    p[i] = p[i] + (colour[i] - p[i]) * a

    def shade(self, colour_at):
        """Sets every pixel to colour_at(x, y)."""
        for y in range(self.height):
            for x in range(self.width):
                self.pixels[y][x] = list(colour_at(x + 0.5, y + 0.5))

    def rgb(self):
        return [[tuple(max(0, min(255, int(round(c)))) for c in p) for p in row]
                for row in self.pixels]


def edge(distance):
    """Coverage of a shape whose border is `distance` away (negative inside), one pixel soft."""
    return max(0.0, min(1.0, 0.5 - distance))


def disc(cx, cy, r):
    return lambda x, y: edge(math.hypot(x - cx, y - cy) - r)


def ring(cx, cy, r, width):
    return lambda x, y: edge(abs(math.hypot(x - cx, y - cy) - r) - width / 2)


def rect(x0, y0, x1, y1):
    return lambda x, y: edge(max(x0 - x, x - x1, y0 - y, y - y1))


def polygon(points):
    """A convex polygon given clockwise on screen (y grows downwards)."""
    edges = []
    for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
        length = math.hypot(bx - ax, by - ay)
        edges.append((ax, ay, (by - ay) / length, -(bx - ax) / length))

    def coverage(x, y):
        return edge(max((x - ax) * nx + (y - ay) * ny for ax, ay, nx, ny in edges))

    return coverage


def segment_distance(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy or 1)
    t = max(0.0, min(1.0, t))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def strokes(lines, width):
    """Polylines drawn with round ends, `width` pixels thick."""
    segments = [(a, b) for line in lines for a, b in zip(line, line[1:])]

    def coverage(x, y):
        d = min(segment_distance(x, y, ax, ay, bx, by) for (ax, ay), (bx, by) in segments)
        return edge(d - width / 2)

    return coverage


def box_of(lines, margin):
    xs = [x for line in lines for x, _ in line]
    ys = [y for line in lines for _, y in line]
    return (min(xs) - margin, min(ys) - margin, max(xs) + margin, max(ys) + margin)


# ---- a stroke font ------------------------------------------------------------------------
# Glyphs on a grid 4 wide and 6 high (y downwards), curves as point runs.


def arc(cx, cy, rx, ry, start, end, steps=12):
    return [(cx + rx * math.cos(math.radians(start + (end - start) * i / steps)),
             cy + ry * math.sin(math.radians(start + (end - start) * i / steps)))
            for i in range(steps + 1)]


GLYPHS = {
    "A": [[(0, 6), (2, 0), (4, 6)], [(0.7, 4), (3.3, 4)]],
    "C": [arc(2.2, 3, 2, 3, -50, -310, 16)],
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    "I": [[(2, 0), (2, 6)], [(1, 0), (3, 0)], [(1, 6), (3, 6)]],
    "L": [[(0, 0), (0, 6), (4, 6)]],
    "M": [[(0, 6), (0, 0), (2, 3.5), (4, 0), (4, 6)]],
    "N": [[(0, 6), (0, 0), (4, 6), (4, 0)]],
    "O": [arc(2, 3, 2, 3, 0, 360, 20)],
    "P": [[(0, 6), (0, 0), (2.5, 0)] + arc(2.5, 1.6, 1.5, 1.6, -90, 90, 8) + [(0, 3.2)]],
    "R": [[(0, 6), (0, 0), (2.5, 0)] + arc(2.5, 1.6, 1.5, 1.6, -90, 90, 8) + [(0, 3.2)],
          [(1.8, 3.2), (4, 6)]],
    "S": [arc(2, 1.5, 1.9, 1.5, -20, -270, 12) + arc(2, 4.5, 1.9, 1.5, -90, 160, 12)],
    "T": [[(0, 0), (4, 0)], [(2, 0), (2, 6)]],
    "a": [arc(2, 4.4, 1.8, 1.6, 0, 360, 18), [(3.8, 2.6), (3.8, 6)]],
    "&": [[(4, 6), (0.8, 1.8)] + arc(1.9, 1.4, 1.1, 1.1, 160, 380, 8)
          + [(0.6, 4.2)] + arc(1.8, 4.8, 1.3, 1.2, 180, 90, 6) + [(3.8, 3.4)]],
    " ": [],
}


def text_lines(text, left, top, scale, spacing=1.6):
    """The polylines of `text`, each glyph `scale` pixels a grid unit."""
    lines = []
    x = left
    for ch in text:
        for line in GLYPHS[ch]:
            lines.append([(x + gx * scale, top + gy * scale) for gx, gy in line])
        x += (4 + spacing) * scale
    return lines


def text_width(text, scale, spacing=1.6):
    return (len(text) * (4 + spacing) - spacing) * scale


def draw_text(canvas, text, left, top, scale, width, colour):
    for line in text_lines(text, left, top, scale):
        canvas.paint(strokes([line], width), colour, box_of([line], width))


def draw_centred(canvas, text, cx, cy, scale, width, colour):
    draw_text(canvas, text, cx - text_width(text, scale) / 2, cy - 3 * scale, scale, width,
              colour)


# ---- file formats -------------------------------------------------------------------------

# The palette of the 8-bit pictures: black to red, red to white, and greys, which is all that
# our red and black drawings need, with soft edges.
PALETTE = ([(round(255 * i / 95), 0, 0) for i in range(96)]
           + [(255, round(255 * i / 63), round(255 * i / 63)) for i in range(1, 64)]
           + [(round(255 * i / 63),) * 3 for i in range(64)]
           + [(round(128 + 127 * i / 31), round(64 * i / 31), 0) for i in range(32)])
PALETTE = PALETTE[:256]


def nearest_index(colour, cache={}):
    if colour not in cache:
        cache[colour] = min(range(len(PALETTE)),
                            key=lambda i: sum((a - b) ** 2 for a, b in zip(PALETTE[i], colour)))
    return cache[colour]


def bmp_file(width, height, bits, compression, palette, pixel_data):
    colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    offset = 14 + 40 + len(colours)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, compression,
                       len(pixel_data), 2835, 2835, len(palette), 0)
    head = b"BM" + struct.pack("<IHHI", offset + len(pixel_data), 0, 0, offset)
    return head + info + colours + pixel_data


def padded(row):
    return row + b"\0" * (-len(row) % 4)


def bmp24(canvas):
    rows = canvas.rgb()[::-1]  # bottom row first
    data = b"".join(padded(bytes(c for r, g, b in row for c in (b, g, r))) for row in rows)
    return bmp_file(canvas.width, canvas.height, 24, 0, [], data)


def indexed_rows(canvas):
    return [[nearest_index(p) for p in row] for row in canvas.rgb()[::-1]]


def bmp8(canvas):
    data = b"".join(padded(bytes(row)) for row in indexed_rows(canvas))
    return bmp_file(canvas.width, canvas.height, 8, 0, PALETTE, data)


def rle8_rows(rows):
    """Run-length coding of 8-bit rows: every pixel of every row written, each row ended."""
    out = bytearray()
    for row in rows:
        x = 0
        while x < len(row):
            run = 1
            while x + run < len(row) and run < 255 and row[x + run] == row[x]:
                run += 1
            out += bytes((run, row[x]))
            x += run
        out += b"\0\0"  # end of line
    out[-2:] = b"\0\1"  # the last end of line becomes the end of the bitmap
    return bytes(out)


def bmp8_rle(canvas):
    return bmp_file(canvas.width, canvas.height, 8, 1, PALETTE, rle8_rows(indexed_rows(canvas)))


def png_rgba(width, height, rgba_rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = b"".join(b"\0" + bytes(c for p in row for c in p) for row in rgba_rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


# ---- the drawings -------------------------------------------------------------------------


def builtin_banner():
    """Image1's built-in picture: a red trace across a dark grid, like an idle scope."""
    c = Canvas(227, 91)
    c.shade(lambda x, y: (max(0, 60 - abs(y - 45.5) * 1.6), 0, 0))
    for gx in range(9, 227, 16):
        c.paint(rect(gx - 0.5, 0, gx + 0.5, 91), DEEP_RED)
    for gy in range(5, 91, 16):
        c.paint(rect(0, gy - 0.5, 227, gy + 0.5), DEEP_RED)
    trace = [(x, 45.5 - 22 * math.sin(x / 227 * 4 * math.pi) * math.exp(-((x - 113) / 90) ** 2))
             for x in range(0, 228, 3)]
    c.paint(strokes([trace], 5), DARK_RED)
    c.paint(strokes([trace], 2), RED)
    c.paint(rect(0, 0, 227, 2), RED)
    c.paint(rect(0, 89, 227, 91), RED)
    return c


def builtin_right_corner():
    """Image2's built-in picture: a radar sweep."""
    c = Canvas(148, 130)
    cx, cy = 74, 65
    for r in (16, 32, 48, 60):
        c.paint(ring(cx, cy, r, 1.5), DARK_RED)
    c.paint(strokes([[(cx - 62, cy), (cx + 62, cy)], [(cx, cy - 62), (cx, cy + 62)]], 1),
            DARK_RED)

    def sweep(x, y):
        angle = math.degrees(math.atan2(y - cy, x - cx)) % 360
        behind = (300 - angle) % 360
        return (0.8 * (1 - behind / 70) if behind < 70 else 0) * edge(
            math.hypot(x - cx, y - cy) - 60)

    c.paint(sweep, RED)
    c.paint(strokes([[(cx, cy), (cx + 60 * math.cos(math.radians(300)),
                                 cy + 60 * math.sin(math.radians(300)))]], 2), RED)
    for bx, by in ((100, 40), (52, 92), (112, 88)):
        c.paint(disc(bx, by, 3.2), WHITE)
    c.paint(ring(cx, cy, 63, 3), RED)
    return c


def builtin_left_corner():
    """Image3's built-in picture: a sight, red on black."""
    c = Canvas(145, 115)
    cx, cy = 72.5, 57.5
    c.paint(ring(cx, cy, 46, 4), RED)
    c.paint(ring(cx, cy, 26, 1.5), DARK_RED)
    c.paint(strokes([[(cx - 54, cy), (cx - 14, cy)], [(cx + 14, cy), (cx + 54, cy)],
                     [(cx, cy - 54), (cx, cy - 14)], [(cx, cy + 14), (cx, cy + 54)]], 3), RED)
    c.paint(disc(cx, cy, 4), WHITE)
    for sx in (-1, 1):
        for sy in (-1, 1):
            corner = [(cx + sx * 66, cy + sy * 40), (cx + sx * 66, cy + sy * 52),
                      (cx + sx * 54, cy + sy * 52)]
            c.paint(strokes([corner], 3), GREY)
    return c


def sample_banner():
    """RED.bmp: the program's name between hazard stripes."""
    w, h = 898, 86
    c = Canvas(w, h)
    c.shade(lambda x, y: (90 * (1 - abs(x - w / 2) / (w / 2)) ** 2, 0, 0))

    def stripes(x0, x1):
        def coverage(x, y):
            if not x0 <= x <= x1:
                return 0
            phase = (x + y) % 28
            return edge(min(phase, 28 - phase) - 7)

        return coverage

    c.paint(stripes(0, 120), RED, (0, 0, 121, h))
    c.paint(stripes(w - 120, w), RED, (w - 121, 0, w, h))
    c.paint(rect(0, 0, w, 3), RED)
    c.paint(rect(0, h - 3, w, h), RED)
    draw_centred(c, "LINE COMPOSER", w / 2, h / 2, 8, 6, WHITE)
    return c


def corner(width, height, letter, shape):
    c = Canvas(width, height)
    cx, cy = width / 2, height / 2
    r = min(width, height) * 0.44
    if shape == "disc":
        c.paint(disc(cx, cy, r), RED)
        c.paint(ring(cx, cy, r - 5, 2), WHITE)
        colour = BLACK
    elif shape == "triangle":
        c.paint(polygon([(cx, cy - r * 1.05), (cx + r * 1.15, cy + r * 0.9),
                         (cx - r * 1.15, cy + r * 0.9)]), RED)
        colour = WHITE
    else:  # diamond
        c.paint(polygon([(cx, cy - r), (cx + r * 1.3, cy), (cx, cy + r), (cx - r * 1.3, cy)]),
                DARK_RED)
        c.paint(ring(cx, cy, r * 0.62, 2), RED)
        colour = WHITE
    scale = r * 0.17
    # Centre the ink, not the glyph box: a triangle's middle sits low, a small letter's ink too.
    lift = {"triangle": -r * 0.15}.get(shape, 0) + (1.4 * scale if letter.islower() else 0)
    draw_centred(c, letter, cx, cy - lift, scale, scale * 0.9, colour)
    return c


# The program's icon on a 64-unit grid (y downwards): a composed line on a black tile with a red
# frame. Both the PNGs and the scalable SVG are drawn from this one description.
ICON_GRID = 64
ICON_TILE = (32, 32, 29)        # centre x, centre y, half side: the red frame's outer edge
ICON_INSIDE = (32, 32, 25)      # the black face inside the frame
ICON_LINES = ([[(15, 22), (49, 22)], [(15, 32), (38, 32)], [(15, 42), (44, 42)]], 4)
ICON_CURSOR = ([[(44, 27), (44, 37)]], 3)
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)  # the hicolor theme's sizes


def square(cx, cy, half):
    return lambda x, y: edge(max(abs(x - cx) - half, abs(y - cy) - half))


def icon(size):
    """The icon as a PNG of size x size pixels; outside the frame it is transparent."""
    k = size / ICON_GRID
    scaled = lambda cx, cy, half: (cx * k, cy * k, half * k)
    scale_lines = lambda lines: [[(x * k, y * k) for x, y in line] for line in lines]
    tile = square(*scaled(*ICON_TILE))
    c = Canvas(size, size)
    c.paint(tile, RED)
    c.paint(square(*scaled(*ICON_INSIDE)), BLACK)
    c.paint(strokes(scale_lines(ICON_LINES[0]), ICON_LINES[1] * k), WHITE)
    c.paint(strokes(scale_lines(ICON_CURSOR[0]), ICON_CURSOR[1] * k), RED)
    rgba = [[p + (round(255 * tile(x + 0.5, y + 0.5)),) for x, p in enumerate(row)]
            for y, row in enumerate(c.rgb())]
    return png_rgba(size, size, rgba)


def icon_svg():
    """The same icon as a scalable SVG."""
    hex_of = lambda colour: "#%02x%02x%02x" % colour

    def square_svg(cx, cy, half, colour):
        return (f'  <rect x="{cx - half}" y="{cy - half}" width="{2 * half}" height="{2 * half}" '
                f'fill="{hex_of(colour)}"/>\n')

    def strokes_svg(lines, width, colour):
        path = " ".join("M " + " L ".join(f"{x} {y}" for x, y in line) for line in lines)
        return (f'  <path d="{path}" fill="none" stroke="{hex_of(colour)}" '
                f'stroke-width="{width}" stroke-linecap="round"/>\n')

    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{ICON_GRID}" height="{ICON_GRID}" '
            f'viewBox="0 0 {ICON_GRID} {ICON_GRID}">\n'
            + square_svg(*ICON_TILE, RED) + square_svg(*ICON_INSIDE, BLACK)
            + strokes_svg(*ICON_LINES, WHITE) + strokes_svg(*ICON_CURSOR, RED)
            + "</svg>\n").encode()


def main():
    builtin = ROOT / "assets" / "builtin"
    builtin.mkdir(parents=True, exist_ok=True)
    (ROOT / "assets" / "icons").mkdir(exist_ok=True)
    outputs = {
        builtin / "image1.bmp": bmp24(builtin_banner()),
        builtin / "image2.bmp": bmp8(builtin_right_corner()),
        builtin / "image3.bmp": bmp8(builtin_left_corner()),
        ROOT / "assets" / "RED.bmp": bmp24(sample_banner()),
        ROOT / "assets" / "S.bmp": bmp8(corner(147, 99, "S", "disc")),
        ROOT / "assets" / "A.bmp": bmp8(corner(171, 105, "A", "triangle")),
        ROOT / "assets" / "a.bmp": bmp8_rle(corner(171, 105, "a", "diamond")),
        ROOT / "assets" / "icon.png": icon(64),
        ROOT / "assets" / "icons" / "ra-line-composer.svg": icon_svg(),
    }
    # The window icon (assets/icon.png) is the 64-pixel one; the others are for the menu.
    for size in ICON_SIZES:
        if size != 64:
            outputs[ROOT / "assets" / "icons" / f"ra-line-composer-{size}.png"] = icon(size)
    for path, data in outputs.items():
        path.write_bytes(data)
        print(f"wrote {path.relative_to(ROOT)} ({len(data)} bytes)")


if __name__ == "__main__":
    main()
