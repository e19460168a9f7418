// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Check marks of menu items, addressed by command number.
//
// Qt flips a checkable action's mark by itself before the command runs; the
// course commands must see the mark as it was (choosing the marked course
// does nothing). So the marks set here are the truth, and Restore() undoes
// Qt's flip before a command is handled.
#pragma once

#include <QAction>

#include <map>

#include "engine/ports.h"

namespace tamoro {

class QtMenuChecks : public MenuChecks {
 public:
  // Makes `action` checkable and the holder of the mark of `command`.
  void Attach(int command, QAction* action);

  bool IsChecked(int command) const override;
  void SetChecked(int command, bool checked) override;

  // Shows every attached mark as last set through SetChecked.
  void Restore();

 private:
  struct Mark {
    QAction* action = nullptr;
    bool checked = false;
  };
  std::map<int, Mark> marks_;
};

}  // namespace tamoro
