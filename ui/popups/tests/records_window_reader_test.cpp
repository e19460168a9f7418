// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The records window as a screen reader reads it: its client area is a
// read-only text of the figures it paints, a line a row, which follows the
// view, a redraw and a change of user, and whose caret the arrow keys move
// from line to line.
#include <QAccessible>
#include <QMenuBar>
#include <QtTest>

#include "base/cp932.h"
#include "engine/practice_engine.h"
#include "engine/tests/arrange_state.h"
#include "engine/tests/fake_ports.h"
#include "ui/popups/records_window.h"

namespace tamoro {

namespace {

StatsTableCells PreparedTable() {
  StatsTableCells table{};
  table[kTopTimeRow][0] = 453;
  table[kTopTimeRow + 1][0] = 600;
  table[kAverageRow][0] = 527;
  table[CharRow(0xAF)][kHitColumn] = 2;  // ｯ
  table[CharRow(0xAF)][kMissColumn] = 1;
  table[CharRow(0xCA)][kHitColumn] = 3;  // ﾊ
  table[CharRow(0xCA)][kMissColumn] = 1;
  return table;
}

}  // namespace

class RecordsWindowReaderTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    ports_ = std::make_unique<testing::FakePorts>();
    engine_ = std::make_unique<PracticeEngine>(ports_->Ports());
    Arrange(PreparedTable(), Sjis("山田"));
    main_ = std::make_unique<QWidget>();
    window_ = new TRecordsWindow(main_.get(), *engine_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
  }

  void cleanup() { main_.reset(); }

  void ReadsEachViewLineByLine() {
    QAccessibleInterface* text = Text();
    QCOMPARE(text->role(), QAccessible::EditableText);
    QVERIFY(text->state().readOnly);
    QVERIFY(text->state().multiLine);
    QCOMPARE(text->text(QAccessible::Name), QString("成績"));
    QCOMPARE(Lines(), QStringList({"山田さんのベストタイム",
                                   "Vexlaコース: 1位 45.3秒、2位 60秒、平均 52.7秒",
                                   "Lidraコース: 記録なし", "Qorinコース: 記録なし"}));
    window_->CMMissRate();
    QCOMPARE(Lines(), QStringList({"山田さんのミスタイプ率", "1. 小さいｯ 33.3%", "2. ﾊ 25%"}));
  }

  // As the caption, the text is the user's and the table's of that moment.
  // The events that tell of a change are read over AT-SPI
  // (ui/window/tests/read_records.py): the offscreen platform has no
  // accessibility to send them.
  void FollowsAChangeOfUser() {
    Arrange(StatsTableCells{}, Sjis("花子"));
    window_->CMRedraw();
    QCOMPARE(Lines().front(), window_->windowTitle());
    QCOMPARE(Lines(), QStringList({"花子さんのベストタイム", "Vexlaコース: 記録なし",
                                   "Lidraコース: 記録なし", "Qorinコース: 記録なし"}));
  }

  void ArrowKeysMoveTheCaretByLines() {
    QTRY_VERIFY(window_->focusWidget());
    QWidget* canvas = window_->focusWidget();
    QAccessibleTextInterface* text = Text()->textInterface();
    const QList<std::pair<Qt::Key, int>> keys = {
        {Qt::Key_Up, 0},    {Qt::Key_Down, 12}, {Qt::Key_Down, 47}, {Qt::Key_End, 62},
        {Qt::Key_Down, 62}, {Qt::Key_Up, 47},   {Qt::Key_Home, 0},
    };
    for (const auto& [key, caret] : keys) {
      QTest::keyClick(canvas, key);
      QCOMPARE(text->cursorPosition(), caret);
    }
    int start = 0;
    int end = 0;
    QCOMPARE(
        text->textAtOffset(text->cursorPosition() + 47, QAccessible::LineBoundary, &start, &end),
        QString("Lidraコース: 記録なし\n"));
  }

 private:
  void Arrange(const StatsTableCells& table, const std::string& user) {
    testing::Arrange(*engine_, [&](PracticeState& s) {
      s.statistics.StatsTable = table;
      s.statistics.CurrentUser = user;
    });
  }

  QAccessibleInterface* Text() const {
    for (auto* child : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!qobject_cast<QMenuBar*>(child)) return QAccessible::queryAccessibleInterface(child);
    return nullptr;
  }

  // The text's lines as a screen reader asks for them, a line at a time.
  QStringList Lines() const {
    QAccessibleTextInterface* text = Text()->textInterface();
    QStringList lines;
    int offset = 0;
    while (offset < text->characterCount()) {
      int start = 0;
      int end = 0;
      lines << text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
      offset = end;
    }
    for (QString& line : lines)
      if (line.endsWith(u'\n')) line.chop(1);
    return lines;
  }

  std::unique_ptr<testing::FakePorts> ports_;
  std::unique_ptr<PracticeEngine> engine_;
  std::unique_ptr<QWidget> main_;
  TRecordsWindow* window_ = nullptr;
};

}  // namespace tamoro

QTEST_MAIN(tamoro::RecordsWindowReaderTest)
#include "records_window_reader_test.moc"
