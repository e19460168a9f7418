// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/popups/lesson_key_marks.h"

#include <optional>

#include "ui/pictures/keyboard_chart.h"

namespace tamoro {

namespace {

const QColor kUnlockedTint(40, 170, 60, 56);
const QColor kNewTint(220, 40, 80, 72);
const QColor kNewOutline(200, 20, 60);

void Tint(QPainter& painter, char key, const QColor& colour) {
  const std::optional<ChartKey> chart = ChartKeyOf(static_cast<std::uint8_t>(key));
  if (chart) painter.fillRect(chart->key.adjusted(2, 2, -2, -2), colour);
}

}  // namespace

void PaintLessonKeyMarks(QPainter& painter, const lessons::LessonKeys& keys) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  for (char key : keys.unlocked) Tint(painter, key, kUnlockedTint);
  painter.setPen(QPen(kNewOutline, 2.5));
  for (char key : keys.added) {
    Tint(painter, key, kNewTint);
    if (const std::optional<ChartKey> chart = ChartKeyOf(static_cast<std::uint8_t>(key))) {
      painter.drawRoundedRect(chart->key.adjusted(3, 3, -3, -3), 4, 4);
    }
  }
  painter.restore();
}

}  // namespace tamoro
