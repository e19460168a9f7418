// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The records window ("成績"): the current user's best times per fixed
// course, or the characters mistyped most, drawn from the engine's
// StatsTable at every paint; outer 480 x 250 at 100, 300 with the menu
// MENU_2. Each command 309 opens one more, with its own view. The caption
// names CurrentUser and the view: set when the window is shown, when the
// view changes and at a redraw; a change of user redraws the whole window,
// so that caption and figures are the new user's alike. A screen reader
// reads the figures as lines of text (ui/popups/records_canvas.h).
#pragma once

#include <cstdint>

#include "ui/popups/owned_window.h"

class QAction;

namespace tamoro {

class PracticeEngine;
class RecordsCanvas;

class TRecordsWindow : public TPopupWindow {
  Q_OBJECT

 public:
  TRecordsWindow(QWidget* mainWindow, const PracticeEngine& engine);

  void CMBestTime();  // 901
  void CMMissRate();  // 902
  void CMRedraw();    // 903

  // The caption for CurrentUser and the view in force.
  void ShowCaption();

  // 1 the best-time view, 2 the mistype-rate view; 0 until set-up, drawing nothing.
  std::int16_t ViewMode = 0;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void SetupWindow();
  void SelectView(std::int16_t mode);

  const PracticeEngine& engine_;
  RecordsCanvas* canvas_;
  QAction* bestTime_;
  QAction* missRate_;
};

}  // namespace tamoro
