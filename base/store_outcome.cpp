// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/store_outcome.h"

#include <cstring>

namespace tamoro {

std::string StoreOutcome::Reason() const { return text != nullptr ? text : std::strerror(error); }

StoreOutcome NotStored(const std::string& path, int error, const char* text) {
  return {false, path, error, text};
}

}  // namespace tamoro
