// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson dialog, answered through its controls.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "base/cp932.h"
#include "engine/tests/fake_ports.h"
#include "ui/dialogs/lesson_dialog.h"
#include "ui/widgets/static_text.h"
#include "ui/widgets/tests/modal_answer.h"

namespace tamoro {

using lessons::LessonPath;
using testing::AnswerNextModal;

// Runs RunLessonDialog with an answer registered beforehand that works the controls by id: 401 and
// 402 are the path, 403 the target, 404 the standing, 1 is OK and 2 is Cancel. Each test passes in
// a LessonChoice and checks it after the run, expecting new values after OK and the old ones after
// Cancel. State that exists only while the dialog is open is copied into locals inside the answer.
class LessonDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { QCOMPARE(testing::DropPendingAnswers(), 0); }

  void EnterTakesKanaAndTheDefaultTarget() {
    LessonChoice choice;
    bool kanaShown = false;
    QString target;
    AnswerNextModal<TDialog>([&](TDialog* d) {
      kanaShown = d->ControlAs<QRadioButton>(401)->isChecked();
      target = d->ControlAs<QLineEdit>(403)->text();
      QTest::keyClick(d->Control(403), Qt::Key_Return);
    });
    // No standing function is passed, so ShowStanding returns at once and the label is left alone.
    QVERIFY(RunLessonDialog(nullptr, messages_, choice));
    QVERIFY(kanaShown);
    QCOMPARE(target, QStringLiteral("1.0"));
    // OK writes the record even when nothing was edited; the default choice has to survive the
    // trip through the controls unchanged.
    QVERIFY(choice == LessonChoice{});
    QVERIFY(messages_.shown.empty());
  }

  void ShowsAndTakesTheChoice_data() {
    QTest::addColumn<bool>("romaji");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("tenths");
    QTest::newRow("romaji, 0.8 s") << true << "0.8" << 8;
    // A target without a decimal point counts as whole seconds: 2 becomes 20 tenths.
    QTest::newRow("kana, 2 s") << false << "2" << 20;
    // 99 tenths is the highest target that OK accepts.
    QTest::newRow("kana, 9.9 s") << false << "9.9" << 99;
  }
  void ShowsAndTakesTheChoice() {
    QFETCH(bool, romaji);
    QFETCH(QString, typed);
    QFETCH(int, tenths);
    // Differs from the default choice in both fields, so the values shown first can only come from
    // the record passed in.
    LessonChoice choice{LessonPath::Romaji, 15};
    bool romajiShown = false;
    QString shownTarget;
    AnswerNextModal<TDialog>([&](TDialog* d) {
      romajiShown = d->ControlAs<QRadioButton>(402)->isChecked();
      shownTarget = d->ControlAs<QLineEdit>(403)->text();
      // In the romaji row this button is already checked, and clicking it again leaves it so.
      d->ControlAs<QRadioButton>(romaji ? 402 : 401)->click();
      d->ControlAs<QLineEdit>(403)->setText(typed);
      d->ControlAs<QPushButton>(1)->click();
    });
    QVERIFY(RunLessonDialog(nullptr, messages_, choice));
    QVERIFY(romajiShown);
    QCOMPARE(shownTarget, QStringLiteral("1.5"));
    QCOMPARE(choice.path, romaji ? LessonPath::Romaji : LessonPath::Kana);
    QCOMPARE(choice.targetTenths, tenths);
  }

  // A target outside 0.1..9.9 s keeps the dialog open with a message;
  // Cancel then leaves the choice as it was.
  void RefusesATargetOutsideTheRange() {
    LessonChoice choice{LessonPath::Kana, 12};
    bool stillOpen = false;
    AnswerNextModal<TDialog>([&](TDialog* d) {
      // Path and target are both changed before the refusal, so an unchanged choice at the end
      // shows that neither was written.
      d->ControlAs<QRadioButton>(402)->click();
      d->ControlAs<QLineEdit>(403)->setText(QStringLiteral("0"));
      d->ControlAs<QPushButton>(1)->click();
      // Has to be read before Cancel, which closes the dialog in any case.
      stillOpen = d->isVisible();
      d->ControlAs<QPushButton>(2)->click();
    });
    QVERIFY(!RunLessonDialog(nullptr, messages_, choice));
    QVERIFY(stillOpen);
    QCOMPARE(messages_.shown.size(), std::size_t{1});
    QCOMPARE(messages_.shown[0].text, Sjis("目標時間は0.1から9.9秒を入力してください。"));
    QVERIFY((choice == LessonChoice{LessonPath::Kana, 12}));
  }

  // The standing shown is the one of the path and the target on display,
  // asked again as either changes; a target OK would refuse keeps the last
  // target it takes.
  void TheStandingFollowsThePathAndTheTarget() {
    LessonChoice choice{LessonPath::Kana, 12};
    std::vector<QString> shown;
    // The text names both the path and the target it was given, so each string in the list reveals
    // which choice the dialog asked about.
    const LessonStandingText standing = [](const LessonChoice& c) {
      return Sjis(c.path == LessonPath::Kana ? "かな " : "ローマ字 ") +
             lessons::TargetText(c.targetTenths);
    };
    AnswerNextModal<TDialog>([&](TDialog* d) {
      auto* text = d->ControlAs<TStatic>(404);
      // This first text comes from SetupWindow, before any control has changed.
      shown.push_back(text->text());
      d->ControlAs<QRadioButton>(402)->click();
      shown.push_back(text->text());
      d->ControlAs<QLineEdit>(403)->setText(QStringLiteral("2.5"));
      shown.push_back(text->text());
      // The refused 0 still calls ShowStanding, but the target stays at 25 tenths, so the text
      // repeats the one before.
      d->ControlAs<QLineEdit>(403)->setText(QStringLiteral("0"));
      shown.push_back(text->text());
      // The edit still holds the refused 0 here. The path changes while the remembered 2.5 is used
      // again, which gives かな 2.5.
      d->ControlAs<QRadioButton>(401)->click();
      shown.push_back(text->text());
      d->ControlAs<QPushButton>(2)->click();
    });
    // Cancel makes this false although the standing has followed every change: the display never
    // touches the caller's choice.
    QVERIFY(!RunLessonDialog(nullptr, messages_, choice, standing));
    QCOMPARE(shown, (std::vector<QString>{"かな 1.2", "ローマ字 1.2", "ローマ字 2.5",
                                          "ローマ字 2.5", "かな 2.5"}));
  }

 private:
  // Shared by all tests and not emptied between them. The expected count of one holds because only
  // RefusesATargetOutsideTheRange presses OK on a refused target.
  testing::FakeMessages messages_;
};

}  // namespace tamoro

QTEST_MAIN(tamoro::LessonDialogTest)
#include "lesson_dialog_test.moc"
