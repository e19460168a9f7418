#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Types a kana lesson into Tamoro without a miss, reading each next
character over AT-SPI, and checks what the lesson does at its finish.

Usage: type_lesson.py CAPTION COUNT ADDED UNLOCKED WORDS
Start it once the program runs on DISPLAY with accessibility on; it reads
what it needs as it goes, listening for no event. Once the main window is
active and named CAPTION, space starts the lesson's challenge; the
character at the practice row's caret is typed COUNT times, each as the
kana layout's keysym (a space as the space bar), waiting for the caret to
move on. Checks: each line shown is words of the word list WORDS in whole,
separated by spaces (a made-up one at most), none starting with a voicing
mark; the balloon then names each key of ADDED (「ｼ」 for ｼ), the
teacher's words after the verdict; the next space shows a line of the keys
of UNLOCKED only, which holds a key of ADDED. With a COUNT of 0 it checks
the first line alone, that it holds only keys of UNLOCKED; with ADDED
empty it types the COUNT characters and checks each line it showed, the
last holding as many cells as the count leaves it, its last a word's."""

import sys

from tamoro_atspi import (active_practice_row, caret_of, character_at_caret, fail, key,
                          label_holding, pump_until, text_of)

ADDED_WORDS = "新しいキー"
CELLS = 20
MARKS = "ﾞﾟ"


def kana_words(path):
    """The typed forms of the word list's kana section."""
    with open(path, "rb") as f:
        lines = f.read().decode("cp932").split("\n")
    count = int(lines[1].split()[1])
    return {line.split("\t")[0] for line in lines[2:2 + count]}


def check_line(line, words):
    """A line of whole words, separated by spaces, at most one not listed."""
    tokens = line.split()
    if not tokens:
        fail("a line without words: %r" % line)
    if any(t[0] in MARKS for t in tokens):
        fail("a word starts with a voicing mark: %r" % line)
    if "  " in line.strip(" "):
        fail("words separated by more than one space: %r" % line)
    unlisted = [t for t in tokens if t not in words]
    if len(unlisted) > 1:
        fail("words not in the list %r on the line %r" % (unlisted, line))


def keysym(character):
    """The X keysym of a half-width katakana character: the kana keysyms
    are 0x400 plus its byte in code page 932 (ｱ U+FF71, byte 0xB1)."""
    if character == " ":
        return "space"
    code = ord(character)
    if not 0xFF61 <= code <= 0xFF9F:
        fail("not a half-width kana on the practice row: %r" % character)
    return "0x%x" % (0x400 + code - 0xFF61 + 0xA1)


def main():
    caption, count, added, unlocked, word_list = sys.argv[1:]
    words = kana_words(word_list)
    row = active_practice_row(caption)

    key("space")
    first = pump_until(lambda: text_of(row), "the lesson's first line")
    print("first line: " + first)
    if not first.startswith(" "):
        fail("the lesson's first line does not open with a space: %r" % first)
    check_line(first, words)
    if count == "0":
        if not set(first) <= set(unlocked + " "):
            fail("the line holds keys not unlocked: %r" % first)
        return
    lines = []
    for typed in range(int(count)):
        before = (text_of(row), caret_of(row))
        if typed % CELLS == 0:
            lines.append(before[0])
        character = character_at_caret(row)
        key(keysym(character))
        pump_until(lambda: (text_of(row), caret_of(row)) != before,
                   "the caret to move on after %s, character %d" % (character, typed + 1))
    for line in lines[1:]:
        print("line: " + line)
        check_line(line, words)
    last = lines[-1]
    if len(last) != int(count) - CELLS * (len(lines) - 1) or last.endswith(" "):
        fail("the last line of a challenge of %s does not end with a word at the count: %r"
             % (count, last))
    if not added:
        return
    balloon = pump_until(lambda: label_holding(ADDED_WORDS), "the teacher to name the added keys")
    print("balloon: " + balloon)
    for k in added:
        if "「%s」" % k not in balloon:
            fail("the balloon does not name %s: %r" % (k, balloon))

    finished = text_of(row)
    key("space")
    line = pump_until(lambda: text_of(row) != finished and text_of(row), "the next lesson's line")
    print("next line: " + line)
    check_line(line, words)
    if not set(line) <= set(unlocked + " "):
        fail("the next line holds keys not unlocked: %r" % line)
    if not set(line) & set(added):
        fail("the next line holds none of the added keys %r: %r" % (added, line))


if __name__ == "__main__":
    main()
