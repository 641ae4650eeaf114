#!/usr/bin/env python3
"""Writes src/text/line_break_ranges.inc from the Unicode line-breaking data (LineBreak.txt).

Each range of code points gets the part it plays where a line may break between characters of
wide scripts (Chinese, Japanese, Korean):
  Ideographic     ID, H2, H3 and the emoji classes: a line may break on either side
  NoBreakBefore   CL CP EX IS NS CJ IN CM SY and the closing quotation marks (QU of category Pf),
                  and the vowel and final jamo JV JT
  NoBreakAfter    OP, the opening quotation marks (QU of category Pi), the leading jamo JL
  Glue            GL WJ ZWJ: never a break on either side
  Dash            B2: no break between two of them
  BreakAfter      ZW (the zero-width space): a break may always follow it
  Space           SP: lines break after spaces, never before them, by rules of their own
Everything else (letters, digits, spaces, ...) is left out and plays no part of its own.
Usage: tools/make_line_break_ranges.py [/usr/share/unicode/LineBreak.txt] > src/text/line_break_ranges.inc
(LineBreak.txt comes with Debian's unicode-data package.)
"""
import sys
import unicodedata

ROLES = {
    "ID": "Ideographic", "H2": "Ideographic", "H3": "Ideographic", "EB": "Ideographic", "EM": "Ideographic",
    "CL": "NoBreakBefore", "CP": "NoBreakBefore", "EX": "NoBreakBefore", "IS": "NoBreakBefore",
    "NS": "NoBreakBefore", "CJ": "NoBreakBefore", "IN": "NoBreakBefore", "CM": "NoBreakBefore",
    "SY": "NoBreakBefore", "JV": "NoBreakBefore", "JT": "NoBreakBefore",
    "OP": "NoBreakAfter", "JL": "NoBreakAfter",
    "GL": "Glue", "WJ": "Glue", "ZWJ": "Glue",
    "B2": "Dash",
    "ZW": "BreakAfter",
    "SP": "Space",
}


def role_of(code_point, line_class):
    if line_class == "QU":
        category = unicodedata.category(chr(code_point))
        return {"Pi": "NoBreakAfter", "Pf": "NoBreakBefore"}.get(category)
    return ROLES.get(line_class)


def read(path):
    header, spans = None, []
    with open(path, encoding="utf-8") as data:
        for line in data:
            if header is None and line.startswith("# LineBreak-"):
                header = line[2:].strip()
            body = line.split("#", 1)[0].strip()
            if not body:
                continue
            points, line_class = (field.strip() for field in body.split(";"))
            first, _, last = points.partition("..")
            first = int(first, 16)
            last = int(last, 16) if last else first
            for code_point in range(first, last + 1):
                role = role_of(code_point, line_class)
                if role:
                    spans.append((code_point, role))
    return header, spans


def joined(points):
    out = []
    for code_point, role in sorted(points):
        if out and out[-1][2] == role and code_point == out[-1][1] + 1:
            out[-1] = (out[-1][0], code_point, role)
        else:
            out.append((code_point, code_point, role))
    return out


path = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/unicode/LineBreak.txt"
header, points = read(path)
spans = joined(points)
print("// Made by tools/make_line_break_ranges.py from %s; do not edit." % header)
print()
items = ["{0x%04X, 0x%04X, BreakRole::%s}" % span for span in spans]
rows = ["    " + ", ".join(items[i:i + 3]) for i in range(0, len(items), 3)]
print("constexpr std::array<BreakRoleRange, %d> BreakRoleRanges = {{\n%s}};" % (len(spans), ",\n".join(rows)))
