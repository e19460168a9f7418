// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/key_rows.h"

#include <algorithm>

namespace tamoro {

// Works out the table of keys from raw totals. KeyRows leaves out keys without a keystroke, has
// RowOf compute the figures and then sorts; OfScript narrows the totals beforehand. RowOf leaves a
// figure at 0 where its divisor is 0: 18 hits in 90 ticks with 2 misses give 10 % and 0.5 seconds,
// and 20 keystrokes are no longer uncertain.
KeyRow RowOf(const KeyTotal& total) {
  KeyRow row{total.code, total.hits, total.misses,
             0,          0,          total.hits + total.misses < kSureKeystrokes};
  double keystrokes = double(total.hits) + double(total.misses);
  if (keystrokes > 0) row.missRate = double(total.misses) * 100.0 / keystrokes;
  if (total.hits > 0) row.meanSeconds = double(total.hitTicks) / double(total.hits) / 10.0;
  return row;
}

bool InScript(std::uint8_t code, KeyScript script) {
  switch (script) {
    case KeyScript::Kana:
      // The half-width katakana bytes of code page 932, its punctuation included.
      return code >= 0xA1 && code <= 0xDF;
    case KeyScript::Ascii:
      return code >= 0x21 && code <= 0x7E;
    case KeyScript::All:
      break;
  }
  return true;
}

std::vector<KeyTotal> OfScript(const std::vector<KeyTotal>& totals, KeyScript script) {
  std::vector<KeyTotal> kept;
  for (const KeyTotal& total : totals)
    if (InScript(total.code, script)) kept.push_back(total);
  return kept;
}

std::vector<KeyRow> KeyRows(const std::vector<KeyTotal>& totals) {
  std::vector<KeyRow> rows;
  for (const KeyTotal& total : totals)
    if (total.hits + total.misses > 0) rows.push_back(RowOf(total));
  std::stable_sort(rows.begin(), rows.end(),
                   [](const KeyRow& a, const KeyRow& b) { return a.code < b.code; });
  // Must come second and be stable, to keep the code order among equal times. Keys with misses
  // only have a time of 0 and end last.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const KeyRow& a, const KeyRow& b) { return a.meanSeconds > b.meanSeconds; });
  return rows;
}

}  // namespace tamoro
