// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lessons in the main window on the built word list: the dialog shows
// where the user stands; with the history database of a start directory,
// each user's choice of path and target outlives the run.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "base/cp932.h"
#include "base/half_width_kana.h"
#include "engine/tests/fake_ports.h"
#include "ui/dialogs/template_dialog.h"
#include "ui/history/history_lesson_records.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/static_text.h"
#include "ui/widgets/tests/modal_answer.h"
#include "ui/window/window_lessons.h"

namespace tamoro {
namespace {

using lessons::LessonChoice;
using lessons::LessonPath;

constexpr int kLessonCount = 100;  // characters of a challenge

// The lessons of one run of the program in a start directory.
struct Run {
  Run(const QString& dir, MessageBoxes& messages)
      : history([dir] { return (dir + QStringLiteral("/history.sqlite")).toStdString(); },
                messages),
        records(history),
        asker(nullptr, messages),
        lessons(records, asker, [] { return std::string(TAMORO_WORD_LIST); }) {}

  StartDirectoryHistory history;
  HistoryLessonRecords records;
  WindowLessonAsker asker;
  lessons::LessonCoach lessons;
};

// Answers the next lesson dialog: notes what it preselects, then takes
// `choice` with OK, or cancels when there is none.
void AnswerLessonDialog(LessonChoice& shown, std::optional<LessonChoice> choice) {
  testing::AnswerNextModal<TDialog>([&shown, choice](TDialog* d) {
    shown.path =
        d->ControlAs<QRadioButton>(402)->isChecked() ? LessonPath::Romaji : LessonPath::Kana;
    shown.targetTenths =
        lessons::TargetTenths(d->ControlAs<QLineEdit>(403)->text().toStdString()).value_or(0);
    if (!choice) {
      d->ControlAs<QPushButton>(2)->click();
      return;
    }
    d->ControlAs<QRadioButton>(choice->path == LessonPath::Romaji ? 402 : 401)->click();
    d->ControlAs<QLineEdit>(403)->setText(
        QString::fromStdString(lessons::TargetText(choice->targetTenths)));
    d->ControlAs<QPushButton>(1)->click();
  });
}

// What the next dialog for `user` preselects; it is cancelled.
LessonChoice Preselected(lessons::LessonCoach& lessons, const std::string& user) {
  LessonChoice shown;
  AnswerLessonDialog(shown, std::nullopt);
  if (lessons.Choose(user, kLessonCount))
    QTest::qFail("a cancelled dialog gave a text", __FILE__, __LINE__);
  return shown;
}

// A romaji lesson: half-width kana, typed in romaji.
bool IsRomaji(const LessonTexts::Lesson& lesson) {
  const std::string& text = lesson.text;
  return lesson.inRomaji && !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
           return c == ' ' || static_cast<unsigned char>(c) >= 0xA1;
         });
}

}  // namespace

class WindowLessonsTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    QCOMPARE(testing::DropPendingAnswers(), 0);
    messages_.shown.clear();
  }

  // The dialog shows where the user stands on the path shown, from the
  // figures of the user's recent challenges.
  void TheDialogShowsWhereTheUserStands() {
    QTemporaryDir dir;
    Run run(dir.path(), messages_);
    for (int i = 0; i < 2; ++i) {  // ﾊ and ﾏ known
      FinishedChallenge lesson;
      lesson.user = "taro";
      lesson.course = Course::Lesson;
      lesson.keys = {{0xCA, {30, 0, 150}}, {0xCF, {30, 0, 150}}};
      run.history.Store(lesson);
    }
    lessons::LessonCoach& lessons = run.lessons;
    QString kana, romaji;
    testing::AnswerNextModal<TDialog>([&](TDialog* d) {
      kana = d->ControlAs<TStatic>(404)->text();
      d->ControlAs<QRadioButton>(402)->click();
      romaji = d->ControlAs<TStatic>(404)->text();
      d->ControlAs<QPushButton>(2)->click();
    });
    QVERIFY(!lessons.Choose("taro", kLessonCount).has_value());
    QCOMPARE(kana, FromCp932(Sjis("ステップ 2 / ") +
                             std::to_string(lessons::StepCount(LessonPath::Kana)) +
                             Sjis("\n50打で ミス5%以下・1.0秒以内→○ 15%超・1.50秒超→×"
                                  "\n覚えたキー ﾊﾏ\n「ｼ」 × まだ打っていません あと50打\n"
                                  "「ﾉ」 × まだ打っていません あと50打")));
    QVERIFY(romaji.startsWith(QStringLiteral("ステップ 1 / ")));
  }

  // Keys learnt at the first step are still judged when many lessons of
  // other keys came after: at the last steps a key comes up in one lesson
  // of three, and losing its older figures would lose the key.
  void KeysAreJudgedOnMoreThanTheLastHundredChallenges() {
    QTemporaryDir dir;
    Run run(dir.path(), messages_);
    FinishedChallenge lesson;
    lesson.user = "taro";
    lesson.course = Course::Lesson;
    lesson.keys = {{0xCA, {60, 1, 300}}};  // ﾊ
    run.history.Store(lesson);
    lesson.keys = {{0xBC, {20, 0, 100}}};  // then ｼ alone, 300 times
    for (int i = 0; i < 300; ++i) run.history.Store(lesson);
    const lessons::KeyHistories figures = run.records.RecentFigures("taro");
    QCOMPARE(lessons::HistoryOf(figures, 0xCA).size(), std::size_t{1});
    QCOMPARE(lessons::HistoryOf(figures, 0xBC).size(), std::size_t{300});
  }

  // The choice taken in one run is what the dialog preselects, and what the
  // texts follow, in the next; another user, and a user deleted since, get
  // かな and 1.0 s.
  void TheChoiceOfARunIsPreselectedInTheNext() {
    QTemporaryDir dir;
    const LessonChoice romaji{LessonPath::Romaji, 25};
    {
      Run first(dir.path(), messages_);
      LessonChoice shown;
      AnswerLessonDialog(shown, romaji);
      const std::optional<LessonTexts::Lesson> lesson = first.lessons.Choose("taro", kLessonCount);
      QVERIFY(lesson && IsRomaji(*lesson));
      QVERIFY(shown == LessonChoice{});
    }
    Run second(dir.path(), messages_);
    QVERIFY(Preselected(second.lessons, "taro") == romaji);
    const std::optional<LessonTexts::Lesson> next = second.lessons.Next("taro", kLessonCount);
    QVERIFY(next && IsRomaji(*next));
    QVERIFY(Preselected(second.lessons, "hanako") == LessonChoice{});
    second.history.DeleteUser("taro");
    QVERIFY(Preselected(second.lessons, "taro") == LessonChoice{});
    QVERIFY(messages_.shown.empty());
  }

  // Without a user the choice holds for the session, and the history
  // gains no user of no name.
  void AChoiceWithoutAUserHoldsForTheSessionOnly() {
    QTemporaryDir dir;
    const LessonChoice romaji{LessonPath::Romaji, 12};
    {
      Run run(dir.path(), messages_);
      LessonChoice shown;
      AnswerLessonDialog(shown, romaji);
      QVERIFY(run.lessons.Choose("", kLessonCount).has_value());
      QVERIFY(Preselected(run.lessons, "") == romaji);
    }
    Run later(dir.path(), messages_);
    QVERIFY(Preselected(later.lessons, "") == LessonChoice{});
    QVERIFY(later.history.Opened() != nullptr);
    QVERIFY(!later.history.Opened()->LessonChoiceOf("").has_value());
  }

  // A history that cannot be made (its directory is gone) keeps no choice:
  // the choice still holds until the program ends, and the session says once
  // that the history cannot be used.
  void AChoiceTheHistoryCannotKeepHoldsForTheSession() {
    QTemporaryDir dir;
    const LessonChoice romaji{LessonPath::Romaji, 7};
    {
      Run run(dir.path() + QStringLiteral("/gone"), messages_);
      LessonChoice shown;
      AnswerLessonDialog(shown, romaji);
      QVERIFY(run.lessons.Choose("taro", kLessonCount).has_value());
      QVERIFY(Preselected(run.lessons, "taro") == romaji);
      const std::optional<LessonTexts::Lesson> next = run.lessons.Next("taro", kLessonCount);
      QVERIFY(next && IsRomaji(*next));
    }
    Run later(dir.path() + QStringLiteral("/gone"), messages_);
    QVERIFY(Preselected(later.lessons, "taro") == LessonChoice{});
    // Each session tells once that its history cannot be used, nothing more.
    QCOMPARE(messages_.shown.size(), std::size_t{2});
    for (const testing::FakeMessages::Shown& shown : messages_.shown) {
      QVERIFY(shown.text.starts_with(Sjis("成績の履歴を使えません。")));
    }
  }

 private:
  testing::FakeMessages messages_;
};

}  // namespace tamoro

QTEST_MAIN(tamoro::WindowLessonsTest)
#include "window_lessons_test.moc"
