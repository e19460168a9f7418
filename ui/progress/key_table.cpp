// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/progress/key_table.h"

#include <QHeaderView>

#include "progress/key_rows.h"
#include "ui/progress/key_text.h"
#include "ui/widgets/spoken_text.h"

namespace tamoro {

namespace {

// A cell shown as text and sorted by a number.
class NumberItem : public QTableWidgetItem {
 public:
  NumberItem(const QString& text, double value) : QTableWidgetItem(text), value_(value) {
    setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  bool operator<(const QTableWidgetItem& other) const override {
    // The cast is unchecked, so every cell of the table must be a NumberItem, as SetRow makes
    // them. Comparing numbers puts 9 before 10, where comparing the texts would put "10" first.
    return value_ < static_cast<const NumberItem&>(other).value_;
  }

 private:
  double value_;
};

void SetRow(QTableWidget& table, int row, const KeyRow& key) {
  const QString shown = CharacterText(key.code);
  // This column sorts by character code. The centring below replaces the right alignment set by
  // the constructor.
  auto* character = new NumberItem(shown, key.code);
  character->setTextAlignment(Qt::AlignCenter);
  // A screen reader says the kana as kana, and a small kana or a voicing mark by name.
  character->setData(Qt::AccessibleTextRole, SpokenCharacter(shown.front()));
  // The table takes ownership of each item and deletes the one it replaces.
  table.setItem(row, KeyTable::kCharacter, character);
  table.setItem(row, KeyTable::kHits, new NumberItem(QString::number(key.hits), double(key.hits)));
  table.setItem(row, KeyTable::kMisses,
                new NumberItem(QString::number(key.misses), double(key.misses)));
  table.setItem(row, KeyTable::kMissRate, new NumberItem(PercentText(key.missRate), key.missRate));
  table.setItem(row, KeyTable::kMeanTime,
                new NumberItem(key.hits ? SecondsText(key.meanSeconds) : QStringLiteral("-"),
                               key.meanSeconds));
  if (!key.uncertain) return;
  // Too few keystrokes to tell: the figures in grey, and why when pointed at.
  const QString why = QStringLiteral("%1打だけなので確かではありません").arg(key.hits + key.misses);
  // Runs over neighbouring values of the Column enum, so a column put between these two would be
  // greyed as well. item() gives null for a cell not yet set, so this has to follow the setItem
  // calls.
  for (int column = KeyTable::kMissRate; column <= KeyTable::kMeanTime; ++column) {
    table.item(row, column)->setForeground(QColor(0x90, 0x90, 0x90));
    table.item(row, column)->setToolTip(why);
  }
}

}  // namespace

KeyTable::KeyTable(QWidget* parent) : QTableWidget(0, kColumnCount, parent) {
  setHorizontalHeaderLabels({QStringLiteral("文字"), QStringLiteral("正打"), QStringLiteral("ミス"),
                             QStringLiteral("ミス率(%)"), QStringLiteral("1打の平均(秒)")});
  // Starts after kCharacter, which keeps Qt's ascending order at its first click.
  for (int column = kHits; column < kColumnCount; ++column)
    horizontalHeaderItem(column)->setData(Qt::InitialSortOrderRole, Qt::DescendingOrder);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  verticalHeader()->hide();
  setEditTriggers(NoEditTriggers);
  setSelectionBehavior(SelectRows);
  setSortingEnabled(true);
}

void KeyTable::SetKeys(const std::vector<KeyTotal>& totals) {
  // With sorting on, setting a cell of the sorted column can move its row at once, and the cells
  // set after it would land in another row.
  setSortingEnabled(false);
  std::vector<KeyRow> rows = KeyRows(totals);
  setRowCount(int(rows.size()));
  for (int row = 0; row < int(rows.size()); ++row) SetRow(*this, row, rows[row]);
  setSortingEnabled(true);
  // Each call goes back to slowest first, whatever heading was clicked before.
  sortByColumn(kMeanTime, Qt::DescendingOrder);
}

}  // namespace tamoro
