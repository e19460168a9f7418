// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/records_reading.h"

#include "base/cp932.h"
#include "engine/course.h"
#include "engine/records_texts.h"
#include "engine/spoken_code.h"

namespace tamoro {

namespace {

// The name of the fixed course of statistics column `column`, as its
// picture beside the row shows it ("Vexlaコース").
std::string CourseName(int column) {
  for (const CourseRow& row : CourseRows())
    if (row.statsColumn == column) return Sjis(row.verdicts.placeName) + Sjis("コース");
  // A column that no course row has gives an empty name.
  return {};
}

// Joins the times that exist and skips empty ones, but each keeps the number of its own place:
// with only the second place and the average filled, the line reads "2位 ..." and then the average,
// not "1位".
std::string BestTimeLine(int course, const BestTimeTexts& texts) {
  static const std::string place = Sjis("位 ");
  static const std::string average = Sjis("平均 ");
  static const std::string comma = Sjis("、");
  std::string figures;
  for (int position = 0; position < kRecordPositions; ++position) {
    const std::string& text = texts[course][position];
    if (text.empty()) continue;
    if (!figures.empty()) figures += comma;
    // Positions 0..4 are places 1..5; position 5 holds the average and gets a word instead of a
    // number.
    figures += position < kTopTimePlaces ? std::to_string(position + 1) + place : average;
    figures += text;
  }
  return CourseName(course) + ": " + (figures.empty() ? Sjis("記録なし") : figures);
}

std::vector<std::string> BestTimeLines(const StatsTableCells& table) {
  std::vector<std::string> lines;
  const BestTimeTexts texts = BuildBestTimeTexts(table);
  for (int course = 0; course < kRecordCourses; ++course)
    lines.push_back(BestTimeLine(course, texts));
  return lines;
}

std::vector<std::string> MissRateLines(const StatsTableCells& table) {
  std::vector<std::string> lines;
  const std::vector<MissRateEntry> list = BuildMissRateList(table);
  // BuildMissRateList has already sorted the entries, so the index gives the place; equal rates
  // still get successive numbers.
  for (std::size_t k = 0; k < list.size(); ++k) {
    lines.push_back(std::to_string(k + 1) + ". " + SpokenCode(list[k].code) + " " +
                    SignificantText(list[k].rate, 3) + "%");
  }
  // This line also keeps the caption: RecordsLines adds one only when there are lines, so an empty
  // result would leave the view without any text.
  if (lines.empty()) lines.push_back(Sjis("ミスタイプした文字はありません。"));
  return lines;
}

}  // namespace

// `user` is joined as it is, being code page 932 bytes already, while the literals must first go
// through Sjis.
std::string RecordsCaption(const std::string& user, std::int16_t view) {
  static const std::string bestTimes = Sjis("さんのベストタイム");
  static const std::string missRates = Sjis("さんのミスタイプ率");
  if (view == kBestTimeView) return user + bestTimes;
  if (view == kMissRateView) return user + missRates;
  return {};
}

std::vector<std::string> RecordsLines(const StatsTableCells& table, const std::string& user,
                                      std::int16_t view) {
  std::vector<std::string> lines;
  if (view == kBestTimeView) lines = BestTimeLines(table);
  if (view == kMissRateView) lines = MissRateLines(table);
  // For an unknown view both the lines and the caption are empty; without this test the result
  // would be one blank line.
  if (!lines.empty()) lines.insert(lines.begin(), RecordsCaption(user, view));
  return lines;
}

}  // namespace tamoro
