// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard window ("キーボード"): the chart of the keyboard with the
// finger for each key, outer 585 x 295 at 100, 300, no menu. Each command
// 311 opens one more. While a challenge runs it shows the key of the next
// character (ui/popups/key_guide.h), and tells a screen reader of that key
// in its description; otherwise the chart alone.
#pragma once

#include <cstdint>
#include <optional>

#include "ui/popups/owned_window.h"

namespace tamoro {

class TKeyboardWindow : public TPopupWindow {
  Q_OBJECT

 public:
  explicit TKeyboardWindow(QWidget* mainWindow);

  // The character the challenge expects next (a code page 932 byte), or
  // nullopt when none runs. Repaints only what the guide changes.
  void ShowNextCharacter(std::optional<std::uint8_t> code);

  // The key of the next character as the guide shows it (KeyGuideText),
  // nothing while no challenge runs.
  QString Description() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<std::uint8_t> next_;
};

}  // namespace tamoro
