#!/usr/bin/env python3
"""Writes src/fonts/character_class_ranges.inc: what the font measurer must know of a character
beyond its glyph, from Python's Unicode Character Database and Unicode's Scripts.txt.

NonspacingMarks: general category Mn, which take no advance of their own.
ZeroWidthInText: default-ignorable code points, which text shaping hides.
ScriptRanges: the code points of the scripts that name a writing system a font must declare
(its languages, or its OpenType layout) before it is used for them.
Usage: tools/make_character_class_ranges.py [Scripts.txt] > src/fonts/character_class_ranges.inc
(Scripts.txt defaults to Debian's unicode-data copy.)
"""
import sys
import unicodedata

# Script (Scripts.txt name) -> writing system enumerator in src/fonts/writing_system.h.
WRITING_SYSTEMS = {
    "Greek": "Greek", "Cyrillic": "Cyrillic", "Armenian": "Armenian", "Hebrew": "Hebrew",
    "Arabic": "Arabic", "Syriac": "Syriac", "Thaana": "Thaana", "Devanagari": "Devanagari",
    "Bengali": "Bengali", "Gurmukhi": "Gurmukhi", "Gujarati": "Gujarati", "Oriya": "Oriya",
    "Tamil": "Tamil", "Telugu": "Telugu", "Kannada": "Kannada", "Malayalam": "Malayalam",
    "Sinhala": "Sinhala", "Thai": "Thai", "Lao": "Lao", "Tibetan": "Tibetan", "Myanmar": "Myanmar",
    "Georgian": "Georgian", "Khmer": "Khmer", "Han": "SimplifiedChinese", "Hiragana": "Japanese",
    "Katakana": "Japanese", "Hangul": "Korean", "Bopomofo": "TraditionalChinese", "Ogham": "Ogham", "Runic": "Runic", "Nko": "Nko",
}


def ranges(holds):
    found, start, last = [], None, None
    for code_point in range(0x110000):
        if holds(code_point):
            start = code_point if start is None else start
            last = code_point
        elif start is not None:
            found.append((start, last))
            start = None
    if start is not None:
        found.append((start, last))
    return found


def table(name, spans):
    items = ["{0x%04X, 0x%04X}" % span for span in spans]
    rows = ["    " + ", ".join(items[i:i + 5]) for i in range(0, len(items), 5)]
    return "constexpr std::array<CodePointRange, %d> %s = {{\n%s}};\n" % (len(spans), name, ",\n".join(rows))


def scripts(path):
    spans = []
    for line in open(path, encoding="utf-8"):
        line = line.split("#")[0].strip()
        if not line:
            continue
        span, script = (part.strip() for part in line.split(";"))
        if script not in WRITING_SYSTEMS:
            continue
        first, _, last = span.partition("..")
        spans.append((int(first, 16), int(last or first, 16), WRITING_SYSTEMS[script]))
    spans.sort()
    joined = []
    for first, last, system in spans:
        if joined and joined[-1][2] == system and first == joined[-1][1] + 1:
            joined[-1] = (joined[-1][0], last, system)
        else:
            joined.append((first, last, system))
    return joined


marks = ranges(lambda c: unicodedata.category(chr(c)) == "Mn")
ignorable = [(0x00AD, 0x00AD), (0x034F, 0x034F), (0x061C, 0x061C), (0x115F, 0x1160), (0x17B4, 0x17B5),
             (0x180B, 0x180F), (0x200B, 0x200F), (0x202A, 0x202E), (0x2060, 0x206F), (0x3164, 0x3164),
             (0xFE00, 0xFE0F), (0xFEFF, 0xFEFF), (0xFFA0, 0xFFA0), (0xFFF0, 0xFFF8), (0x1BCA0, 0x1BCA3),
             (0x1D173, 0x1D17A), (0xE0000, 0xE0FFF)]
systems = scripts(sys.argv[1] if len(sys.argv) > 1 else "/usr/share/unicode/Scripts.txt")
print("// Made by tools/make_character_class_ranges.py (Unicode %s); do not edit." % unicodedata.unidata_version)
print()
print(table("NonspacingMarks", marks))
print(table("ZeroWidthInText", ignorable))
items = ["{0x%04X, 0x%04X, WritingSystem::%s}" % span for span in systems]
rows = ["    " + ", ".join(items[i:i + 3]) for i in range(0, len(items), 3)]
print("constexpr std::array<ScriptRange, %d> ScriptRanges = {{\n%s}};" % (len(systems), ",\n".join(rows)))
