// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Dialog units to pixels, from the dialog font: a horizontal unit is a
// quarter of the font's average character width, a vertical unit an eighth
// of its height, each product rounded to the nearest pixel.
#pragma once

#include <QFontMetrics>
#include <QRect>

namespace tamoro {

struct DialogBaseUnits {
  int x;  // average width of the letters A-Z and a-z, in pixels
  int y;  // character height, in pixels
};

DialogBaseUnits BaseUnitsOf(const QFontMetrics& metrics);

QRect DialogUnitsToPixels(const QRect& units, DialogBaseUnits base);

}  // namespace tamoro
