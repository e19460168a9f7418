// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/menu_checks.h"

namespace tamoro {

void QtMenuChecks::Attach(int command, QAction* action) {
  action->setCheckable(true);
  marks_[command] = Mark{action, action->isChecked()};
}

bool QtMenuChecks::IsChecked(int command) const {
  auto it = marks_.find(command);
  return it != marks_.end() && it->second.checked;
}

void QtMenuChecks::SetChecked(int command, bool checked) {
  auto it = marks_.find(command);
  if (it == marks_.end()) return;
  it->second.checked = checked;
  it->second.action->setChecked(checked);
}

void QtMenuChecks::Restore() {
  for (auto& [command, mark] : marks_) mark.action->setChecked(mark.checked);
}

}  // namespace tamoro
