// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard window ("キーボード"): the chart of the keyboard with the
// finger for each key, outer 585 x 295 at 100, 300, no menu. Each command
// 311 opens one more. While a challenge runs it shows the key of the next
// character (ui/popups/key_guide.h), and tells a screen reader of that key
// in its description; otherwise the chart alone. During a lesson it marks
// the lesson's keys and stands beside the main window.
#pragma once

#include <QPixmap>

#include <cstdint>
#include <optional>

#include "lessons/lesson_coach.h"
#include "ui/popups/owned_window.h"

namespace tamoro {

class TKeyboardWindow : public TPopupWindow {
  Q_OBJECT

 public:
  explicit TKeyboardWindow(QWidget* mainWindow);

  // The character the challenge expects next (a code page 932 byte), or
  // nullopt when none runs. Repaints only what the guide changes.
  void ShowNextCharacter(std::optional<std::uint8_t> code);

  // While a lesson is the course in force, its keys marked on the chart
  // (ui/popups/lesson_key_marks.h); nullopt for none.
  void ShowLessonKeys(std::optional<lessons::LessonKeys> keys);

  // Puts the window beside `mainWindow`, as during a lesson, or where
  // nothing fits beside it clear of `practiceRow` (screen coordinates)
  // where it can; otherwise it stands at the records' fixed place.
  void PlaceBeside(const QWidget& mainWindow, const QRect& practiceRow);

  // The key of the next character as the guide shows it (KeyGuideText),
  // nothing while no challenge runs.
  QString Description() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QPixmap& GreyChart(const QPixmap& chart);

  std::optional<std::uint8_t> next_;
  QPixmap greyChart_;
  std::optional<lessons::LessonKeys> lessonKeys_;
};

}  // namespace tamoro
