// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/accessible_read_only_text.h"

#include <algorithm>

namespace tamoro {

// Presents a painted widget to assistive technology as text that can be read but not changed.
// Content and length are taken from the subclass's ShownText at each call, so nothing is cached
// here that could fall behind the widget. Requests to select, move the caret or scroll are
// accepted and do nothing.
AccessibleReadOnlyText::AccessibleReadOnlyText(QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::EditableText) {}

void* AccessibleReadOnlyText::interface_cast(QAccessible::InterfaceType type) {
  // The cast moves the pointer to the second base class; a plain `this` turned into void* would be
  // the wrong address.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QAccessible::State AccessibleReadOnlyText::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = true;
  state.focusable = true;
  return state;
}

void AccessibleReadOnlyText::selection(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = 0;
}
int AccessibleReadOnlyText::selectionCount() const { return 0; }
void AccessibleReadOnlyText::addSelection(int, int) {}
void AccessibleReadOnlyText::removeSelection(int) {}
void AccessibleReadOnlyText::setSelection(int, int, int) {}
void AccessibleReadOnlyText::setCursorPosition(int) {}
void AccessibleReadOnlyText::scrollToSubstring(int, int) {}

QString AccessibleReadOnlyText::text(QAccessible::Text type) const {
  if (type == QAccessible::Value) return ShownText();
  return QAccessibleWidget::text(type);
}

// Offsets outside the text are pulled in: of 5 characters, (3, 9) gives the last two, and (4, 2)
// gives an empty string because the end is raised to the start.
QString AccessibleReadOnlyText::text(int startOffset, int endOffset) const {
  const QString shown = ShownText();
  const int start = std::clamp(startOffset, 0, static_cast<int>(shown.size()));
  const int end = std::clamp(endOffset, start, static_cast<int>(shown.size()));
  return shown.mid(start, end - start);
}

int AccessibleReadOnlyText::characterCount() const { return static_cast<int>(ShownText().size()); }

// The whole text is one run without attributes, whatever offset is asked.
QString AccessibleReadOnlyText::attributes(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  return {};
}

}  // namespace tamoro
