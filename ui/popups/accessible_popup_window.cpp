// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/popups/accessible_popup_window.h"

#include <QApplication>

namespace tamoro {

namespace {

QAccessibleInterface* MakeAccessible(const QString&, QObject* object) {
  if (auto* window = qobject_cast<TPopupWindow*>(object)) return new AccessiblePopupWindow(window);
  return nullptr;
}

}  // namespace

AccessiblePopupWindow::AccessiblePopupWindow(TPopupWindow* window)
    : QAccessibleWidget(window, QAccessible::Window) {}

// The application lists the top-level windows as its children; the main
// window, which owns this one, does not.
QAccessibleInterface* AccessiblePopupWindow::parent() const {
  return QAccessible::queryAccessibleInterface(qApp);
}

QString AccessiblePopupWindow::text(QAccessible::Text type) const {
  if (type == QAccessible::Description)
    return static_cast<const TPopupWindow*>(widget())->Description();
  return QAccessibleWidget::text(type);
}

void InstallAccessiblePopupWindow() {
  static const bool installed = (QAccessible::installFactory(&MakeAccessible), true);
  (void)installed;
}

}  // namespace tamoro
