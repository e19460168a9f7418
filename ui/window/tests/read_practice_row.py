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

Before the start it opens the keyboard window (Alt+S K, on the layout the
server started with), makes the main window active again and loads the JIS
kana layout.

Checks: the client area is a text named 練習の行, empty before the start;
space shows the line as its text with a text-changed:insert event, the
caret on its first character; every correct key moves the caret one
character on, with a text-caret-moved event, onto the next character of the
line; a miss moves nothing; the finish leaves the caret at the end. After
every key the row's description says what a screen reader is to say, with
one description-changed event: the line and its first character at the
start, the next character after a hit, the balloon's hint and the next
character after a miss, the verdict at the finish. The keyboard window is a
frame of the application named キーボード; its description names the next
key (none before the start and after the finish), with an event whenever
the key changes and none otherwise."""

import subprocess
import sys
import time

from tamoro_atspi import (Atspi, GLib, active_practice_row, caret_of, character_at_caret,
                          description_of, fail, is_active, key, keyboard_window, program,
                          pump_until, spoken, text_of)


def open_keyboard_window(row):
    """Opens the keyboard window from the main window's menu, then makes the
    main window active again, and returns the keyboard window."""
    subprocess.run(["xdotool", "key", "--delay", "150", "alt+s", "k"], check=True)
    keyboard = pump_until(keyboard_window, "the keyboard window in the accessibility tree")
    pump_until(lambda: keyboard.get_state_set().contains(Atspi.StateType.ACTIVE),
               "the keyboard window to be active")
    subprocess.run(["xdotool", "search", "--name", "^Tamoro-", "windowactivate", "--sync"],
                   check=True)
    pump_until(lambda: is_active(row), "the main window to be active again")
    subprocess.run(["setxkbmap", "-layout", "jp", "-variant", "kana"], check=True)
    return keyboard


def main():
    ready, line, keys = sys.argv[1], sys.argv[2], sys.argv[3:]
    carets, inserted, described = [], [], []
    row = None
    keyboard = None

    def on_event(event):
        if event.type.startswith("object:property-change:accessible-description"):
            if row is not None and event.source == row:
                described.append("row")
            elif keyboard is not None and event.source == keyboard:
                described.append("keyboard")
            return
        if row is None or event.source != row:
            return
        if event.type.startswith("object:text-caret-moved"):
            carets.append(event.detail1)
        elif event.type.startswith("object:text-changed:insert"):
            inserted.append(event.any_data)

    listener = Atspi.EventListener.new(on_event)
    listener.register("object:text-caret-moved")
    listener.register("object:text-changed:insert")
    listener.register("object:property-change:accessible-description")
    with open(ready, "w") as f:
        f.write("listening\n")

    row = active_practice_row()
    if text_of(row) != "" or caret_of(row) != 0:
        fail("before the start: text %r, caret %d" % (text_of(row), caret_of(row)))
    keyboard = open_keyboard_window(row)
    if keyboard.get_role() != Atspi.Role.FRAME or keyboard.get_parent() != program():
        fail("the keyboard window is a %s under %s, not a frame of the application"
             % (keyboard.get_role_name(), keyboard.get_parent().get_name()))
    if description_of(keyboard) != "":
        fail("before the start the keyboard window says %r" % description_of(keyboard))

    def check_described(what, row_says, keyboard_events):
        """Checks the row's description and the keyboard window's after a
        key, and that the row sent one event and the keyboard window
        keyboard_events."""
        pump_until(lambda: "row" in described, "the row's description after " + what)
        pump_until(lambda: described.count("keyboard") >= keyboard_events,
                   "the keyboard window's description after " + what)
        time.sleep(0.05)
        while GLib.MainContext.default().iteration(False):
            pass
        if described.count("row") != 1 or described.count("keyboard") != keyboard_events:
            fail("after %s: description events %r" % (what, described))
        if description_of(row) != row_says:
            fail("after %s: the row says %r, expected %r" % (what, description_of(row), row_says))
        position = caret_of(row)
        guide = "次のキー: " + spoken(line[position]) if position < len(line) else ""
        if not description_of(keyboard).startswith(guide) or bool(guide) != bool(
                description_of(keyboard)):
            fail("after %s: the keyboard window says %r, expected %r..."
                 % (what, description_of(keyboard), guide))
        del described[:]

    key("space")
    pump_until(lambda: line in inserted, "the line inserted at the start")
    if text_of(row) != line or caret_of(row) != 0 or character_at_caret(row) != line[0]:
        fail("after the start: text %r, caret %d" % (text_of(row), caret_of(row)))
    check_described("the start", line + "、" + spoken(line[0]), 1)
    print("start: %s, next %s; %s" % (text_of(row), character_at_caret(row),
                                      description_of(keyboard)))
    del carets[:]

    position = 0
    for name in keys:
        if name.startswith("wrong:"):
            key(name[len("wrong:"):])
            pump_until(lambda: "row" in described, "the row's description after " + name)
            said = description_of(row)
            if not (said.startswith("[ ") and "じゃないですよ。" in said
                    and said.endswith(spoken(line[position]))):
                fail("after %s: the row says %r" % (name, said))
            check_described(name, said, 0)
            print("%s: %s" % (name, said))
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
        if position < len(line):
            row_says = spoken(line[position])
        else:
            row_says = description_of(row)
            if not row_says or row_says.startswith(line):
                fail("after the finish: the row says %r, not the verdict" % row_says)
        changed = position == len(line) or line[position] != line[position - 1]
        check_described(name, row_says, 1 if changed else 0)
        print("%s: caret %d, next %s; %s" % (name, position, character_at_caret(row) or "(end)",
                                             description_of(row)))
        del carets[:]
    if position != len(line):
        fail("the keys typed %d of the line's %d characters" % (position, len(line)))


if __name__ == "__main__":
    main()
