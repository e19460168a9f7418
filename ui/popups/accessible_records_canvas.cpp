// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/popups/accessible_records_canvas.h"

namespace tamoro {

namespace {

QAccessibleInterface* MakeAccessible(const QString&, QObject* object) {
  if (auto* canvas = qobject_cast<RecordsCanvas*>(object))
    return new AccessibleRecordsCanvas(canvas);
  return nullptr;
}

}  // namespace

AccessibleRecordsCanvas::AccessibleRecordsCanvas(RecordsCanvas* canvas)
    : AccessibleReadOnlyText(canvas) {}

const RecordsCanvas& AccessibleRecordsCanvas::Canvas() const {
  return *static_cast<const RecordsCanvas*>(widget());
}

QAccessible::State AccessibleRecordsCanvas::state() const {
  QAccessible::State state = AccessibleReadOnlyText::state();
  state.multiLine = true;
  return state;
}

QString AccessibleRecordsCanvas::text(QAccessible::Text type) const {
  if (type == QAccessible::Name) return QStringLiteral("成績");
  return AccessibleReadOnlyText::text(type);
}

// Only the arrow keys move the caret.
int AccessibleRecordsCanvas::cursorPosition() const { return Canvas().Caret(); }

QString AccessibleRecordsCanvas::ShownText() const { return Canvas().ShownText(); }

// The lines are not laid out as the figures are painted: no character has
// a place of its own on the screen.
QRect AccessibleRecordsCanvas::characterRect(int) const { return {}; }
int AccessibleRecordsCanvas::offsetAtPoint(const QPoint&) const { return -1; }

void InstallAccessibleRecordsCanvas() {
  static const bool installed = (QAccessible::installFactory(&MakeAccessible), true);
  (void)installed;
}

}  // namespace tamoro
