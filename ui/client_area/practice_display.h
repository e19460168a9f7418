// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's display elements as the engine sees them: the labels of
// the client area, the window's caption, and the pictures the client area
// shows.
#pragma once

#include <QWidget>

#include "engine/ports.h"
#include "ui/client_area/client_area.h"

namespace tamoro {

class QtPracticeDisplay : public PracticeDisplay {
 public:
  // `window` carries the caption; both must outlive the display.
  QtPracticeDisplay(QWidget& window, ClientArea& client);

  void SetCellText(int cell, const std::string& text) override;
  void SetTimeText(const std::string& text) override;
  void SetMissText(const std::string& text) override;
  void SetMessageText(const std::string& text) override;
  void SetCaption(const std::string& before, const std::string& path,
                  const std::string& after) override;
  void DrawCursor(int cell) override;
  void DrawEraser(int cell) override;
  void DrawMark(bool ok) override;
  void SetGuideText(const std::string& keys, int nextKanaKeys) override;
  void SetWrittenWords(const WrittenLine& words) override;

 private:
  QWidget& window_;
  ClientArea& client_;
};

}  // namespace tamoro
