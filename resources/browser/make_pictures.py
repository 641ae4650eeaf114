#!/usr/bin/env python3
"""Draws the browser's pictures: the animated logo (a strip of frames, 120 x 33 each) and the
window icon. Standard library only; run it again after changing a drawing."""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
FRAMES = 12
W, H = 120, 33
SAMPLES = 4  # supersampling per axis, for smooth edges


def write_png(path, width, height, pixel_rows):
    raw = b"".join(b"\x00" + bytes(row) for row in pixel_rows)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def over(dst, src, alpha):
    return mix(dst, src, max(0.0, min(1.0, alpha)))


def globe_colour(x, y, cx, cy, r, phase):
    """The globe at sub-pixel (x, y): ocean, drifting meridians and a latitude band; None outside."""
    dx, dy = (x - cx) / r, (y - cy) / r
    d2 = dx * dx + dy * dy
    if d2 > 1.0:
        return None
    dz = math.sqrt(1.0 - d2)
    shade = 0.55 + 0.45 * (0.6 * dz - 0.4 * dx - 0.3 * dy + 0.3)
    colour = (40 * shade, 110 * shade, 200 * shade)
    lon = math.atan2(dx, dz) + phase
    lat = math.asin(max(-1.0, min(1.0, dy)))
    if abs(math.sin(lon * 3)) < 0.12 or abs(math.sin(lat * 3)) < 0.10:
        colour = mix(colour, (235, 245, 255), 0.75)
    return colour


def logo_frame(k):
    phase = 2 * math.pi * k / FRAMES
    top, bottom = (28, 52, 112), (14, 26, 64)
    rows = []
    for py in range(H):
        row = []
        for px in range(W):
            acc = [0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = px + (sx + 0.5) / SAMPLES
                    y = py + (sy + 0.5) / SAMPLES
                    c = mix(top, bottom, y / H)
                    g = globe_colour(x, y, 17.0, 16.5, 13.0, phase)
                    if g is not None:
                        c = g
                    # three lines of "text" being written, one word at a time
                    for line in range(3):
                        ly = 8.5 + line * 8
                        length = 50 + 28 * ((k + 4 * line) % FRAMES) / (FRAMES - 1)
                        if 38 <= x <= 38 + length and abs(y - ly) <= 1.6:
                            word = int((x - 38) / 9)
                            if (x - 38) - word * 9 < 7.5:
                                c = mix((150, 200, 255), (255, 255, 255), line / 2)
                    # the caret following the newest line
                    caret_line = k % 3
                    caret_x = 38 + 50 + 28 * ((k + 4 * caret_line) % FRAMES) / (FRAMES - 1) + 3
                    if abs(x - caret_x) <= 0.8 and abs(y - (8.5 + caret_line * 8)) <= 3.5:
                        c = (255, 210, 80)
                    for i in range(3):
                        acc[i] += c[i]
            n = SAMPLES * SAMPLES
            row.extend(int(round(v / n)) for v in acc)
            row.append(255)
        rows.append(row)
    return rows


def icon(size=32):
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = px + (sx + 0.5) / SAMPLES
                    y = py + (sy + 0.5) / SAMPLES
                    c = None
                    # a page with a folded corner behind the globe
                    if 9 <= x <= 29 and 2 <= y <= 30 and not (x > 23 and y < 8 and (x - 23) > (y - 2)):
                        c = (250, 250, 250)
                        if abs(x - 9) < 1 or abs(x - 29) < 1 or abs(y - 2) < 1 or abs(y - 30) < 1:
                            c = (90, 90, 90)
                        for line in range(4):
                            if 17 <= x <= 27 and abs(y - (12 + line * 5)) <= 0.9:
                                c = (60, 90, 160)
                    g = globe_colour(x, y, 10.0, 20.0, 8.5, 0.6)
                    if g is not None:
                        c = g
                    if c is not None:
                        for i in range(3):
                            acc[i] += c[i]
                        acc[3] += 255
            n = SAMPLES * SAMPLES
            a = acc[3] / n
            if a > 0:
                row.extend(int(round(acc[i] / (acc[3] / 255))) for i in range(3))
            else:
                row.extend((0, 0, 0))
            row.append(int(round(a)))
        rows.append(row)
    return rows


def main():
    frames = [logo_frame(k) for k in range(FRAMES)]
    strip = [sum((frames[k][y] for k in range(FRAMES)), []) for y in range(H)]
    write_png(os.path.join(HERE, "logo_frames.png"), W * FRAMES, H, strip)
    write_png(os.path.join(HERE, "browser_icon.png"), 32, 32, icon())


if __name__ == "__main__":
    main()
