// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The custom-course, settings and About dialogs, answered through their
// controls, over an engine on fakes.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "base/cp932.h"
#include "engine/practice_engine.h"
#include "engine/tests/arrange_state.h"
#include "engine/tests/fake_ports.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/custom_course_dialog.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/widgets/static_text.h"
#include "ui/widgets/tests/modal_answer.h"

namespace tamoro {

namespace {

using testing::AnswerNextModal;

// The fake message port records text as code page 932 bytes, so the expected text goes through
// Sjis before the two are compared.
const std::string kCountMessage = Sjis("読み込み文字数は1から100を入力してください。");

// Types `count` over the edit's selected text, sets the check box and presses OK.
void Confirm(TDialog* dialog, int editId, int boxId, const QString& text, bool checked) {
  // Works through the controls as a user would, so the edit's length limit and the OK handling
  // both take part. The dialog may still be open afterwards if OK was refused.
  auto* edit = dialog->ControlAs<QLineEdit>(editId);
  edit->selectAll();
  // The old value is deleted as a step of its own, because an empty `text` sends no keys and would
  // otherwise leave it in place.
  QTest::keyClick(edit, Qt::Key_Delete);
  // Typing key by key lets the edit drop what it has no room for: "1000" in the three-character
  // count edit leaves "100".
  QTest::keyClicks(edit, text);
  dialog->ControlAs<QCheckBox>(boxId)->setChecked(checked);
  // click() runs the OK handling before it returns, so a caller can look at the dialog's
  // visibility on the next line.
  dialog->ControlAs<QPushButton>(1)->click();
}

}  // namespace

// Each test schedules its answer first and then opens the dialog, because the opening call blocks
// in the dialog's own loop until the answer ends it. What the answer saw is copied into locals and
// compared once the call has returned, together with the engine's options and the messages
// recorded by the fake port.
class OptionDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  // An answer that ran has taken its timer out of PendingAnswers, so a count other than 0 means
  // that an expected dialog never came up.
  void cleanup() { QCOMPARE(testing::DropPendingAnswers(), 0); }

  // Qt Test calls this before each test function and each data row, so changed options do not
  // carry over. Several tests count on the fresh values, a CustomCount of "20" and a CustomRandom
  // of 1.
  void init() {
    ports_ = std::make_unique<testing::FakePorts>();
    engine_ = std::make_unique<PracticeEngine>(ports_->Ports());
  }

  void CustomCourseFillsItsControlsFromTheEngine() {
    testing::Arrange(*engine_, [&](PracticeState& s) {
      // 0 differs from the fresh value 1, so an unchecked box shows that it was filled from the
      // engine.
      s.options.CustomRandom = 0;
      s.options.CustomCount = "12345";  // longer than the edit holds
    });
    QString shown;
    // Starts as the opposite of the expected value, so the test fails if the answer never reads
    // the box.
    bool checked = true;
    AnswerNextModal<TDialog>([&](TDialog* d) {
      shown = d->ControlAs<QLineEdit>(201)->text();
      checked = d->ControlAs<QCheckBox>(202)->isChecked();
      d->reject();
    });
    CMCustomSettingsDialog(nullptr, ports_->messages, *engine_);
    QCOMPARE(shown, QStringLiteral("123"));
    QVERIFY(!checked);
    // Only the edit cuts the count to "123"; after a cancelled dialog the engine still holds all
    // five characters.
    QCOMPARE(engine_->Options().CustomCount, std::string("12345"));
  }

  // Covers both ends of the range and the loose reading of the text: a leading blank or a trailing
  // letter is accepted, and the text is stored as typed, not as a cleaned number.
  void CustomCourseAcceptsCountsFrom1To100_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("1") << "1"
                       << "1";
    QTest::newRow("100") << "100"
                         << "100";
    QTest::newRow("digit and letter") << "3a"
                                      << "3a";
    QTest::newRow("leading blank") << " 50"
                                   << " 50";
    QTest::newRow("only 3 characters typed") << "1000"
                                             << "100";
  }
  void CustomCourseAcceptsCountsFrom1To100() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    AnswerNextModal<TDialog>([typed](TDialog* d) { Confirm(d, 201, 202, typed, false); });
    CMCustomSettingsDialog(nullptr, ports_->messages, *engine_);
    QCOMPARE(QString::fromStdString(engine_->Options().CustomCount), stored);
    // The fresh value is 1, so 0 shows that the unchecked box was written along with the count.
    QCOMPARE(engine_->Options().CustomRandom, std::int16_t{0});
  }

  // 0 and 101 lie just outside the range. "a1" is the counterpart of the accepted "3a": the text
  // has to begin with the number.
  void CustomCourseRefusesOtherCounts_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("0") << "0";
    QTest::newRow("101") << "101";
    QTest::newRow("negative") << "-5";
    QTest::newRow("empty") << "";
    QTest::newRow("no leading digit") << "a1";
  }
  void CustomCourseRefusesOtherCounts() {
    QFETCH(QString, typed);
    bool stayedOpen = false;
    AnswerNextModal<TDialog>([&](TDialog* d) {
      Confirm(d, 201, 202, typed, false);
      stayedOpen = d->isVisible();
      // The refused dialog is still running its loop, so the answer has to cancel it or the call
      // below would not return.
      d->ControlAs<QPushButton>(2)->click();
    });
    CMCustomSettingsDialog(nullptr, ports_->messages, *engine_);
    // Checked before the entry is read: a failed QCOMPARE leaves the function, so shown[0] is not
    // touched when nothing was recorded.
    QCOMPARE(ports_->messages.shown.size(), 1u);
    QCOMPARE(ports_->messages.shown[0].text, kCountMessage);
    QCOMPARE(ports_->messages.shown[0].icon, MessageIcon::Information);
    QVERIFY(stayedOpen);
    // Confirm typed another count and cleared the box, so the fresh values "20" and 1 show that a
    // refusal writes neither.
    QCOMPARE(engine_->Options().CustomCount, std::string("20"));
    QCOMPARE(engine_->Options().CustomRandom, std::int16_t{1});
  }

  // The count is cut to TextLength by the order in force, then applied when
  // the custom course is checked.
  void CustomCourseAppliesTheConfirmedValues_data() {
    QTest::addColumn<bool>("custom");
    QTest::addColumn<int>("randomOrder");
    QTest::addColumn<bool>("randomBox");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("newRandomOrder");
    QTest::newRow("text order, box unchecked") << true << 0 << false << "80"
                                               << "35" << 35 << 0;
    // The cut follows the order from before the dialog, 0, so 80 still becomes 35 although the
    // same OK sets RandomOrder to 1.
    QTest::newRow("text order, box newly checked") << true << 0 << true << "80"
                                                   << "35" << 35 << 1;
    // With RandomOrder 1 the 80 is not cut to 35. As the course is not the custom one, TargetCount
    // stays 40 and RandomOrder stays 1 even though the box is unchecked.
    QTest::newRow("fixed course keeps the count") << false << 1 << false << "80"
                                                  << "80" << 40 << 1;
    QTest::newRow("custom course, random") << true << 1 << true << "30"
                                           << "30" << 30 << 1;
  }
  void CustomCourseAppliesTheConfirmedValues() {
    QFETCH(bool, custom);
    QFETCH(int, randomOrder);
    QFETCH(bool, randomBox);
    QFETCH(QString, typed);
    QFETCH(QString, count);
    QFETCH(int, target);
    QFETCH(int, newRandomOrder);
    // The numbers are kept apart on purpose: a target of 35 can only come from the cut, and 40
    // only from a target left alone.
    testing::Arrange(*engine_, [&](PracticeState& s) {
      s.options.CurrentCourse = custom ? Course::Custom : Course::Vexla;
      s.text.TextLength = 35;
      s.options.TargetCount = 40;
    });
    testing::Arrange(*engine_, [&](PracticeState& s) {
      s.options.RandomOrder = static_cast<std::int16_t>(randomOrder);
    });
    // Starts as the opposite of the box, so the write of CustomRandom is visible in every row.
    testing::Arrange(*engine_,
                     [&](PracticeState& s) { s.options.CustomRandom = randomBox ? 0 : 1; });
    AnswerNextModal<TDialog>([&](TDialog* d) { Confirm(d, 201, 202, typed, randomBox); });
    CMCustomSettingsDialog(nullptr, ports_->messages, *engine_);
    QCOMPARE(QString::fromStdString(engine_->Options().CustomCount), count);
    QCOMPARE(int(engine_->Options().TargetCount), target);
    QCOMPARE(int(engine_->Options().RandomOrder), newRandomOrder);
    QCOMPARE(engine_->Options().CustomRandom, std::int16_t(randomBox ? 1 : 0));
  }

  void CustomCourseCancelWritesNothing_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close") << "close";
  }
  void CustomCourseCancelWritesNothing() {
    QFETCH(QString, how);
    // With the custom course in force a confirmed count would also reach TargetCount, so an
    // unchanged 40 shows that nothing was applied.
    testing::Arrange(*engine_, [&](PracticeState& s) {
      s.options.CurrentCourse = Course::Custom;
      s.options.TargetCount = 40;
    });
    AnswerNextModal<TDialog>([how](TDialog* d) {
      auto* edit = d->ControlAs<QLineEdit>(201);
      edit->setText(QStringLiteral("5"));
      d->ControlAs<QCheckBox>(202)->setChecked(false);
      if (how == "cancel") d->ControlAs<QPushButton>(2)->click();
      // The key goes to the edit, where the focus would be, and has to find its way from there to
      // the dialog.
      if (how == "escape") QTest::keyClick(edit, Qt::Key_Escape);
      if (how == "close") d->close();
    });
    CMCustomSettingsDialog(nullptr, ports_->messages, *engine_);
    QCOMPARE(engine_->Options().CustomCount, std::string("20"));
    QCOMPARE(engine_->Options().CustomRandom, std::int16_t{1});
    QCOMPARE(engine_->Options().TargetCount, std::int16_t{40});
  }

  // The pattern edit holds five characters, so "*.TEXT" ends as "*.TEX". Unlike the count, an
  // empty pattern is accepted and stored.
  void SettingsWritesTheSaveFlagAndThePattern_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("filter");
    QTest::newRow("*.TXT fits exactly") << "*.TXT" << false << "*.TXT";
    QTest::newRow("only 5 characters typed") << "*.TEXT" << true << "*.TEX";
    QTest::newRow("empty pattern kept") << "" << true << "";
  }
  void SettingsWritesTheSaveFlagAndThePattern() {
    QFETCH(QString, typed);
    QFETCH(bool, save);
    QFETCH(QString, filter);
    testing::Arrange(*engine_, [&](PracticeState& s) {
      s.options.SaveOnExit = 1;
      // Differs from every expected pattern, so a dialog that wrote nothing would fail each row.
      s.options.FileFilter = "*.*";
    });
    AnswerNextModal<TDialog>([&](TDialog* d) { Confirm(d, 701, 702, typed, save); });
    RunSettingsDialog(nullptr, *engine_);
    QCOMPARE(engine_->Options().SaveOnExit, std::int16_t(save ? 1 : 0));
    QCOMPARE(QString::fromStdString(engine_->Options().FileFilter), filter);
  }

  void SettingsFillsAndCancelWritesNothing() {
    testing::Arrange(*engine_, [&](PracticeState& s) {
      s.options.SaveOnExit = 0;
      s.options.FileFilter = "*.DOC";
    });
    QString shown;
    bool checked = true;
    AnswerNextModal<TDialog>([&](TDialog* d) {
      shown = d->ControlAs<QLineEdit>(701)->text();
      checked = d->ControlAs<QCheckBox>(702)->isChecked();
      // Changes the box before Escape; without this a cancel that wrote its controls would store
      // the same 0 and go unnoticed.
      d->ControlAs<QCheckBox>(702)->setChecked(true);
      QTest::keyClick(d->Control(701), Qt::Key_Escape);
    });
    RunSettingsDialog(nullptr, *engine_);
    QCOMPARE(shown, QStringLiteral("*.DOC"));
    QVERIFY(!checked);
    QCOMPARE(engine_->Options().SaveOnExit, std::int16_t{0});
  }

  void AboutShowsThreeLinesAndClosesWithOk() {
    QStringList lines;
    AnswerNextModal<TDialog>([&lines](TDialog* d) {
      // The texts are copied while the dialog is open, since its labels cannot be read once it is
      // gone.
      for (auto* label : d->findChildren<TStatic*>()) lines << StaticTextShown(label->RawText());
      QTest::keyClick(d->Control(1), Qt::Key_Return);
    });
    RunAboutDialog(nullptr);
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.join(' ').contains(QStringLiteral("Tamoro")));
    QVERIFY(lines.join(' ').contains(QStringLiteral("README")));
  }

 private:
  // Declared before engine_, which is built on these ports, so that the engine is destroyed first
  // when the test object goes.
  std::unique_ptr<testing::FakePorts> ports_;
  std::unique_ptr<PracticeEngine> engine_;
};

}  // namespace tamoro

// Supplies the QApplication that the widgets and the answer timers need. The moc output is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tamoro::OptionDialogsTest)
#include "option_dialogs_test.moc"
