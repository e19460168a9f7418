// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A painted widget as assistive technology reads it: a read-only text that
// the user can focus, never selected, whose caret only the program moves.
// A subclass gives the text (ShownText), the caret, the name and where the
// characters stand.
#pragma once

#include <QAccessibleWidget>

namespace tamoro {

class AccessibleReadOnlyText : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit AccessibleReadOnlyText(QWidget* widget);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QAccessible::State state() const override;

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  void setCursorPosition(int position) override;
  // The value is the whole text.
  QString text(QAccessible::Text type) const override;
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  // The whole text, as it is now.
  virtual QString ShownText() const = 0;
};

}  // namespace tamoro
