// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's widget style: the platform's own, with two changes for its
// menus.
#pragma once

#include <QProxyStyle>

namespace tamoro {

class ProgramStyle : public QProxyStyle {
 public:
  // A checkable menu item draws its mark only while checked: an unchecked one
  // looks like any other item, as a menu without check boxes shows it. The
  // mark is a check mark also for an item of an exclusive group (the
  // courses), which the platform style would draw as a radio button.
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;

  // The menu bars' overflow buttons get no icon. The program's menu bars sit
  // in fixed-size windows that hold every item, so the button never shows,
  // and loading its icon would load every image-format plugin at start.
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace tamoro
