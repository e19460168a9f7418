// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the main window hands its progress windows: the current user's
// history, the calendar clock, the keyboard chart and its message boxes.
#pragma once

#include "engine/ports.h"
#include "engine/practice_engine.h"
#include "ui/progress/progress_module.h"

namespace tamoro {

class ProgramProgressFeed : public ProgressFeed {
 public:
  ProgramProgressFeed(const PracticeEngine& engine, CalendarClock& clock, MessageBoxes& messages);

  ProgressData Load(std::int64_t sinceUtc) override;
  std::vector<KeyTotal> LoadKeys(std::int64_t sinceUtc) override;
  std::int64_t NowUtc() override;
  QPixmap KeyboardPicture(qreal devicePixelRatio) override;
  void Warn(const QString& text) override;

 private:
  const PracticeEngine& engine_;
  CalendarClock& clock_;
  MessageBoxes& messages_;
};

}  // namespace tamoro
