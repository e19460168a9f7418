// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress window on the real path: the main window as the program
// starts it, the history on disk in its start directory, the window opened
// by its menu command and drawn on the platform Qt runs on (xcb under
// bench/with_xvfb.sh).
//
//   progress_open_bench prepare COUNT FILE  makes a history of COUNT
//       challenges of the user "bench" over ten years, four courses, in FILE
//   progress_open_bench run FILE|- [WHEN]   opens the window on that history
//       (or none) and prints one line of figures; WHEN is what comes
//       before the first opening: idle (the program idle since its start,
//       the default), menu (the menu that holds the command opened 300 ms
//       before it) or started (a challenge started 300 ms before it)
//
// The figures, in milliseconds from the command (or the change) to the last
// paint of the window that it caused: first_ms (the first opening after the
// start, the history opened and checked then), second_ms (closed and
// opened again), year_ms and all_ms (the range changed to 最近1年 and back
// to すべて), speed_ms (the tab of speed and accuracy shown, two charts),
// keys_ms (the key table shown), added_ms (a challenge stored
// while the window is open, to its repaint); then, in a window opened
// again, the same changes made by keys sent through the X server (XTest),
// from the key press to the last paint: key_year_ms (Up in the range
// choice), key_all_ms (Down), key_speed_ms and key_keys_ms (Right on the
// tabs); first_block_ms, the longest
// time the first opening kept the event loop from input; the resident memory (KiB)
// before the first opening, with the window open, and after it closed; the
// window's frame and the screen's available size, in logical pixels.
// bench/progress_open.sh runs the counts alternating.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "bench/bench_window.h"
#include "engine/commands.h"
#include "history/challenge_days.h"
#include "history/history_store.h"

namespace tamoro {
namespace {

constexpr std::int64_t kNow = 1797816313;  // 2026-12-21
constexpr std::int64_t kTenYears = 10 * 365 * 86400;

// The history in one transaction of bulk statements: four courses in turn,
// times from 30 s to 60 s, four keys per challenge; the key totals and the
// days and weeks as the store keeps them.
void Prepare(std::int64_t count, const std::string& path) {
  QFile::remove(QString::fromStdString(path));
  HistoryStore::Open(path);
  if (count == 0) return;
  Database db(path, Database::Access::ReadWrite);
  Transaction transaction(db);
  const std::string n = std::to_string(count);
  db.Execute(("INSERT INTO users (id, name) VALUES (1, CAST('bench' AS BLOB));"
              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
              n +
              ") INSERT INTO challenges (id, user_id, finished_utc, utc_offset, course, "
              "course_file, target_count, random_order, ticks, wrong_keys, hits) "
              "SELECT i, 1, " +
              std::to_string(kNow - kTenYears) + " + i * " + std::to_string(kTenYears) + " / " + n +
              ", 32400, CASE i % 4 WHEN 0 THEN 'vexla' WHEN 1 THEN 'lidra' WHEN 2 THEN 'qorin' "
              "ELSE 'custom' END, CAST(CASE i % 4 WHEN 0 THEN 'Vexla' WHEN 1 THEN 'Lidra' "
              "WHEN 2 THEN 'Qorin' ELSE 'kana.txt' END AS BLOB), 40, 1, 300 + (i * 7919) % 300, "
              "(i * 31) % 8, 40 FROM n;"
              "INSERT INTO challenge_keys (challenge_id, code, hits, misses, hit_ticks) "
              "SELECT c.id, k.code, 10, (c.id + k.code) % 3, 70 + (c.id * k.code) % 30 "
              "FROM challenges c, (SELECT 97 AS code UNION ALL SELECT 106 UNION ALL SELECT 177 "
              "UNION ALL SELECT 182) k;"
              "INSERT INTO key_totals SELECT c.user_id, c.finished_utc >> 21, k.code, "
              "sum(k.hits), sum(k.misses), sum(k.hit_ticks) FROM challenges c "
              "JOIN challenge_keys k ON k.challenge_id = c.id GROUP BY 1, 2, 3;")
                 .c_str());
  FillDays(db);
  FillWeeks(db);
  transaction.Commit();
}

long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// Notes when the windows of interest last painted.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QElapsedTimer& clock) : clock_(clock) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~PaintWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
  qint64 lastPaintNs = -1;
  qint64 longestBlockNs = 0;        // in the last ToLastPaint
  const QWidget* window = nullptr;  // nullptr: any window but the main one
  const QWidget* mainWindow = nullptr;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint && object->isWidgetType()) {
      const QWidget* top = static_cast<QWidget*>(object)->window();
      if (top != mainWindow && (!window || top == window)) lastPaintNs = clock_.nsecsElapsed();
    }
    return false;
  }

 private:
  QElapsedTimer& clock_;
};

// Runs `act`, then the events until `done` and 300 ms without a paint (at
// most 10 s from the start); the time from the start of `act` to the last
// paint it caused, in milliseconds.
template <typename Act>
double ToLastPaint(
    PaintWatch& watch, QElapsedTimer& clock, Act act,
    const std::function<bool()>& done = [] { return true; }) {
  watch.lastPaintNs = -1;
  const qint64 start = clock.nsecsElapsed();
  act();
  const qint64 acted = clock.nsecsElapsed();
  watch.longestBlockNs = acted - start;
  auto quietSince = [&] { return std::max(acted, watch.lastPaintNs); };
  while ((!done() || clock.nsecsElapsed() - quietSince() < 300'000'000) &&
         clock.nsecsElapsed() - start < 10'000'000'000) {
    const qint64 before = clock.nsecsElapsed();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    watch.longestBlockNs = std::max(watch.longestBlockNs, clock.nsecsElapsed() - before);
  }
  return watch.lastPaintNs < 0 ? -1 : double(watch.lastPaintNs - start) / 1e6;
}

// The open progress window: the program's one window besides the main one
// that has a choice of range (the window comes from its module, so it is
// found by its parts rather than its class).
QWidget* ProgressWindow(const QWidget* mainWindow) {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top != mainWindow && top->isVisible() && top->findChild<QComboBox*>()) return top;
  return nullptr;
}

// The keycode that gives `keysym` on the X server's keyboard, 0 if none.
xcb_keycode_t KeycodeOf(xcb_connection_t* x, xcb_keysym_t keysym) {
  const xcb_setup_t* setup = xcb_get_setup(x);
  const int count = setup->max_keycode - setup->min_keycode + 1;
  xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
      x, xcb_get_keyboard_mapping(x, setup->min_keycode, std::uint8_t(count)), nullptr);
  if (!map) return 0;
  const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
  xcb_keycode_t found = 0;
  for (int i = 0; i < count * map->keysyms_per_keycode && !found; ++i)
    if (syms[i] == keysym) found = xcb_keycode_t(setup->min_keycode + i / map->keysyms_per_keycode);
  std::free(map);
  return found;
}

// Presses and releases the key of `keysym` through the X server, as the
// keyboard would: the event reaches the window with the input focus.
void PressKey(xcb_connection_t* x, xcb_keycode_t code) {
  xcb_test_fake_input(x, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_test_fake_input(x, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  xcb_flush(x);
}

constexpr xcb_keysym_t kUp = 0xff52, kRight = 0xff53, kDown = 0xff54, kShift = 0xffe1;

// The range and tab changes made by keys in a progress window opened
// afresh, each from the key press to the last paint (see the head of the
// file); empty when the window cannot take the input focus.
std::string KeyChanges(PaintWatch& watch, QElapsedTimer& clock, QWidget& window) {
  xcb_connection_t* x = qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
  const xcb_keycode_t up = KeycodeOf(x, kUp), right = KeycodeOf(x, kRight),
                      down = KeycodeOf(x, kDown);
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) return {};
  // The process's first key from the server sets up Qt's keyboard state
  // (about 2 ms); the program has had keys before its progress window.
  PressKey(x, KeycodeOf(x, kShift));
  QTest::qWait(100);
  auto* range = window.findChild<QComboBox*>();
  auto* tabs = window.findChild<QTabWidget*>();
  // Each key, with the focus on `target`, until `index` shows `wanted`.
  auto byKey = [&](QWidget* target, xcb_keycode_t code, std::function<int()> index, int wanted) {
    target->setFocus();
    QTest::qWait(100);
    return ToLastPaint(
        watch, clock, [&] { PressKey(x, code); }, [&] { return index() == wanted; });
  };
  auto rangeIndex = [&] { return range->currentIndex(); };
  auto tabIndex = [&] { return tabs->currentIndex(); };
  const double year = byKey(range, up, rangeIndex, 2);
  const double all = byKey(range, down, rangeIndex, 3);
  const double speed = byKey(tabs->tabBar(), right, tabIndex, 1);
  const double keys = byKey(tabs->tabBar(), right, tabIndex, 2);
  char line[160];
  std::snprintf(line, sizeof line,
                " key_year_ms=%.1f key_all_ms=%.1f key_speed_ms=%.1f key_keys_ms=%.1f", year, all,
                speed, keys);
  return line;
}

// Begins what comes before the first opening (see the head of the file).
bool Before(BenchWindow& bench, const std::string& when) {
  if (when == "menu") {
    QAction* progress = bench.Window().MenuAction(command::kProgress);
    auto* menu = progress ? qobject_cast<QMenu*>(progress->associatedObjects().value(0)) : nullptr;
    if (!menu) return false;
    emit menu->aboutToShow();
  } else if (when == "started") {
    QTest::keyClick(&bench.Window().Client(), Qt::Key_Space);
  } else if (when != "idle") {
    return false;
  }
  QTest::qWait(300);
  return true;
}

int Run(const char* history, const std::string& when) {
  BenchWindow bench;
  if (std::string(history) != "-" &&
      !QFile::copy(QString::fromLocal8Bit(history), QStringLiteral("history.sqlite"))) {
    std::fprintf(stderr, "cannot copy %s\n", history);
    return 1;
  }
  QElapsedTimer clock;
  clock.start();
  PaintWatch watch(clock);
  watch.mainWindow = &bench.Window();
  QTest::qWait(300);
  const long before = ResidentKiB();
  if (!Before(bench, when)) return 1;
  auto open = [&] { bench.Window().Command(command::kProgress); };
  // The history may still be opening when the window shows: until then
  // it says so in its one line.
  auto filled = [&] {
    QWidget* window = ProgressWindow(&bench.Window());
    auto* stack = window ? window->findChild<QStackedWidget*>() : nullptr;
    auto* line = stack ? qobject_cast<QLabel*>(stack->widget(0)) : nullptr;
    return line && line->text() != QStringLiteral("履歴を読み込んでいます...");
  };
  const double first = ToLastPaint(watch, clock, open, filled);
  const double firstBlock = double(watch.longestBlockNs) / 1e6;
  QWidget* window = ProgressWindow(&bench.Window());
  if (!window) return 1;
  const long opened = ResidentKiB();
  window->close();
  QTest::qWait(300);
  const long closed = ResidentKiB();
  const double second = ToLastPaint(watch, clock, open);
  window = ProgressWindow(&bench.Window());
  if (!window) return 1;
  watch.window = window;
  const QSize frame = window->frameGeometry().size();
  const QSize screen = window->screen()->availableGeometry().size();
  auto* range = window->findChild<QComboBox*>();
  auto* tabs = window->findChild<QTabWidget*>();
  const double year = ToLastPaint(watch, clock, [&] { range->setCurrentIndex(2); });
  const double all = ToLastPaint(watch, clock, [&] { range->setCurrentIndex(3); });
  const double speed = ToLastPaint(watch, clock, [&] { tabs->setCurrentIndex(1); });
  const double keys = ToLastPaint(watch, clock, [&] { tabs->setCurrentIndex(2); });
  tabs->setCurrentIndex(0);
  QTest::qWait(100);
  FinishedChallenge next;
  next.user = "bench";
  next.finishedUtc = kNow + 60;
  next.utcOffsetSeconds = 32400;
  next.course = Course::Vexla;
  next.courseFile = "Vexla";
  next.targetCount = 40;
  next.ticks = 345;
  next.keys = {{'a', {40, 0, 345}}};
  const double added = ToLastPaint(watch, clock, [&] { bench.Window().History().Store(next); });
  window->close();
  QTest::qWait(300);
  ToLastPaint(watch, clock, open);
  window = ProgressWindow(&bench.Window());
  if (!window) return 1;
  watch.window = window;
  const std::string byKeys = KeyChanges(watch, clock, *window);
  if (byKeys.empty()) return 1;
  std::printf(
      "first_ms=%.1f first_block_ms=%.1f second_ms=%.1f year_ms=%.1f all_ms=%.1f speed_ms=%.1f "
      "keys_ms=%.1f added_ms=%.1f%s "
      "rss_before_kib=%ld rss_open_kib=%ld rss_closed_kib=%ld frame=%dx%d screen=%dx%d\n",
      first, firstBlock, second, year, all, speed, keys, added, byKeys.c_str(), before, opened,
      closed, frame.width(), frame.height(), screen.width(), screen.height());
  return 0;
}

}  // namespace
}  // namespace tamoro

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "prepare") {
    tamoro::Prepare(std::stoll(argv[2]), argv[3]);
    return 0;
  }
  if ((argc == 3 || argc == 4) && std::string(argv[1]) == "run") {
    QApplication app(argc, argv);
    return tamoro::Run(argv[2], argc == 4 ? argv[3] : "idle");
  }
  std::fprintf(stderr, "usage: %s prepare COUNT FILE | run FILE|- [idle|menu|started]\n", argv[0]);
  return 2;
}
