// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/schema.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "history/tests/history_fixture.h"
#include "history/tests/numbered_challenge.h"

namespace tamoro {
namespace {

using SchemaTest = HistoryFixture;

// history-v1.sqlite was written by the first schema version: three
// challenges of two users, 山田 (with a trailing byte 0x1e) and taro.
void CopyFirstVersionDatabase(const std::string& path) {
  // Without options copy_file throws when the target exists, so the copy must come before anything
  // creates a database at this path.
  std::filesystem::copy_file(std::string(TAMORO_HISTORY_FIXTURES) + "/history-v1.sqlite", path);
}

TEST_F(SchemaTest, TheFirstVersionsDatabaseOpensAndReadsAsItWasWritten) {
  CopyFirstVersionDatabase(DatabasePath());
  auto store = OpenStore();
  const std::string yamada = "\x8e\x52\x93\x63\x1e";
  const std::vector<StoredChallenge> challenges =
      store->Challenges(yamada, TimeRange::Everything());
  ASSERT_EQ(challenges.size(), 2u);
  EXPECT_EQ(challenges[0],
            (StoredChallenge{1, 1798761600, 32400, Course::Vexla, "Vexla", 40, true, 312, 2, 40}));
  EXPECT_EQ(challenges[1],
            (StoredChallenge{3, 1798768800, 32400, Course::None, "", 20, true, 150, 1, 20}));
  EXPECT_EQ(store->Challenges("taro", TimeRange::Everything()),
            (std::vector{StoredChallenge{2, 1798765200, 0, Course::Custom, "kana\xb1.txt", 3, false,
                                         45, 0, 3}}));
  EXPECT_EQ(store->KeyTotals(yamada, TimeRange::Everything()),
            (KeyFiguresByCode{{33, {20, 1, 150}}, {97, {30, 2, 250}}, {98, {10, 0, 62}}}));
  EXPECT_EQ(AskDatabase("PRAGMA user_version"), LatestSchemaVersion());
  EXPECT_EQ(AskDatabase("PRAGMA application_id"), kHistoryApplicationId);
  // Its days and weeks, made as it opened: one course each of one day.
  EXPECT_EQ(store->Days(yamada).size(), 2u);
  EXPECT_EQ(store->Weeks(yamada).size(), 2u);

  // And it takes new challenges after the old ones.
  FinishedChallenge next;
  next.user = "taro";
  next.finishedUtc = 1798770000;
  next.keys = {{'x', {1, 0, 3}}};
  EXPECT_EQ(store->Add(next), 4);
}

// history-v2.sqlite was written by the second schema version, before the
// lesson choices: three lesson challenges of 山田 and hanako.
TEST_F(SchemaTest, TheSecondVersionsDatabaseOpensAndTakesLessonChoices) {
  std::filesystem::copy_file(std::string(TAMORO_HISTORY_FIXTURES) + "/history-v2.sqlite",
                             DatabasePath());
  // Asked before the store opens, because opening raises the version; this shows that the fixture
  // really starts at 2.
  ASSERT_EQ(AskDatabase("PRAGMA user_version"), 2);
  const std::string yamada = "\x8e\x52\x93\x63";
  {
    auto store = OpenStore();
    EXPECT_EQ(AskDatabase("PRAGMA user_version"), LatestSchemaVersion());
    EXPECT_EQ(store->Challenges(yamada, TimeRange::Everything()).size(), 2u);
    EXPECT_EQ(store->KeyTotals("hanako", TimeRange::Everything()),
              (KeyFiguresByCode{{102, {20, 1, 60}}, {106, {20, 0, 70}}}));
    // Code 202 is the half-width ﾊ; at() throws if the opened history has no figures for it.
    EXPECT_EQ(store->RecentKeys(yamada, 1).at(202).front().figures, (KeyFigures{50, 0, 200}));
    EXPECT_EQ(store->LessonChoiceOf(yamada), std::nullopt);
    store->KeepLessonChoice(yamada, {"romaji", 25});
  }
  // The first store went out of scope above, so this new one has to read the choice from the
  // database, not from memory.
  EXPECT_EQ(OpenStore()->LessonChoiceOf(yamada), (StoredLessonChoice{"romaji", 25}));
}

TEST_F(SchemaTest, ANewDatabaseGetsTheLatestVersion) {
  OpenStore();
  EXPECT_EQ(AskDatabase("PRAGMA user_version"), LatestSchemaVersion());
  EXPECT_EQ(AskDatabase("PRAGMA application_id"), kHistoryApplicationId);
  EXPECT_EQ(AskDatabase("SELECT count(*) FROM sqlite_schema WHERE type = 'table'"), 8);
}

// The version before the application id wrote the latest schema without one.
TEST_F(SchemaTest, AHistoryOfTheLatestVersionWithoutAnApplicationIdOpensAsItIs) {
  OpenStore()->Add(NumberedChallenge(1, "taro"));
  ChangeDatabase("PRAGMA application_id = 0");
  EXPECT_EQ(OpenStore()->Challenges("taro", TimeRange::Everything()).size(), 1u);
  EXPECT_EQ(AskDatabase("PRAGMA application_id"), 0);
}

TEST_F(SchemaTest, ADatabaseOfANewerVersionIsRefusedAndLeftAsItIs) {
  const int newer = LatestSchemaVersion() + 1;
  CopyFirstVersionDatabase(DatabasePath());
  ChangeDatabase("CREATE TABLE later (x INTEGER); PRAGMA user_version = " + std::to_string(newer) +
                 "; PRAGMA application_id = " + std::to_string(kHistoryApplicationId) + ";");
  EXPECT_THROW(HistoryStore::Open(DatabasePath()), HistoryError);
  EXPECT_EQ(AskDatabase("PRAGMA user_version"), newer);
  EXPECT_EQ(AskDatabase("SELECT count(*) FROM challenges"), 3);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir()),
                          std::filesystem::directory_iterator()),
            1);
}

}  // namespace
}  // namespace tamoro
