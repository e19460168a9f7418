// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine's user watch as a call the main window gives: it emits the
// window's signal, to which the records windows answer.
#pragma once

#include <functional>
#include <utility>

#include "engine/ports.h"

namespace tamoro {

class SignalUserWatch : public UserWatch {
 public:
  explicit SignalUserWatch(std::function<void()> changed) : changed_(std::move(changed)) {}
  void CurrentUserChanged() override { changed_(); }

 private:
  std::function<void()> changed_;
};

}  // namespace tamoro
