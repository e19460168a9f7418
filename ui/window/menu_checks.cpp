// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/menu_checks.h"

namespace tamoro {

QtMenuChecks::QtMenuChecks(QObject* owner) : group_(new QActionGroup(owner)) {
  group_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
}

void QtMenuChecks::Attach(int command, QAction* action) {
  action->setCheckable(true);
  group_->addAction(action);
  actions_[command] = action;
}

// Unmarking the group's marked item leaves no item marked.
void QtMenuChecks::SetChecked(int command, bool checked) {
  auto it = actions_.find(command);
  if (it != actions_.end()) it->second->setChecked(checked);
}

}  // namespace tamoro
