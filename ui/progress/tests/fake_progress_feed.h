// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A progress feed that serves a history held in memory, at a fixed "now",
// and keeps what the window asked of it; and a fixed history of one user
// over a span of days for the tests, the reference images and the
// benchmarks: the same every time.
#pragma once

#include <QStringList>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <thread>
#include <utility>
#include <vector>

#include "progress/progress_data.h"
#include "ui/pictures/artwork.h"
#include "ui/progress/csv_export_queue.h"
#include "ui/progress/progress_feed.h"

namespace tamoro::testing {

// 2026-12-21T10:25:13+09:00.
inline constexpr std::int64_t kFixedNow = 1797816313;
inline constexpr std::int32_t kJapanOffset = 9 * 3600;

// The history as it would be stored: every challenge with its own keys.
struct StoredHistory {
  std::string user;
  std::vector<ProgressChallenge> challenges;  // oldest first
  std::vector<std::vector<KeyTotal>> keys;    // per challenge
};

// `count` challenges spread evenly over the `days` days before kFixedNow,
// in the three fixed courses and a custom one, getting faster and more
// accurate, each of 40 characters of ASCII and kana.
inline StoredHistory MakeHistory(int count, int days) {
  static const char* const kCourses[] = {"Vexlaコース", "Lidraコース", "Qorinコース",
                                         "カスタムコース: kana.txt"};
  StoredHistory history{"taro", {}, {}};
  std::uint32_t seed = 12345;
  auto next = [&seed](std::uint32_t below) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % below;
  };
  const std::int64_t first = kFixedNow - std::int64_t(days) * 86400;
  for (int i = 0; i < count; ++i) {
    double progress = count > 1 ? double(i) / (count - 1) : 1.0;
    ProgressChallenge c;
    c.finishedUtc = first + std::int64_t(double(kFixedNow - 60 - first) * progress);
    c.utcOffset = kJapanOffset;
    c.course = kCourses[next(4)];
    c.targetCount = 40;
    c.randomOrder = next(3) != 0;
    c.ticks = std::uint32_t(600 - 300 * progress + next(120));
    c.wrongKeys = std::uint32_t(next(std::uint32_t(12 - 9 * progress)));
    c.hits = 40;
    std::vector<KeyTotal> keys;
    for (std::uint8_t code : std::initializer_list<std::uint8_t>{'a', 's', 'd', 'f', 'j', 'k', 'l',
                                                                 'e', 0xB1, 0xB6, 0xDE})
      keys.push_back({code, 4, next(code == 'e' || code == 0xDE ? 4 : 2), 8 + next(code % 9 + 2)});
    history.challenges.push_back(c);
    history.keys.push_back(keys);
  }
  return history;
}

class FakeProgressFeed : public ProgressFeed {
 public:
  explicit FakeProgressFeed(StoredHistory history = {}) : history_(std::move(history)) {}
  // Lets a held export go on, so that the queue can give it up.
  ~FakeProgressFeed() override { exportsHeld = false; }

  std::string User() override { return history_.user; }
  bool ReadsAtOnce() override { return readsAtOnce; }
  std::optional<Span> SpanFrom(std::int64_t sinceUtc) override {
    ++reads;
    const std::vector<ProgressChallenge> shown = Challenges(sinceUtc);
    if (shown.empty()) return std::nullopt;
    return Span{shown.front().finishedUtc, shown.back().finishedUtc, shown.back().utcOffset,
                std::min<std::int64_t>(std::int64_t(shown.size()), kManyChallenges)};
  }
  // Every challenge, also where the window asks for days.
  void Load(std::int64_t sinceUtc, bool byDay, ColumnSeries& series) override {
    ++reads;
    loadedSince.push_back(sinceUtc);
    loadedByDay.push_back(byDay);
    for (const ProgressChallenge& challenge : Challenges(sinceUtc)) series.Add(challenge);
  }
  CourseSteps LessonSteps() override {
    ++stepReads;
    return steps;
  }
  // The challenges from `sinceUtc` on, oldest first.
  std::vector<ProgressChallenge> Challenges(std::int64_t sinceUtc) const {
    std::vector<ProgressChallenge> shown;
    for (const ProgressChallenge& challenge : history_.challenges)
      if (challenge.finishedUtc >= sinceUtc) shown.push_back(challenge);
    return shown;
  }
  std::vector<KeyTotal> LoadKeys(std::int64_t sinceUtc) override {
    ++keyLoads;
    std::map<std::uint8_t, KeyTotal> totals;
    for (std::size_t i = 0; i < history_.challenges.size(); ++i) {
      if (history_.challenges[i].finishedUtc < sinceUtc) continue;
      for (const KeyTotal& key : history_.keys[i]) {
        KeyTotal& total = totals[key.code];
        total.code = key.code;
        total.hits += key.hits;
        total.misses += key.misses;
        total.hitTicks += key.hitTicks;
      }
    }
    std::vector<KeyTotal> keys;
    for (const auto& [code, total] : totals) keys.push_back(total);
    return keys;
  }
  // Writes on the queue's thread as the program does; while `exportsHeld`
  // is set, each export waits after its first challenge.
  void ExportCsv(std::int64_t sinceUtc, const std::string& path,
                 std::function<void(const StoreOutcome&)> done) override {
    exports_.Start(
        path,
        [this, challenges = Challenges(sinceUtc)](const auto& add) -> const char* {
          for (std::size_t i = 0; i < challenges.size() && add(challenges[i]); ++i)
            while (i == 0 && exportsHeld) std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return nullptr;
        },
        std::move(done));
  }
  std::int64_t NowUtc() override { return kFixedNow; }
  QPixmap KeyboardPicture(qreal devicePixelRatio) override {
    return Picture(QStringLiteral("BITMAP_KEYBORD"), devicePixelRatio);
  }
  void Warn(const QString& text) override { warnings << text; }

  StoredHistory& History() { return history_; }
  // Stores a finished challenge with its keys, as the program's store does.
  void Store(const ProgressChallenge& challenge, std::vector<KeyTotal> keys) {
    history_.challenges.push_back(challenge);
    history_.keys.push_back(std::move(keys));
  }

  std::vector<std::int64_t> loadedSince;
  std::vector<bool> loadedByDay;
  CourseSteps steps{"レッスン", {}};
  int keyLoads = 0;
  int stepReads = 0;
  bool readsAtOnce = true;  // false: the history is still being opened
  int reads = 0;            // of spans and series
  QStringList warnings;
  std::atomic<bool> exportsHeld{false};

 private:
  StoredHistory history_;
  CsvExportQueue exports_;
};

}  // namespace tamoro::testing
