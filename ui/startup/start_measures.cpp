// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/startup/start_measures.h"

#include <cstdlib>
#include <string_view>

namespace tamoro {
namespace {

// Starts from every measure on and lets each listed name switch one off, so order and repeats make
// no difference.
void LeaveOut(StartMeasures& measures, std::string_view name) {
  if (name == "heap") measures.heap = false;
  if (name == "background") measures.background = false;
  if (name == "bus") measures.bus = false;
  if (name == "pictures") measures.pictures = false;
}

}  // namespace

StartMeasures StartMeasuresFor(const char* plainStart) {
  const std::string_view value = plainStart ? plainStart : "";
  if (value.empty() || value == "0") return StartMeasures{};
  // Only the whole value "1" means none; in "1,bus" the 1 is an unknown name and just bus goes
  // off.
  if (value == "1") return StartMeasures{false, false, false, false};
  StartMeasures measures;
  for (std::string_view rest = value;;) {
    // "heap,bus" gives comma 4, then rest "bus" with npos, which is handled before returning.
    const std::size_t comma = rest.find(',');
    LeaveOut(measures, rest.substr(0, comma));
    if (comma == std::string_view::npos) return measures;
    rest.remove_prefix(comma + 1);
  }
}

StartMeasures StartMeasuresFromEnvironment() {
  return StartMeasuresFor(std::getenv("TAMORO_PLAIN_START"));
}

}  // namespace tamoro
