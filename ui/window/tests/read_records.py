#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads Tamoro's records and progress windows over AT-SPI, as a screen
reader does, after a challenge of the Vexla course typed to its finish.

Usage: read_records.py READY_FILE COUNT
Start it before the program: once it listens for the text events it writes
READY_FILE, then it waits for the program on DISPLAY (with accessibility on)
and for its main window to be active. It chooses the Vexla course, types
its COUNT characters with one miss before the first, reading each next
character at the practice row's caret, and opens the windows from the main
window's menu (the keys of the layout the server started with).

Checks: the records window (その他 → 成績) opens with the focus on a
read-only text named 成績, a line a painted row: the caption, then each
course with its places and average, the Vexla course's first place and
average those of the finished challenge, the others without a record. Its
mistype-rate view (成績の種類 → ミスタイプ率) reads the character missed
with its rate, with a text-changed event. The progress window's time chart
is named 時間(秒), can take the focus, and is described by the range, one challenge, its time as
the latest and the best, and the course's rolling average. A new user
registered from the main window (ファイル → 新規登録) is the records
window's caption and first line at once, with a text-changed event, and
the new user's empty records follow it."""

import re
import subprocess
import sys

from tamoro_atspi import (Atspi, active_practice_row, caret_of, character_at_caret, fail, find,
                          is_active, key, pump_until, text_of, window_named)

WRONG = "x"  # a key the practice text never asks for


def keys(names):
    subprocess.run(["xdotool", "key", "--delay", "150"] + names.split(), check=True)


def named(root, role, name):
    return find(root, lambda a: a.get_role() == role and a.get_name() == name)


def lines_of(text):
    return text_of(text).split("\n")


def type_challenge(row, count):
    """Types the challenge of count characters, one miss before its first;
    the first character and the hits of each character typed."""
    key("space")
    pump_until(lambda: text_of(row), "the challenge's first line")
    first = character_at_caret(row)
    key(WRONG)
    hits = {}
    for typed in range(count):
        before = (text_of(row), caret_of(row))
        character = character_at_caret(row)
        key(character)
        hits[character] = hits.get(character, 0) + 1
        pump_until(lambda: (text_of(row), caret_of(row)) != before,
                   "the caret to move on after %s, character %d" % (character, typed + 1))
    return first, hits


def records_lines(text, lines, what):
    """Waits for the records text to read lines (a list of strings or of
    patterns) and returns its lines."""
    def matches():
        read = lines_of(text)
        return len(read) == len(lines) and all(
            re.fullmatch(want, got) for want, got in zip(lines, read))
    pump_until(matches, "the records window to read %r %s" % (lines, what))
    return lines_of(text)


def activate_main_window(row):
    subprocess.run(["xdotool", "search", "--name", "^Tamoro-", "windowactivate", "--sync"],
                   check=True)
    pump_until(lambda: is_active(row), "the main window to be active again")


def main():
    ready = sys.argv[1]
    changed = []
    records_text = None

    def on_event(event):
        if records_text is not None and event.source == records_text:
            changed.append(event.type)

    listener = Atspi.EventListener.new(on_event)
    listener.register("object:text-changed")
    with open(ready, "w") as f:
        f.write("listening\n")

    row = active_practice_row()
    keys("alt+o v")
    pump_until(lambda: row.get_parent().get_name().endswith("/Vexla [taro]"),
               "the Vexla course in the caption, not %r" % row.get_parent().get_name())
    missed, hits = type_challenge(row, int(sys.argv[2]))
    rate = "%.3g" % (100.0 / (hits[missed] + 1))
    print("typed %d characters, %s missed once" % (sum(hits.values()), missed))

    keys("alt+s r")
    records = pump_until(lambda: window_named("taroさんのベストタイム"), "the records window")
    records_text = pump_until(lambda: named(records, Atspi.Role.TEXT, "成績"),
                              "the records window's text")
    states = records_text.get_state_set()
    pump_until(lambda: records_text.get_state_set().contains(Atspi.StateType.FOCUSED),
               "the focus on the records window's text")
    if not states.contains(Atspi.StateType.MULTI_LINE) or states.contains(
            Atspi.StateType.EDITABLE):
        fail("the records window's text is not a read-only text of several lines")
    best = records_lines(records_text, [
        "taroさんのベストタイム", r"Vexlaコース: 1位 ([0-9.]+)秒、平均 ([0-9.]+)秒",
        "Lidraコース: 記録なし", "Qorinコース: 記録なし"], "after the challenge")
    seconds = re.fullmatch(r"Vexlaコース: 1位 ([0-9.]+)秒.*", best[1]).group(1)
    print("records: " + " / ".join(best))

    keys("alt+s m")
    mistypes = records_lines(records_text,
                             ["taroさんのミスタイプ率", re.escape("1. %s %s%%" % (missed, rate))],
                             "in the mistype-rate view")
    pump_until(lambda: changed, "a text-changed event of the records window's text")
    print("mistype rates: " + " / ".join(mistypes))

    activate_main_window(row)
    keys("alt+s p")
    progress = pump_until(lambda: window_named("taroさんの推移"), "the progress window")
    chart = pump_until(lambda: find(progress, lambda a: a.get_name() == "時間(秒)"),
                       "the time chart")
    if not chart.get_state_set().contains(Atspi.StateType.FOCUSABLE):
        fail("the time chart cannot take the focus")
    summary = chart.get_description() or ""
    date = r"\d{4}年\d{1,2}月\d{1,2}日"
    value = re.escape(seconds) + "秒"
    pattern = ("(" + date + "から)?" + date + "(まで)?に1回のチャレンジ、"
               "最新はVexlaコースの" + value + "、最高はVexlaコースの" + value + "。"
               "移動平均はVexlaコースで" + value + "（1回だけ）。")
    if not re.fullmatch(pattern, summary):
        fail("the time chart is described as %r" % summary)
    print("time chart: " + summary)

    activate_main_window(row)
    del changed[:]
    keys("alt+f n h a n a Return")
    after = records_lines(records_text,
                          ["hanaさんのミスタイプ率", "ミスタイプした文字はありません。"],
                          "after a change of user")
    pump_until(lambda: changed, "a text-changed event after the change of user")
    pump_until(lambda: records.clear_cache() or records.get_name() == "hanaさんのミスタイプ率",
               "the records window's caption to name the new user")
    print("after a change of user: " + " / ".join(after))


if __name__ == "__main__":
    main()
