// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of keys: character, hits, misses, miss rate and mean time per
// hit, slowest first; a click on a heading sorts by that column, highest
// first at the first click.
#pragma once

#include <QTableWidget>

#include <vector>

#include "progress/progress_data.h"

namespace tamoro {

class KeyTable : public QTableWidget {
 public:
  enum Column { kCharacter, kHits, kMisses, kMissRate, kMeanTime, kColumnCount };

  explicit KeyTable(QWidget* parent);
  void SetKeys(const std::vector<KeyTotal>& totals);
};

}  // namespace tamoro
