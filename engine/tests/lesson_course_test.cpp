// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>

#include "base/cp932.h"
#include "engine/tests/arrange_state.h"
#include "engine/tests/engine_fixture.h"

namespace tamoro::testing {
namespace {

// Drives the lesson course through the engine's own commands and checks the text held, the target
// count, the caption and the messages. The lessons come from a fake with two queues: `chosen`
// answers the dialog behind CMLessonCourse, `next` answers the engine when it asks for a text
// itself, at the space or at a finish. The fake also records the user and count of the requests,
// so a test can tell a new text from one merely kept. Steps share one engine, so later
// expectations build on earlier state.
constexpr int kLessonCommand = 313;
constexpr int kCustomCommand = 308;

using LessonCourseTest = EngineTest;

// PracticeText is a buffer that can be longer than the text in it, so just the first TextLength
// bytes are compared.
std::string Text(const PracticeEngine& engine) {
  const auto& t = engine.Text().PracticeText;
  return std::string(t.begin(), t.begin() + engine.Text().TextLength);
}

TEST_F(LessonCourseTest, TakesALessonTextAsAPracticeText) {
  struct Case {
    const char* what;
    std::string text;
    std::string practice;
  } cases[] = {
      {"spaces are cells to type", Sjis(" ﾊﾏ ﾏﾏ ﾊﾊ"), Sjis(" ﾊﾏ ﾏﾏ ﾊﾊ")},
      {"romaji", "kasa haha", "kasa haha"},
      {"line feeds and control bytes are passed over", "ka\nsa\t", "kasa"},
      {"at most 100 characters", std::string(150, 'f'), std::string(100, 'f')},
      {"at most 100 bytes looked at", std::string(100, ' ') + "f", std::string(100, ' ')},
  };
  for (const Case& c : cases) {
    // The engine is shared by the cases, so each one starts from another course again; otherwise
    // the second case would find the lesson course left by the first and prove no switch.
    Arrange(engine, [](PracticeState& s) {
      s.options.CurrentCourse = Course::Vexla;
      s.options.CustomCount = "30";
      s.options.CustomRandom = 0;
      s.options.RandomOrder = 0;
    });
    engine.TakeLessonText(c.text);
    EXPECT_EQ(Text(engine), c.practice) << c.what;
    EXPECT_TRUE(engine.Text().TextLoaded) << c.what;
    EXPECT_EQ(engine.CurrentCourse(), Course::Lesson) << c.what;
    EXPECT_TRUE(fakes.menu.IsChecked(kLessonCommand)) << c.what;
    EXPECT_FALSE(fakes.menu.IsChecked(kCustomCommand)) << c.what;
    // The target is the custom count as a number, not cut to the text: "kasa" has 4 characters and
    // still gets 30.
    EXPECT_EQ(engine.Options().TargetCount, 30) << c.what;
    EXPECT_EQ(engine.Options().RandomOrder, 0)
        << c.what;  // always in text order, whatever the custom order
  }
}

TEST_F(LessonCourseTest, ChoosingRunsTheDialogEveryTimeAndCancelKeepsAll) {
  // Gives the cancelled dialog below a text that it has to leave in place.
  LoadText("ABC", 40);
  Arrange(engine, [](PracticeState& s) { s.options.CurrentCourse = Course::Vexla; });
  // One answer for each run of the dialog, in order; nullopt stands for a cancel.
  fakes.lessons.chosen = {std::nullopt, LessonTexts::Lesson{"fjfj", ""},
                          LessonTexts::Lesson{"kaka", ""}};
  engine.CMLessonCourse();  // cancelled
  EXPECT_EQ(engine.CurrentCourse(), Course::Vexla);
  EXPECT_EQ(Text(engine), "ABC");
  engine.CMLessonCourse();
  EXPECT_EQ(engine.CurrentCourse(), Course::Lesson);
  EXPECT_EQ(Text(engine), "fjfj");
  engine.CMLessonCourse();  // already in force: the dialog again
  EXPECT_EQ(Text(engine), "kaka");
  // The cancelled run asked for the user's lessons too, hence three entries for two texts taken.
  EXPECT_EQ(fakes.lessons.chooseUsers, (std::vector<std::string>{"user", "user", "user"}));
}

TEST_F(LessonCourseTest, AFinishTakesTheNextTextAndSaysTheKeysAdded) {
  struct Case {
    const char* what;
    std::string remark;
  } cases[] = {{"no key added", ""}, {"a key added", Sjis("よし！ 新しいキー「d」を加えます。")}};
  for (const Case& c : cases) {
    Arrange(engine, [](PracticeState& s) { s.statistics.CurrentUser = "taro"; });
    fakes.lessons.chosen = {LessonTexts::Lesson{"fjjf", ""}};
    engine.CMLessonCourse();
    // Queued after the dialog has supplied "fjjf", so this is the text for the finish; its second
    // member is the remark on added keys.
    fakes.lessons.next = {LessonTexts::Lesson{"dddd", c.remark}};
    // Drops the request of the case before, so that the check below sees the requests of this
    // challenge alone.
    fakes.lessons.nextUsers.clear();
    engine.WMChar(' ');
    // The count ends the challenge, not the text: the 4 characters of "fjjf" are gone through
    // again until 20 keys are typed.
    TypeCorrectly(20);
    EXPECT_EQ(fakes.lessons.nextUsers, std::vector<std::string>{"taro"}) << c.what;
    EXPECT_EQ(Text(engine), "dddd") << c.what;
    // The keys added go on a line of their own below the verdict.
    const std::string said = c.remark.empty() ? "" : "\n" + c.remark;
    // An ASSERT, since it guards the subtraction below: with a message shorter than `said` the
    // unsigned difference would wrap. Being strict, it also demands at least one byte of verdict.
    ASSERT_GT(fakes.display.message.size(), said.size()) << c.what;
    const std::string verdict =
        fakes.display.message.substr(0, fakes.display.message.size() - said.size());
    EXPECT_FALSE(verdict.empty()) << c.what;
    // `verdict` is cut from the message itself, so what this compares is the tail: it must be
    // exactly `said`, line feed included.
    EXPECT_EQ(fakes.display.message, verdict + said) << c.what;
  }
}

TEST_F(LessonCourseTest, OtherCoursesAskForNoLesson) {
  // Twenty characters for twenty keys: the challenge runs to its finish, so neither the start nor
  // the finish of a custom course may ask for a lesson.
  LoadText("ABCDEFGHIJKLMNOPQRST", 20);
  Arrange(engine, [](PracticeState& s) { s.options.CurrentCourse = Course::Custom; });
  engine.WMChar(' ');
  TypeCorrectly(20);
  EXPECT_TRUE(fakes.lessons.nextUsers.empty());
}

// The lesson course in force from the settings of an earlier run, or after
// a change of user: the space makes the user's text first.
TEST_F(LessonCourseTest, TheSpaceMakesTheTextOfTheUserInForce) {
  // Sets the course without taking any text, so the lesson course is in force while no lesson is
  // held.
  Arrange(engine, [](PracticeState& s) {
    s.options.CurrentCourse = Course::Lesson;
    s.options.CustomCount = "20";
    s.statistics.CurrentUser = "taro";
  });
  // The space takes the first of these and the finish the second.
  fakes.lessons.next = {LessonTexts::Lesson{"fjfj", ""}, LessonTexts::Lesson{"kkkk", ""}};
  engine.WMChar(' ');
  EXPECT_TRUE(engine.Challenge().Running);
  EXPECT_EQ(Text(engine), "fjfj");
  EXPECT_EQ(engine.Options().TargetCount, 20);
  TypeCorrectly(20);  // the finish takes "kkkk"
  // "kkkk", held since the finish, was made for taro; the new user makes the next space ask again
  // instead of starting with it.
  engine.SetCurrentUser("hanako");
  fakes.lessons.next = {LessonTexts::Lesson{"ssss", ""}};
  engine.WMChar(' ');
  EXPECT_EQ(Text(engine), "ssss");
  // One request each for the first space, the finish and the space after the change of user.
  EXPECT_EQ(fakes.lessons.nextUsers, (std::vector<std::string>{"taro", "taro", "hanako"}));
}

// The text is made for the count of the challenge; a text made for
// another count is made again at the space, and kept when no other comes.
TEST_F(LessonCourseTest, TheTextIsMadeForTheCountInForce) {
  Arrange(engine, [](PracticeState& s) {
    s.options.CurrentCourse = Course::Vexla;
    s.options.CustomCount = "33";
    s.statistics.CurrentUser = "taro";
  });
  // Two texts of one repeated letter each, so a comparison shows at once which of them is held.
  const std::string first(100, 'f'), second(100, 'k');
  fakes.lessons.chosen = {LessonTexts::Lesson{first, ""}};
  engine.CMLessonCourse();
  engine.WMChar(' ');  // made for 33 already: no other text
  EXPECT_EQ(Text(engine), first);
  // The finish asks for a text for 33 while `next` is still empty, so `first` stays held.
  TypeCorrectly(33);
  fakes.lessons.next = {LessonTexts::Lesson{second, ""}};
  // Changes the count but leaves the lesson course in force; the text held was made for 33, so the
  // space asks for one for 7.
  engine.ChooseCustomCourse(0, "7");
  engine.WMChar(' ');
  EXPECT_EQ(Text(engine), second);
  EXPECT_EQ(engine.Options().TargetCount, 7);
  TypeCorrectly(7);
  engine.ChooseCustomCourse(0, "3");
  engine.WMChar(' ');  // no text for 3 comes: the one held stays
  EXPECT_TRUE(engine.Challenge().Running);
  EXPECT_EQ(engine.Options().TargetCount, 3);
  // In order: the dialog (33), the first finish (33), the space after the change to 7, its finish
  // (7), and the space after the change to 3.
  EXPECT_EQ(fakes.lessons.counts, (std::vector<int>{33, 33, 7, 7, 3}));
}

TEST_F(LessonCourseTest, NoLessonWithoutAUserOrATextNoChallenge) {
  Arrange(engine, [](PracticeState& s) {
    s.options.CurrentCourse = Course::Lesson;
    s.statistics.CurrentUser = "";
  });
  // Without a user the request is not even made, which the empty list shows.
  engine.WMChar(' ');
  EXPECT_TRUE(fakes.lessons.nextUsers.empty());
  engine.SetCurrentUser("taro");
  // Unlike a change of count with a text already held, there is nothing to fall back on here, so
  // the request is made but no challenge runs.
  engine.WMChar(' ');  // the lessons have no text: nothing starts
  EXPECT_EQ(fakes.lessons.nextUsers, std::vector<std::string>{"taro"});
  EXPECT_FALSE(engine.Challenge().Running);
}

// The caption names the lessons while they are the course in force; every
// other course names the practice file, which the lessons leave as it is.
TEST_F(LessonCourseTest, TheCaptionNamesTheLessonWhileItIsInForce) {
  // The test never sets PracticePath itself; the first step, CMCourse1, has to arrive at this
  // file.
  const std::string file = dir.Write("Vexla", "asdfjkl;");
  const std::string lesson = Sjis("Tamoro-レッスン [taro]");
  const std::string ofFile = Sjis("Tamoro-") + file + " [taro]";
  // The steps run in this order on one engine, and each starts from the course and user the one
  // before left.
  struct Step {
    const char* what;
    std::function<void(PracticeEngine&)> act;
    std::string caption;
  } steps[] = {
      {"a fixed course", [](PracticeEngine& e) { e.CMCourse1(); }, ofFile},
      {"the lessons", [](PracticeEngine& e) { e.TakeLessonText(Sjis("ﾊﾏ")); }, lesson},
      {"a change of user",
       [](PracticeEngine& e) {
         e.SetCurrentUser(Sjis("花子"));
         // Writes the caption through UpdateTitle, so it has to come after the new name is set.
         e.ShowUserReady();
       },
       Sjis("Tamoro-レッスン [花子]")},
      {"no user",
       [](PracticeEngine& e) {
         // An empty name is shown as 未登録 in the brackets.
         e.SetCurrentUser("");
         e.ShowUserReady();
       },
       Sjis("Tamoro-レッスン [未登録]")},
      {"the custom course",
       [](PracticeEngine& e) {
         e.SetCurrentUser("taro");
         e.CMCustomCourse();
       },
       ofFile},
      {"the lessons again", [](PracticeEngine& e) { e.TakeLessonText(Sjis("ﾊﾏ")); }, lesson},
      {"the fixed course again", [](PracticeEngine& e) { e.CMCourse1(); }, ofFile},
      {"the lessons from the settings",
       [&file](PracticeEngine& e) {
         // The settings carry both the file and the lesson course: the path is restored, yet the
         // caption names the lessons.
         e.ApplyStoredSettings({1, "*.*", "taro", file, 40, 1, "20", 1, Course::Lesson});
       },
       lesson},
  };
  Arrange(engine, [](PracticeState& s) { s.statistics.CurrentUser = "taro"; });
  for (const Step& step : steps) {
    step.act(engine);
    EXPECT_EQ(fakes.display.caption, step.caption) << step.what;
    // Checked at the lesson steps too: taking a lesson must not touch the path, or the way back to
    // a file course would show a wrong name.
    EXPECT_EQ(engine.Paths().PracticePath, file) << step.what;
  }
}

}  // namespace
}  // namespace tamoro::testing
