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

import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

WAIT_SECONDS = 30


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def pump_until(condition, what):
    """Handles AT-SPI events until condition() holds, for up to WAIT_SECONDS."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        result = condition()
        if result:
            return result
        time.sleep(0.02)
    fail("timed out waiting for " + what)


def find(accessible, test):
    if test(accessible):
        return accessible
    for i in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is not None:
            found = find(child, test)
            if found is not None:
                return found
    return None


def program():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == "Tamoro":
            return app
    return None


def practice_row():
    app = program()
    if app is None:
        return None
    return find(app, lambda a: a.get_role() == Atspi.Role.TEXT and a.get_name() == "練習の行")


def is_active(row):
    frame = row.get_parent()
    return frame is not None and frame.get_state_set().contains(Atspi.StateType.ACTIVE)


def text_of(row):
    return Atspi.Text.get_text(row, 0, Atspi.Text.get_character_count(row))


def caret_of(row):
    return Atspi.Text.get_caret_offset(row)


def character_at_caret(row):
    caret = caret_of(row)
    return Atspi.Text.get_text(row, caret, caret + 1)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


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
