# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the real X server scenarios read of Tamoro over AT-SPI, as a screen
reader does: the program, its practice row (the client area, a text named
練習の行) and its texts, its windows, and the keys xdotool types into
its focused window."""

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


def active_practice_row(caption=None):
    """The practice row once its window is active, checking the window's
    caption when one is given."""
    row = pump_until(practice_row, "the practice row in the accessibility tree")
    pump_until(lambda: is_active(row), "the main window to be active")
    if caption is not None and row.get_parent().get_name() != caption:
        fail("the caption is %r, expected %r" % (row.get_parent().get_name(), caption))
    return row


def text_of(row):
    return Atspi.Text.get_text(row, 0, Atspi.Text.get_character_count(row))


def caret_of(row):
    return Atspi.Text.get_caret_offset(row)


def character_at_caret(row):
    caret = caret_of(row)
    return Atspi.Text.get_text(row, caret, caret + 1)


def label_holding(part):
    """The text of the first label of the program that holds part, each read
    afresh; None when there is none."""
    def holds(accessible):
        if accessible.get_role() != Atspi.Role.LABEL:
            return False
        accessible.clear_cache()
        return part in (accessible.get_name() or "")

    app = program()
    found = find(app, holds) if app is not None else None
    return found.get_name() if found is not None else None


def window_named(name):
    """The program's window named name, or None."""
    app = program()
    if app is None:
        return None
    for i in range(app.get_child_count()):
        child = app.get_child_at_index(i)
        if child is not None and child.get_name() == name:
            return child
    return None


def keyboard_window():
    """The keyboard window among the program's windows, or None."""
    return window_named("キーボード")


def description_of(accessible):
    return accessible.get_description() or ""


def spoken(character):
    """A character as the program gives it to speech."""
    names = {" ": "スペース", "ﾞ": "濁点", "ﾟ": "半濁点"}
    if character in names:
        return names[character]
    if "ｧ" <= character <= "ｯ":
        return "小さい" + character
    return character


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)
