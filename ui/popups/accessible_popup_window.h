// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The records, keyboard and progress windows as assistive technology reads
// them (a screen reader such as Orca, over AT-SPI): each a window of its
// own named by its caption, a child of the application beside the main
// window, as the window system shows them, and not a part of the main
// window. Its description is the window's own (TPopupWindow::Description).
#pragma once

#include <QAccessibleWidget>

#include "ui/popups/owned_window.h"

namespace tamoro {

class AccessiblePopupWindow : public QAccessibleWidget {
 public:
  explicit AccessiblePopupWindow(TPopupWindow* window);

  QAccessibleInterface* parent() const override;
  QString text(QAccessible::Text type) const override;
};

// Makes Qt's accessibility use AccessiblePopupWindow for every
// TPopupWindow. Cheap, and safe to call more than once.
void InstallAccessiblePopupWindow();

}  // namespace tamoro
