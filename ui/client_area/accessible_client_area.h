// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The client area as assistive technology reads it (a screen reader such as
// Orca, over AT-SPI): a read-only text named "練習の行" whose text is the
// line on display, one character a cell with kana as kana, and whose caret
// stands on the character to type next, the cell above the cursor hand.
// Its description is what the learner is to hear after each key
// (ClientArea::Announcement), since a screen reader leaves a caret moved by
// typing unsaid. The client area sends the events that tell of each change
// (ClientArea::AnnounceLine).
#pragma once

#include "ui/client_area/client_area.h"
#include "ui/widgets/accessible_read_only_text.h"

namespace tamoro {

class AccessibleClientArea : public AccessibleReadOnlyText {
 public:
  explicit AccessibleClientArea(ClientArea* area);

  QString ShownText() const override;
  int cursorPosition() const override;
  using AccessibleReadOnlyText::text;
  QString text(QAccessible::Text type) const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;

 private:
  const ClientArea& Area() const;
};

// Makes Qt's accessibility use AccessibleClientArea for every ClientArea.
// Cheap, and safe to call more than once.
void InstallAccessibleClientArea();

}  // namespace tamoro
