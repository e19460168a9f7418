// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the main window's parts stand, in client pixels.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace tamoro::layout {

// The outer frame of the window is 480 x 400 at (120, 200) with the menu bar
// and a thin border inside it; the frame itself belongs to the window
// manager. The client area is the rest: 478 x 360 holds every control and
// the whole 300 x 150 area behind the balloon.
inline constexpr QPoint kFramePosition{120, 200};
inline constexpr QSize kClientSize{478, 360};

inline constexpr int kCellCount = 20;
// The words of a lesson's line as they are written stand above it, each
// from the left edge of its first cell.
inline constexpr int kWrittenY = 6;
constexpr QRect CellRect(int cell) { return {30 + 20 * cell, 30, 20, 25}; }
inline constexpr QRect kTimeLabel{320, 310, 50, 25};
inline constexpr QRect kTimeValue{370, 310, 100, 25};
inline constexpr QRect kMissLabel{30, 310, 50, 25};
inline constexpr QRect kMissValue{80, 310, 100, 25};
inline constexpr QRect kMessageText{195, 135, 230, 100};

// Top-left corner of the cursor under line cell 0..20: the cursor moves 20
// pixels a cell, its hand under the cell's character.
constexpr QPoint CursorPosition(int cell) { return {20 + 20 * cell, 60}; }
inline constexpr int kPreeditY = 94;  // an input method's text, below the cursor
// The romaji still to type in a lesson typed in romaji, where the text being
// composed would show: that lesson is typed with the input method off. Its
// words start under their kana's cells, from this left edge at the least.
inline constexpr QRect kGuideText{30, 94, 420, 20};
// What a learner reads to type: the written words, the line's cells, the
// cursor and the guide, across the whole client width. A window opened
// over the main window keeps clear of it where it can.
inline constexpr QRect kPracticeBand{0, kWrittenY, kClientSize.width(),
                                     kGuideText.bottom() + 1 - kWrittenY};
inline constexpr QPoint kMarkPosition{50, 140};  // BITMAP_OK / BITMAP_NO
inline constexpr QPoint kBalloonPosition{155, 120};

// Height in pixels of the window's text, the size of the original system font.
inline constexpr int kTextPixelSize = 16;

}  // namespace tamoro::layout
