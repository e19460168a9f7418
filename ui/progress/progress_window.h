// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress window ("推移") of the current user: the time of every
// finished challenge over the calendar, the speed and the accuracy, each
// per course with its rolling average; the table of keys and the keyboard
// chart by miss rate; a choice of range and the export of that range as
// CSV. Opened beside the main window, owned by it like the records window;
// each command opens one more. Without a user or a challenge in the range
// it says so in one line.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "progress/column_series.h"
#include "progress/progress_data.h"
#include "progress/time_range.h"
#include "ui/popups/owned_window.h"
#include "ui/progress/progress_feed.h"

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;

namespace tamoro {

class KeyTable;
class MissRateKeyboard;
class SeriesChart;

class TProgressWindow : public TPopupWindow {
  Q_OBJECT

 public:
  TProgressWindow(QWidget* mainWindow, ProgressFeed& feed);

  // Draws again from the feed, forgetting what was read: the user changed
  // or lost challenges.
  void Reload();
  // Draws a challenge that finished after every one shown, with its keys,
  // without reading the feed.
  void Add(const ProgressChallenge& challenge, const std::vector<KeyTotal>& keys);
  // The feed may be read now: fills the window if it is waiting for that.
  void FeedReady();

  // Asks for a file and begins writing the range's challenges to it.
  void ExportCsv();
  // True while an export the window began is being written.
  bool Exporting() const { return exporting_; }

  // The parts, for tests and the reference images.
  QComboBox& RangeChoice() const { return *range_; }
  QComboBox& ScriptChoice() const { return *script_; }
  QTabWidget& Tabs() const { return *tabs_; }
  QLabel& Line() const { return *line_; }
  bool ShowsLine() const;
  KeyTable& Keys() const { return *keyTable_; }
  MissRateKeyboard& Keyboard() const { return *keyboard_; }
  // What the charts show; nullptr while the line is shown.
  const ColumnSeries* Shown() const { return series_; }
  const std::vector<SeriesChart*>& Charts() const { return charts_; }

 private:
  QWidget* MakeTopRow();
  QTabWidget* MakeTabs();
  // What a range read shows, kept while the window is open, so that going
  // back to a range reads nothing again.
  struct Held {
    std::unique_ptr<ColumnSeries> series;
    std::int64_t from = 0;                      // the start of the range read
    std::optional<std::vector<KeyTotal>> keys;  // once a view of keys asked
  };
  // Shows the chosen range, from what is held while it is recent enough.
  void ShowRange();
  Held& HeldOfRange();
  void ShowLine(const QString& text);
  void ShowCharts(std::int64_t now, const ProgressFeed::Span& span);
  // Reads range `range` (an index of kProgressRanges) as of `now` into
  // what is held.
  void Read(std::size_t range, std::int64_t now, const ProgressFeed::Span& span);
  void QueueReadAhead();
  void ReadAhead();
  void ShowHeld();
  // Adds up the keys of the range once one of their views is shown.
  void LoadKeysWhenShown();
  void ShowExporting(bool exporting);

  ProgressFeed& feed_;
  QComboBox* range_;
  QComboBox* script_;
  QPushButton* export_;
  QStackedWidget* stack_;
  QLabel* line_;
  QTabWidget* tabs_;
  std::vector<SeriesChart*> charts_;  // one per chart row
  KeyTable* keyTable_;
  MissRateKeyboard* keyboard_;
  std::array<Held, kProgressRanges.size()> held_;  // by range
  std::array<bool, kProgressRanges.size()> readAheadTried_{};
  bool readAheadQueued_ = false;
  ColumnSeries* series_ = nullptr;  // the one shown, of held_
  CourseSteps steps_;
  std::int64_t from_ = 0;  // the start of the range shown
  bool keysLoaded_ = false;
  bool waiting_ = false;  // for the feed to be read without waiting
  bool exporting_ = false;
};

}  // namespace tamoro
