#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads Tamoro's practice row over AT-SPI, as a screen reader does, while
xdotool types a challenge into the program's focused window.

Usage: read_practice_row.py READY_FILE LINE KEY...
Start it before the program: once it listens for the events it writes
READY_FILE, then it waits for the program on DISPLAY (with accessibility on)
and for its main window to be active. Listening first means the program
knows of the listener from its start and sends every event. LINE is the
practice line the challenge shows (UTF-8, half-width kana as they are), KEY
the xdotool key names that type its characters one by one, "wrong:NAME" for
a miss typed before the next key.

Checks: the client area is a text named 練習の行, empty before the start;
space shows the line as its text with a text-changed:insert event, the
caret on its first character; every correct key moves the caret one
character on, with a text-caret-moved event, onto the next character of the
line; a miss moves nothing; the finish leaves the caret at the end."""

import sys

from tamoro_atspi import (Atspi, caret_of, character_at_caret, fail, is_active, key,
                          practice_row, pump_until, text_of)


def main():
    ready, line, keys = sys.argv[1], sys.argv[2], sys.argv[3:]
    carets, inserted = [], []
    row = None

    def on_event(event):
        if row is None or event.source != row:
            return
        if event.type.startswith("object:text-caret-moved"):
            carets.append(event.detail1)
        elif event.type.startswith("object:text-changed:insert"):
            inserted.append(event.any_data)

    listener = Atspi.EventListener.new(on_event)
    listener.register("object:text-caret-moved")
    listener.register("object:text-changed:insert")
    with open(ready, "w") as f:
        f.write("listening\n")

    row = pump_until(practice_row, "the practice row in the accessibility tree")
    pump_until(lambda: is_active(row), "the main window to be active")
    if text_of(row) != "" or caret_of(row) != 0:
        fail("before the start: text %r, caret %d" % (text_of(row), caret_of(row)))

    key("space")
    pump_until(lambda: line in inserted, "the line inserted at the start")
    if text_of(row) != line or caret_of(row) != 0 or character_at_caret(row) != line[0]:
        fail("after the start: text %r, caret %d" % (text_of(row), caret_of(row)))
    print("start: %s, next %s" % (text_of(row), character_at_caret(row)))
    del carets[:]

    position = 0
    for name in keys:
        if name.startswith("wrong:"):
            key(name[len("wrong:"):])
            continue
        key(name)
        position += 1
        pump_until(lambda: carets, "the caret to move after " + name)
        if carets != [position] or caret_of(row) != position:
            fail("after %s: caret events %r, caret %d, expected %d"
                 % (name, carets, caret_of(row), position))
        if position < len(line) and character_at_caret(row) != line[position]:
            fail("after %s: next character %r, expected %r"
                 % (name, character_at_caret(row), line[position]))
        print("%s: caret %d, next %s" % (name, position, character_at_caret(row) or "(end)"))
        del carets[:]
    if position != len(line):
        fail("the keys typed %d of the line's %d characters" % (position, len(line)))


if __name__ == "__main__":
    main()
