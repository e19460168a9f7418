// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Practice and record files are read and written only when they are regular
// files: a FIFO, a device or a directory under their name neither blocks nor
// spins the program, and reads as a file that cannot be read.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "base/cp932.h"
#include "engine/record_file.h"
#include "engine/tests/arrange_state.h"
#include "engine/tests/engine_fixture.h"

namespace tamoro::testing {
namespace {

// Names of things that are not regular files, made in `dir`.
std::vector<std::string> SpecialFiles(const TempDir& dir) {
  const std::string fifo = dir.File("fifo");
  EXPECT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const std::string zeroLink = dir.File("zero");
  EXPECT_EQ(::symlink("/dev/zero", zeroLink.c_str()), 0);
  std::filesystem::create_directory(dir.File("folder"));
  return {fifo, "/dev/zero", "/dev/null", zeroLink, "/dev/tty", dir.File("folder")};
}

using SpecialFilesTest = EngineTest;

TEST_F(SpecialFilesTest, APracticeFileMustBeARegularFile) {
  for (const std::string& path : SpecialFiles(dir)) {
    fakes.messages.shown.clear();
    testing::Arrange(engine, [&](PracticeState& s) { s.paths.PracticePath = path; });
    engine.OpenPracticeFile();
    EXPECT_FALSE(engine.Text().TextLoaded) << path;
    EXPECT_EQ(engine.Text().TextLength, 0) << path;
    ASSERT_EQ(fakes.messages.shown.size(), 1u) << path;
    EXPECT_EQ(fakes.messages.shown[0].text, Sjis("ファイルを読み込めませんでした。"));
  }
}

// A sparse file of 1 GiB: only its first MiB is read, so it is done with at
// once; text in that prefix loads, text behind it does not.
TEST_F(SpecialFilesTest, AHugePracticeFileIsReadOnlyAsFarAsItsFirstMebibyte) {
  struct Case {
    const char* name;
    std::string head;  // written at the start
    off_t textAt;      // where "tail" is written, -1 for nowhere
    std::string text;
  } cases[] = {
      {"zeros only", "", -1, ""},
      {"text at the start", "abc", -1, "abc"},
      {"text at the end of the first MiB", "", (1 << 20) - 4, "tail"},
      {"text just behind the first MiB", "", 1 << 20, ""},
  };
  for (const Case& c : cases) {
    const std::string path = dir.Write("huge", c.head);
    ASSERT_EQ(::truncate(path.c_str(), off_t{1} << 30), 0);
    if (c.textAt >= 0) {
      std::FILE* file = std::fopen(path.c_str(), "r+b");
      ASSERT_NE(file, nullptr);
      std::fseek(file, c.textAt, SEEK_SET);
      std::fputs("tail", file);
      std::fclose(file);
    }
    fakes.messages.shown.clear();
    testing::Arrange(engine, [&](PracticeState& s) { s.paths.PracticePath = path; });
    engine.OpenPracticeFile();
    EXPECT_EQ(std::string(engine.Text().PracticeText.begin(),
                          engine.Text().PracticeText.begin() + engine.Text().TextLength),
              c.text)
        << c.name;
    EXPECT_EQ(engine.Text().TextLoaded, !c.text.empty()) << c.name;
    EXPECT_EQ(fakes.messages.shown.size(), c.text.empty() ? 1u : 0u) << c.name;
  }
}

TEST_F(SpecialFilesTest, ARecordFileMustBeARegularFile) {
  testing::Arrange(engine, [&](PracticeState& s) { s.statistics.CurrentUser = "bob"; });
  const std::string record = *RecordFileName(engine.Paths().StartDir, "bob");
  for (const std::string& target : SpecialFiles(dir)) {
    std::filesystem::remove(record);
    if (target == dir.File("fifo")) {
      ASSERT_EQ(::rename(target.c_str(), record.c_str()), 0);  // bob.ZNP made with mkfifo
    } else {
      ASSERT_EQ(::symlink(target.c_str(), record.c_str()), 0);
    }
    testing::Arrange(engine, [&](PracticeState& s) { s.statistics.StatsTable[5][1] = 42; });
    engine.ReadRecordFile();  // as a missing file: an empty table
    EXPECT_EQ(engine.Statistics().StatsTable[5][1], 0u) << target;
    engine.WriteRecordFile();
    struct stat st {};
    ASSERT_EQ(::stat(record.c_str(), &st), 0) << target;
    EXPECT_FALSE(S_ISREG(st.st_mode)) << target;  // left as it was, not replaced
    EXPECT_FALSE(std::filesystem::exists(record + ".new")) << target;
  }
}

}  // namespace
}  // namespace tamoro::testing
