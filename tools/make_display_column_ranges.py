#!/usr/bin/env python3
"""Writes src/text/display_column_ranges.inc from Python's Unicode Character Database.

Wide: East Asian Wide and Fullwidth characters, runs joined across unassigned code points, and
the planes of CJK ideographs wide whole (unassigned code points there default to wide). Zero:
nonspacing and enclosing marks, and the zero-width format characters.
Usage: tools/make_display_column_ranges.py > src/text/display_column_ranges.inc
"""
import unicodedata


def ranges(holds):
    found, start, last = [], None, None
    for code_point in range(0x110000):
        character = chr(code_point)
        if unicodedata.category(character) != "Cn" and holds(character):
            start = code_point if start is None else start
            last = code_point
        elif unicodedata.category(character) != "Cn" and start is not None:
            found.append((start, last))
            start = None
    if start is not None:
        found.append((start, last))
    return found


def joined(spans):
    out = []
    for first, last in sorted(spans):
        if out and first <= out[-1][1] + 1:
            out[-1] = (out[-1][0], max(last, out[-1][1]))
        else:
            out.append((first, last))
    return out


def table(name, spans):
    items = ["{0x%04X, 0x%04X}" % span for span in spans]
    rows = ["    " + ", ".join(items[i:i + 5]) for i in range(0, len(items), 5)]
    return "constexpr std::array<CodePointRange, %d> %s = {{\n%s}};\n" % (len(spans), name, ",\n".join(rows))


wide = ranges(lambda c: unicodedata.east_asian_width(c) in ("W", "F"))
wide = joined(wide + [(0xF900, 0xFAFF), (0x1FA70, 0x1FAFF), (0x20000, 0x3FFFD)])
zero = ranges(lambda c: unicodedata.category(c) in ("Mn", "Me"))
zero = joined(zero + [(0x200B, 0x200F), (0x2060, 0x2064), (0xFEFF, 0xFEFF)])
print("// Made by tools/make_display_column_ranges.py (Unicode %s); do not edit." % unicodedata.unidata_version)
print()
print(table("WideRanges", wide))
print(table("ZeroWidthRanges", zero), end="")
