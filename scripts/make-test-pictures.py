#!/usr/bin/env python3
"""Writes the still test pictures of tests/fixtures (PNG, BMP and a transparent GIF), drawn here."""
import importlib.util
import math
import os
import struct
import sys
import zlib

_gifs_module = importlib.util.spec_from_file_location("gifs", os.path.join(os.path.dirname(__file__), "make-test-gifs.py"))
gifs = importlib.util.module_from_spec(_gifs_module)
_gifs_module.loader.exec_module(gifs)


def png(width, height, pixel):
    """pixel(x, y) -> (r, g, b, a)."""
    rows = b"".join(b"\0" + bytes(c for x in range(width) for c in pixel(x, y)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def bmp(width, height, pixel):
    """24-bit, bottom row first; pixel(x, y) -> (r, g, b)."""
    stride = (width * 3 + 3) & ~3
    body = bytearray()
    for y in reversed(range(height)):
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            row += bytes([b, g, r])
        body += row + b"\0" * (stride - len(row))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(body), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    return header + info + bytes(body)


def landscape(x, y):
    """64 x 40: a sky fading to the horizon, a sun, two hills and a lake."""
    sun = (x - 46) ** 2 + (y - 11) ** 2 <= 36
    hill = y > 26 - 8 * math.sin(x / 64 * math.pi) or y > 30 - 5 * math.sin((x - 30) / 20)
    if sun:
        return (250, 200, 40, 255)
    if y >= 34:
        return (40, 90, 170, 255)
    if hill:
        return (50, 140 - (y - 18) * 2, 60, 255)
    return (110 + y * 3, 170 + y * 2, 240, 255)


def tile(x, y):
    """24 x 24 background tile: pale paper with a faint diamond."""
    d = abs(x - 12) + abs(y - 12)
    return (236, 240, 246, 255) if d != 10 else (214, 222, 236, 255)


def stripes(x, y):
    """32 x 16 of slanted coloured stripes."""
    band = ((x + y) // 4) % 3
    return [(200, 60, 60), (60, 160, 80), (60, 90, 200)][band]


def main(folder):
    with open(os.path.join(folder, "landscape.png"), "wb") as f:
        f.write(png(64, 40, landscape))
    with open(os.path.join(folder, "tile.png"), "wb") as f:
        f.write(png(24, 24, tile))
    with open(os.path.join(folder, "stripes.bmp"), "wb") as f:
        f.write(bmp(32, 16, stripes))
    # A green round badge with a white tick on a transparent ground, one frame.
    colours = [(0, 0, 0), (30, 150, 70), (255, 255, 255)]
    badge = []
    for y in range(24):
        for x in range(24):
            inside = (x - 11.5) ** 2 + (y - 11.5) ** 2 <= 11 ** 2
            # A tick: down from (6, 12) to (10, 16), then up to (18, 8), two pixels thick.
            tick = (6 <= x <= 10 and y - x in (6, 7)) or (10 <= x <= 18 and x + y in (26, 27))
            badge.append(2 if tick else (1 if inside else 0))
    data = gifs.gif(24, 24, colours, [(0, 0, 24, 24, badge, 0, 0, 0)])
    # One frame needs no loop block.
    data = data.replace(b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", b"")
    with open(os.path.join(folder, "badge.gif"), "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "tests", "fixtures"))
