// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The small parts of the window: the label rule, the menu text format, the
// frame placement and the program's style.
#include <QTest>

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QTextBlock>
#include <QTextDocument>

#include "ui/widgets/frame_placement.h"
#include "ui/widgets/menu_resource.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/static_text.h"
#include "ui/window/program_style.h"

using namespace tamoro;

// Checks the text, placement and menu helpers against fixed expected results, and compares
// pictures of menu items drawn with the program's style. Three of the tests are table driven: Qt
// Test runs the slot once for each row its partner with the _data suffix adds, and QFETCH finds a
// value by column name, so the names must agree in both. The slots share no members. The last one
// sets the style of the whole application, and as slots run in the order declared here, the tests
// before it run without that style.
class WindowPartsTest : public QObject {
  Q_OBJECT

 private slots:
  void ampersandRule_data();
  void ampersandRule();
  void fittedFramePosition_data();
  void fittedFramePosition();
  void besideFramePosition_data();
  void besideFramePosition();
  void menuTextFormat();
  void uncheckedItemShowsNoMark();
};

void WindowPartsTest::ampersandRule_data() {
  QTest::addColumn<QString>("raw");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QString>("underlined");  // "" when nothing is underlined
  QTest::newRow("doubled") << "&&"
                           << "&"
                           << "";
  QTest::newRow("mnemonic") << "&OK"
                            << "OK"
                            << "O";
  QTest::newRow("mnemonic mid-text") << "ﾌｧｲﾙ名(&N):"
                                     << "ﾌｧｲﾙ名(N):"
                                     << "N";
  QTest::newRow("miss hint") << "[ && ] じゃないですよ。"
                             << "[ & ] じゃないですよ。"
                             << "";
  // Pairs count from the left: the first two ampersands give one literal "&", and the third marks
  // the "b".
  QTest::newRow("doubled then marker") << "a&&&b"
                                       << "a&b"
                                       << "b";
  QTest::newRow("marker before kanji") << "&使用者"
                                       << "使用者"
                                       << "使";
  QTest::newRow("trailing marker") << "end&"
                                   << "end"
                                   << "";
  QTest::newRow("spaces kept") << "おー  Vexla"
                               << "おー  Vexla"
                               << "";
  // Angle brackets must come out as typed, even if the label builds markup of its own to underline
  // a letter.
  QTest::newRow("markup is text") << "<b>&&</b>"
                                  << "<b>&</b>"
                                  << "";
}

void WindowPartsTest::ampersandRule() {
  QFETCH(QString, raw);
  QFETCH(QString, shown);
  QFETCH(QString, underlined);
  QCOMPARE(StaticTextShown(raw), shown);

  TStatic label;
  label.SetQtText(raw);
  QCOMPARE(label.RawText(), raw);
  QTextDocument document;
  // The label may hold plain text or HTML, so the document has to read it the same way. Plain text
  // read as HTML would lose its "<b>" and its runs of spaces, and HTML read as plain text would
  // show its tags.
  if (label.textFormat() == Qt::PlainText) {
    document.setPlainText(label.text());
  } else {
    document.setHtml(label.text());
  }
  QCOMPARE(document.toPlainText(), shown);
  QString found;
  // A fragment is a run of characters in one format, so joining the underlined fragments gives
  // exactly the underlined letters, and a line under too much or too little text fails.
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (it.fragment().charFormat().fontUnderline()) found += it.fragment().text();
    }
  }
  QCOMPARE(found, underlined);
}

void WindowPartsTest::fittedFramePosition_data() {
  QTest::addColumn<QPoint>("wanted");
  QTest::addColumn<QSize>("frame");
  QTest::addColumn<QRect>("available");
  QTest::addColumn<QPoint>("position");
  const QRect screen(0, 0, 1280, 1024);
  const QRect atTwo(0, 0, 640, 512);  // 1280 x 1024 at a scale of 2
  const QRect belowPanel(0, 30, 1280, 994);
  QTest::newRow("fits") << QPoint(120, 200) << QSize(480, 400) << screen << QPoint(120, 200);
  // 200 + 312 = 512, the very height available: touching the lower edge still counts as fitting.
  QTest::newRow("just fits") << QPoint(120, 200) << QSize(480, 312) << atTwo << QPoint(120, 200);
  QTest::newRow("too low") << QPoint(120, 200) << QSize(480, 400) << atTwo << QPoint(120, 112);
  // Only x moves, to 640 - 587 = 53; y stays as wanted, since 300 + 150 is within 512.
  QTest::newRow("too far right") << QPoint(100, 300) << QSize(587, 150) << atTwo << QPoint(53, 300);
  QTest::newRow("above the panel")
      << QPoint(120, 10) << QSize(480, 400) << belowPanel << QPoint(120, 30);
  // Aligning the far edges would give 640 - 700 = -60 and 512 - 600 = -88, so the top-left limit
  // has to win over the bottom-right one.
  QTest::newRow("larger than the screen: top-left on it")
      << QPoint(120, 200) << QSize(700, 600) << atTwo << QPoint(0, 0);
  QTest::newRow("second screen") << QPoint(1400, 200) << QSize(480, 400) << QRect(1280, 0, 800, 600)
                                 << QPoint(1400, 200);
}

void WindowPartsTest::fittedFramePosition() {
  QFETCH(QPoint, wanted);
  QFETCH(QSize, frame);
  QFETCH(QRect, available);
  QFETCH(QPoint, position);
  QCOMPARE(FittedFramePosition(wanted, frame, available), position);
}

// The keyboard window during a lesson: 585 x 295 beside a 480 x 400 main
// window, never over it; where nothing fits beside it, over as little of
// its practice row (the band 40 to 148 pixels below its top) as the
// screen allows.
void WindowPartsTest::besideFramePosition_data() {
  QTest::addColumn<QRect>("main");
  QTest::addColumn<QRect>("available");
  QTest::addColumn<QPoint>("position");
  const QRect screen(0, 0, 1280, 1024);
  // The main window ends at 120 + 480 = 600, and 600 + 585 = 1185 is within 1280.
  QTest::newRow("right") << QRect(QPoint(120, 200), QSize(480, 400)) << screen << QPoint(600, 200);
  // On the right it would reach 1180 + 585 = 1765, past 1280; on the left 700 - 585 = 115 is still
  // on the screen.
  QTest::newRow("left, no room on the right")
      << QRect(QPoint(700, 200), QSize(480, 400)) << screen << QPoint(115, 200);
  // The right would need 580 + 585 = 1165 of 1000 and the left starts below zero, but 500 + 295 =
  // 795 fits in 900.
  QTest::newRow("below, no room on either side")
      << QRect(QPoint(100, 100), QSize(480, 400)) << QRect(0, 0, 1000, 900) << QPoint(100, 500);
  // Below the main window it would end at 695 of 650, so it goes to the bottom, y = 650 - 295 =
  // 355, under the row's end at 148; x is pulled back to 640 - 585 = 55.
  QTest::newRow("nowhere free: at the bottom, clear of the row")
      << QRect(QPoint(60, 0), QSize(480, 400)) << QRect(0, 0, 640, 650) << QPoint(55, 355);
  // 1366 x 768 at a scale of 2: the window covers the row's lower part.
  QTest::newRow("nowhere free: at the bottom, over the least of the row")
      << QRect(QPoint(100, 0), QSize(480, 384)) << QRect(0, 0, 683, 384) << QPoint(98, 89);
  // The row spans 340 to 448. At the bottom the window would start at 405 and cover part of it; at
  // the top it ends at 295.
  QTest::newRow("nowhere free, the row low on the screen: at the top")
      << QRect(QPoint(60, 300), QSize(480, 400)) << QRect(0, 0, 640, 700) << QPoint(55, 0);
}

void WindowPartsTest::besideFramePosition() {
  QFETCH(QRect, main);
  QFETCH(QRect, available);
  QFETCH(QPoint, position);
  // The height is 148 - 40 = 108.
  const QRect row(main.topLeft() + QPoint(0, 40), QSize(main.width(), 108));
  const QPoint at = BesideFramePosition(main, QSize(585, 295), available, row);
  QCOMPARE(at, position);
}

void WindowPartsTest::menuTextFormat() {
  // Four lines survive: the popup, item 7, the separator despite the spaces around it, and item 9.
  // The comment, the blank line, the number that is none, the item without a text and the unknown
  // word are dropped without ending the parse.
  const auto entries = ParseMenu(
      "# comment\n\npopup\tA(&A)\nitem\t7\tSeven\n  separator  \nitem\tx\tbad number\n"
      "item\t8\nunknown\t1\t2\nitem\t9\tNine\n");
  QCOMPARE(entries.size(), std::size_t{4});
  QCOMPARE(entries[0].kind, MenuEntry::Kind::Popup);
  QCOMPARE(entries[0].text, QString("A(&A)"));
  QCOMPARE(entries[1].command, 7);
  QCOMPARE(entries[2].kind, MenuEntry::Kind::Separator);
  QCOMPARE(entries[3].command, 9);
  QCOMPARE(entries[3].text, QString("Nine"));

  const auto bar = ParseMenu("popup\tA\nbaritem\t3\tOn the bar(&B)\nbaritem\t4\n");
  QCOMPARE(bar.size(), std::size_t{2});
  QCOMPARE(bar[1].kind, MenuEntry::Kind::BarItem);
  QCOMPARE(bar[1].command, 3);
  QCOMPARE(bar[1].text, QString("On the bar(&B)"));

  // An insert holds the items the program puts there; the menu bar alone
  // passes it over.
  const auto inserted = ParseMenu("popup\tA\ninsert\tcourses\ninsert\nitem\t5\tFive\n");
  QCOMPARE(inserted.size(), std::size_t{3});
  QCOMPARE(inserted[1].kind, MenuEntry::Kind::Insert);
  QCOMPARE(inserted[1].text, QString("courses"));
  QMenuBar menuBar;
  const auto actions = BuildMenuBar(menuBar, inserted);
  // Only the item with a command is handed back; neither the popup nor the insert counts.
  QCOMPARE(actions.size(), std::size_t{1});
  QCOMPARE(menuBar.actions().first()->menu()->actions().size(), 1);
}

// A checkable item without its mark looks like a plain item; with the mark it
// does not, and an item of an exclusive group shows the same check mark as
// any other. The items compared stand between others, clear of the frame.
void WindowPartsTest::uncheckedItemShowsNoMark() {
  // The application takes ownership of the style, so it is not deleted here.
  QApplication::setStyle(new ProgramStyle);
  QMenuBar bar;
  // All the items carry the same text, so their pictures can differ only by the mark.
  auto items = BuildMenuBar(bar, ParseMenu("popup\tM\nitem\t1\tSame\nitem\t2\tSame\nitem\t3\tSame\n"
                                           "item\t4\tSame\nitem\t5\tSame\n"));
  items.at(3)->setCheckable(true);
  // The group is exclusive by default. Declared after its parent, it is destroyed first and leaves
  // the bar's children; the other way round the bar would delete an object on the stack.
  QActionGroup group(&bar);
  items.at(4)->setCheckable(true);
  group.addAction(items.at(4));
  QMenu* menu = bar.actions().first()->menu();
  // The menu is never popped up, so it is given its full size here before it is drawn.
  menu->adjustSize();
  // Draws the menu anew at each call, so a picture shows the check state of that moment.
  auto itemImage = [menu](QAction* item) {
    return menu->grab().toImage().copy(menu->actionGeometry(item));
  };
  QCOMPARE(itemImage(items.at(3)), itemImage(items.at(2)));
  QCOMPARE(itemImage(items.at(4)), itemImage(items.at(2)));
  items.at(3)->setChecked(true);
  // Without this, a style that draws no mark at all would pass the comparisons.
  QVERIFY(itemImage(items.at(3)) != itemImage(items.at(2)));
  items.at(4)->setChecked(true);
  QCOMPARE(itemImage(items.at(4)), itemImage(items.at(3)));
}

QTEST_MAIN(WindowPartsTest)
#include "window_parts_test.moc"
