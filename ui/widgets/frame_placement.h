// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Top-level windows at their fixed frame positions, kept on the screen.
//
// A window keeps its position wherever its whole frame fits the available
// area of the screen (the screen less the desktop's panels); otherwise it
// moves just enough to fit, and when it is larger than that area its
// top-left corner stays on it. At a scale of 2 a 480 x 400 frame at 120,
// 200 would end below a 1280 x 1024 screen: it moves up instead.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace tamoro {

// Where a frame of `frame` size goes that should stand at `wanted`.
QPoint FittedFramePosition(QPoint wanted, QSize frame, const QRect& available);

// Where a frame of `frame` size goes beside `main` without covering it: to
// its right where it fits the available area, else to its left, else
// below it. Where none fits (a scale of 2 on a small screen), at the top or
// the bottom of the area, whichever covers less of `keepClear`, the part of
// `main` that must stay in sight.
QPoint BesideFramePosition(const QRect& main, QSize frame, const QRect& available,
                           const QRect& keepClear);

// Moves `window` (its size and layout set) to `wanted`, fitted to the
// screen there; once the window is first exposed, when the window manager
// has put its frame around it, the fit is taken again with the whole frame.
// A later call before that replaces the earlier one's position.
void PlaceFrame(QWidget& window, QPoint wanted);

}  // namespace tamoro
