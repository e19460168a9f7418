// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/records_texts.h"

#include <charconv>

#include "base/cp932.h"

namespace tamoro {

namespace {

// Turns the statistics table into display figures: times counted in tenths of a second become text
// in seconds, and hit and miss counts become a ranked list of rates. Both kinds of figure get
// their digits from SignificantText. Nothing of the table is kept between calls, so changed
// figures show only after building again.
std::string BestTimeText(std::uint32_t ticks) {
  static const std::string seconds = Sjis("秒");
  if (ticks == 0) return "";
  return SignificantText(static_cast<double>(ticks) * 0.1, 4) + seconds;
}

}  // namespace

std::string SignificantText(double value, int digits) {
  char buffer[64];
  // The callers here ask for 3 or 4 digits, which fit the buffer easily; a far larger `digits`
  // would need more room.
  auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
  return std::string(buffer, result.ptr);
}

BestTimeTexts BuildBestTimeTexts(const StatsTableCells& table) {
  BestTimeTexts texts;
  for (int course = 0; course < kRecordCourses; ++course) {
    for (int place = 0; place < kTopTimePlaces; ++place) {
      texts[course][place] = BestTimeText(table[kTopTimeRow + place][course]);
    }
    texts[course][kTopTimePlaces] = BestTimeText(table[kAverageRow][course]);
  }
  return texts;
}

std::vector<MissRateEntry> BuildMissRateList(const StatsTableCells& table) {
  std::vector<MissRateEntry> list;
  for (int row = 0; row < kCharRows; ++row) {
    std::uint32_t hits = table[row][kHitColumn];
    std::uint32_t misses = table[row][kMissColumn];
    // A character with misses but no hits is left out too, and the divisor below cannot be 0.
    if (hits == 0) continue;
    // The sum is taken in 64 bits so that counts near 2^32 cannot wrap it to
    // a small divisor and give a rate above 100%.
    double rate =
        static_cast<double>(misses) / static_cast<double>(std::uint64_t{hits} + misses) * 100.0;
    if (rate <= 0.0) continue;
    // In a full list a rate equal to the last is refused, so the earlier row stays.
    if (list.size() == kMissRateEntries && rate <= list.back().rate) continue;
    auto slot = list.begin();
    while (slot != list.end() && slot->rate >= rate) ++slot;
    // The new entry goes behind equal rates: 25 joins 50, 25, 10 as the third.
    list.insert(slot, MissRateEntry{CharRowCode(row), rate});
    if (list.size() > kMissRateEntries) list.pop_back();
  }
  return list;
}

std::string MissRateText(const MissRateEntry& entry) {
  static const std::string dots = Sjis("･･･");
  return std::string(1, static_cast<char>(entry.code)) + dots + SignificantText(entry.rate, 3) +
         "%";
}

}  // namespace tamoro
