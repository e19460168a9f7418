#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes BITMAP_OK.svg and BITMAP_NO.svg: the teacher figure holding up a
card with a red circle (after a correct key) or a red cross (after a wrong
key). Both pictures share the one figure drawn here, so edit the figure in
this script and run it again (python3 draw_teacher.py) rather than editing
the two SVG files apart."""

from pathlib import Path

HEADER = """<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
  <!-- Written by draw_teacher.py: edit that script and run it again. -->
  <rect width="100" height="100" fill="#ffffff"/>
"""

# The card on its stick; the hand of the raised arm, drawn later, grips the stick.
CARD = """  <!-- the card, held up on a stick -->
  <line x1="66" y1="48" x2="72" y2="36" stroke="#000000" stroke-width="4" stroke-linecap="round"/>
  <line x1="66" y1="48" x2="72" y2="36" stroke="#b07838" stroke-width="2" stroke-linecap="round"/>
  <circle cx="76" cy="21" r="17" fill="#ffffff" stroke="#000000" stroke-width="1.5"/>
"""

SIGNS = {
    "BITMAP_OK": """  <circle cx="76" cy="21" r="11" fill="none" stroke="#e01818" stroke-width="4.5"/>
""",
    "BITMAP_NO": """  <path d="M68 13 L84 29 M84 13 L68 29" stroke="#e01818" stroke-width="4.5"
        stroke-linecap="round"/>
""",
}

FIGURE = """  <!-- the raised arm -->
  <path d="M50 78 L64 50" stroke="#000000" stroke-width="10" stroke-linecap="round"/>
  <path d="M50 78 L64 50" stroke="#3a5a9a" stroke-width="8" stroke-linecap="round"/>
  <circle cx="66" cy="47" r="4.5" fill="#ffd8b0" stroke="#000000"/>
  <!-- the body: jacket, collar and tie -->
  <path d="M10 100 V86 Q10 72 24 70 H46 Q60 72 60 86 V100 Z" fill="#3a5a9a" stroke="#000000"/>
  <path d="M29 70 L35 82 L41 70 Z" fill="#ffffff" stroke="#000000"/>
  <path d="M33.5 73 L35 82 L36.5 73 Z" fill="#d03030"/>
  <line x1="35" y1="82" x2="35" y2="100" stroke="#000000"/>
  <!-- the head: neck, face, hair and ears -->
  <rect x="31" y="62" width="8" height="9" fill="#ffd8b0" stroke="#000000"/>
  <circle cx="35" cy="50" r="15" fill="#ffd8b0" stroke="#000000"/>
  <path d="M20.5 50 Q19 33 35 33 Q51 33 49.5 50 Q47 41 40 40 Q31 44 22 45 Z" fill="#4a2c1a"
        stroke="#000000"/>
  <circle cx="20" cy="52" r="2.5" fill="#ffd8b0" stroke="#000000"/>
  <circle cx="50" cy="52" r="2.5" fill="#ffd8b0" stroke="#000000"/>
  <!-- the face: glasses, eyes, cheeks and a smile -->
  <circle cx="29" cy="51" r="4" fill="#ffffff" stroke="#000000"/>
  <circle cx="41" cy="51" r="4" fill="#ffffff" stroke="#000000"/>
  <line x1="33" y1="51" x2="37" y2="51" stroke="#000000"/>
  <circle cx="29" cy="51.5" r="1.3" fill="#000000"/>
  <circle cx="41" cy="51.5" r="1.3" fill="#000000"/>
  <circle cx="24.5" cy="57.5" r="2" fill="#f8a0a0"/>
  <circle cx="45.5" cy="57.5" r="2" fill="#f8a0a0"/>
  <path d="M30 58 Q35 63 40 58" fill="none" stroke="#000000" stroke-width="1.2"
        stroke-linecap="round"/>
</svg>
"""


def main() -> None:
    here = Path(__file__).resolve().parent
    for name, sign in SIGNS.items():
        (here / f"{name}.svg").write_text(HEADER + CARD + sign + FIGURE, encoding="utf-8")


if __name__ == "__main__":
    main()
