// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard chart with each key tinted by its miss rate, from green
// (none) through yellow to red (a fifth or more of its keystrokes wrong);
// keys not practised keep the chart's own colours. Pointing at a key shows
// its characters' mean time per hit and miss rate, a line each, below
// the chart and as a tool tip.
#pragma once

#include <QPixmap>
#include <QWidget>

#include <vector>

#include "progress/progress_data.h"

namespace tamoro {

// The tint for a miss rate in percent.
QColor MissRateColour(double missRate);

class MissRateKeyboard : public QWidget {
 public:
  MissRateKeyboard(QPixmap picture, QWidget* parent);

  void SetKeys(const std::vector<KeyTotal>& totals);
  // What pointing at `position` shows, a line for each character of the
  // key; empty off the practised keys.
  QString KeyInfoAt(QPoint position) const;
  // The line below the chart: the key pointed at, or how to use the chart.
  const QString& InfoText() const { return info_; }
  // Where that line is drawn: inside the widget whatever its size.
  QRect InfoRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // A key of the chart with the totals of the practised characters it types.
  struct PractisedKey {
    QRectF rect;
    std::vector<KeyTotal> totals;
  };

  const PractisedKey* KeyAt(QPoint position) const;
  void DrawScale(QPainter& painter, int top) const;

  QPixmap picture_;
  QString info_;
  std::vector<PractisedKey> keys_;
};

}  // namespace tamoro
