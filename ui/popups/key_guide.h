// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the keyboard window draws over its chart for the character a
// challenge expects next: an outline around the character's key, the finger
// label of the key's column lit up, and a note beside the labels when the
// character is typed with Shift held (small kana, capitals, the upper signs)
// or is the space, whose bar the chart does not show.
#pragma once

#include <QPainter>
#include <QRegion>
#include <QString>

#include <cstdint>

namespace tamoro {

// Draws the guide for the code page 932 byte `code` (nothing for a byte no
// key types).
void PaintKeyGuide(QPainter& painter, std::uint8_t code);

// The guide for `code` in words, for a screen reader: the character
// (ui/widgets/spoken_text.h), the finger of its key, and the note of Shift
// or of the space bar, e.g. 次のキー: ﾊ（左人差し指）.
QString KeyGuideText(std::uint8_t code);

// The part of the chart the guide for `code` draws on, to be repainted
// when the guide comes or goes.
QRegion KeyGuideArea(std::uint8_t code);

}  // namespace tamoro
