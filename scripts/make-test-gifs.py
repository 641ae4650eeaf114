#!/usr/bin/env python3
"""Writes the small animated GIFs of tests/fixtures: drawn here, LZW-coded here."""
import math
import os
import struct
import sys


def lzw(indices, min_size):
    clear, end = 1 << min_size, (1 << min_size) + 1
    width, next_code, table = min_size + 1, end + 1, {}
    bits, held, out = 0, 0, bytearray()

    def put(code):
        nonlocal bits, held
        bits |= code << held
        held += width
        while held >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            held -= 8

    put(clear)
    prefix = indices[0]
    for c in indices[1:]:
        key = (prefix, c)
        if key in table:
            prefix = table[key]
            continue
        put(prefix)
        if next_code < 4096:
            table[key] = next_code
            next_code += 1
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            put(clear)
            table, width, next_code = {}, min_size + 1, end + 1
        prefix = c
    put(prefix)
    put(end)
    if held:
        out.append(bits & 0xFF)
    data = bytearray([min_size])
    for i in range(0, len(out), 255):
        chunk = out[i:i + 255]
        data += bytes([len(chunk)]) + chunk
    return data + b"\0"


def gif(width, height, colours, frames, loop=0):
    """frames: (left, top, w, h, indices, delay_cs, disposal, transparent index or None)."""
    bits = max(1, math.ceil(math.log2(len(colours))))
    colours = colours + [(0, 0, 0)] * ((1 << bits) - len(colours))
    out = bytearray(b"GIF89a" + struct.pack("<HHBBB", width, height, 0xF0 | (bits - 1), 0, 0))
    for r, g, b in colours:
        out += bytes([r, g, b])
    out += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01" + struct.pack("<H", loop) + b"\0"
    for left, top, w, h, indices, delay, disposal, transparent in frames:
        packed = (disposal << 2) | (1 if transparent is not None else 0)
        out += b"\x21\xF9\x04" + struct.pack("<BHB", packed, delay, transparent or 0) + b"\0"
        out += b"\x2C" + struct.pack("<HHHHB", left, top, w, h, 0)
        out += lzw(indices, max(2, bits))
    return bytes(out + b"\x3B")


def disc(w, h, cx, cy, r, inside, outside):
    return [inside if (x - cx) ** 2 + (y - cy) ** 2 <= r * r else outside for y in range(h) for x in range(w)]


def main(folder):
    colours = [(255, 255, 255), (220, 40, 40), (40, 160, 60), (40, 80, 220), (250, 200, 30), (0, 0, 0)]
    # A ball crossing a white square, looping for ever.
    frames = []
    for n in range(8):
        frames.append((0, 0, 48, 48, disc(48, 48, 8 + n * 32 // 7, 24, 7, 1 + n % 3, 0), 12, 1, None))
    with open(os.path.join(folder, "animated.gif"), "wb") as f:
        f.write(gif(48, 48, colours, frames))
    # A yellow star blinking on a transparent ground: the page shows through.
    star = [4 if abs(x - 16) + abs(y - 16) < 10 or abs(x - 16) < 2 or abs(y - 16) < 2 else 5
            for y in range(32) for x in range(32)]
    frames = [(0, 0, 32, 32, star, 40, 1, 5),
              (8, 8, 16, 16, disc(16, 16, 8, 8, 6, 2, 5), 40, 2, 5)]
    with open(os.path.join(folder, "transparent-animated.gif"), "wb") as f:
        f.write(gif(32, 32, colours, frames))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "tests", "fixtures"))
