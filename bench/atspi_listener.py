#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Listens over AT-SPI for the object events a screen reader follows and
counts them, until it is ended; writes READY_FILE once it listens.

Usage: atspi_listener.py READY_FILE"""

import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

EVENTS = ["object:text-caret-moved", "object:text-changed", "object:property-change",
          "object:state-changed", "object:children-changed", "window:activate", "focus:"]


def main():
    seen = [0]

    def on_event(event):
        seen[0] += 1

    listener = Atspi.EventListener.new(on_event)
    for event in EVENTS:
        listener.register(event)
    with open(sys.argv[1], "w") as f:
        f.write("listening\n")
    Atspi.event_main()


if __name__ == "__main__":
    main()
