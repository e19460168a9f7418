// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/popups/key_guide.h"

#include <QFont>
#include <QString>

#include <array>
#include <optional>
#include <string>

#include "ui/pictures/keyboard_chart.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/spoken_text.h"

namespace tamoro {

namespace {

constexpr std::uint8_t kSpace = 32;
const QColor kGuideColour(0, 90, 220);
const QColor kLabelTint(0, 90, 220, 48);
// Also the margin that KeyGuideArea adds around the outline, so a wider pen widens the repainted
// area with it.
constexpr qreal kOutlineWidth = 3;
// Right of the finger labels, below the last key of the bottom row: the one
// empty corner of the chart.
constexpr QRect kNoteRect{488, 192, 90, 46};

// The note's text, or nullopt when none is to be painted. The line break fits the Shift note into
// its narrow box; KeyGuideText takes it out again for speech.
std::optional<QString> NoteText(std::uint8_t code) {
  if (code == kSpace) return QStringLiteral("スペースキー");
  const std::optional<ChartKey> key = ChartKeyOf(code);
  if (key && key->shifted) return QStringLiteral("Shiftキーを\n押しながら");
  return std::nullopt;
}

// The name of finger label 0..9 with its hand: the labels run from the
// left little finger to the right one, each index finger over two columns.
QString FingerName(int finger) {
  static const std::array<QString, 5> kOutsideIn = {
      QStringLiteral("小指"), QStringLiteral("薬指"), QStringLiteral("中指"),
      QStringLiteral("人差し指"), QStringLiteral("人差し指")};
  const bool left = finger < 5;
  // The right hand mirrors the left: finger 6 reads entry 3 and finger 9 entry 0, while 4 and 5
  // both read entry 4. A finger outside 0..9 makes at() throw.
  const QString& name = kOutsideIn.at(left ? finger : 9 - finger);
  return (left ? QStringLiteral("左") : QStringLiteral("右")) + name;
}

// Used for both painting and the repaint area, so that the two agree on where the outline lies.
QRectF OutlineRect(const ChartKey& key) { return key.key.adjusted(-1, -1, 1, 1); }

void PaintOutline(QPainter& painter, const ChartKey& key) {
  painter.setPen(QPen(kGuideColour, kOutlineWidth));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(OutlineRect(key), 5, 5);
}

void PaintFingerLabel(QPainter& painter, int finger) {
  painter.setPen(QPen(kGuideColour, 2));
  painter.setBrush(kLabelTint);
  // Half of the 2-pixel pen falls outside the path, so the inset of 1 keeps the stroke within the
  // rectangle that KeyGuideArea reports.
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
  // Pen, brush, font and render hint all change below; the caller gets its own back at restore().
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  if (const std::optional<ChartKey> key = ChartKeyOf(code)) {
    PaintOutline(painter, *key);
    PaintFingerLabel(painter, key->finger);
  }
  if (const std::optional<QString> note = NoteText(code)) PaintNote(painter, *note);
  painter.restore();
}

QString KeyGuideText(std::uint8_t code) {
  QString text = QStringLiteral("次のキー: ");
  for (QChar character : FromCp932(std::string(1, static_cast<char>(code))))
    text += SpokenCharacter(character);
  const std::optional<ChartKey> key = ChartKeyOf(code);
  // Without a key there is no finger to name, so the text ends after the character.
  if (!key) return text;
  text += QStringLiteral("（") + FingerName(key->finger) + QStringLiteral("）");
  // A shifted key always yields a note, because NoteText looks up the same code, so the optional
  // can be dereferenced here.
  if (key->shifted) text += NoteText(code)->remove(u'\n');
  return text;
}

QRegion KeyGuideArea(std::uint8_t code) {
  QRegion area;
  if (const std::optional<ChartKey> key = ChartKeyOf(code)) {
    const qreal reach = kOutlineWidth;
    // The stroke reaches 1.5 pixels beyond the outline; the full pen width leaves room for
    // antialiased edges. With a key's left edge at 10, the outline lies at 9, its ink starts at
    // 7.5 and the area at 6. Fractions round outwards.
    area += OutlineRect(*key).adjusted(-reach, -reach, reach, reach).toAlignedRect();
    area += FingerLabelRect(key->finger);
  }
  if (NoteText(code)) area += kNoteRect;
  return area;
}

}  // namespace tamoro
