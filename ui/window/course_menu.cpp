// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/course_menu.h"

#include "base/cp932.h"
#include "engine/course.h"
#include "ui/widgets/qt_text.h"

namespace tamoro {

std::vector<MenuEntry> WithCourseItems(const std::vector<MenuEntry>& entries) {
  std::vector<MenuEntry> result;
  for (const MenuEntry& entry : entries) {
    // Other inserts are copied unchanged and the order is kept. With an empty course table the
    // "courses" insert simply disappears.
    if (entry.kind != MenuEntry::Kind::Insert || entry.text != u"courses") {
      result.push_back(entry);
      continue;
    }
    for (const CourseRow& row : CourseRows()) {
      result.push_back({MenuEntry::Kind::Item, row.command, FromCp932(Sjis(row.menuText))});
    }
  }
  return result;
}

}  // namespace tamoro
