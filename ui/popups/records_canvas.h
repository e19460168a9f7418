// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The records window's client area below its menu bar: the view in force,
// computed anew from the engine's StatsTable at every paint. For a screen
// reader it is a read-only text of the same figures, a line a row
// (ui/popups/accessible_records_canvas.h), whose caret the arrow keys move
// from line to line; nothing it paints changes with the caret.
#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>

namespace tamoro {

class PracticeEngine;

class RecordsCanvas : public QWidget {
  Q_OBJECT

 public:
  // `view` is the window's ViewMode, read at every paint.
  RecordsCanvas(QWidget* window, const PracticeEngine& engine, const std::int16_t& view);

  // The view as a screen reader reads it: the caption, then a line a row
  // (engine/records_reading.h); empty before set-up.
  QString ShownText() const;
  // The caret's offset in ShownText(): the start of a line.
  int Caret() const;

  // Tells a listening screen reader when the text has changed since it was
  // last told, as after a redraw or a change of user.
  void AnnounceText();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void PaintBestTimes(QPainter& painter);
  void PaintMissRates(QPainter& painter);
  void MoveCaret(int offset);

  const PracticeEngine& engine_;
  const std::int16_t& view_;
  QString announced_;
  int caret_ = 0;
};

}  // namespace tamoro
