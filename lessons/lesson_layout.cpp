// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lessons/lesson_layout.h"

#include <algorithm>

namespace tamoro::lessons {

std::vector<LineRoom> LineRooms(int count) {
  count = std::clamp(count, 1, kLessonCells);
  std::vector<LineRoom> rooms;
  for (int start = 0; start < count; start += kLessonLineCells) {
    const int opening = start == 0 && count > 1 ? 1 : 0;
    const int end = std::min(start + kLessonLineCells, count);
    rooms.push_back({opening, end - start - opening, end == count});
  }
  return rooms;
}

// Two letters or three spell most kana: twice the lines leave kana enough
// for any count.
std::vector<LineRoom> RomajiLetterRooms() {
  return std::vector<LineRoom>(2 * kLessonLines, {0, kLessonLineCells, false});
}

}  // namespace tamoro::lessons
