// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/accessible_client_area.h"

#include <algorithm>

#include "ui/window/window_layout.h"

namespace tamoro {

namespace {

// Qt asks its installed factories in turn for an object's interface, so null for anything but a
// client area leaves the object to the others. Qt takes over the returned interface and deletes
// it.
QAccessibleInterface* MakeAccessible(const QString&, QObject* object) {
  if (auto* area = qobject_cast<ClientArea*>(object)) return new AccessibleClientArea(area);
  return nullptr;
}

}  // namespace

AccessibleClientArea::AccessibleClientArea(ClientArea* area)
    : QAccessibleWidget(area, QAccessible::EditableText) {}

const ClientArea& AccessibleClientArea::Area() const {
  return *static_cast<const ClientArea*>(widget());
}

// The cast comes before the pointer turns into void*: it picks the address of the text part of
// this object, which is what Qt casts back to.
void* AccessibleClientArea::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QAccessible::State AccessibleClientArea::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  // The role is editable text, so this state is what tells a screen reader that it can't change
  // the line.
  state.readOnly = true;
  state.focusable = true;
  return state;
}

// Value and description are read from the client area at each query; nothing is cached here that
// could go stale.
QString AccessibleClientArea::text(QAccessible::Text type) const {
  if (type == QAccessible::Name) return QStringLiteral("練習の行");
  if (type == QAccessible::Value) return Area().ShownLine();
  if (type == QAccessible::Description) return Area().Announcement();
  return QAccessibleWidget::text(type);
}

// The line is never selected: typing moves the caret, nothing else does.
void AccessibleClientArea::selection(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = 0;
}
int AccessibleClientArea::selectionCount() const { return 0; }
void AccessibleClientArea::addSelection(int, int) {}
void AccessibleClientArea::removeSelection(int) {}
void AccessibleClientArea::setSelection(int, int, int) {}
int AccessibleClientArea::cursorPosition() const { return Area().CaretCell(); }
void AccessibleClientArea::setCursorPosition(int) {}
void AccessibleClientArea::scrollToSubstring(int, int) {}

QString AccessibleClientArea::text(int startOffset, int endOffset) const {
  const QString line = Area().ShownLine();
  const int start = std::clamp(startOffset, 0, static_cast<int>(line.size()));
  // The lower bound is the start just clamped, so the length can't be negative. On a line of 10
  // characters, (-3, 20) gives the whole line and (8, 4) gives an empty string.
  const int end = std::clamp(endOffset, start, static_cast<int>(line.size()));
  return line.mid(start, end - start);
}

int AccessibleClientArea::characterCount() const {
  return static_cast<int>(Area().ShownLine().size());
}

// Character i is the one of cell i.
QRect AccessibleClientArea::characterRect(int offset) const {
  if (offset < 0 || offset >= characterCount()) return {};
  // Cells are laid out in client coordinates, while accessibility clients expect the screen's. The
  // caller gets an empty rectangle for an offset past the line.
  const QRect cell = layout::CellRect(offset);
  return {Area().mapToGlobal(cell.topLeft()), cell.size()};
}

int AccessibleClientArea::offsetAtPoint(const QPoint& point) const {
  const QPoint local = Area().mapFromGlobal(point);
  // Just the cells that hold a character of the shown line are tried, so a point over a later cell
  // gives -1, as does one outside the line.
  for (int offset = 0; offset < characterCount(); ++offset) {
    if (layout::CellRect(offset).contains(local)) return offset;
  }
  return -1;
}

// The line is one run without attributes: whatever offset is asked for, the range covers all of
// it.
QString AccessibleClientArea::attributes(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  return {};
}

void InstallAccessibleClientArea() {
  // The static makes repeated calls install the factory once; the comma supplies a value because
  // installFactory returns none.
  static const bool installed = (QAccessible::installFactory(&MakeAccessible), true);
  (void)installed;
}

}  // namespace tamoro
