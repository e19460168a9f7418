// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard window as a screen reader hears it: its description names
// the next key as the chart shows it.
#include <QAccessible>
#include <QtTest>

#include "ui/popups/keyboard_window.h"

namespace tamoro {

namespace {

// The description-changed events sent for the keyboard window while a test
// listens in place of the platform's accessibility.
int descriptionEvents = 0;

void CountDescriptionEvents(QAccessibleEvent* event) {
  if (event->type() == QAccessible::DescriptionChanged) ++descriptionEvents;
}

}  // namespace

class KeyboardWindowReaderTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QAccessible::installUpdateHandler(&CountDescriptionEvents); }

  void init() {
    main_ = std::make_unique<QWidget>();
    window_ = new TKeyboardWindow(main_.get());
    descriptionEvents = 0;
  }

  void cleanup() { main_.reset(); }

  // The finger of each hand as the labels under the chart name it; Shift
  // for the small kana, capitals and upper signs; the space bar, which has
  // no finger label, by name.
  void NamesTheNextKey_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("description");
    QTest::newRow("ﾊ on F") << 0xCA << "次のキー: ﾊ（左人差し指）";
    QTest::newRow("ﾏ on J") << 0xCF << "次のキー: ﾏ（右人差し指）";
    QTest::newRow("ｷ on G") << 0xB7 << "次のキー: ｷ（左人差し指）";
    QTest::newRow("ﾇ on 1") << 0xC7 << "次のキー: ﾇ（左小指）";
    QTest::newRow("ｰ on ¥") << 0xB0 << "次のキー: ｰ（右小指）";
    QTest::newRow("ﾞ on @") << 0xDE << "次のキー: 濁点（右小指）";
    QTest::newRow("ｯ with Shift") << 0xAF << "次のキー: 小さいｯ（左小指）Shiftキーを押しながら";
    QTest::newRow("｡ with Shift") << 0xA1 << "次のキー: ｡（右薬指）Shiftキーを押しながら";
    QTest::newRow("A with Shift") << int('A') << "次のキー: A（左小指）Shiftキーを押しながら";
    QTest::newRow("k") << int('k') << "次のキー: k（右中指）";
    QTest::newRow("space") << int(' ') << "次のキー: スペース";
  }

  void NamesTheNextKey() {
    QFETCH(int, code);
    QFETCH(QString, description);
    window_->ShowNextCharacter(static_cast<std::uint8_t>(code));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(window_);
    QCOMPARE(window->text(QAccessible::Description), description);
    QCOMPARE(window->text(QAccessible::Name), QString("キーボード"));
  }

  // Without a challenge the window says nothing of a key. With nobody
  // listening (the offscreen platform has no accessibility) no event is
  // made, yet a reader that comes later finds the current key; the events
  // themselves are read over AT-SPI (ui/window/tests/read_practice_row.py).
  void SaysNothingWithoutAChallengeOrAListener() {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(window_);
    QCOMPARE(window->text(QAccessible::Description), QString());
    QVERIFY(!QAccessible::isActive());
    window_->ShowNextCharacter(std::uint8_t{0xCA});
    window_->ShowNextCharacter(std::uint8_t{0xCF});
    QCOMPARE(descriptionEvents, 0);
    QCOMPARE(window->text(QAccessible::Description), QString("次のキー: ﾏ（右人差し指）"));
    window_->ShowNextCharacter(std::nullopt);
    QCOMPARE(window->text(QAccessible::Description), QString());
  }

 private:
  std::unique_ptr<QWidget> main_;
  TKeyboardWindow* window_ = nullptr;
};

}  // namespace tamoro

QTEST_MAIN(tamoro::KeyboardWindowReaderTest)
#include "keyboard_window_reader_test.moc"
