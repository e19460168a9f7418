#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Opens the keyboard window during a lesson and checks that it stands clear
of the main window's practice row.

Usage: keyboard_clear_of_row.py CAPTION after|before cells|window
Start it once the program runs on DISPLAY with accessibility on and a
lesson in force. Once the main window is active and named CAPTION, space
starts the lesson's challenge and その他 → キーボード表示 opens the keyboard
window, after the space or before it (the main window made active again
for the space). The screen rectangles of the row's 20 cells (read over
AT-SPI as the row's character extents) must not meet the keyboard
window's; with "window", nor may the main window's."""

import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

from tamoro_atspi import (active_practice_row, fail, is_active, key,  # noqa: E402
                          keyboard_window, pump_until, text_of)

CELLS = 20


def rectangle(extents):
    return (extents.x, extents.y, extents.x + extents.width, extents.y + extents.height)


def meet(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def window_rectangle():
    window = keyboard_window()
    if window is None:
        return None
    found = rectangle(window.get_extents(Atspi.CoordType.SCREEN))
    return found if found[2] > found[0] else None


def open_keyboard():
    subprocess.run(["xdotool", "key", "--delay", "150", "alt+s", "k"], check=True)
    return pump_until(window_rectangle, "the keyboard window")


def main():
    caption, when, clear = sys.argv[1:]
    row = active_practice_row(caption)
    if when == "before":
        open_keyboard()
        # The keyboard window activates itself once it is shown.
        pump_until(lambda: keyboard_window().get_state_set().contains(Atspi.StateType.ACTIVE),
                   "the keyboard window to be active")
        subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Tamoro-",
                        "windowactivate", "--sync", "%1"], check=True)
        pump_until(lambda: is_active(row), "the main window to be active again")
    key("space")
    pump_until(lambda: text_of(row), "the lesson's first line")
    # The window manager frames the window and the program fits it to the
    # screen after that: the place is read once it has held for a moment.
    placed = open_keyboard() if when == "after" else pump_until(window_rectangle, "the keyboard")
    for _ in range(20):
        time.sleep(0.25)
        later = pump_until(window_rectangle, "the keyboard window")
        if later == placed:
            break
        placed = later
    print("keyboard window: %r" % (placed,))
    for cell in range(CELLS):
        extents = rectangle(Atspi.Text.get_character_extents(row, cell, Atspi.CoordType.SCREEN))
        if meet(extents, placed):
            fail("the keyboard window %r covers cell %d of the practice row at %r"
                 % (placed, cell, extents))
    main_window = rectangle(row.get_parent().get_extents(Atspi.CoordType.SCREEN))
    if clear == "window" and meet(main_window, placed):
        fail("the keyboard window %r covers the main window at %r" % (placed, main_window))
    print("the practice row is clear")


if __name__ == "__main__":
    main()
