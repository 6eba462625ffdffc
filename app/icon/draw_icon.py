#!/usr/bin/env python3
"""Draws Tovaro's icon and writes app/icon/Tovaro.ico beside this script.

    app/icon/draw_icon.py

The picture is the program's own: a small status grid on a teal card, its
header row and column grey, with worked (yellow) and confirmed (red) cells.
Two sizes, 16 and 32 pixels, 32-bit colour with an AND mask, as every
Windows since XP reads them. The output is checked in; run this again only
when the picture changes.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

TEAL = (0, 128, 128)
FRAME = (0, 64, 64)
WHITE = (255, 255, 255)
HEADER = (192, 192, 192)
LINE = (96, 96, 96)
WORKED = (255, 224, 64)
CONFIRMED = (220, 40, 40)

# Which cells of the 4 by 4 body are worked (w) or confirmed (c).
MARKS = ["c.w.",
         ".wc.",
         "w..c",
         ".c.w"]


def draw(size):
    """Rows of (r, g, b, a), top row first."""
    pixels = [[(0, 0, 0, 0)] * size for _ in range(size)]

    def fill(x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(size, y1)):
            for x in range(max(0, x0), min(size, x1)):
                pixels[y][x] = colour + (255,)

    fill(0, 0, size, size, FRAME)
    fill(1, 1, size - 1, size - 1, TEAL)
    cells = 5                       # a header row and column, then four
    margin = 2 if size >= 32 else 1
    cell = (size - 2 * margin) // cells
    origin = (size - cell * cells - 1) // 2  # the closing line is one more
    for row in range(cells):
        for col in range(cells):
            x0 = origin + col * cell
            y0 = origin + row * cell
            if row == 0 or col == 0:
                colour = HEADER
            else:
                mark = MARKS[row - 1][col - 1]
                colour = WORKED if mark == "w" else CONFIRMED if mark == "c" else WHITE
            fill(x0, y0, x0 + cell, y0 + cell, LINE)
            fill(x0 + 1, y0 + 1, x0 + cell, y0 + cell, colour)
    end = origin + cell * cells
    fill(origin, end, end + 1, end + 1, LINE)
    fill(end, origin, end + 1, end + 1, LINE)
    return pixels


def image(size):
    """One icon image: BITMAPINFOHEADER, BGRA rows bottom-up, AND mask."""
    pixels = draw(size)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = b"".join(bytes((b, g, r, a)) for row in reversed(pixels) for (r, g, b, a) in row)
    stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(pixels):
        bits = bytearray(stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + colour + bytes(mask)


def main():
    sizes = [32, 16]
    images = [image(s) for s in sizes]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in zip(sizes, images):
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out += b"".join(images)
    with open(os.path.join(HERE, "Tovaro.ico"), "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main()
