// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/popups/lesson_key_marks.h"

#include <QList>

#include <optional>

#include "ui/pictures/keyboard_chart.h"

namespace tamoro {

namespace {

const QColor kUnlockedTint(40, 170, 60, 56);
const QColor kNewTint(220, 40, 80, 72);
const QColor kNewOutline(200, 20, 60);

std::optional<QRectF> KeyOf(std::uint8_t code) {
  const std::optional<ChartKey> chart = ChartKeyOf(code);
  if (!chart) return std::nullopt;
  return chart->key;
}

// Every key of the chart that types none of `keys`: the ASCII and the
// half-width kana the chart places, one rectangle per key.
QList<QRectF> KeysWithout(const std::string& keys) {
  QList<QRectF> used;
  for (char key : keys) {
    if (const std::optional<QRectF> rect = KeyOf(static_cast<std::uint8_t>(key))) used << *rect;
  }
  QList<QRectF> others;
  for (int code = 33; code <= 223; ++code) {
    const std::optional<QRectF> rect = KeyOf(static_cast<std::uint8_t>(code));
    if (rect && !used.contains(*rect) && !others.contains(*rect)) others << *rect;
  }
  return others;
}

void Tint(QPainter& painter, char key, const QColor& colour) {
  if (const std::optional<QRectF> rect = KeyOf(static_cast<std::uint8_t>(key)))
    painter.fillRect(rect->adjusted(2, 2, -2, -2), colour);
}

}  // namespace

void PaintLessonKeyMarks(QPainter& painter, const lessons::LessonKeys& keys,
                         const QPixmap& greyChart) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The keys still locked in grey, legends and all, so that the chart's own
  // tints (the home keys' green among them) stand for no key of the lesson.
  const qreal ratio = greyChart.devicePixelRatio();
  for (const QRectF& key : KeysWithout(keys.unlocked)) {
    painter.drawPixmap(key, greyChart, QRectF(key.topLeft() * ratio, key.size() * ratio));
  }
  for (char key : keys.unlocked) Tint(painter, key, kUnlockedTint);
  painter.setPen(QPen(kNewOutline, 2.5));
  for (char key : keys.added) {
    Tint(painter, key, kNewTint);
    if (const std::optional<QRectF> rect = KeyOf(static_cast<std::uint8_t>(key))) {
      painter.drawRoundedRect(rect->adjusted(3, 3, -3, -3), 4, 4);
    }
  }
  painter.restore();
}

}  // namespace tamoro
