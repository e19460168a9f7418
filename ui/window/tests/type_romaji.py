#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Types kana in romaji into Tamoro in a mixture of spellings, reading the
guide over AT-SPI, and checks that no key was a miss.

Usage: type_romaji.py CAPTION KANA COUNT
Start it once the program runs on DISPLAY with accessibility on and the
romaji course (or a romaji lesson) in force. Once the main window is
active and named CAPTION, space starts the challenge; the practice row's
text must then begin with KANA on its first line. Each time the guide (the
row's second line) begins with a spelling that has another, the other one
is typed (shi as si and si as shi, tsu and tu, ja and zya, nn and n', a
doubled consonant as xtu and xtu as the doubled consonant), else the
guide's first key; every spelling used is printed. At the finish the
wrong keystrokes shown must be 0/COUNT."""

import sys

from tamoro_atspi import active_practice_row, fail, key, label_holding, pump_until, text_of

# The other spelling of each, as the input methods take both.
OTHER = {"shi": "si", "si": "shi", "tsu": "tu", "tu": "tsu", "ja": "zya", "zya": "ja",
         "nn": "n'", "n'": "nn"}
DOUBLED = "bcdfghjkmprstvwxyz"
KEYSYMS = {"'": "apostrophe", "-": "minus", " ": "space", ",": "comma", ".": "period"}


def guide_of(row):
    lines = text_of(row).split("\n")
    return lines[1] if len(lines) > 1 else ""


def keys_for(guide):
    """The keys to type next, and the spelling they stand for."""
    for spelling in sorted(OTHER, key=len, reverse=True):
        if guide.startswith(spelling):
            return OTHER[spelling], spelling + "->" + OTHER[spelling]
    if guide.startswith("xtu") and len(guide) > 3 and guide[3] in DOUBLED:
        return guide[3], "xtu->" + guide[3] * 2
    if len(guide) > 1 and guide[0] == guide[1] and guide[0] in DOUBLED:
        return "xtu", guide[:2] + "->xtu"
    return guide[0], None


def main():
    caption, kana, count = sys.argv[1:]
    row = active_practice_row(caption)
    key("space")
    pump_until(lambda: guide_of(row), "the guide below the line")
    if not text_of(row).startswith(kana):
        fail("the row reads %r, expected it to begin with %r" % (text_of(row), kana))
    used = []
    while True:
        guide = guide_of(row)
        if not guide:
            break
        keys, spelling = keys_for(guide)
        if spelling:
            used.append(spelling)
        # A key may change nothing to be seen (the h of shi after s, which si
        # had guided), but the keys together complete a kana or take a key
        # off the guide.
        before = text_of(row)
        for k in keys:
            key(KEYSYMS.get(k, k))
        pump_until(lambda: text_of(row) != before, "the row to change after %r" % keys)
    print("spellings: " + " ".join(used))
    wrong = pump_until(lambda: label_holding("/" + count), "the wrong keystrokes at the finish")
    print("wrong keystrokes: " + wrong)
    if wrong != "0/" + count:
        fail("the romaji typed gave %s wrong keystrokes" % wrong)


if __name__ == "__main__":
    main()
