// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// List box 501 of the user selection dialog, as tests and fuzz targets fake
// it: the entries as texts, and the selection they set.
#pragma once

#include <string>
#include <vector>

#include "settings/user_registry.h"

namespace tamoro::testing {

class FakeList : public UserListBox {
 public:
  std::vector<std::string> items;
  int selection = -1;
  void Add(const std::string& text) override { items.push_back(text); }
  int Selection() const override { return selection; }
  std::string Text(int position) const override { return items.at(position); }
  void Remove(int position) override {
    items.erase(items.begin() + position);
    selection = -1;
  }
};

}  // namespace tamoro::testing
