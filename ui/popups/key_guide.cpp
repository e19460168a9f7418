// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/popups/key_guide.h"

#include <QFont>
#include <QString>

#include <optional>

#include "ui/pictures/keyboard_chart.h"

namespace tamoro {

namespace {

constexpr std::uint8_t kSpace = 32;
const QColor kGuideColour(0, 90, 220);
const QColor kLabelTint(0, 90, 220, 48);
constexpr qreal kOutlineWidth = 3;
// Right of the finger labels, below the last key of the bottom row: the one
// empty corner of the chart.
constexpr QRect kNoteRect{488, 192, 90, 46};

std::optional<QString> NoteText(std::uint8_t code) {
  if (code == kSpace) return QStringLiteral("スペースキー");
  const std::optional<ChartKey> key = ChartKeyOf(code);
  if (key && key->shifted) return QStringLiteral("Shiftキーを\n押しながら");
  return std::nullopt;
}

QRectF OutlineRect(const ChartKey& key) { return key.key.adjusted(-1, -1, 1, 1); }

void PaintOutline(QPainter& painter, const ChartKey& key) {
  painter.setPen(QPen(kGuideColour, kOutlineWidth));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(OutlineRect(key), 5, 5);
}

void PaintFingerLabel(QPainter& painter, int finger) {
  painter.setPen(QPen(kGuideColour, 2));
  painter.setBrush(kLabelTint);
  painter.drawRoundedRect(QRectF(FingerLabelRect(finger)).adjusted(1, 1, -1, -1), 4, 4);
}

void PaintNote(QPainter& painter, const QString& text) {
  QFont font(QStringLiteral("IPAGothic"));
  font.setPixelSize(13);
  painter.setFont(font);
  painter.setPen(QPen(kGuideColour, 2));
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(QRectF(kNoteRect).adjusted(1, 1, -1, -1), 4, 4);
  painter.drawText(kNoteRect, Qt::AlignCenter, text);
}

}  // namespace

void PaintKeyGuide(QPainter& painter, std::uint8_t code) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  if (const std::optional<ChartKey> key = ChartKeyOf(code)) {
    PaintOutline(painter, *key);
    PaintFingerLabel(painter, key->finger);
  }
  if (const std::optional<QString> note = NoteText(code)) PaintNote(painter, *note);
  painter.restore();
}

QRegion KeyGuideArea(std::uint8_t code) {
  QRegion area;
  if (const std::optional<ChartKey> key = ChartKeyOf(code)) {
    const qreal reach = kOutlineWidth;
    area += OutlineRect(*key).adjusted(-reach, -reach, reach, reach).toAlignedRect();
    area += FingerLabelRect(key->finger);
  }
  if (NoteText(code)) area += kNoteRect;
  return area;
}

}  // namespace tamoro
