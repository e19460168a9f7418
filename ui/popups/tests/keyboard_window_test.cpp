// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard window's chart, pixel for pixel against reference pictures.
#include <QtTest>

#include "ui/pictures/keyboard_chart.h"
#include "ui/popups/keyboard_window.h"
#include "ui/popups/tests/reference_pictures.h"

namespace tamoro {

namespace {

using testing::MatchesReference;
using testing::OnScreen;

QImage Painted(QWidget& window) { return window.grab().toImage(); }

}  // namespace

class KeyboardWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    main_ = std::make_unique<QWidget>();
    main_->show();
  }

  void WithoutAChallengeTheChartIsAsDrawn() {
    TKeyboardWindow window(main_.get());
    window.show();
    QVERIFY(MatchesReference(Painted(window), "keyboard_idle"));
  }

  // The key of ﾊ (F) outlined and the left index finger's label lit; a
  // small kana (ｯ, Shift and Z) with the note that Shift is held.
  void ShowsTheNextKey_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reference");
    QTest::newRow("ﾊ") << 0xCA << "keyboard_next_ha";
    QTest::newRow("ｯ with Shift") << 0xAF << "keyboard_next_small_tsu";
  }

  void ShowsTheNextKey() {
    QFETCH(int, code);
    QFETCH(QString, reference);
    TKeyboardWindow window(main_.get());
    window.show();
    window.ShowNextCharacter(static_cast<std::uint8_t>(code));
    QVERIFY(MatchesReference(Painted(window), reference));
  }

  // During a lesson the unlocked keys are tinted and the step's new keys
  // more strongly, over the chart; a key still locked turns grey, the green
  // home keys F and J too (the romaji path starts on a and k), and the marks
  // go when another course comes into force.
  void MarksTheLessonsKeys() {
    TKeyboardWindow window(main_.get());
    window.show();
    const QImage idle = Painted(window);
    window.ShowLessonKeys(lessons::LessonKeys{"\xca\xcf\xbc\xc9", "\xbc\xc9"});  // ﾊﾏ, ｼﾉ new
    const QImage marked = Painted(window);
    auto inside = [&window](std::uint8_t code) {
      const QRectF key = ChartKeyOf(code)->key;
      // Just inside the key's lower left corner, clear of its legend.
      return (QPointF(key.left() + 4, key.bottom() - 4) * window.devicePixelRatioF()).toPoint();
    };
    auto at = [](const QImage& image, QPoint p) { return image.pixelColor(p); };
    const QPoint ha = inside(0xCA), shi = inside(0xBC), chi = inside(0xC1);
    QVERIFY(at(marked, ha) != at(idle, ha));
    QVERIFY(at(marked, shi) != at(idle, shi));
    QVERIFY(at(marked, shi) != at(marked, ha));  // the new key stands out from the others
    QVERIFY(at(idle, chi).hsvSaturation() > 0);
    QCOMPARE(at(marked, chi).hsvSaturation(), 0);
    window.ShowLessonKeys(lessons::LessonKeys{"ak", "ak"});
    const QImage romaji = Painted(window);
    for (char home : {'f', 'j'}) {
      const QPoint p = inside(static_cast<std::uint8_t>(home));
      QVERIFY(at(idle, p).hsvSaturation() > 0);
      QCOMPARE(at(romaji, p).hsvSaturation(), 0);
    }
    const QPoint a = inside('a');
    QVERIFY(at(romaji, a).hsvSaturation() > at(idle, a).hsvSaturation());
    window.ShowLessonKeys(std::nullopt);
    QCOMPARE(Painted(window), idle);
  }

  // Moving from key to key repaints the old key's place as well: the
  // screen shows what the new key alone gives, and the chart as drawn once
  // the challenge is over.
  void TheGuideLeavesNoTrace() {
    TKeyboardWindow window(main_.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage idle = OnScreen(window);
    QVERIFY(MatchesReference(idle, "keyboard_idle"));
    window.ShowNextCharacter(std::uint8_t{'A'});
    OnScreen(window);
    window.ShowNextCharacter(0xAF);
    OnScreen(window);
    window.ShowNextCharacter(0xCA);
    QVERIFY(MatchesReference(OnScreen(window), "keyboard_next_ha"));
    window.ShowNextCharacter(std::nullopt);
    QVERIFY(MatchesReference(OnScreen(window), "keyboard_idle"));
  }

  // The note speaks of Shift for the characters typed with it, and of the
  // space bar, which the chart does not draw; other keys have none.
  void NotesShiftAndSpace_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("note");
    QTest::addColumn<bool>("outline");
    QTest::newRow("a") << int('a') << false << true;
    QTest::newRow("A") << int('A') << true << true;
    QTest::newRow("!") << int('!') << true << true;
    QTest::newRow("1") << int('1') << false << true;
    QTest::newRow("ﾞ") << 0xDE << false << true;
    QTest::newRow("｡") << 0xA1 << true << true;
    QTest::newRow("space") << int(' ') << true << false;
  }

  void NotesShiftAndSpace() {
    QFETCH(int, code);
    QFETCH(bool, note);
    QFETCH(bool, outline);
    TKeyboardWindow window(main_.get());
    window.show();
    const QImage idle = Painted(window);
    window.ShowNextCharacter(static_cast<std::uint8_t>(code));
    const QImage shown = Painted(window);
    const QRect noteCorner(488, 190, 95, 60);
    QCOMPARE(shown.copy(noteCorner) != idle.copy(noteCorner), note);
    const QRect keys(0, 0, 583, 180);
    QCOMPARE(shown.copy(keys) != idle.copy(keys), outline);
  }

 private:
  std::unique_ptr<QWidget> main_;
};

}  // namespace tamoro

QTEST_MAIN(tamoro::KeyboardWindowTest)
#include "keyboard_window_test.moc"
