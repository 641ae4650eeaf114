#!/usr/bin/env python3
"""Writes src/text/word_character_ranges.inc: the letters and digits (general categories L*
and N*) below U+2E80, which make words for word selection, from Python's Unicode Character
Database. Chinese and the scripts after it have no spaces between words, so none of them is listed.
Usage: tools/make_word_character_ranges.py > src/text/word_character_ranges.inc
"""
import unicodedata

FIRST_WITHOUT_WORDS = 0x2E80


def holds(code_point):
    return unicodedata.category(chr(code_point))[0] in "LN"


spans, start = [], None
for code_point in range(FIRST_WITHOUT_WORDS + 1):
    inside = code_point < FIRST_WITHOUT_WORDS and holds(code_point)
    if inside and start is None:
        start = code_point
    elif not inside and start is not None:
        spans.append((start, code_point - 1))
        start = None
items = ["{0x%04X, 0x%04X}" % span for span in spans]
rows = ["    " + ", ".join(items[i:i + 5]) for i in range(0, len(items), 5)]
print("// Made by tools/make_word_character_ranges.py (Unicode %s); do not edit." % unicodedata.unidata_version)
print()
print("constexpr std::array<WordCharacterRange, %d> WordCharacterRanges = {{\n%s}};" % (len(spans), ",\n".join(rows)))
