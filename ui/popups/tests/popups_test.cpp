// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The records and keyboard windows over a prepared statistics table: the
// placement of the texts, the two views and their captions, the menu, the
// frames, several windows at once, where typed keys go and how a screen
// reader finds them.
#include <QAccessible>
#include <QAction>
#include <QMenuBar>
#include <QPointer>
#include <QtTest>

#include "base/cp932.h"
#include "engine/practice_engine.h"
#include "engine/tests/arrange_state.h"
#include "engine/tests/fake_ports.h"
#include "ui/popups/keyboard_window.h"
#include "ui/popups/records_layout.h"
#include "ui/popups/records_window.h"

namespace tamoro {

namespace {

// A stand-in for the main window that counts the keys it receives.
class KeyCountingWindow : public QWidget {
 public:
  int keys = 0;

 protected:
  // The base class is not called, so the key counts as handled here and goes no further.
  void keyPressEvent(QKeyEvent*) override { ++keys; }
};

// Times are in tenths of a second: 453 is shown as 45.3秒 and 600 as 60秒. Only the first and third
// courses (columns 0 and 2) get times; the second stays zero so that tests can check that zero
// cells leave no text.
StatsTableCells PreparedTable() {
  StatsTableCells table{};
  table[kTopTimeRow][0] = 453;
  table[kTopTimeRow + 1][0] = 600;
  table[kTopTimeRow + 2][0] = 987;
  table[kAverageRow][0] = 680;
  table[kTopTimeRow][2] = 5;
  table[kAverageRow][2] = 5;
  // 25 characters with rising rates: '!' (row 0) lowest, row 24 highest.
  for (int row = 0; row < 25; ++row) {
    table[row][kHitColumn] = 10;
    // Row r has r + 1 misses among r + 11 keystrokes, a rate that rises strictly from 1/11 to
    // 25/35. No two rows tie, so the expected order is unambiguous.
    table[row][kMissColumn] = static_cast<std::uint32_t>(row + 1);
  }
  return table;
}

// Ink is a pixel darker than mid-grey, so faint edges of smoothed text do not count. QRect's
// bottom and right are inclusive, hence the <= in both loops; the area must lie inside the image.
bool HasInk(const QImage& image, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qGray(image.pixel(x, y)) < 128) return true;
  return false;
}

// The window's direct child widgets are its menu bar and its canvas, so the first one that is not
// a menu bar is the canvas. Another direct child would make this choice depend on creation order.
QWidget* CanvasOf(TRecordsWindow& window) {
  for (auto* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!qobject_cast<QMenuBar*>(child)) return child;
  return nullptr;
}

// Only the canvas is grabbed, so image coordinates start below the menu bar and are the same as
// those in records_layout. Grabbing renders the widget even when the window was never shown.
QImage Painted(TRecordsWindow& window) { return CanvasOf(window)->grab().toImage(); }

// Each menu item carries its command number as the action's data; the search is recursive because
// the view items sit in a submenu.
QAction* MenuAction(TRecordsWindow& window, int command) {
  for (QAction* action : window.findChildren<QAction*>())
    if (action->data().toInt() == command) return action;
  return nullptr;
}

}  // namespace

class PopupsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    ports_ = std::make_unique<testing::FakePorts>();
    engine_ = std::make_unique<PracticeEngine>(ports_->Ports());
    testing::Arrange(*engine_,
                     [&](PracticeState& s) { s.statistics.StatsTable = PreparedTable(); });
    testing::Arrange(*engine_, [&](PracticeState& s) { s.statistics.CurrentUser = Sjis("山田"); });
    main_ = std::make_unique<KeyCountingWindow>();
    main_->show();
  }

  void PlacesTheBestTimes() {
    std::vector<PlacedText> placed = BestTimePlacements(engine_->Statistics().StatsTable);
    // Texts come course by course, and within a course by place. The average is the sixth
    // position, x = 60 + 70 * 5 = 410; the third course stands at y = 45 + 55 * 2 = 155.
    std::vector<std::pair<QPoint, std::string>> expected = {
        {{60, 45}, Sjis("45.3秒")}, {{130, 45}, Sjis("60秒")},  {{200, 45}, Sjis("98.7秒")},
        {{410, 45}, Sjis("68秒")},  {{60, 155}, Sjis("0.5秒")}, {{410, 155}, Sjis("0.5秒")},
    };
    QCOMPARE(placed.size(), expected.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
      QCOMPARE(placed[i].position, expected[i].first);
      QCOMPARE(placed[i].text, expected[i].second);
    }
  }

  void PlacesTwentyMissRatesInFourColumns() {
    std::vector<PlacedText> placed = MissRatePlacements(engine_->Statistics().StatsTable);
    // Of the 25 characters with misses, the five with the lowest rates are left out.
    QCOMPARE(placed.size(), std::size_t{20});
    QCOMPARE(placed[0].position, QPoint(20, 15));
    // Row 0 is '!' (0x21), so row 24 is 0x21 + 24 = 0x39, the character 9.
    QCOMPARE(placed[0].text, Sjis("9･･･71.4%"));  // row 24: 25 misses in 35 keystrokes
    QCOMPARE(placed[4].position, QPoint(20, 155));
    QCOMPARE(placed[5].position, QPoint(140, 15));
    // The last entry, k = 19, is in column 3 and row 4: 20 + 120 * 3 = 380 and 15 + 35 * 4 = 155.
    QCOMPARE(placed[19].position, QPoint(380, 155));
  }

  void OpensAtItsPlaceInTheBestTimeView() {
    TRecordsWindow window(main_.get(), *engine_);
    // This must be checked before show(), because the show event replaces the template's caption
    // with the user's.
    QCOMPARE(window.windowTitle(), QStringLiteral("成績"));
    QCOMPARE(window.ViewMode, std::int16_t{1});
    QVERIFY(MenuAction(window, 901)->isChecked());
    QVERIFY(!MenuAction(window, 902)->isChecked());
    QVERIFY(window.isWindow());
    QCOMPARE(window.parentWidget(), main_.get());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.pos(), QPoint(100, 300));
    // The outer 480 x 250 less the thin border and the caption.
    QCOMPARE(window.size(), QSize(478, 229));
    auto* bar = window.findChild<QMenuBar*>();
    QVERIFY(bar);
    QMenuBar plainBar;
    // The font of the main window's menu bar, not the one of the window's texts.
    QCOMPARE(QFontInfo(bar->font()).pixelSize(), QFontInfo(plainBar.font()).pixelSize());
    QStringList lines;
    for (QAction* action : bar->actions()) {
      // An action without a command number reads as 0, which is how the submenu's title appears in
      // the expected list.
      lines << QString::number(action->data().toInt()) + " " + action->text();
      if (action->menu()) {
        for (QAction* item : action->menu()->actions())
          lines << "  " + QString::number(item->data().toInt()) + " " + item->text();
      }
    }
    QCOMPARE(lines, QStringList({"0 成績の種類(&S)", "  901 ベストタイム(&T)",
                                 "  902 ミスタイプ率(&M)", "903 再表示(&R)"}));
  }

  void DrawsTheBestTimeView() {
    TRecordsWindow window(main_.get(), *engine_);
    window.show();
    QImage image = Painted(window);
    QCOMPARE(window.windowTitle(), QStringLiteral("山田さんのベストタイム"));
    QVERIFY(HasInk(image, {60, 45, 48, 16}));     // 45.3秒
    QVERIFY(!HasInk(image, {270, 45, 60, 50}));   // places 4 and 5 of the first course: empty
    // The second course's row starts at y = 45 + 55 = 100; the area begins at x = 60 to stay clear
    // of the course names picture.
    QVERIFY(!HasInk(image, {60, 100, 400, 16}));  // the second course has no times
    QVERIFY(HasInk(image, {410, 155, 48, 16}));   // the third course's average
    QVERIFY(HasInk(image, {5, 30, 45, 150}));     // the course names
    QVERIFY(HasInk(image, {1, 1, 477, 30}));      // the headings
  }

  void SwitchesViewsFromItsMenu() {
    TRecordsWindow window(main_.get(), *engine_);
    // Triggering the action goes the way a user's click does, through the signal to CMMissRate.
    // The window is still hidden, yet its caption changes, since CMRedraw sets it directly.
    MenuAction(window, 902)->trigger();
    QCOMPARE(window.ViewMode, std::int16_t{2});
    QVERIFY(!MenuAction(window, 901)->isChecked());
    QVERIFY(MenuAction(window, 902)->isChecked());
    QImage image = Painted(window);
    QCOMPARE(window.windowTitle(), QStringLiteral("山田さんのミスタイプ率"));
    QVERIFY(HasInk(image, {20, 15, 72, 16}));
    QVERIFY(HasInk(image, {380, 155, 72, 16}));
    QVERIFY(!HasInk(image, {0, 175, 478, 35}));  // no 21st line, no picture
    // This strip lies left of the first text column at x = 20, where the best-time view would show
    // its course names.
    QVERIFY(!HasInk(image, {5, 30, 10, 150}));

    MenuAction(window, 901)->trigger();
    QCOMPARE(window.ViewMode, std::int16_t{1});
    QVERIFY(MenuAction(window, 901)->isChecked());
    QVERIFY(!MenuAction(window, 902)->isChecked());
  }

  // Redraw shows the user and table of that moment, an empty one included.
  void RedrawShowsTheCurrentState() {
    TRecordsWindow window(main_.get(), *engine_);
    // The mistype view is used because it draws nothing but texts: with an empty table it is
    // wholly white, while the best-time view would still paint its two pictures.
    window.CMMissRate();
    Painted(window);
    testing::Arrange(*engine_, [&](PracticeState& s) { s.statistics.CurrentUser.clear(); });
    testing::Arrange(*engine_,
                     [&](PracticeState& s) { s.statistics.StatsTable = StatsTableCells{}; });
    MenuAction(window, 903)->trigger();
    QImage image = Painted(window);
    // With no user name only the fixed ending of the caption is left.
    QCOMPARE(window.windowTitle(), QStringLiteral("さんのミスタイプ率"));
    QVERIFY(!HasInk(image, image.rect()));
  }

  void SeveralRecordsWindowsKeepTheirOwnView() {
    auto* first = new TRecordsWindow(main_.get(), *engine_);
    auto* second = new TRecordsWindow(main_.get(), *engine_);
    first->show();
    second->show();
    second->CMMissRate();
    Painted(*first);
    Painted(*second);
    QCOMPARE(first->ViewMode, std::int16_t{1});
    QCOMPARE(second->ViewMode, std::int16_t{2});
    QCOMPARE(first->windowTitle(), QStringLiteral("山田さんのベストタイム"));
    QCOMPARE(second->windowTitle(), QStringLiteral("山田さんのミスタイプ率"));
    // New windows are not staggered: both open at the same fixed position.
    QCOMPARE(first->pos(), second->pos());
  }

  void KeyboardWindowsOpenAgainAndAgain() {
    auto* first = new TKeyboardWindow(main_.get());
    first->show();
    // Activation is posted by a zero timer after the show event, so it arrives only once the event
    // loop runs; the test has to wait for it.
    QTRY_COMPARE(QApplication::activeWindow(), first);
    auto* second = new TKeyboardWindow(main_.get());
    second->show();
    QTRY_COMPARE(QApplication::activeWindow(), second);
    QCOMPARE(second->windowTitle(), QStringLiteral("キーボード"));
    QCOMPARE(first->pos(), QPoint(100, 300));
    QCOMPARE(second->pos(), QPoint(100, 300));
    QCOMPARE(second->size(), QSize(583, 274));  // the outer 585 x 295 less border and caption
    QVERIFY(first->isVisible());
    QVERIFY(second->findChildren<QMenuBar*>().isEmpty());
    QImage image = second->grab().toImage();
    QVERIFY(HasInk(image, {0, 0, 583, 269}));
    QVERIFY(!HasInk(image, {0, 270, 583, 4}));  // white below the chart
  }

  // A new pop-up is the active window; keys typed there do not reach the main window.
  void NewPopupsTakeTheKeys() {
    // The main window must be active first, so that each pop-up is seen to take the activation
    // from it.
    QTRY_COMPARE(QApplication::activeWindow(), main_.get());
    QList<QWidget*> popups = {new TRecordsWindow(main_.get(), *engine_),
                              new TKeyboardWindow(main_.get())};
    for (QWidget* popup : popups) {
      popup->show();
      QTRY_COMPARE(QApplication::activeWindow(), popup);
      // Keys go to the focus widget as real typing would, or to the pop-up if nothing has focus.
      // An unhandled key climbs from child to parent but stops at a window, so it ends at the
      // pop-up although the main window is its parent.
      QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : popup, "ab ");
    }
    QCOMPARE(main_->keys, 0);
    main_->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), main_.get());
    // A key typed in the main window is counted, which shows that the zero above was not due to a
    // dead counter.
    QTest::keyClick(main_.get(), Qt::Key_A);
    QCOMPARE(main_->keys, 1);
  }

  // A screen reader finds each pop-up as a window of the application named
  // by its caption, not as a part of the main window.
  void ScreenReadersSeeWindowsOfTheApplication() {
    // These two may live on the stack because the test never closes them: they have
    // WA_DeleteOnClose, and closing would delete an object that was not created with new.
    TRecordsWindow records(main_.get(), *engine_);
    TKeyboardWindow keyboard(main_.get());
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    for (QWidget* popup : {static_cast<QWidget*>(&records), static_cast<QWidget*>(&keyboard)}) {
      popup->show();
      QAccessibleInterface* window = QAccessible::queryAccessibleInterface(popup);
      QVERIFY(window);
      QCOMPARE(window->role(), QAccessible::Window);
      QCOMPARE(window->text(QAccessible::Name), popup->windowTitle());
      QCOMPARE(window->parent(), application);
      QVERIFY(application->indexOfChild(window) >= 0);
    }
  }

  void PopupsCloseAloneAndGoWithTheMainWindow() {
    // A QPointer turns null when its object is destroyed, so it can be tested after the window is
    // gone.
    QPointer<TRecordsWindow> records = new TRecordsWindow(main_.get(), *engine_);
    QPointer<TKeyboardWindow> keyboard = new TKeyboardWindow(main_.get());
    QPointer<TKeyboardWindow> closed = new TKeyboardWindow(main_.get());
    for (QWidget* popup : {static_cast<QWidget*>(records), static_cast<QWidget*>(keyboard),
                           static_cast<QWidget*>(closed)})
      popup->show();
    closed->close();
    // Closing only schedules the deletion for the event loop, hence the wait. Destroying the main
    // window below deletes its children at once, so there a plain check is enough.
    QTRY_VERIFY(closed.isNull());
    QVERIFY(main_->isVisible());
    main_.reset();
    QVERIFY(records.isNull());
    QVERIFY(keyboard.isNull());
  }

 private:
  // Members are destroyed in reverse order: first the main window with its pop-ups, then the
  // engine they refer to, then the ports.
  std::unique_ptr<testing::FakePorts> ports_;
  std::unique_ptr<PracticeEngine> engine_;
  std::unique_ptr<KeyCountingWindow> main_;
};

}  // namespace tamoro

QTEST_MAIN(tamoro::PopupsTest)
#include "popups_test.moc"
