// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The export's file, written piece by piece: the same bytes as the file the
// program wrote whole before (tests/fixtures/six_challenges.csv, written by
// that code), and on any failure the file under the chosen name as it was,
// with nothing left beside it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "base/tests/failing_file_calls.h"
#include "progress/csv_export.h"

namespace tamoro {
namespace {

namespace fs = std::filesystem;

// The challenges of the fixture: quotes, commas, a line end and formula
// signs in course names, an empty name, offsets east and west of UTC and
// the extremes of the stored counts.
const std::vector<ProgressChallenge> kSixChallenges = {
    {1797816313, 9 * 3600, "Vexlaコース", 40, true, 453, 3, 40},
    {1797816400, 9 * 3600, "カスタムコース: a,b.txt", 20, false, 7, 0, 20},
    {1797816500, -5 * 3600 - 1800, "=x,\"y\"\nz", 100, true, 1, 0, 0},
    {0, 0, "Qorinコース", 1, false, 65535, 32767, 1},
    {1797816600, 14 * 3600, "+81 @a -b", 40, true, 600, 12, 38},
    {1797816601, 0, "", 40, false, 10, 1, 40},
};

std::string Contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Hands over `challenges`, then fails with `failure` (nullptr: none); with
// `giveUpAfter` set, sets `givenUp` once that many were handed over.
ChallengeSource SourceOf(const std::vector<ProgressChallenge>& challenges,
                         const char* failure = nullptr, std::atomic<bool>* givenUp = nullptr,
                         std::size_t giveUpAfter = 0) {
  return [=](const std::function<bool(const ProgressChallenge&)>& add) -> const char* {
    for (std::size_t i = 0; i < challenges.size(); ++i) {
      if (givenUp && i == giveUpAfter) *givenUp = true;
      if (!add(challenges[i])) return nullptr;
    }
    return failure;
  };
}

using testing::FailingCalls;

class CsvFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "csv-file-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path Target() const { return dir_ / "out.csv"; }
  // The names in the directory, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
  std::atomic<bool> givenUp_{false};
};

// However the file is cut into pieces, down to a byte each, and whether or
// not a longer file stood under the name.
TEST_F(CsvFile, StreamedFileIsTheFileWrittenWholeBefore) {
  const std::string before = Contents(fs::path(TAMORO_PROGRESS_FIXTURES) / "six_challenges.csv");
  ASSERT_FALSE(before.empty());
  for (std::size_t pieceBytes : {std::size_t(1), std::size_t(7), std::size_t(200), kCsvPieceBytes})
    for (bool older : {false, true}) {
      if (older) std::ofstream(Target()) << std::string(100000, 'x');
      const StoreOutcome outcome = WriteCsvFile(Target().string(), SourceOf(kSixChallenges),
                                                givenUp_, SystemFileCalls(), pieceBytes);
      EXPECT_TRUE(outcome) << outcome.Reason();
      EXPECT_EQ(Contents(Target()), before) << pieceBytes;
      EXPECT_EQ(Names(), std::vector<std::string>{"out.csv"});
      fs::remove(Target());
    }
}

TEST_F(CsvFile, NoChallengesGiveTheHeaderAlone) {
  ASSERT_TRUE(WriteCsvFile(Target().string(), SourceOf({}), givenUp_));
  EXPECT_EQ(Contents(Target()), std::string(kCsvHeader) + "\n");
}

// A full disk, a place that takes no new file, a failed sync or rename, a
// history that cannot be read and an export given up half-way: the file is
// kept as it was (or stays missing), the outcome says why, and the
// temporary file is gone.
TEST_F(CsvFile, AFailureKeepsTheOldFileAndLeavesNothingBeside) {
  using Step = FailingCalls::Step;
  struct Case {
    const char* name;
    Step step;
    int error;
    const char* sourceFailure;
    bool giveUp;
    const char* reason;
  };
  const char* const kUnread = "the history cannot be read";
  for (const Case& c : {
           Case{"full disk", Step::LaterWrite, ENOSPC, nullptr, false, nullptr},
           Case{"no new file here", Step::Create, EACCES, nullptr, false, nullptr},
           Case{"sync", Step::Sync, EIO, nullptr, false, nullptr},
           Case{"rename", Step::Rename, EXDEV, nullptr, false, nullptr},
           Case{"unreadable history", Step::None, 0, kUnread, false, kUnread},
           Case{"given up", Step::None, 0, nullptr, true, kCsvExportGivenUp},
       })
    for (bool older : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (older ? ", over an older file" : ", a new file"));
      if (older) std::ofstream(Target()) << "older";
      givenUp_ = false;
      FailingCalls calls(c.step, c.error);
      const StoreOutcome outcome =
          WriteCsvFile(Target().string(),
                       SourceOf(kSixChallenges, c.sourceFailure, c.giveUp ? &givenUp_ : nullptr, 2),
                       givenUp_, calls, 16);
      EXPECT_FALSE(outcome);
      EXPECT_EQ(outcome.path, Target().string());
      EXPECT_EQ(outcome.error, c.error);
      EXPECT_STREQ(outcome.text, c.reason);
      EXPECT_EQ(Names(), older ? std::vector<std::string>{"out.csv"} : std::vector<std::string>{});
      EXPECT_EQ(Contents(Target()), older ? "older" : "");
      fs::remove(Target());
    }
}

}  // namespace
}  // namespace tamoro
