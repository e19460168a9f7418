// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The records window's client area as assistive technology reads it (a
// screen reader such as Orca, over AT-SPI): a read-only text of several
// lines named "成績", the figures the window paints a line a row with kana
// as kana (RecordsCanvas::ShownText), its caret at the start of a line.
// The canvas sends the events that tell of each change.
#pragma once

#include "ui/popups/records_canvas.h"
#include "ui/widgets/accessible_read_only_text.h"

namespace tamoro {

class AccessibleRecordsCanvas : public AccessibleReadOnlyText {
 public:
  explicit AccessibleRecordsCanvas(RecordsCanvas* canvas);

  QAccessible::State state() const override;
  QString ShownText() const override;
  int cursorPosition() const override;
  using AccessibleReadOnlyText::text;
  QString text(QAccessible::Text type) const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;

 private:
  const RecordsCanvas& Canvas() const;
};

// Makes Qt's accessibility use AccessibleRecordsCanvas for every
// RecordsCanvas. Cheap, and safe to call more than once.
void InstallAccessibleRecordsCanvas();

}  // namespace tamoro
