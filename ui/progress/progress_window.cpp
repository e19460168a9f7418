// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/progress/progress_window.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "base/cp932.h"
#include "engine/store_failure_text.h"
#include "progress/chart_rows.h"
#include "progress/key_rows.h"
#include "progress/time_range.h"
#include "ui/progress/key_table.h"
#include "ui/progress/miss_rate_keyboard.h"
#include "ui/progress/series_chart.h"
#include "ui/widgets/qt_text.h"

namespace tamoro {

namespace {

constexpr QSize kOuterSize{660, 480};
// The columns a chart's series is reduced to as it is read: more than the
// pixels of a chart's width, which it spreads them over.
constexpr int kSeriesColumns = 1024;

// The window's frame stands right of the main window's, tops level.
QPoint BesideMainWindow(const QWidget* mainWindow) {
  QRect frame = mainWindow->frameGeometry();
  // QRect::right() is the last column inside the rectangle: a frame at 100 and 400 wide has
  // right() 499, so this window starts at 500, touching but not overlapping.
  return QPoint(frame.right() + 1, frame.top());
}

// The client size of the outer size, made smaller where the screen of the
// main window has less room (a small screen at a scale of 2).
QSize ClientSizeOnScreen(const QWidget* mainWindow) {
  // Width and height are limited separately: with 1280 x 400 available the outer size becomes 660
  // x 400.
  QSize outer = kOuterSize;
  if (const QScreen* screen = mainWindow->screen())
    outer = outer.boundedTo(screen->availableGeometry().size());
  return ClientSizeOf(outer, 0);
}

// The user's documents folder, or their home where there is none: the start
// directory, the working directory, is the program's own hidden data folder.
QString ExportFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Qt can name a documents folder that does not exist on disk, hence the second check.
  return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

QString RangeName(ProgressRange range) {
  switch (range) {
    case ProgressRange::Week:
      return QStringLiteral("最近7日");
    case ProgressRange::Month:
      return QStringLiteral("最近30日");
    case ProgressRange::Year:
      return QStringLiteral("最近1年");
    case ProgressRange::Everything:
      break;
  }
  return QStringLiteral("すべて");
}

}  // namespace

// The order matters: Reload uses the range box, the export button, the stack and the charts, and
// those pointers have no value until MakeTopRow and MakeTabs have run. The feed is already asked
// here, for the keyboard picture and for the first data, and is kept by reference, so it must
// outlive the window.
TProgressWindow::TProgressWindow(QWidget* mainWindow, ProgressFeed& feed)
    : TPopupWindow(mainWindow, QStringLiteral("推移")), feed_(feed) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(MakeTopRow());
  stack_ = new QStackedWidget(this);
  line_ = new QLabel(stack_);
  line_->setAlignment(Qt::AlignCenter);
  stack_->addWidget(line_);
  stack_->addWidget(MakeTabs());
  layout->addWidget(stack_, 1);
  setFixedSize(ClientSizeOnScreen(mainWindow));
  Reload();
  PlaceFrame(BesideMainWindow(mainWindow));
}

QWidget* TProgressWindow::MakeTopRow() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  range_ = new QComboBox(row);
  for (ProgressRange range : kProgressRanges) range_->addItem(RangeName(range));
  range_->setCurrentIndex(int(kProgressRanges.size()) - 1);
  auto* label = new QLabel(QStringLiteral("期間(&T):"), row);
  label->setBuddy(range_);
  // The key table and the keyboard show every key, or those of one script.
  script_ = new QComboBox(row);
  script_->addItems({QStringLiteral("すべて"), QStringLiteral("かな"), QStringLiteral("英数")});
  auto* scriptLabel = new QLabel(QStringLiteral("キーの文字(&K):"), row);
  scriptLabel->setBuddy(script_);
  export_ = new QPushButton(row);
  ShowExporting(false);
  layout->addWidget(label);
  layout->addWidget(range_);
  layout->addSpacing(12);
  layout->addWidget(scriptLabel);
  layout->addWidget(script_);
  layout->addStretch(1);
  layout->addWidget(export_);
  connect(range_, &QComboBox::currentIndexChanged, this, [this] { ShowRange(); });
  connect(script_, &QComboBox::currentIndexChanged, this, [this] {
    keysLoaded_ = false;
    LoadKeysWhenShown();
  });
  connect(export_, &QPushButton::clicked, this, [this] { ExportCsv(); });
  return row;
}

// A tab per chart row's tab, its charts one above the other, then the keys.
QTabWidget* TProgressWindow::MakeTabs() {
  tabs_ = new QTabWidget(this);
  QVBoxLayout* page = nullptr;
  const char* pageName = nullptr;
  for (const ChartRow& row : ChartRows()) {
    if (!pageName || std::string_view(pageName) != row.tab) {
      auto* widget = new QWidget(tabs_);
      page = new QVBoxLayout(widget);
      page->setContentsMargins(0, 0, 0, 0);
      tabs_->addTab(widget, QString::fromUtf8(row.tab));
      pageName = row.tab;
    }
    charts_.push_back(new SeriesChart(row, page->parentWidget()));
    page->addWidget(charts_.back());
  }
  keyTable_ = new KeyTable(tabs_);
  tabs_->addTab(keyTable_, QStringLiteral("キー"));
  keyboard_ = new MissRateKeyboard(feed_.KeyboardPicture(devicePixelRatioF()), tabs_);
  tabs_->addTab(keyboard_, QStringLiteral("キーボード"));
  connect(tabs_, &QTabWidget::currentChanged, this, [this] { LoadKeysWhenShown(); });
  return tabs_;
}

bool TProgressWindow::ShowsLine() const { return stack_->currentWidget() == line_; }

void TProgressWindow::Reload() {
  held_ = {};
  readAheadTried_ = {};
  ShowRange();
}

TProgressWindow::Held& TProgressWindow::HeldOfRange() {
  return held_[std::size_t(std::max(range_->currentIndex(), 0))];
}

namespace {

// True while what was read for a range at `layout.to` shows it at `now`
// as a read now would, but for less than a column.
bool StillRecent(const ColumnLayout& layout, std::int64_t now) {
  return now >= layout.to && now - layout.to < (layout.to - layout.from) / layout.columns;
}

}  // namespace

void TProgressWindow::ShowRange() {
  const ProgressRange range = kProgressRanges[std::size_t(std::max(range_->currentIndex(), 0))];
  const std::int64_t now = feed_.NowUtc();
  from_ = RangeStart(range, now);
  keysLoaded_ = false;
  series_ = nullptr;
  Held& held = HeldOfRange();
  if (held.series && StillRecent(held.series->Layout(), now)) {
    ShowHeld();
    return;
  }
  held = {};
  const QString user = QString::fromStdString(feed_.User());
  setWindowTitle(user.isEmpty() ? QStringLiteral("推移") : user + QStringLiteral("さんの推移"));
  waiting_ = !user.isEmpty() && !feed_.ReadsAtOnce();
  const std::optional<ProgressFeed::Span> span =
      user.isEmpty() || waiting_ ? std::nullopt : feed_.SpanFrom(from_);
  if (waiting_)
    ShowLine(QStringLiteral("履歴を読み込んでいます..."));
  else if (user.isEmpty())
    ShowLine(QStringLiteral("使用者が選択されていません。"));
  else if (!span)
    ShowLine(range == ProgressRange::Everything
                 ? QStringLiteral("まだ終えたチャレンジがありません。")
                 : QStringLiteral("この期間に終えたチャレンジはありません。"));
  else
    ShowCharts(now, *span);
}

namespace {

// `keys` added to `totals` (by code, ascending).
void AddKeys(std::vector<KeyTotal>& totals, const std::vector<KeyTotal>& keys) {
  for (const KeyTotal& key : keys) {
    auto at = std::lower_bound(
        totals.begin(), totals.end(), key.code,
        [](const KeyTotal& total, std::uint8_t code) { return total.code < code; });
    if (at == totals.end() || at->code != key.code) at = totals.insert(at, {key.code, 0, 0, 0});
    at->hits += key.hits;
    at->misses += key.misses;
    at->hitTicks += key.hitTicks;
  }
}

// The step a lesson challenge after every step adds: the keys it is the
// first to expect; none when it expects no new key.
std::optional<CourseSteps::Step> StepOf(const CourseSteps& steps, std::int64_t finishedUtc,
                                        const std::vector<KeyTotal>& keys) {
  std::string known;
  for (const CourseSteps::Step& step : steps.steps) known += step.keys;
  std::string fresh;
  for (const KeyTotal& key : keys)
    if (known.find(char(key.code)) == std::string::npos) fresh += char(key.code);
  std::sort(fresh.begin(), fresh.end(),
            [](char a, char b) { return std::uint8_t(a) < std::uint8_t(b); });
  if (fresh.empty()) return std::nullopt;
  return CourseSteps::Step{finishedUtc, fresh};
}

}  // namespace

// Added to every range held that it falls in, its keys to the key totals
// held; a range it falls before (the clock put back) is read again when it
// is shown.
void TProgressWindow::Add(const ProgressChallenge& challenge, const std::vector<KeyTotal>& keys) {
  if (!series_ || challenge.finishedUtc < from_) {
    Reload();
    return;
  }
  for (Held& held : held_) {
    if (!held.series) continue;
    if (challenge.finishedUtc >= held.from) {
      held.series->Add(challenge);
      if (held.keys) AddKeys(*held.keys, keys);
    } else {
      held = {};
    }
  }
  if (challenge.course == steps_.course) {
    if (!steps_.steps.empty() && challenge.finishedUtc <= steps_.steps.back().finishedUtc)
      steps_ = feed_.LessonSteps();
    else if (const std::optional<CourseSteps::Step> step =
                 StepOf(steps_, challenge.finishedUtc, keys))
      steps_.steps.push_back(*step);
  }
  for (SeriesChart* chart : charts_) chart->SeriesChanged();
  keysLoaded_ = false;
  LoadKeysWhenShown();
}

void TProgressWindow::FeedReady() {
  if (waiting_) Reload();
}

void TProgressWindow::ShowLine(const QString& text) {
  line_->setText(text);
  stack_->setCurrentWidget(line_);
  export_->setEnabled(false);
  for (SeriesChart* chart : charts_) chart->SetSeries(nullptr, nullptr);
}

// The charts from `from` to now, or to the last finish should the clock
// have gone back since; dates as the clock showed them at the last finish.
// A range whose columns span a day or more (a year or more of many
// challenges) is read as the days the history keeps added up.
void TProgressWindow::ShowCharts(std::int64_t now, const ProgressFeed::Span& span) {
  Read(std::size_t(std::max(range_->currentIndex(), 0)), now, span);
  ShowHeld();
  QueueReadAhead();
}

void TProgressWindow::Read(std::size_t range, std::int64_t now, const ProgressFeed::Span& span) {
  Held& held = held_[range];
  held.from = RangeStart(kProgressRanges[range], now);
  const std::int64_t start =
      kProgressRanges[range] == ProgressRange::Everything ? span.firstUtc : held.from;
  const ColumnLayout layout = ColumnLayout::Of(start, std::max({now, span.lastUtc, start + 1}),
                                               kSeriesColumns, span.lastOffset, span.count);
  held.series = std::make_unique<ColumnSeries>(layout);
  // The steps are read with the first range after a reload; Add keeps them.
  if (std::none_of(held_.begin(), held_.end(),
                   [&](const Held& other) { return &other != &held && other.series; }))
    steps_ = feed_.LessonSteps();
  feed_.Load(held.from, layout.ByDay(), *held.series);
}

void TProgressWindow::QueueReadAhead() {
  if (readAheadQueued_) return;
  readAheadQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    readAheadQueued_ = false;
    ReadAhead();
  });
}

// One range not yet held, read while the window is idle, so that choosing
// it later only paints it; one a pass of the event loop, so that input is
// never held for more than one read.
void TProgressWindow::ReadAhead() {
  if (waiting_ || !series_) return;
  const std::int64_t now = feed_.NowUtc();
  for (std::size_t range = 0; range < held_.size(); ++range) {
    if (held_[range].series || readAheadTried_[range]) continue;
    readAheadTried_[range] = true;
    if (const std::optional<ProgressFeed::Span> span =
            feed_.SpanFrom(RangeStart(kProgressRanges[range], now)))
      Read(range, now, *span);
    QueueReadAhead();
    return;
  }
}

void TProgressWindow::ShowHeld() {
  Held& held = HeldOfRange();
  from_ = held.from;
  series_ = held.series.get();
  export_->setEnabled(!exporting_);
  for (SeriesChart* chart : charts_) chart->SetSeries(series_, &steps_);
  stack_->setCurrentWidget(tabs_);
  LoadKeysWhenShown();
}

void TProgressWindow::LoadKeysWhenShown() {
  QWidget* shown = tabs_->currentWidget();
  if (keysLoaded_ || ShowsLine() || (shown != keyTable_ && shown != keyboard_)) return;
  Held& held = HeldOfRange();
  if (!held.keys) held.keys = feed_.LoadKeys(from_);
  const std::vector<KeyTotal> keys =
      OfScript(*held.keys, KeyScript(std::max(script_->currentIndex(), 0)));
  keyTable_->SetKeys(keys);
  keyboard_->SetKeys(keys);
  keysLoaded_ = true;
}

void TProgressWindow::ExportCsv() {
  QFileDialog dialog(this, QStringLiteral("CSVに書き出す"),
                     QDir(ExportFolder()).filePath(QStringLiteral("推移.csv")));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(QStringLiteral("CSV (*.csv)"));
  dialog.setDefaultSuffix(QStringLiteral("csv"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  // Written beside the chosen name, synced and renamed over it once whole:
  // a full disk or a kill leaves no half file under that name, and an
  // existing file is replaced whole or kept as it was. The window can be
  // used, or closed, meanwhile; a failure is told even after it closed.
  const std::string path = QFile::encodeName(dialog.selectedFiles().front()).toStdString();
  ShowExporting(true);
  feed_.ExportCsv(
      from_, path,
      [&feed = feed_, window = QPointer<TProgressWindow>(this)](const StoreOutcome& stored) {
        if (window) window->ShowExporting(false);
        if (stored) return;
        feed.Warn(FromCp932(StoreFailureText(Sjis("CSVファイルに書き込めませんでした。"), stored)));
      });
}

// While an export runs its button says so and cannot start another, and the
// window shows the busy cursor that tells work going on behind it.
void TProgressWindow::ShowExporting(bool exporting) {
  exporting_ = exporting;
  export_->setText(exporting ? QStringLiteral("書き出しています...")
                             : QStringLiteral("CSVに書き出す(&E)..."));
  export_->setEnabled(series_ && !exporting);
  if (exporting)
    setCursor(Qt::BusyCursor);
  else
    unsetCursor();
}

}  // namespace tamoro
