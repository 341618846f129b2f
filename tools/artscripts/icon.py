#!/usr/bin/env python3
"""Draws the game's icon: a pink paw on a round cream badge with a dark rim, on a clear background, at
the sizes a desktop asks for. Each size is drawn on its own (not scaled down), with the edges smoothed by
sampling every pixel on a small grid. Writes <folder>/<size>/quorvale.png for each size; the build runs it:
icon.py <icons folder>."""
import os
import struct
import sys
import zlib

SIZES = [48, 128, 256]
SAMPLES = 4  # per pixel and axis

CLEAR = (0, 0, 0, 0)
RIM = (0x5e, 0x2e, 0x12, 255)
BADGE = (0xff, 0xf1, 0xe0, 255)
PAW = (0xff, 0x3f, 0x8a, 255)

# Ellipses in the unit square (centre x, centre y, radius x, radius y, colour); later ones lie on top.
SHAPES = [
    (0.5, 0.5, 0.48, 0.48, RIM),
    (0.5, 0.5, 0.43, 0.43, BADGE),
    (0.5, 0.64, 0.19, 0.16, PAW),   # the main pad
    (0.28, 0.44, 0.075, 0.095, PAW),  # the four toes, outer ones lower
    (0.41, 0.32, 0.08, 0.10, PAW),
    (0.59, 0.32, 0.08, 0.10, PAW),
    (0.72, 0.44, 0.075, 0.095, PAW),
]


def colour_at(x, y):
    colour = CLEAR
    for cx, cy, rx, ry, c in SHAPES:
        if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0:
            colour = c
    return colour


def pixel(px, py, size):
    """The pixel's colour, averaged over its samples with premultiplied alpha."""
    total = [0, 0, 0, 0]
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            r, g, b, a = colour_at((px + (sx + 0.5) / SAMPLES) / size, (py + (sy + 0.5) / SAMPLES) / size)
            total[0] += r * a
            total[1] += g * a
            total[2] += b * a
            total[3] += a
    if total[3] == 0:
        return CLEAR
    return tuple(round(t / total[3]) for t in total[:3]) + (round(total[3] / SAMPLES ** 2),)


def png(size):
    rows = bytearray()
    for py in range(size):
        rows.append(0)  # no filter
        for px in range(size):
            rows.extend(pixel(px, py, size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) +
            chunk(b"IEND", b""))


def main(folder):
    for size in SIZES:
        out = os.path.join(folder, str(size))
        os.makedirs(out, exist_ok=True)
        with open(os.path.join(out, "quorvale.png"), "wb") as f:
            f.write(png(size))


if __name__ == "__main__":
    main(sys.argv[1])
