// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/progress/csv_export_queue.h"

namespace tamoro {

CsvExportQueue::CsvExportQueue() { pool_.setMaxThreadCount(1); }

// A result the thread queued on its way out is dropped with the object.
CsvExportQueue::~CsvExportQueue() {
  givenUp_ = true;
  pool_.clear();
  pool_.waitForDone();
}

void CsvExportQueue::Start(std::string path, ChallengeSource source,
                           std::function<void(const StoreOutcome&)> done) {
  pool_.start(
      [this, path = std::move(path), source = std::move(source), done = std::move(done)]() mutable {
        const StoreOutcome outcome = WriteCsvFile(path, source, givenUp_);
        QMetaObject::invokeMethod(
            this, [done = std::move(done), outcome] { done(outcome); }, Qt::QueuedConnection);
      });
}

}  // namespace tamoro
