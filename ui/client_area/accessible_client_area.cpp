// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/client_area/accessible_client_area.h"

#include "ui/client_area/window_layout.h"

namespace tamoro {

namespace {

// Qt offers each object it needs an interface for; the null answer for anything but a ClientArea
// leaves that object to Qt's other factories.
QAccessibleInterface* MakeAccessible(const QString&, QObject* object) {
  if (auto* area = qobject_cast<ClientArea*>(object)) return new AccessibleClientArea(area);
  return nullptr;
}

}  // namespace

AccessibleClientArea::AccessibleClientArea(ClientArea* area) : AccessibleReadOnlyText(area) {}

const ClientArea& AccessibleClientArea::Area() const {
  // The downcast holds because the constructor takes nothing but a ClientArea.
  return *static_cast<const ClientArea*>(widget());
}

QString AccessibleClientArea::text(QAccessible::Text type) const {
  if (type == QAccessible::Name) return QStringLiteral("練習の行");
  if (type == QAccessible::Description) return Area().Announcement();
  return AccessibleReadOnlyText::text(type);
}

// Typing moves the caret, nothing else does.
int AccessibleClientArea::cursorPosition() const { return Area().CaretCell(); }

QString AccessibleClientArea::ShownText() const { return Area().AccessibleText(); }

// Character i of the line is the one of cell i.
QRect AccessibleClientArea::characterRect(int offset) const {
  // Bounded by the shown line, not by ShownText: the LF and the guide keys that may follow the
  // line have no cell, so their offsets get an empty rectangle.
  if (offset < 0 || offset >= Area().ShownLine().size()) return {};
  const QRect cell = layout::CellRect(offset);
  return {Area().mapToGlobal(cell.topLeft()), cell.size()};
}

int AccessibleClientArea::offsetAtPoint(const QPoint& point) const {
  // Cells are laid out in the area's own coordinates, while assistive technology asks in screen
  // coordinates.
  const QPoint local = Area().mapFromGlobal(point);
  for (int offset = 0; offset < characterCount(); ++offset) {
    if (layout::CellRect(offset).contains(local)) return offset;
  }
  return -1;
}

void InstallAccessibleClientArea() {
  // Each ClientArea constructor calls this, but a static's initializer runs once; the comma
  // supplies its value, since installFactory returns none.
  static const bool installed = (QAccessible::installFactory(&MakeAccessible), true);
  (void)installed;
}

}  // namespace tamoro
