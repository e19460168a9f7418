// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The progress windows' CSV exports, written one after another on a thread
// of their own, so that a history of any length never holds the interface.
// The program keeps one for all its windows: an export goes on to its end
// when its window is closed.
#pragma once

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <string>

#include "base/store_outcome.h"
#include "progress/csv_export.h"

namespace tamoro {

class CsvExportQueue : public QObject {
 public:
  CsvExportQueue();
  // Gives up the export under way (its file is kept as it was, and no
  // temporary file stays), drops those waiting and waits for the thread.
  ~CsvExportQueue() override;

  // Writes the challenges of `source` to the file `path` (WriteCsvFile)
  // once the exports before are done; `source` runs on the queue's thread.
  // `done` follows on this object's thread with the outcome, unless the
  // queue is gone by then.
  void Start(std::string path, ChallengeSource source,
             std::function<void(const StoreOutcome&)> done);

 private:
  std::atomic<bool> givenUp_{false};
  QThreadPool pool_;
};

}  // namespace tamoro
