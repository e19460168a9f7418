// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/program_settings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "base/cp932.h"
#include "engine/tests/arrange_state.h"
#include "settings/profile_file.h"
#include "settings/tests/profile_fixture.h"

namespace tamoro::testing {
namespace {

// Writes small ZANPEL.INI files into a temporary directory, loads them into a practice engine and
// compares the engine's options, user, paths, menu marks and messages with what the lines say. The
// other direction arranges engine state, passes SettingsToStore() to SaveSettings and compares the
// bytes of the profile. Both directions meet in engine.Paths().ProfilePath, which must name the
// profile before a save. The engine, the fakes and the directory are shared within one test, so
// loops that load more than once take a fresh engine or clear the recorded marks and messages
// first. Further tests cover the search for the profile and files that must not be read or
// replaced.
const std::string kAllKeys =
    CrLfLines({"endsave=check", "kakutyousi=*.txt", "lastuser=yamada", "lastfile=", "lastcount=25",
               "lastrandom=uncheck", "setlastcount=30", "setlastrandom=uncheck", "course=custom",
               "usercount=1", "user1="});

// GoogleTest builds a new fixture object for each test, so engine state and recorded messages do
// not pass from one test to the next, but they do pass from one loop round to the next.
class ProgramSettingsTest : public ProfileTest {
 protected:
  // Replaces the profile in the temporary directory and loads from there with an empty search
  // path, so no profile elsewhere can be picked up. The warning in the result is dropped; a test
  // that needs it calls LoadSettings itself.
  SettingsLoad Load(const std::string& profile) {
    dir.Write("ZANPEL.INI", profile);
    return LoadSettings(engine, dir.path().string(), "").outcome;
  }
  // Returns all marked course items in ascending order instead of the first one, so a comparison
  // with a one-element vector also fails when an earlier mark was left on beside the new one.
  std::vector<int> Marked() const {
    std::vector<int> marked;
    for (int item : {305, 306, 307, 308, 313, 314}) {
      if (fakes.menu.IsChecked(item)) marked.push_back(item);
    }
    return marked;
  }
};

TEST_F(ProgramSettingsTest, LoadsEveryKeyInOrder) {
  std::string practice = dir.Write("Vexla", "asdfjkl;");
  std::string profile = kAllKeys;
  // The 9 is the length of "lastfile=", so the empty line gets the path of a practice file that
  // exists and the other lines keep their places.
  profile.replace(profile.find("lastfile="), 9, "lastfile=" + practice);
  ASSERT_EQ(Load(profile), SettingsLoad::Loaded);
  EXPECT_EQ(engine.Paths().ProfilePath, dir.File("ZANPEL.INI"));
  EXPECT_EQ(engine.Options().SaveOnExit, 1);
  EXPECT_EQ(engine.Options().FileFilter, "*.txt");
  EXPECT_EQ(engine.Statistics().CurrentUser, "yamada");
  EXPECT_EQ(engine.Paths().PracticePath, practice);
  EXPECT_TRUE(engine.Text().TextLoaded);
  EXPECT_EQ(engine.Options().TargetCount, 25);
  EXPECT_EQ(engine.Options().RandomOrder, 0);
  EXPECT_EQ(engine.Options().CustomCount, "30");
  EXPECT_EQ(engine.Options().CustomRandom, 0);
  // Item 308 is the mark for "course=custom"; MarksTheCourseNamed holds the full table of names
  // and items.
  EXPECT_EQ(Marked(), std::vector<int>{308});
  // The practice file is loaded after the last user is known: its caption names the user.
  EXPECT_EQ(fakes.display.caption, "Tamoro-" + practice + " [yamada]");
  EXPECT_TRUE(fakes.messages.shown.empty());
}

// Reading and saving work on the settings as a value, without an engine: a
// missing flag or number keeps the value handed in, a missing practice file
// or course is none, and the edits of a save come from the value alone.
TEST_F(ProgramSettingsTest, SettingsAreAValueReadAndSaved) {
  dir.Write("ZANPEL.INI", CrLfLines({"endsave=uncheck", "lastuser=bob", "lastcount=12"}));
  // The base holds values that tell the two rules apart: RandomOrder 0 has to survive because
  // there is no lastrandom line, while "/old" and Qorin have to disappear because their lines are
  // missing too.
  StoredSettings base;
  base.RandomOrder = 0;
  base.PracticePath = "/old";
  base.course = Course::Qorin;
  const StoredSettings read = ReadStoredSettings(dir.File("ZANPEL.INI"), base);
  EXPECT_EQ(read.SaveOnExit, 0);
  EXPECT_EQ(read.FileFilter, "*.*");
  EXPECT_EQ(read.CurrentUser, "bob");
  EXPECT_EQ(read.TargetCount, 12);
  EXPECT_EQ(read.RandomOrder, 0);
  EXPECT_EQ(read.CustomCount, "");
  EXPECT_EQ(read.PracticePath, std::nullopt);
  EXPECT_EQ(read.course, std::nullopt);

  StoredSettings saved = read;
  saved.SaveOnExit = 1;
  saved.PracticePath = "/p";
  saved.course = Course::Lidra;
  std::vector<std::string> keys;
  for (const ProfileEdit& edit : SettingsEdits(saved)) keys.push_back(edit.key + "=" + edit.value);
  // The vector comparison fixes the order of the edits as well as their text. Flags are written as
  // check or uncheck, and an empty CustomCount still yields an edit with an empty value.
  EXPECT_EQ(keys,
            (std::vector<std::string>{"endsave=check", "kakutyousi=*.*", "lastuser=bob",
                                      "lastfile=/p", "lastcount=12", "lastrandom=uncheck",
                                      "setlastcount=", "setlastrandom=check", "course=lidra"}));
  saved.SaveOnExit = 0;
  // With SaveOnExit at 0 the list shrinks from nine edits to one, so the other stored values stay
  // as they are in the profile.
  EXPECT_EQ(SettingsEdits(saved).size(), 1u);
}

// A key with no line and a key with nothing after the "=" must give the same result, so both
// profiles go through the same expectations.
TEST_F(ProgramSettingsTest, MissingOrEmptyKeysGiveTheDefaults) {
  for (const std::string& profile :
       {CrLfLines({"usercount=1"}),
        CrLfLines({"endsave=", "kakutyousi=", "lastuser=", "lastfile=", "lastcount=", "lastrandom=",
                   "setlastcount=", "setlastrandom=", "course="})}) {
    // A fresh engine per profile keeps values of the first round from passing as defaults in the
    // second. The menu fake outlives the engine, so its marks are cleared separately.
    PracticeEngine fresh(fakes.Ports());
    fakes.menu.checked.clear();
    dir.Write("ZANPEL.INI", profile);
    ASSERT_EQ(LoadSettings(fresh, dir.path().string(), "").outcome, SettingsLoad::Loaded);
    EXPECT_EQ(fresh.Options().SaveOnExit, 1);
    EXPECT_EQ(fresh.Options().FileFilter, "*.*");
    EXPECT_EQ(fresh.Statistics().CurrentUser, "");
    EXPECT_EQ(fresh.Paths().PracticePath, "");
    EXPECT_FALSE(fresh.Text().TextLoaded);
    EXPECT_EQ(fresh.Options().TargetCount, 0);
    // Both random flags default to on, unlike the counts, which fall back to 0 and an empty
    // string.
    EXPECT_EQ(fresh.Options().RandomOrder, 1);
    EXPECT_EQ(fresh.Options().CustomCount, "");
    EXPECT_EQ(fresh.Options().CustomRandom, 1);
    EXPECT_TRUE(Marked().empty());
    EXPECT_TRUE(fakes.messages.shown.empty());  // no practice file is tried
  }
}

// Flags are matched exactly: "CHECK" and "check " with a trailing space both count as off. Numbers
// are read leniently: " -5x" skips the blank, takes -5 and stops at the x. The value 70000 becomes
// 70000 - 65536 = 4464.
TEST_F(ProgramSettingsTest, ReadsFlagsCoursesAndNumbers) {
  struct Case {
    std::string line;
    // A pointer to member lets one table check different options, as long as the option is a
    // 16-bit integer.
    std::int16_t CourseOptions::*field;
    std::int16_t value;
  } cases[] = {
      {"endsave=uncheck", &CourseOptions::SaveOnExit, 0},
      {"endsave=CHECK", &CourseOptions::SaveOnExit, 0},
      {"endsave=check ", &CourseOptions::SaveOnExit, 0},
      {"lastrandom=check", &CourseOptions::RandomOrder, 1},
      {"setlastrandom=uncheck", &CourseOptions::CustomRandom, 0},
      {"lastcount= -5x", &CourseOptions::TargetCount, -5},
      {"lastcount=70000", &CourseOptions::TargetCount, 4464},  // a 16-bit number wraps
  };
  for (const Case& c : cases) {
    PracticeEngine fresh(fakes.Ports());
    dir.Write("ZANPEL.INI", c.line + "\r\n");
    LoadSettings(fresh, dir.path().string(), "");
    EXPECT_EQ(fresh.Options().*c.field, c.value) << c.line;
  }
}

// Course names are case sensitive, and a name that is not known falls back to the custom course:
// "xyz" and "Vexla" both mark 308. An empty or absent course marks nothing.
TEST_F(ProgramSettingsTest, MarksTheCourseNamed) {
  struct Case {
    const char* line;
    std::vector<int> marked;
  } cases[] = {
      {"course=vexla", {305}},  {"course=lidra", {306}},  {"course=qorin", {307}},
      {"course=custom", {308}}, {"course=xyz", {308}},    {"course=Vexla", {308}},
      {"course=lesson", {313}}, {"course=romaji", {314}}, {"course=", {}},
      {"usercount=1", {}},
  };
  for (const Case& c : cases) {
    // The engine is shared by all rows. Without this reset, the mark of "course=romaji" could
    // still be on when the row with the empty course expects none.
    engine.MarkCourse(Course::None);
    Load(std::string(c.line) + "\r\n");
    EXPECT_EQ(Marked(), c.marked) << c.line;
  }
}

TEST_F(ProgramSettingsTest, CutsLongValuesToTheirFields) {
  // Each character takes two bytes in this encoding. After 47 letters the first fills bytes 48 and
  // 49 and the second bytes 50 and 51, so a plain cut at 50 bytes would split the second one.
  const std::string kanji = Sjis("東西南北中央");  // 12 bytes
  Load(CrLfLines({"kakutyousi=*.txt;*.doc", "setlastcount=1234567890",
                  "lastuser=" + std::string(47, 'a') + kanji}));
  // The filter is cut from 11 bytes to 9, and the count below from 10 digits to 9.
  EXPECT_EQ(engine.Options().FileFilter, "*.txt;*.d");
  EXPECT_EQ(engine.Options().CustomCount, "123456789");
  EXPECT_EQ(engine.Statistics().CurrentUser,
            std::string(47, 'a') + Sjis("東"));  // never half a character
}

// The path is kept although the file could not be loaded. The lastcount line stands after
// lastfile, so the 25 shows that reading went on past the failure.
TEST_F(ProgramSettingsTest, ShowsThePracticeFileFailureAndGoesOn) {
  ASSERT_EQ(Load(CrLfLines({"lastfile=" + dir.File("gone"), "lastcount=25"})),
            SettingsLoad::Loaded);
  EXPECT_EQ(engine.Paths().PracticePath, dir.File("gone"));
  EXPECT_FALSE(engine.Text().TextLoaded);
  EXPECT_EQ(engine.Options().TargetCount, 25);
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].text, Sjis("ファイルを読み込めませんでした。"));
}

// A FIFO or a device as lastfile cannot block or spin the start.
TEST_F(ProgramSettingsTest, ASpecialFileAsLastFileIsAFileThatCannotBeRead) {
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0644), 0);
  // Opening a FIFO for reading normally waits for a writer, and /dev/zero never reaches an end of
  // file, so the two paths cover a hang at the open and one during the read.
  for (const std::string& special : {dir.File("fifo"), std::string("/dev/zero")}) {
    // Cleared in each round so that the count of 1 below means one message for this file.
    fakes.messages.shown.clear();
    ASSERT_EQ(Load(CrLfLines({"lastfile=" + special, "lastcount=25"})), SettingsLoad::Loaded);
    EXPECT_FALSE(engine.Text().TextLoaded);
    EXPECT_EQ(engine.Options().TargetCount, 25);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].text, Sjis("ファイルを読み込めませんでした。"));
  }
}

// A profile that is not a regular file is neither found, read nor replaced.
TEST_F(ProgramSettingsTest, AProfileMustBeARegularFile) {
  const std::string fifo = dir.File("ZANPEL.INI");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  EXPECT_EQ(LoadSettings(engine, dir.path().string(), "").outcome, SettingsLoad::ProfileMissing);
  TempDir other;
  const std::string zero = other.File("ZANPEL.INI");
  // The name is a link to a device, so the check has to look at what the link leads to and not at
  // the link itself.
  ASSERT_EQ(::symlink("/dev/zero", zero.c_str()), 0);
  for (const std::string& path : {fifo, zero}) {
    // The preset text shows that a failed read leaves the caller's string alone instead of
    // emptying it.
    std::string value = "untouched";
    EXPECT_FALSE(GetProfileValue(value, "lastuser", path)) << path;
    EXPECT_EQ(value, "untouched");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(PutProfileValue("lastuser", "a", path), 0) << path;
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "tamoro: " + path + " not stored: not a regular file\n");
    EXPECT_FALSE(PutProfileValues({{"lastuser", "a"}, {"user1", "b"}}, path).written()) << path;
    struct stat st {};
    // stat follows links. Had a rewrite renamed a temporary file over the FIFO or the link, a
    // regular file would be found here.
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_FALSE(S_ISREG(st.st_mode)) << path;
  }
  EXPECT_FALSE(TemporaryLeft(dir));
  EXPECT_FALSE(TemporaryLeft(other));
}

// Neither directory in the search path exists, so the search has to pass over them without an
// error of its own.
TEST_F(ProgramSettingsTest, WithoutAProfileSaysSoAndReadsNothing) {
  const SettingsLoadResult load =
      LoadSettings(engine, dir.path().string(), "/nonexistent:" + dir.File("sub"));
  EXPECT_EQ(load.outcome, SettingsLoad::ProfileMissing);
  EXPECT_EQ(load.warning, Sjis("ZANPEL.INIが見つかりません。"));
  EXPECT_TRUE(fakes.messages.shown.empty());  // the window shows it
  EXPECT_EQ(engine.Paths().ProfilePath, "");
  // A profile without a filter line would give "*.*"; the empty string shows that not even the
  // defaults were applied.
  EXPECT_EQ(engine.Options().FileFilter, "");
}

// The current directory is an argument, so the cases need no change of the process's own. It comes
// before the search path, and the first directory with a match wins. Empty entries, as in "::", do
// not end the search, and relative entries are resolved against the given directory.
TEST(FindProfile, LooksInTheCurrentDirectoryThenAlongPath) {
  TempDir dir;
  const std::string root = dir.path().string();
  // In dirOnly the name ZANPEL.INI is itself a directory, which must not count as a profile.
  for (const char* sub : {"here", "first", "second", "empty", "dirOnly/ZANPEL.INI"}) {
    std::filesystem::create_directories(dir.File(sub));
  }
  for (const char* sub : {"here", "first", "second"})
    dir.Write(std::string(sub) + "/ZANPEL.INI", "");
  struct Case {
    std::string currentDir;
    std::string path;
    std::optional<std::string> found;
  } cases[] = {
      {root + "/here", root + "/first", root + "/here/ZANPEL.INI"},
      {root + "/empty", root + "/first:" + root + "/second", root + "/first/ZANPEL.INI"},
      {root + "/empty", "::" + root + "/dirOnly:" + root + "/second", root + "/second/ZANPEL.INI"},
      {root, "empty:second", root + "/second/ZANPEL.INI"},  // relative to the current directory
      {root + "/empty", root + "/dirOnly", std::nullopt},
      {root + "/empty", "", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(FindProfile(c.currentDir, c.path), c.found) << c.path;
}

TEST_F(ProgramSettingsTest, SavesEveryKeyWhenSaveOnExitIsOn) {
  WriteProfile(kAllKeys);
  testing::Arrange(engine, [&](PracticeState& s) {
    s.options.SaveOnExit = 1;
    s.options.FileFilter = "*.doc";
    s.statistics.CurrentUser = Sjis("山田");
    s.paths.PracticePath = "/home/a/Lidra";
    s.options.TargetCount = -3;
    // Only 1 is stored as check, so 2 comes out as uncheck.
    s.options.RandomOrder = 2;
    s.options.CustomCount = "15";
    s.options.CustomRandom = 1;
  });
  engine.MarkCourse(Course::Lidra);
  SaveSettings(engine.SettingsToStore(), engine.Paths().ProfilePath);
  // Values are replaced in place: the lines keep their order, and usercount and user1, which are
  // no part of these settings, come through unchanged.
  EXPECT_EQ(Profile(), CrLfLines({"endsave=check", "kakutyousi=*.doc", "lastuser=" + Sjis("山田"),
                                  "lastfile=/home/a/Lidra", "lastcount=-3", "lastrandom=uncheck",
                                  "setlastcount=15", "setlastrandom=check", "course=lidra",
                                  "usercount=1", "user1="}));
}

TEST_F(ProgramSettingsTest, WithSaveOnExitOffWritesOnlyEndsave) {
  // The lines end in LF alone, while the expected result has CR LF throughout: even a save that
  // changes one key rewrites the ends of the lines it keeps.
  const std::string before = "endsave=check\nkakutyousi=*.txt\nlastuser=yamada\ncourse=vexla\n";
  WriteProfile(before);
  testing::Arrange(engine, [&](PracticeState& s) {
    s.options.SaveOnExit = 0;
    s.options.FileFilter = "*.doc";
    s.statistics.CurrentUser = "other";
  });
  engine.MarkCourse(Course::Qorin);
  SaveSettings(engine.SettingsToStore(), engine.Paths().ProfilePath);
  EXPECT_EQ(Profile(),
            CrLfLines({"endsave=uncheck", "kakutyousi=*.txt", "lastuser=yamada", "course=vexla"}));
}

// A save changes lines that exist and adds none, so a profile of two lines stays at two. With no
// course marked there is no course edit, and the old "course=vexla" remains instead of being
// emptied.
TEST_F(ProgramSettingsTest, SkipsUnmarkedCourseAndKeysWithoutALine) {
  WriteProfile(CrLfLines({"endsave=check", "course=vexla"}));
  engine.MarkCourse(Course::None);
  SaveSettings(engine.SettingsToStore(), engine.Paths().ProfilePath);
  EXPECT_EQ(Profile(), CrLfLines({"endsave=check", "course=vexla"}));
}

TEST_F(ProgramSettingsTest, WhatIsSavedLoadsBack) {
  WriteProfile(kAllKeys);
  testing::Arrange(engine, [&](PracticeState& s) {
    s.options.FileFilter = "*.t";
    s.statistics.CurrentUser = Sjis("東西");
    s.options.TargetCount = 77;
    s.options.RandomOrder = 0;
    s.options.CustomCount = "100";
    s.options.CustomRandom = 0;
  });
  engine.MarkCourse(Course::Qorin);
  SaveSettings(engine.SettingsToStore(), engine.Paths().ProfilePath);
  // A second engine proves that the values came from the file. The menu fake is shared with the
  // first engine, so its mark for Qorin is cleared before the load.
  PracticeEngine next(fakes.Ports());
  fakes.menu.checked.clear();
  ASSERT_EQ(LoadSettings(next, dir.path().string(), "").outcome, SettingsLoad::Loaded);
  EXPECT_EQ(next.Options().FileFilter, "*.t");
  EXPECT_EQ(next.Statistics().CurrentUser, Sjis("東西"));
  EXPECT_EQ(next.Options().TargetCount, 77);
  EXPECT_EQ(next.Options().RandomOrder, 0);
  EXPECT_EQ(next.Options().CustomCount, "100");
  EXPECT_EQ(next.Options().CustomRandom, 0);
  EXPECT_EQ(Marked(), std::vector<int>{307});
}

// Profiles written by editors and systems that end lines in CR alone, or in
// a mix: every line is read, and the close keeps every line it does not
// change, each ended in CR LF from then on.
TEST_F(ProgramSettingsTest, LinesEndedByALoneCarriageReturnAreLines) {
  struct Case {
    const char* name;
    // Entry i ends line i. The mixed row puts a lone CR between lines that end in CR LF and LF, so
    // a reader that settled on one kind of line end from the first line would join the rest.
    const char* lineEnds[4];
  } cases[] = {
      {"crOnly", {"\r", "\r", "\r", "\r"}},
      {"mixed", {"\r\n", "\r", "\n", "\r"}},
  };
  for (const Case& c : cases) {
    const std::string lines[] = {"endsave=check", "lastuser=taro", "usercount=2", "user1=taro"};
    std::string profile;
    for (int i = 0; i < 4; ++i) profile += lines[i] + c.lineEnds[i];
    ASSERT_EQ(Load(profile), SettingsLoad::Loaded) << c.name;
    EXPECT_EQ(engine.Options().SaveOnExit, 1) << c.name;
    EXPECT_EQ(engine.Statistics().CurrentUser, "taro") << c.name;
    SaveSettings(engine.SettingsToStore(), engine.Paths().ProfilePath);
    EXPECT_EQ(Profile(), CrLfLines({"endsave=check", "lastuser=taro", "usercount=2", "user1=taro"}))
        << c.name;
  }
}

// Larger than the bound of 1 MiB (here a sparse file of 2 GiB): read as a
// profile that cannot be read, never rewritten.
TEST_F(ProgramSettingsTest, AHugeProfileIsNeitherReadNorRewritten) {
  const std::string path = dir.Write("ZANPEL.INI", "endsave=uncheck\r\nlastuser=taro\r\n");
  // Growing the file with truncate leaves a hole that takes no disk space, and the two real lines
  // stay at its start, where a partial read would find them. The shift is done in off_t because 2
  // << 30 does not fit a 32-bit int.
  ASSERT_EQ(::truncate(path.c_str(), off_t{2} << 30), 0);
  testing::Arrange(engine, [](PracticeState& s) { s.options.SaveOnExit = 1; });
  ASSERT_EQ(LoadSettings(engine, dir.path().string(), "").outcome, SettingsLoad::Loaded);
  // The file says uncheck and taro, so 1 and an empty user show that its lines were not used,
  // although the outcome is still Loaded.
  EXPECT_EQ(engine.Options().SaveOnExit, 1);
  EXPECT_EQ(engine.Statistics().CurrentUser, "");
  SaveSettings(engine.SettingsToStore(), engine.Paths().ProfilePath);
  // A rewrite would have left a file of a few lines; the unchanged size shows that the save did
  // not replace it.
  EXPECT_EQ(std::filesystem::file_size(path), std::uintmax_t{2} << 30);
  EXPECT_FALSE(TemporaryLeft(dir));
}

}  // namespace
}  // namespace tamoro::testing
