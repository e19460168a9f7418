// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The course items of the main menu, made from the engine's course table.
#pragma once

#include <vector>

#include "ui/widgets/menu_resource.h"

namespace tamoro {

// `entries` with the insert "courses" replaced by one item per course, in
// the order of the course table, with its command number and menu text.
std::vector<MenuEntry> WithCourseItems(const std::vector<MenuEntry>& entries);

}  // namespace tamoro
