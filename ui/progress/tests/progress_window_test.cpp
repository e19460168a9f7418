// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress window over a fake feed: the line instead of empty charts,
// the range choice, the key table, the keyboard chart, the CSV export and
// its failure, and the window drawn against reference images at the scale
// the test runs at (QT_SCALE_FACTOR 1 and 2). With TAMORO_WRITE_REFERENCE
// set to a directory the images are written there instead of compared.
#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <sys/resource.h>

#include <csignal>
#include <memory>

#include "progress/chart_rows.h"
#include "progress/csv_export.h"
#include "progress/time_range.h"
#include "ui/pictures/keyboard_chart.h"
#include "ui/progress/key_table.h"
#include "ui/progress/miss_rate_keyboard.h"
#include "ui/progress/progress_window.h"
#include "ui/progress/series_chart.h"
#include "ui/progress/tests/fake_progress_feed.h"
#include "ui/widgets/tests/modal_answer.h"

namespace tamoro {

namespace {

using testing::FakeProgressFeed;
using testing::kFixedNow;
using testing::MakeHistory;

constexpr std::int64_t kDay = 86400;

// Files of this process may grow to `bytes` while it stands: a write beyond
// fails with EFBIG, as a full disk fails one with ENOSPC.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, before_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &before_); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit before_{};
};

// The file the export writes for `challenges`.
std::string CsvOf(const std::vector<ProgressChallenge>& challenges) {
  std::string text = std::string(kCsvHeader) + "\n";
  for (const ProgressChallenge& challenge : challenges) text += CsvLine(challenge);
  return text;
}

QPushButton* ExportButton(const QWidget& window) {
  for (QPushButton* button : window.findChildren<QPushButton*>())
    if (button->text().startsWith(QStringLiteral("CSV")) ||
        button->text() == QStringLiteral("書き出しています..."))
      return button;
  return nullptr;
}

// Answers the next file dialog with `path`, replacing a file there.
void ChooseExportFile(const QString& path) {
  testing::AnswerNextModal<QFileDialog>([path](QFileDialog* dialog) {
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
    if (QFile::exists(path))
      testing::AnswerNextModal<QMessageBox>(
          [](QMessageBox* question) { question->button(QMessageBox::Yes)->click(); });
    QMetaObject::invokeMethod(dialog, "accept");
  });
}

QPoint CentreOfKeyTyping(std::uint8_t code) {
  std::optional<ChartKey> key = ChartKeyOf(code);
  return key ? key->key.center().toPoint() : QPoint(-1, -1);
}

// Share of pixels that differ by more than a little in any channel.
double DifferingShare(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 1.0;
  QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
  qint64 differing = 0;
  for (int row = 0; row < x.height(); ++row) {
    auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int column = 0; column < x.width(); ++column) {
      int d = std::max({std::abs(qRed(p[column]) - qRed(q[column])),
                        std::abs(qGreen(p[column]) - qGreen(q[column])),
                        std::abs(qBlue(p[column]) - qBlue(q[column]))});
      if (d > 24) ++differing;
    }
  }
  return double(differing) / (double(x.width()) * x.height());
}

ProgressChallenge Challenge(std::int64_t time, const std::string& course, std::uint32_t ticks) {
  ProgressChallenge challenge;
  challenge.finishedUtc = time;
  challenge.course = course;
  challenge.targetCount = 40;
  challenge.ticks = ticks;
  challenge.hits = 40;
  return challenge;
}

// Pixels below `top` within a little of `colour` (the mark's full colour,
// not the light strokes).
int ColouredPixels(const QImage& image, int top, const QColor& colour) {
  int count = 0;
  for (int y = top; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (std::abs(pixel.red() - colour.red()) < 12 &&
          std::abs(pixel.green() - colour.green()) < 12 &&
          std::abs(pixel.blue() - colour.blue()) < 12)
        ++count;
    }
  return count;
}

// The first part of `root`'s accessible tree named `name`.
QAccessibleInterface* Named(QAccessibleInterface* root, const QString& name) {
  if (root->text(QAccessible::Name) == name) return root;
  for (int i = 0; i < root->childCount(); ++i)
    if (QAccessibleInterface* found = Named(root->child(i), name)) return found;
  return nullptr;
}

}  // namespace

class ProgressWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    main_ = std::make_unique<QWidget>();
    main_->setGeometry(120, 200, 480, 400);
    main_->show();
  }
  void cleanup() {
    main_.reset();
    QCOMPARE(testing::DropPendingAnswers(), 0);
  }

  void OneLineInsteadOfEmptyCharts_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("challenges");
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("title");
    QTest::newRow("no user") << "" << 0 << 3 << "使用者が選択されていません。"
                             << "推移";
    QTest::newRow("no history") << "taro" << 0 << 3 << "まだ終えたチャレンジがありません。"
                                << "taroさんの推移";
    // Two challenges, both over a week old.
    QTest::newRow("none in the range")
        << "taro" << 2 << 0 << "この期間に終えたチャレンジはありません。"
        << "taroさんの推移";
  }
  void OneLineInsteadOfEmptyCharts() {
    QFETCH(QString, user);
    QFETCH(int, challenges);
    QFETCH(int, range);
    QFETCH(QString, line);
    QFETCH(QString, title);
    testing::StoredHistory history = MakeHistory(challenges, 400);
    history.challenges.resize(std::min<std::size_t>(history.challenges.size(), 1));
    history.user = user.toStdString();
    FakeProgressFeed feed(history);
    TProgressWindow window(main_.get(), feed);
    window.RangeChoice().setCurrentIndex(range);
    QVERIFY(window.ShowsLine());
    QCOMPARE(window.Line().text(), line);
    QCOMPARE(window.windowTitle(), title);
  }

  // A lone challenge at either end of the range and of the value scale (the
  // first day under すべて starts at the first challenge; a single value is
  // the lowest of its scale) shows its whole point inside the frame, as one
  // in the middle does.
  void ALoneChallengeShowsWhole_data() {
    QTest::addColumn<std::int64_t>("time");
    QTest::addColumn<double>("value");
    QTest::newRow("first, lowest") << std::int64_t(0) << 20.0;
    QTest::newRow("last, lowest") << kDay << 20.0;
    QTest::newRow("middle") << kDay / 2 << 20.3;
  }
  void ALoneChallengeShowsWhole() {
    QFETCH(std::int64_t, time);
    QFETCH(double, value);
    SeriesChart chart(ChartRows().front(), nullptr);
    chart.resize(400, 200);
    ColumnSeries series({kFixedNow - kDay, kFixedNow, 1024, 0});
    series.Add(Challenge(kFixedNow - kDay + time, "Vexlaコース", std::uint32_t(value * 10)));
    chart.SetSeries(&series, nullptr);
    const QImage drawn = chart.grab().toImage();
    const int ratio = int(drawn.devicePixelRatio());
    // The point's colour over the white or the grid, not over the frame's
    // black; the legend's square stands above the plot. A lone challenge
    // has its round mark, some 25 pixels of its full colour (a stroke of 3 pixels has none of the
    // full colour).
    QVERIFY2(ColouredPixels(drawn, 30 * ratio, CourseColour(0)) >= 20 * ratio * ratio,
             qPrintable(QString::number(ColouredPixels(drawn, 30 * ratio, CourseColour(0)))));
  }

  // A chart smaller than its margins draws its frame and legend and no
  // point, without a painter on an empty layer.
  void AChartWithoutRoomDrawsNoPoint() {
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    ColumnSeries series({kFixedNow - kDay, kFixedNow, 1024, 0});
    series.Add(Challenge(kFixedNow - 600, "Vexlaコース", 400));
    for (const QSize size : {QSize(40, 20), QSize(400, 40), QSize(50, 200)}) {
      SeriesChart chart(ChartRows().front(), nullptr);
      chart.resize(size);
      chart.SetSeries(&series, nullptr);
      QVERIFY(!chart.grab().isNull());
    }
  }

  // A course's lone challenge among many of another course's in the same
  // days stays in sight: its mark is drawn over the other's column.
  void ALoneChallengeShowsOverAnotherCourse() {
    SeriesChart chart(ChartRows().front(), nullptr);
    chart.resize(400, 200);
    ColumnSeries series({kFixedNow - 7 * kDay, kFixedNow, 1024, 0});
    for (int i = 0; i < 200; ++i)
      series.Add(Challenge(kFixedNow - 4 * kDay + i * 60, "Lidraコース", 500 + 3 * (i % 40)));
    series.Add(Challenge(kFixedNow - 4 * kDay + 100 * 60, "Qorinコース", 612));
    chart.SetSeries(&series, nullptr);
    const QImage drawn = chart.grab().toImage();
    const int ratio = int(drawn.devicePixelRatio());
    const int shown = ColouredPixels(drawn, 30 * ratio, CourseColour(1));
    QVERIFY2(shown >= 20 * ratio * ratio, qPrintable(QString::number(shown)));
  }

  // A beginner's first challenge of 123.4 s before weeks of 50 s to 60 s:
  // the scale follows the weeks, the far one is marked at the top edge.
  void AFarValueIsMarkedAtTheEdge() {
    SeriesChart chart(ChartRows().front(), nullptr);
    chart.resize(400, 200);
    ColumnSeries series({kFixedNow - 30 * kDay, kFixedNow, 1024, 0});
    series.Add(Challenge(kFixedNow - 30 * kDay, "Vexlaコース", 1234));
    for (int day = 1; day < 30; ++day)
      series.Add(Challenge(kFixedNow - (30 - day) * kDay, "Vexlaコース",
                           std::uint32_t(600 - 3 * day - 10 * (day % 3))));
    chart.SetSeries(&series, nullptr);
    const QImage drawn = chart.grab().toImage();
    const int ratio = int(drawn.devicePixelRatio());
    // The rolling line's darker colour spans most of the plot's height,
    // as it would not on a scale up to 150.
    const QColor line = CourseColour(0).darker(130);
    int top = drawn.height(), bottom = 0;
    for (int y = 30 * ratio; y < drawn.height() - 20 * ratio; ++y)
      for (int x = 60 * ratio; x < drawn.width(); ++x) {
        const QColor pixel = drawn.pixelColor(x, y);
        if (std::abs(pixel.red() - line.red()) < 10 && std::abs(pixel.blue() - line.blue()) < 10 &&
            std::abs(pixel.green() - line.green()) < 10) {
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
      }
    QVERIFY2(bottom - top > 60 * ratio, qPrintable(QStringLiteral("%1..%2").arg(top).arg(bottom)));
    // The mark at the first column, near the plot's top.
    QVERIFY2(ColouredPixels(drawn.copy(0, 28 * ratio, 70 * ratio, 20 * ratio), 0,
                            CourseColour(0)) >= 8 * ratio * ratio,
             "no mark of the far value");
    // A screen reader hears of it too.
    QVERIFY2(chart.accessibleDescription().endsWith(
                 QStringLiteral("目盛りの外の値を上の端に1つ（最大123.4秒）の印で示しています。")),
             qPrintable(chart.accessibleDescription()));
  }

  // A step of the lessons (new keys, after which the times rise) is a
  // dotted line across the chart in the lessons' colour; a step outside
  // the range, or the steps of a chart without lessons, draw nothing.
  void LessonStepsAreMarked() {
    SeriesChart chart(ChartRows().front(), nullptr);
    chart.resize(400, 200);
    const std::int64_t from = kFixedNow - 10 * kDay;
    ColumnSeries series({from, kFixedNow, 1024, 0});
    for (int day = 0; day < 10; ++day)
      series.Add(Challenge(from + day * kDay, "レッスン", std::uint32_t(300 + 40 * (day / 5))));
    const CourseSteps steps{"レッスン", {{from - kDay, "fj"}, {from + 5 * kDay - 600, "dk"}}};
    auto dotsAt = [&](const QImage& drawn, std::int64_t time) {
      const int ratio = int(drawn.devicePixelRatio());
      const QRect axes = QRect(44, 30, 400 - 54, 200 - 50).adjusted(3, 3, -3, -3);
      const ColumnLayout pixels{from, kFixedNow, axes.width(), 0};
      const int x = (axes.left() + pixels.ColumnOfTime(time)) * ratio;
      const QColor colour = CourseColour(0);
      int count = 0;
      for (int y = 80 * ratio; y < 170 * ratio; ++y) {
        const QColor pixel = drawn.pixelColor(x, y);
        if (std::abs(pixel.red() - colour.red()) < 40 &&
            std::abs(pixel.blue() - colour.blue()) < 40 &&
            std::abs(pixel.green() - colour.green()) < 40)
          ++count;
      }
      return count;
    };
    chart.SetSeries(&series, &steps);
    const QImage marked = chart.grab().toImage();
    // Only the step within the range is drawn and told; without
    // lessons in the chart, nothing is told.
    QVERIFY(chart.accessibleDescription().endsWith(
        QStringLiteral("レッスンでキーが増えた1回を点線で示しています。")));
    chart.SetSeries(&series, nullptr);
    const QImage plain = chart.grab().toImage();
    const int ratio = int(marked.devicePixelRatio());
    QVERIFY2(dotsAt(marked, from + 5 * kDay - 600) >= 20 * ratio,
             qPrintable(QString::number(dotsAt(marked, from + 5 * kDay - 600))));
    QVERIFY2(dotsAt(plain, from + 5 * kDay - 600) < 5 * ratio,
             qPrintable(QString::number(dotsAt(plain, from + 5 * kDay - 600))));
    ColumnSeries others({from, kFixedNow, 1024, 0});
    others.Add(Challenge(from + kDay, "Vexlaコース", 400));
    others.Add(Challenge(from + 9 * kDay, "Vexlaコース", 400));
    chart.SetSeries(&others, &steps);
    QVERIFY(dotsAt(chart.grab().toImage(), from + 5 * kDay - 600) < 5 * ratio);
    QVERIFY(!chart.accessibleDescription().contains(QStringLiteral("点線")));
  }

  // Entries of 10 + text pixels, 12 apart, the title's end at 100, the
  // right edge at 300: a legend that wraps keeps the courses' order, the
  // first ones beside the title.
  void LegendReadsInTheCoursesOrder_data() {
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QList<int>>("xs");
    QTest::addColumn<QList<int>>("rows");
    QTest::newRow("one row") << QList<int>{50, 60} << QList<int>{178, 240} << QList<int>{0, 0};
    QTest::newRow("wraps") << QList<int>{100, 100, 100} << QList<int>{200, 88, 200}
                           << QList<int>{0, 1, 1};
    QTest::newRow("too wide alone")
        << QList<int>{400, 10} << QList<int>{-100, 290} << QList<int>{0, 1};
  }
  void LegendReadsInTheCoursesOrder() {
    QFETCH(QList<int>, widths);
    QFETCH(QList<int>, xs);
    QFETCH(QList<int>, rows);
    const std::vector<LegendPlace> places =
        PlaceLegend(std::vector<int>(widths.begin(), widths.end()), 12, 100, 4, 300);
    QCOMPARE(places.size(), std::size_t(widths.size()));
    for (qsizetype k = 0; k < widths.size(); ++k) {
      QCOMPARE(places[std::size_t(k)].x, xs[k]);
      QCOMPARE(places[std::size_t(k)].row, rows[k]);
    }
  }

  void EachRangeLoadsFromItsStart() {
    FakeProgressFeed feed(MakeHistory(50, 800));
    TProgressWindow window(main_.get(), feed);
    QCOMPARE(window.RangeChoice().count(), 4);
    QCOMPARE(window.RangeChoice().currentText(), QStringLiteral("すべて"));
    const std::int64_t starts[] = {kFixedNow - 7 * kDay, kFixedNow - 30 * kDay,
                                   kFixedNow - 365 * kDay};
    for (int range = 0; range < 3; ++range) {
      window.RangeChoice().setCurrentIndex(range);
      QCOMPARE(feed.loadedSince.back(), starts[range]);
      QVERIFY(!window.ShowsLine());
      QCOMPARE(window.Shown()->Count(), feed.Challenges(starts[range]).size());
    }
    // Back to a range read before: what was read is shown again.
    const std::size_t loads = feed.loadedSince.size();
    window.RangeChoice().setCurrentIndex(3);
    QCOMPARE(feed.loadedSince.size(), loads);
    QCOMPARE(window.Shown()->Count(), std::size_t(50));
    QCOMPARE(window.Charts().front()->accessibleDescription().contains(QStringLiteral("50回")),
             true);
  }

  // While the window is idle the ranges not shown are read, one a pass of
  // the event loop, from their own starts; choosing one then reads nothing,
  // and a reload reads them again.
  void TheOtherRangesAreReadWhileIdle() {
    FakeProgressFeed feed(MakeHistory(50, 800));
    TProgressWindow window(main_.get(), feed);
    QCOMPARE(feed.loadedSince.size(), std::size_t(1));
    QCoreApplication::processEvents();
    QCOMPARE(feed.loadedSince.size(), std::size_t(2));
    QTRY_COMPARE(feed.loadedSince.size(), std::size_t(4));
    QCOMPARE(feed.loadedSince[1], kFixedNow - 7 * kDay);
    QCOMPARE(feed.loadedSince[3], kFixedNow - 365 * kDay);
    for (int range = 0; range < 3; ++range) {
      window.RangeChoice().setCurrentIndex(range);
      QCOMPARE(window.Shown()->Count(), feed.Challenges(feed.loadedSince[range + 1]).size());
    }
    QCOMPARE(feed.loadedSince.size(), std::size_t(4));
    window.Reload();
    QTRY_COMPARE(feed.loadedSince.size(), std::size_t(8));
  }

  // A year or more of many challenges is read as days, a shorter range or
  // fewer challenges each.
  void ALongRangeOfManyIsReadByDay_data() {
    QTest::addColumn<int>("challenges");
    QTest::addColumn<int>("range");
    QTest::addColumn<bool>("byDay");
    QTest::newRow("a year of many") << int(kManyChallenges) << 2 << true;
    QTest::newRow("a year of fewer") << int(kManyChallenges) - 1 << 2 << false;
    QTest::newRow("30 days of many") << int(kManyChallenges) << 1 << false;
    QTest::newRow("everything of many") << int(kManyChallenges) << 3 << true;
  }
  void ALongRangeOfManyIsReadByDay() {
    QFETCH(int, challenges);
    QFETCH(int, range);
    QFETCH(bool, byDay);
    FakeProgressFeed feed(MakeHistory(challenges, 365));
    TProgressWindow window(main_.get(), feed);
    window.RangeChoice().setCurrentIndex(range);
    QCOMPARE(feed.loadedByDay.back(), byDay);
    QCOMPARE(window.Shown()->Layout().ByDay(), byDay);
  }

  // A finished challenge reaches every range held; going back to one shows
  // it without a read.
  void AFinishedChallengeReachesEveryRangeHeld() {
    FakeProgressFeed feed(MakeHistory(30, 30));
    TProgressWindow window(main_.get(), feed);
    window.RangeChoice().setCurrentIndex(0);
    const std::size_t week = window.Shown()->Count();
    window.RangeChoice().setCurrentIndex(3);
    ProgressChallenge next = feed.History().challenges.back();
    next.finishedUtc = kFixedNow - 10;
    feed.Store(next, {});
    window.Add(next, {});
    const std::size_t loads = feed.loadedSince.size();
    window.RangeChoice().setCurrentIndex(0);
    QCOMPARE(feed.loadedSince.size(), loads);
    QCOMPARE(window.Shown()->Count(), week + 1);
  }

  // While the history is still being opened the window shows so in one
  // line and reads nothing; told that it may read, it fills itself. Told
  // so again once it shows the charts (a late signal), it reads nothing.
  void WaitsForTheHistoryToOpen() {
    FakeProgressFeed feed(MakeHistory(20, 400));
    feed.readsAtOnce = false;
    TProgressWindow window(main_.get(), feed);
    QVERIFY(window.ShowsLine());
    QCOMPARE(window.Line().text(), QStringLiteral("履歴を読み込んでいます..."));
    QCOMPARE(window.windowTitle(), QStringLiteral("taroさんの推移"));
    QCOMPARE(feed.reads, 0);
    window.RangeChoice().setCurrentIndex(1);
    QVERIFY(window.ShowsLine());
    QCOMPARE(feed.reads, 0);
    feed.readsAtOnce = true;
    window.FeedReady();
    QVERIFY(!window.ShowsLine());
    QCOMPARE(window.Shown()->Count(), feed.Challenges(kFixedNow - 30 * kDay).size());
    const int reads = feed.reads;
    window.FeedReady();
    QCOMPARE(feed.reads, reads);
  }

  // A finished challenge or another user: Reload draws what the feed has now.
  void ReloadFollowsTheFeed() {
    FakeProgressFeed feed;
    feed.History().user = "taro";
    TProgressWindow window(main_.get(), feed);
    QVERIFY(window.ShowsLine());
    feed.History() = MakeHistory(1, 1);
    feed.History().user = "hana";
    window.Reload();
    QVERIFY(!window.ShowsLine());
    QCOMPARE(window.windowTitle(), QStringLiteral("hanaさんの推移"));
    QCOMPARE(window.Shown()->Count(), std::size_t(1));
  }

  // A finished challenge is added to what the window shows, its keys to
  // the key totals and a lesson's new keys to the steps, without a read
  // of the history; the first one after none, and one before the range
  // shown (the clock put back), make the window read again.
  void AFinishedChallengeIsAddedWithoutReading() {
    FakeProgressFeed feed(MakeHistory(30, 30));
    TProgressWindow window(main_.get(), feed);
    window.Tabs().setCurrentWidget(&window.Keys());
    const std::size_t loads = feed.loadedSince.size();
    const int keyLoads = feed.keyLoads;
    const int stepReads = feed.stepReads;
    const QString before = window.Charts().front()->accessibleDescription();
    ProgressChallenge next = feed.History().challenges.back();
    next.finishedUtc = kFixedNow - 10;
    next.ticks = 123;
    const std::vector<KeyTotal> keys{{'a', 4, 1, 10}, {'z', 3, 0, 9}};
    feed.Store(next, keys);
    window.Add(next, keys);
    QCOMPARE(feed.loadedSince.size(), loads);
    QCOMPARE(feed.keyLoads, keyLoads);
    QCOMPARE(window.Shown()->Count(), std::size_t(31));
    QCOMPARE(window.Keys().rowCount(), 12);  // the 11 keys of before and z
    const QString after = window.Charts().front()->accessibleDescription();
    QVERIFY2(after != before && after.contains(QStringLiteral("31回")), qPrintable(after));
    QVERIFY2(after.contains(QStringLiteral("の12.3秒")), qPrintable(after));

    ProgressChallenge lesson = next;
    lesson.course = feed.steps.course;
    lesson.finishedUtc = kFixedNow - 5;
    window.Add(lesson, {{'a', 4, 0, 10}, {'s', 4, 0, 10}});
    QCOMPARE(feed.stepReads, stepReads);
    const QString stepped = window.Charts().front()->accessibleDescription();
    QVERIFY2(stepped.contains(QStringLiteral("キーが増えた1回")), qPrintable(stepped));

    ProgressChallenge early = next;
    early.finishedUtc = kFixedNow - 400 * kDay;
    window.RangeChoice().setCurrentIndex(1);
    const std::size_t rangeLoads = feed.loadedSince.size();
    window.Add(early, {});
    QCOMPARE(feed.loadedSince.size(), rangeLoads + 1);
  }

  // The keys are added up once a view of them is shown, and again after a
  // reload only while one is.
  void KeysAreLoadedWhenTheirViewIsShown() {
    FakeProgressFeed feed(MakeHistory(20, 20));
    TProgressWindow window(main_.get(), feed);
    QCOMPARE(feed.keyLoads, 0);
    window.Tabs().setCurrentWidget(&window.Keys());
    QCOMPARE(feed.keyLoads, 1);
    QCOMPARE(window.Keys().rowCount(), 11);
    window.Tabs().setCurrentWidget(&window.Keyboard());
    QCOMPARE(feed.keyLoads, 1);
    window.RangeChoice().setCurrentIndex(0);
    QCOMPARE(feed.keyLoads, 2);
    window.Tabs().setCurrentIndex(0);
    window.Reload();
    QCOMPARE(feed.keyLoads, 2);
  }

  void KeyTableSlowestFirstKanaAsKanaSortable() {
    FakeProgressFeed feed;
    feed.History() = {"taro",
                      {MakeHistory(1, 1).challenges[0]},
                      {{{'a', 3, 1, 12}, {0xB1, 10, 0, 50}, {'q', 0, 4, 0}, {'z', 8, 0, 4}}}};
    TProgressWindow window(main_.get(), feed);
    window.Tabs().setCurrentWidget(&window.Keys());
    KeyTable& table = window.Keys();
    QCOMPARE(table.rowCount(), 4);
    auto column = [&](int c) {
      QStringList texts;
      for (int row = 0; row < table.rowCount(); ++row) texts << table.item(row, c)->text();
      return texts;
    };
    // 0.5 s for ｱ, 0.4 s for a, 0.05 s for z, no hit for q.
    QCOMPARE(column(KeyTable::kCharacter), (QStringList{"ｱ", "a", "z", "q"}));
    QCOMPARE(column(KeyTable::kMeanTime), (QStringList{"0.50", "0.40", "0.05", "-"}));
    QCOMPARE(column(KeyTable::kMissRate), (QStringList{"0.0", "25.0", "0.0", "100.0"}));
    // The first click on a heading puts the highest first.
    QTest::mouseClick(
        table.horizontalHeader()->viewport(), Qt::LeftButton, {},
        QPoint(table.horizontalHeader()->sectionViewportPosition(KeyTable::kMissRate) + 5, 5));
    QCOMPARE(column(KeyTable::kCharacter).front(), QStringLiteral("q"));
    QCOMPARE(column(KeyTable::kMisses), (QStringList{"4", "1", "0", "0"}));
  }

  // A screen reader finds each chart by its title and hears it summed up;
  // the key table's rows read with kana as kana, a small kana or a voicing
  // mark by name.
  void ScreenReadersHearChartsAndKeys() {
    FakeProgressFeed feed;
    ProgressChallenge first = MakeHistory(1, 1).challenges[0];
    first.course = "Vexlaコース";
    first.finishedUtc = kFixedNow - 2 * kDay;
    first.ticks = 500;
    first.wrongKeys = 0;
    ProgressChallenge second = first;
    second.finishedUtc = kFixedNow - kDay;
    second.ticks = 400;
    feed.History() = {
        "taro", {first, second}, {{{0xAF, 3, 1, 12}}, {{0xDE, 2, 0, 6}, {'a', 1, 0, 2}}}};
    TProgressWindow window(main_.get(), feed);
    const QString range = QStringLiteral("2026年12月19日から2026年12月21日までに2回のチャレンジ、");
    const QList<std::pair<QString, QString>> charts = {
        {"時間(秒)", range + "最新はVexlaコースの40秒、最高はVexlaコースの40秒。"
                             "移動平均はVexlaコースで50秒から45秒に下がり、良くなっています。"},
        {"速さ(文字/分)", range + "最新はVexlaコースの60文字/分、最高はVexlaコースの60文字/分。"
                                  "移動平均はVexlaコースで48文字/分から54文字/分に上がり、"
                                  "良くなっています。"},
        {"正確さ(%)", range + "最新はVexlaコースの100%、最高はVexlaコースの100%。"
                              "移動平均はVexlaコースで100%のまま変わっていません。"},
    };
    for (const auto& [name, description] : charts) {
      QAccessibleInterface* chart = Named(QAccessible::queryAccessibleInterface(&window), name);
      QVERIFY2(chart, qPrintable(name));
      QCOMPARE(chart->text(QAccessible::Description), description);
      QVERIFY(chart->state().focusable);
    }

    window.Tabs().setCurrentWidget(&window.Keys());
    QAccessibleTableInterface* table =
        QAccessible::queryAccessibleInterface(&window.Keys())->tableInterface();
    QVERIFY(table);
    QStringList characters;
    for (int row = 0; row < table->rowCount(); ++row)
      characters << table->cellAt(row, KeyTable::kCharacter)->text(QAccessible::Name);
    // Slowest first: ｯ 0.4 s, ﾞ 0.3 s, a 0.2 s.
    QCOMPARE(characters, (QStringList{"小さいｯ", "濁点", "a"}));
  }

  // Keys of 20 keystrokes or more are tinted by their miss rate; one of
  // fewer is paler, and pointing at it says how few.
  void KeyboardChartTintsByMissRateAndTellsTheTimeOnHover() {
    FakeProgressFeed feed;
    feed.History() = {"taro",
                      {MakeHistory(1, 1).challenges[0]},
                      {{{'a', 3, 1, 12}, {0xB1, 30, 0, 150}, {'j', 5, 25, 15}, {'l', 15, 5, 30}}}};
    TProgressWindow window(main_.get(), feed);
    window.show();
    window.Tabs().setCurrentWidget(&window.Keyboard());
    MissRateKeyboard& chart = window.Keyboard();
    QTest::mouseMove(&chart, CentreOfKeyTyping('a'));
    QCOMPARE(chart.InfoText(), QStringLiteral("a: 1打 0.40秒、ミス率 25.0%（4打だけ、不確か）"));
    QCOMPARE(chart.KeyInfoAt(CentreOfKeyTyping(0xB1)),
             QStringLiteral("ｱ: 1打 0.50秒、ミス率 0.0%"));
    QVERIFY(chart.KeyInfoAt(CentreOfKeyTyping('k')).isEmpty());  // not practised
    QVERIFY(chart.KeyInfoAt(QPoint(2, 2)).isEmpty());            // off the keys

    QImage drawn = chart.grab().toImage();
    const qreal ratio = drawn.devicePixelRatio();
    auto pixelAt = [&](std::uint8_t code) {
      QPoint at = CentreOfKeyTyping(code) + QPoint(-12, 8);  // inside the key, clear of legends
      return drawn.pixelColor(QPoint(int(at.x() * ratio), int(at.y() * ratio)));
    };
    QColor untinted = pixelAt('k'), good = pixelAt(0xB1), bad = pixelAt('j');
    QVERIFY2(good.green() > good.red() && good != untinted, qPrintable(good.name()));
    QVERIFY2(bad.red() > bad.green() + 60, qPrintable(bad.name()));
    // 'a' (4 keystrokes) and 'l' (20) miss 25 %: the same red, 'a' nearer the key's own grey.
    const QColor few = pixelAt('a'), sure = pixelAt('l');
    auto tint = [&](const QColor& c) {
      return std::abs(c.red() - untinted.red()) + std::abs(c.green() - untinted.green()) +
             std::abs(c.blue() - untinted.blue());
    };
    QVERIFY2(tint(few) * 2 < tint(sure), qPrintable(few.name() + " " + sure.name()));
    QVERIFY2(tint(few) > 0, qPrintable(few.name()));
  }

  // A key of four characters, each of few keystrokes, has the longest info:
  // a line for each, drawn inside the chart and shown as a tool tip inside
  // the screen, also when the chart is too short to keep it below the scale.
  void KeyInfoStaysInsideTheChartAndTheScreen_data() {
    QTest::addColumn<int>("height");  // of the chart; 0 keeps the window's
    QTest::newRow("window") << 0;
    QTest::newRow("just the keys") << int(FakeProgressFeed().KeyboardPicture(1).height());
    QTest::newRow("shorter than the keys") << 100;
  }
  void KeyInfoStaysInsideTheChartAndTheScreen() {
    QFETCH(int, height);
    FakeProgressFeed feed;
    feed.History() = {"taro",
                      {MakeHistory(1, 1).challenges[0]},
                      {{{'3', 3, 1, 12}, {'#', 2, 2, 8}, {0xB1, 4, 1, 20}, {0xA7, 1, 3, 6}}}};
    TProgressWindow window(main_.get(), feed);
    window.show();
    window.Tabs().setCurrentWidget(&window.Keyboard());
    MissRateKeyboard& chart = window.Keyboard();
    if (height) {
      chart.setParent(nullptr);
      chart.resize(window.width(), height);
      chart.show();
    }
    const QPoint key = CentreOfKeyTyping('3');
    // Sent, not moved to: the pointer may already be there from the last row.
    QMouseEvent move(QEvent::MouseMove, key, chart.mapToGlobal(key), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&chart, &move);
    const QRect info = chart.InfoRect();
    QVERIFY2(chart.rect().contains(info) || (info.top() == 0 && info.height() > chart.height()),
             qPrintable(QStringLiteral("%1,%2 %3 x %4 in %5 x %6")
                            .arg(info.x())
                            .arg(info.y())
                            .arg(info.width())
                            .arg(info.height())
                            .arg(chart.width())
                            .arg(chart.height())));

    QHelpEvent help(QEvent::ToolTip, key, chart.mapToGlobal(key));
    QApplication::sendEvent(&chart, &help);
    QWidget* tip = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->inherits("QTipLabel") && widget->isVisible()) tip = widget;
    QVERIFY(tip);
    const QRect screen = chart.screen()->geometry();
    QVERIFY2(screen.contains(tip->geometry()), qPrintable(QStringLiteral("%1 x %2 at %3,%4")
                                                              .arg(tip->width())
                                                              .arg(tip->height())
                                                              .arg(tip->x())
                                                              .arg(tip->y())));
    QToolTip::hideText();
    QCOMPARE(chart.InfoText().count(QLatin1Char('\n')), 3);
    if (height) chart.setParent(&window.Tabs());
  }

  // The key views show every key, the kana alone or the ASCII alone.
  void KeysOfOneScript() {
    FakeProgressFeed feed;
    feed.History() = {"taro",
                      {MakeHistory(1, 1).challenges[0]},
                      {{{'a', 30, 1, 90}, {0xB1, 30, 0, 150}, {';', 20, 8, 40}}}};
    TProgressWindow window(main_.get(), feed);
    window.Tabs().setCurrentWidget(&window.Keys());
    QCOMPARE(window.Keys().rowCount(), 3);
    window.ScriptChoice().setCurrentIndex(1);
    QCOMPARE(window.Keys().rowCount(), 1);
    QCOMPARE(window.Keys().item(0, KeyTable::kCharacter)->text(), QStringLiteral("ｱ"));
    window.ScriptChoice().setCurrentIndex(2);
    QCOMPARE(window.Keys().rowCount(), 2);
    QVERIFY(window.Keyboard().KeyInfoAt(CentreOfKeyTyping(0xB1)).isEmpty());
    QVERIFY(!window.Keyboard().KeyInfoAt(CentreOfKeyTyping(';')).isEmpty());
  }

  void MissRateColoursFromGreenToRed() {
    struct Case {
      double rate;
      bool redder;  // than green
    };
    QCOMPARE(MissRateColour(0).rgb(), MissRateColour(-1).rgb());
    QCOMPARE(MissRateColour(20).rgb(), MissRateColour(90).rgb());
    QVERIFY(MissRateColour(0).green() > MissRateColour(0).red());
    QVERIFY(MissRateColour(20).red() > 2 * MissRateColour(20).green());
    QVERIFY(MissRateColour(5).red() < MissRateColour(15).red() ||
            MissRateColour(5).green() > MissRateColour(15).green());
  }

  // The file is written behind the window: while it is, the button says so
  // and cannot start another, the window shows the busy cursor and nothing
  // stands under the chosen name yet.
  void ExportWritesTheRangeAsCsv() {
    FakeProgressFeed feed(MakeHistory(40, 60));
    TProgressWindow window(main_.get(), feed);
    window.RangeChoice().setCurrentIndex(1);  // the last 30 days
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out"));
    ChooseExportFile(path);
    feed.exportsHeld = true;
    window.ExportCsv();
    QPushButton* button = ExportButton(window);
    QVERIFY(window.Exporting());
    QCOMPARE(button->text(), QStringLiteral("書き出しています..."));
    QVERIFY(!button->isEnabled());
    QCOMPARE(window.cursor().shape(), Qt::BusyCursor);
    QVERIFY(!QFile::exists(path + QStringLiteral(".csv")));
    feed.exportsHeld = false;
    QTRY_VERIFY(!window.Exporting());
    QCOMPARE(button->text(), QStringLiteral("CSVに書き出す(&E)..."));
    QVERIFY(button->isEnabled());
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
    QFile written(path + QStringLiteral(".csv"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(window.Shown()->Count() < 40);
    QCOMPARE(written.readAll().toStdString(), CsvOf(feed.Challenges(kFixedNow - 30 * kDay)));
    QVERIFY(feed.warnings.isEmpty());
  }

  // The user may close the window while its export is written: the file is
  // still made whole, and a failure still told.
  void ExportOfAClosedWindowEnds() {
    for (const bool writable : {true, false}) {
      FakeProgressFeed feed(MakeHistory(40, 60));
      QPointer<TProgressWindow> window = new TProgressWindow(main_.get(), feed);
      QTemporaryDir dir;
      const QString path = writable ? dir.filePath(QStringLiteral("out.csv"))
                                    : QStringLiteral("/proc/no/such/dir/out.csv");
      ChooseExportFile(path);
      feed.exportsHeld = true;
      window->ExportCsv();
      QVERIFY(window->Exporting());
      window->close();
      QTRY_VERIFY(window.isNull());
      feed.exportsHeld = false;
      if (writable) {
        QTRY_VERIFY(QFile::exists(path));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll().toStdString(), CsvOf(feed.Challenges(kBeginningOfTime)));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.csv"});
        QTest::qWait(50);
        QVERIFY(feed.warnings.isEmpty());
      } else {
        QTRY_COMPARE(feed.warnings.size(), 1);
        QVERIFY(feed.warnings[0].startsWith(QStringLiteral("CSVファイルに書き込めませんでした。")));
      }
    }
  }

  // The dialog opens in the user's documents folder, or their home without
  // one, never in the working directory (the program's data folder).
  void ExportStartsInTheDocumentsFolder() {
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    QTemporaryDir dir;
    qputenv("HOME", dir.path().toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");
    FakeProgressFeed feed(MakeHistory(3, 3));
    TProgressWindow window(main_.get(), feed);
    for (const bool withDocuments : {false, true}) {
      if (withDocuments) QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Documents")));
      QString opened;
      testing::AnswerNextModal<QFileDialog>([&](QFileDialog* dialog) {
        opened = dialog->directory().absolutePath();
        dialog->reject();
      });
      window.ExportCsv();
      QCOMPARE(opened, withDocuments ? dir.filePath(QStringLiteral("Documents")) : dir.path());
    }
    qputenv("HOME", home);
    if (config.isNull()) return;
    qputenv("XDG_CONFIG_HOME", config);
  }

  void ExportThatCannotBeWrittenSaysSo() {
    FakeProgressFeed feed(MakeHistory(3, 3));
    TProgressWindow window(main_.get(), feed);
    testing::AnswerNextModal<QFileDialog>([](QFileDialog* dialog) {
      dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
          ->setText(QStringLiteral("/proc/no/such/dir/out.csv"));
      QMetaObject::invokeMethod(dialog, "accept");
    });
    window.ExportCsv();
    QTRY_COMPARE(feed.warnings.size(), 1);
    QVERIFY(!window.Exporting());
    QVERIFY2(feed.warnings[0].startsWith(QStringLiteral(
                 "CSVファイルに書き込めませんでした。\n/proc/no/such/dir/out.csv\n")),
             qPrintable(feed.warnings[0]));
  }

  // A location that fills up during the write (a file size limit stands for a
  // full disk) keeps what stood under the chosen name, and leaves nothing
  // half-written beside it; a write that works replaces an older, longer
  // file whole.
  void ExportReplacesAFileWholeOrNotAtAll() {
    FakeProgressFeed feed(MakeHistory(40, 60));
    TProgressWindow window(main_.get(), feed);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    const QByteArray older(100000, 'x');
    QFile existing(path);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write(older);
    existing.close();
    // The dialog asks before it lets a file be replaced.
    auto exportTo = [&] {
      ChooseExportFile(path);
      window.ExportCsv();
      QTRY_VERIFY(!window.Exporting());
    };
    auto contents = [&path] {
      QFile file(path);
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    {
      const FileSizeLimit full(16);
      exportTo();
    }
    QCOMPARE(feed.warnings.size(), 1);
    QCOMPARE(contents(), older);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.csv"});
    exportTo();
    QCOMPARE(feed.warnings.size(), 1);
    QCOMPARE(contents().toStdString(), CsvOf(feed.Challenges(kBeginningOfTime)));
  }

  // At a scale of 2 the offscreen screen has 400 x 300 logical pixels, less
  // than the window would take: it is made as small as the screen.
  void FitsTheScreen() {
    FakeProgressFeed feed(MakeHistory(10, 10));
    TProgressWindow window(main_.get(), feed);
    window.show();
    const QRect available = window.screen()->availableGeometry();
    QVERIFY2(window.width() <= available.width() && window.height() <= available.height(),
             qPrintable(QStringLiteral("%1 x %2 on %3 x %4")
                            .arg(window.width())
                            .arg(window.height())
                            .arg(available.width())
                            .arg(available.height())));
  }

  void ReferenceImages_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("name");
    QTest::newRow("time") << 0 << "time";
    QTest::newRow("speed") << 1 << "speed";
    QTest::newRow("keyboard") << 3 << "keyboard";
  }
  void ReferenceImages() {
    QFETCH(int, tab);
    QFETCH(QString, name);
    FakeProgressFeed feed(MakeHistory(300, 365));
    TProgressWindow window(main_.get(), feed);
    window.show();
    window.Tabs().setCurrentIndex(tab);
    QImage drawn = window.grab().toImage();
    const QString file =
        QStringLiteral("progress-%1-%2x.png").arg(name).arg(drawn.devicePixelRatio());
    if (QByteArray out = qgetenv("TAMORO_WRITE_REFERENCE"); !out.isEmpty()) {
      QVERIFY(drawn.save(QDir(QString::fromLocal8Bit(out)).filePath(file)));
      return;
    }
    QImage reference(QStringLiteral(TAMORO_REFERENCE_DIR "/") + file);
    QVERIFY2(!reference.isNull(), qPrintable(file));
    double share = DifferingShare(drawn, reference);
    QVERIFY2(share < 0.002,
             qPrintable(file + QStringLiteral(": %1 of the pixels differ").arg(share)));
  }

 private:
  std::unique_ptr<QWidget> main_;
};

}  // namespace tamoro

QTEST_MAIN(tamoro::ProgressWindowTest)
#include "progress_window_test.moc"
