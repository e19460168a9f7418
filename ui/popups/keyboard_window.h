// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard window ("キーボード"): the chart of the keyboard with the
// finger for each key, outer 585 x 295 at 100, 300, no menu. Each command
// 311 opens one more.
#pragma once

#include "ui/popups/owned_window.h"

namespace tamoro {

class TKeyboardWindow : public TPopupWindow {
  Q_OBJECT

 public:
  explicit TKeyboardWindow(QWidget* mainWindow);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tamoro
