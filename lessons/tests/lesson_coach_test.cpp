// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole lesson session on the built word list, without a window: the
// choice, finishes that step up and fall back, and a restart that resumes
// where the records stand.
#include "lessons/lesson_coach.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <deque>

#include "base/cp932.h"
#include "base/half_width_kana.h"

namespace tamoro::lessons {
namespace {

constexpr unsigned char kHa = 0xCA, kMa = 0xCF, kShi = 0xBC;
constexpr int kLessonCount = 100;

// Figures handed in by the test; the choices kept in memory, or refused.
class FakeRecords : public LessonRecords {
 public:
  KeyHistories figures;
  std::map<std::string, LessonChoice> kept;
  bool refuse = false;

  KeyHistories RecentFigures(const std::string&) override { return figures; }
  std::optional<LessonChoice> StoredChoice(const std::string& user) override {
    const auto it = kept.find(user);
    return it == kept.end() ? std::nullopt : std::optional(it->second);
  }
  bool StoreChoice(const std::string& user, const LessonChoice& choice) override {
    if (refuse) return false;
    kept[user] = choice;
    return true;
  }
  // One more challenge of `key` with these figures, newest first.
  void Finish(unsigned char key, KeyFigures f) {
    std::vector<KeyFigures>& history = figures[key];
    history.insert(history.begin(), f);
  }
};

// Answers each dialog with the next of `answers` (nullopt cancels) and
// notes what it preselected and what it was told.
class FakeAsker : public LessonAsker {
 public:
  std::deque<std::optional<LessonChoice>> answers;
  std::vector<LessonChoice> preselected;
  std::vector<std::string> told;

  bool AskChoice(LessonChoice& choice, const LessonStandingText&) override {
    preselected.push_back(choice);
    std::optional<LessonChoice> answer = answers.front();
    answers.pop_front();
    if (answer) choice = *answer;
    return answer.has_value();
  }
  void Tell(const std::string& message) override { told.push_back(message); }
};

std::string BuiltList() { return TAMORO_WORD_LIST; }

TEST(LessonCoach, ASessionChoosesStepsUpFallsBackAndResumes) {
  FakeRecords records;
  FakeAsker asker;
  LessonCoach coach(records, asker, BuiltList);
  asker.answers = {LessonChoice{}};
  const std::optional<LessonTexts::Lesson> first = coach.Choose("taro", kLessonCount);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->text.find(static_cast<char>(kShi)), std::string::npos);
  EXPECT_FALSE(first->inRomaji);
  EXPECT_EQ(records.kept.count("taro"), 0u);  // the preselection taken as it was

  EXPECT_EQ(coach.KeysInForce("taro"), (LessonKeys{"\xca\xcf", "\xca\xcf"}));
  EXPECT_EQ(coach.KeysInForce("hanako"), std::nullopt);
  // ﾊ and ﾏ become known: the next text adds ｼ and ﾉ, and says so once.
  records.Finish(kHa, {60, 0, 300});
  records.Finish(kMa, {60, 0, 300});
  const std::optional<LessonTexts::Lesson> up = coach.Next("taro", kLessonCount);
  ASSERT_TRUE(up.has_value());
  EXPECT_EQ(up->remark, Sjis("よし！ 新しいキー「ｼ」と「ﾉ」を加えます。"));
  EXPECT_NE(up->text.find(static_cast<char>(kShi)), std::string::npos);
  EXPECT_EQ(coach.KeysInForce("taro"), (LessonKeys{"\xca\xcf\xbc\xc9", "\xbc\xc9"}));
  // The next lesson names the weakest key instead.
  EXPECT_EQ(coach.Next("taro", kLessonCount)->remark, Sjis("「ﾉ」はあと 50 打で判定します。"));

  // ﾊ falls far behind: the lessons go back to its step, and say why.
  records.Finish(kHa, {40, 40, 800});
  const std::optional<LessonTexts::Lesson> back = coach.Next("taro", kLessonCount);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->text.find(static_cast<char>(kShi)), std::string::npos);
  EXPECT_EQ(back->remark, Sjis("「ﾊ」のミスが増えたので、ステップ 1 に戻ります。"));

  // A restart resumes from the records, announcing no key as new.
  records.Finish(kHa, {200, 0, 1000});
  LessonCoach restarted(records, asker, BuiltList);
  const std::optional<LessonTexts::Lesson> resumed = restarted.Next("taro", kLessonCount);
  ASSERT_TRUE(resumed.has_value());
  EXPECT_EQ(resumed->remark, Sjis("「ﾉ」はあと 50 打で判定します。"));
  EXPECT_NE(resumed->text.find(static_cast<char>(kShi)), std::string::npos);
  // Another user starts on the first step.
  records.figures.clear();
  EXPECT_EQ(restarted.Next("hanako", kLessonCount)->text.find(static_cast<char>(kShi)),
            std::string::npos);
  EXPECT_TRUE(asker.told.empty());
}

TEST(LessonCoach, KeepsTheChoiceOrHoldsItForTheSession) {
  const LessonChoice romaji{LessonPath::Romaji, 15};
  for (bool refuse : {false, true}) {
    FakeRecords records;
    records.refuse = refuse;
    FakeAsker asker;
    LessonCoach coach(records, asker, BuiltList);
    asker.answers = {romaji, std::nullopt};
    ASSERT_TRUE(coach.Choose("taro", kLessonCount).has_value()) << refuse;
    EXPECT_FALSE(coach.Choose("taro", kLessonCount).has_value()) << refuse;
    EXPECT_EQ(asker.preselected.back(), romaji) << refuse;
    EXPECT_EQ(records.kept.count("taro"), refuse ? 0u : 1u);
    const std::optional<LessonTexts::Lesson> next = coach.Next("taro", kLessonCount);
    ASSERT_TRUE(next.has_value());
    // The romaji path's words show as kana, typed in romaji.
    EXPECT_TRUE(next->inRomaji);
    EXPECT_FALSE(next->text.empty());
    for (char c : next->text) EXPECT_TRUE(c == ' ' || static_cast<unsigned char>(c) >= 0xA1) << c;
  }
}

// A missing or damaged list is told once, at the first lesson chosen, and
// gives no text: the course in force stays as it was.
TEST(LessonCoach, SaysOnceThatTheWordListCannotBeRead) {
  char empty[] = "/tmp/tamoro-empty-words-XXXXXX";
  const int fd = mkstemp(empty);
  ASSERT_GE(fd, 0);
  close(fd);
  for (const std::string& path : {std::string("/nonexistent/lesson-words"), std::string(empty)}) {
    FakeRecords records;
    FakeAsker asker;
    LessonCoach coach(records, asker, [path] { return path; });
    asker.answers = {LessonChoice{}, LessonChoice{}};
    EXPECT_FALSE(coach.Choose("taro", kLessonCount).has_value()) << path;
    EXPECT_FALSE(coach.Next("taro", kLessonCount).has_value()) << path;
    EXPECT_FALSE(coach.Choose("taro", kLessonCount).has_value()) << path;
    ASSERT_EQ(asker.told.size(), 1u) << path;
    EXPECT_EQ(asker.told[0], Sjis("レッスンの単語ファイルを読み込めませんでした。"));
  }
  std::remove(empty);
}

}  // namespace
}  // namespace tamoro::lessons
