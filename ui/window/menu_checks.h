// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Check marks of menu items, addressed by command number.
//
// The attached items form one exclusive group: a click on an unmarked item
// moves the mark to it before its command runs, and a click on the marked
// one leaves the mark, which is what every course command then shows
// through SetChecked. The engine decides each mark; nothing here keeps one.
#pragma once

#include <QAction>
#include <QActionGroup>

#include <map>

#include "engine/ports.h"

namespace tamoro {

class QtMenuChecks : public MenuChecks {
 public:
  // The group belongs to `owner`, the window whose menu holds the items.
  explicit QtMenuChecks(QObject* owner);

  // Makes `action` checkable, one of the group and the holder of the mark of `command`.
  void Attach(int command, QAction* action);

  void SetChecked(int command, bool checked) override;

 private:
  QActionGroup* group_;
  std::map<int, QAction*> actions_;
};

}  // namespace tamoro
