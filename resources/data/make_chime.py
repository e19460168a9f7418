#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Tamoro authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes chara.wav, the end-of-challenge chime: two bell-like notes a major
third apart (C6, then E6), each a few decaying sine partials, 1.2 s of 16-bit
mono PCM at 22050 Hz. The result is the same on every run.

Usage: python3 make_chime.py [output path, default chara.wav beside this script]
"""
import math
import os
import struct
import sys
import wave

RATE = 22050  # samples per second
LENGTH = 1.2  # seconds
PEAK = 0.7  # loudest sample, as a share of full scale

# (frequency ratio to the note, amplitude, decay time constant in seconds)
PARTIALS = [(1.0, 1.0, 0.45), (2.0, 0.35, 0.25), (3.0, 0.15, 0.15), (4.2, 0.06, 0.08)]

# (start in seconds, fundamental in Hz, loudness)
NOTES = [(0.0, 1046.50, 1.0), (0.14, 1318.51, 0.9)]

ATTACK = 0.004  # seconds of linear rise, so no note starts with a click
FADE = 0.05  # seconds of linear fade at the very end


def note_sample(t, frequency):
    """One note at t seconds after its start, before loudness."""
    if t < 0:
        return 0.0
    rise = min(1.0, t / ATTACK)
    return rise * sum(a * math.exp(-t / tau) * math.sin(2 * math.pi * frequency * r * t)
                      for r, a, tau in PARTIALS)


def chime_samples():
    """The chime as 16-bit values, scaled so its loudest sample is at PEAK."""
    count = int(RATE * LENGTH)
    values = []
    for n in range(count):
        t = n / RATE
        fade = min(1.0, (count - n) / (FADE * RATE))
        values.append(fade * sum(loud * note_sample(t - start, f) for start, f, loud in NOTES))
    scale = 32767 * PEAK / max(abs(v) for v in values)
    return [int(round(v * scale)) for v in values]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "chara.wav")
    frames = b"".join(struct.pack("<h", s) for s in chime_samples())
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


if __name__ == "__main__":
    main()
