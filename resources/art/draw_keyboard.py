#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes BITMAP_KEYBORD.svg: the character keys of a Japanese (JIS) keyboard
as raised keys in four staggered rows, each key with its ASCII legends and
its kana legend, tinted by the finger that strikes it, and the bottom row's
key columns labelled vertically with their finger.

The keys are laid out from the tables below; change them here and run the
script again (python3 draw_keyboard.py) rather than editing the SVG by hand.
The program finds each character's key from the same geometry and legends in
ui/pictures/keyboard_chart.cpp, which a test checks against this picture:
change both together.
The window shows only the left 585 of the picture's 587 columns, and its
client area is narrower still, so nothing is drawn right of x 560."""

from pathlib import Path
from xml.sax.saxutils import escape

WIDTH, HEIGHT = 587, 269
PITCH = 42  # distance between neighbouring keys, pixels
KEY = 40  # outer size of a key
LEFT, TOP = 14, 10  # top-left corner of the "1" key
FONT = 'font-family="IPAGothic"'

# Each row: its offset to the right of the top row in key widths, then its
# keys as (unshifted legend, shifted legend or "", kana legend).
ROWS = [
    (0.0, [("1", "!", "ぬ"), ("2", '"', "ふ"), ("3", "#", "あ"), ("4", "$", "う"),
           ("5", "%", "え"), ("6", "&", "お"), ("7", "'", "や"), ("8", "(", "ゆ"),
           ("9", ")", "よ"), ("0", "", "わ"), ("-", "=", "ほ"), ("^", "~", "へ"),
           ("¥", "|", "ー")]),
    (0.5, [("Q", "", "た"), ("W", "", "て"), ("E", "", "い"), ("R", "", "す"),
           ("T", "", "か"), ("Y", "", "ん"), ("U", "", "な"), ("I", "", "に"),
           ("O", "", "ら"), ("P", "", "せ"), ("@", "`", "゛"), ("[", "{", "゜")]),
    (0.75, [("A", "", "ち"), ("S", "", "と"), ("D", "", "し"), ("F", "", "は"),
            ("G", "", "き"), ("H", "", "く"), ("J", "", "ま"), ("K", "", "の"),
            ("L", "", "り"), (";", "+", "れ"), (":", "*", "け"), ("]", "}", "む")]),
    (1.25, [("Z", "", "つ"), ("X", "", "さ"), ("C", "", "そ"), ("V", "", "ひ"),
            ("B", "", "こ"), ("N", "", "み"), ("M", "", "も"), (",", "<", "ね"),
            (".", ">", "る"), ("/", "?", "め"), ("\\", "_", "ろ")]),
]

# The finger of each key column (the n-th key of every row); columns beyond
# the list belong to the right little finger.
FINGERS = ["小指", "薬指", "中指", "人差し指", "人差し指",
           "人差し指", "人差し指", "中指", "薬指", "小指"]
HOME_KEYS = {"F", "J"}

# (face, base) colours: the little- and middle-finger columns cream, the
# others white, the home keys green.
CREAM = ("#fff2c0", "#d4c488")
WHITE = ("#ffffff", "#c4c4c4")
GREEN = ("#b4eab4", "#7cb87c")


def finger(column: int) -> str:
    return FINGERS[min(column, len(FINGERS) - 1)]


def colours(column: int, legend: str) -> tuple[str, str]:
    if legend in HOME_KEYS:
        return GREEN
    return CREAM if finger(column) in ("小指", "中指") else WHITE


def text(x: float, y: float, size: int, fill: str, body: str, anchor: str = "start") -> str:
    return (f'<text x="{x:g}" y="{y:g}" {FONT} font-size="{size}" fill="{fill}" '
            f'text-anchor="{anchor}">{escape(body)}</text>')


def ascii_legend(x: float, y: float, body: str) -> str:
    """A legend at 12 px. IPAGothic draws the backslash as a yen sign, so the
    backslash is drawn as a stroke instead."""
    if body == "\\":
        return f'<path d="M{x + 0.5:g} {y - 9:g} L{x + 5.5:g} {y + 1:g}" stroke="#000000"/>'
    return text(x, y, 12, "#000000", body)


def key(x: float, y: float, column: int, legends: tuple[str, str, str]) -> list[str]:
    """A raised key: a darker base with the lighter top face set towards its
    top, the ASCII legends on the left of the face and the kana on the right."""
    plain, shifted, kana = legends
    face, base = colours(column, plain)
    parts = [
        f'<rect x="{x + 0.5:g}" y="{y + 0.5:g}" width="{KEY - 1}" height="{KEY - 1}" rx="4" '
        f'fill="{base}" stroke="#404040"/>',
        f'<rect x="{x + 4:g}" y="{y + 2:g}" width="{KEY - 8}" height="{KEY - 9}" rx="3" '
        f'fill="{face}" stroke="#909090" stroke-width="0.5"/>',
    ]
    if plain.isascii() and plain.isalpha():
        parts.append(text(x + 7, y + 18, 14, "#000000", plain))
    else:
        parts.append(ascii_legend(x + 7, y + 15, shifted))
        parts.append(ascii_legend(x + 7, y + 29, plain))
    parts.append(text(x + KEY - 6, y + 30, 12, "#b00000", kana, "end"))
    return parts


def finger_label(x: float, y: float, name: str) -> list[str]:
    """The finger's name written vertically, one character under the other."""
    return [text(x, y + 15 * (i + 1), 14, "#000000", ch, "middle") for i, ch in enumerate(name)]


def drawing() -> list[str]:
    parts = [f'<rect width="{WIDTH}" height="{HEIGHT}" fill="#ffffff"/>']
    for row, (offset, keys) in enumerate(ROWS):
        y = TOP + row * PITCH
        for column, legends in enumerate(keys):
            parts += key(LEFT + (offset + column) * PITCH, y, column, legends)
    offset, keys = ROWS[-1]
    label_top = TOP + len(ROWS) * PITCH + 4
    for column in range(len(FINGERS)):
        centre = LEFT + (offset + column) * PITCH + KEY / 2
        parts += finger_label(centre, label_top, finger(column))
    return parts


def main() -> None:
    lines = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
        f'viewBox="0 0 {WIDTH} {HEIGHT}">',
        "  <!-- Written by draw_keyboard.py: edit that script and run it again. -->",
    ]
    lines += ["  " + part for part in drawing()]
    lines.append("</svg>")
    out = Path(__file__).resolve().parent / "BITMAP_KEYBORD.svg"
    out.write_text("\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
