// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a key press and an input method's commit deliver to the practice.
#include <QTest>

#include <xkbcommon/xkbcommon.h>

#include "base/cp932.h"
#include "ui/input/key_input.h"
#include "ui/input/practice_bytes.h"
#include "ui/widgets/qt_text.h"

using namespace tamoro;

// Builds key and input method events by hand, without a keyboard or a running input method, and
// compares what CharacterBytes returns with the expected bytes. Qt Test runs the private slots: a
// slot whose name ends in _data fills a table first, then the slot of the same name runs once for
// each row. kanaKeysymBytes has no table and loops over its range itself, also checking
// KanaKeysymByte at its bounds. The slots share no members, so each runs alone.
class KeyInputTest : public QObject {
  Q_OBJECT

 private slots:
  void keyPressBytes_data();
  void keyPressBytes();
  void kanaKeysymBytes();
  void inputMethodBytes_data();
  void inputMethodBytes();
};

void KeyInputTest::keyPressBytes_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("modifiers");
  // Cells must have exactly the column's type, hence the int casts in the rows; a bare literal
  // becomes a QString, so the bytes are wrapped in QByteArray.
  QTest::addColumn<QByteArray>("bytes");
  const int none = Qt::NoModifier;
  QTest::newRow("letter") << int(Qt::Key_A) << "a" << none << QByteArray("a");
  QTest::newRow("space") << int(Qt::Key_Space) << " " << none << QByteArray(" ");
  QTest::newRow("ampersand") << int(Qt::Key_Ampersand) << "&" << int(Qt::ShiftModifier)
                             << QByteArray("&");
  QTest::newRow("enter") << int(Qt::Key_Return) << "\r" << none << QByteArray("\r");
  // With empty text the byte can come only from the key code; the same holds for Backspace, Tab
  // and Escape below.
  QTest::newRow("keypad enter") << int(Qt::Key_Enter) << "" << int(Qt::KeypadModifier)
                                << QByteArray("\r");
  QTest::newRow("backspace") << int(Qt::Key_Backspace) << "" << none << QByteArray("\b");
  QTest::newRow("tab") << int(Qt::Key_Tab) << "" << none << QByteArray("\t");
  QTest::newRow("shift tab") << int(Qt::Key_Backtab) << "" << int(Qt::ShiftModifier)
                             << QByteArray("\t");
  QTest::newRow("escape") << int(Qt::Key_Escape) << "" << none << QByteArray("\x1b");
  // The key is unknown in these rows, so the text alone decides: ｡ is U+FF61, the first of the
  // range, and gives 0xA1.
  QTest::newRow("first katakana") << int(Qt::Key_unknown) << "｡" << none << QByteArray("\xa1");
  QTest::newRow("katakana a") << int(Qt::Key_unknown) << "ｱ" << none << QByteArray("\xb1");
  QTest::newRow("last katakana") << int(Qt::Key_unknown) << "ﾟ" << none << QByteArray("\xdf");
  QTest::newRow("no cp932 form") << int(Qt::Key_Eacute) << "é" << none << QByteArray();
  QTest::newRow("alt letter") << int(Qt::Key_F) << "f" << int(Qt::AltModifier) << QByteArray();
  // This key does carry text, the control character 0x7F, which must still deliver nothing.
  QTest::newRow("delete") << int(Qt::Key_Delete) << "\x7f" << none << QByteArray();
  QTest::newRow("shift alone") << int(Qt::Key_Shift) << "" << int(Qt::ShiftModifier)
                               << QByteArray();
}

void KeyInputTest::keyPressBytes() {
  QFETCH(int, key);
  QFETCH(QString, text);
  QFETCH(int, modifiers);
  QFETCH(QByteArray, bytes);
  QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
  // A null QByteArray equals an empty one, so QByteArray() in a row means that no byte is
  // delivered.
  QCOMPARE(QByteArray::fromStdString(CharacterBytes(event)), bytes);
}

// Every keysym of the JIS kana layout, 0x4a1..0x4df, is one practice byte:
// the key event's keysym gives it where the platform tells the keysym, and
// the text the layout types for it (as libxkbcommon gives it, full-width)
// gives the same byte where it does not. The neighbours stay outside.
void KeyInputTest::kanaKeysymBytes() {
  for (quint32 keysym = 0x4a1; keysym <= 0x4df; ++keysym) {
    char utf8[16] = {};
    // The count includes the terminating zero; 0 would mean a keysym without text and -1 a buffer
    // too small.
    QVERIFY(xkb_keysym_to_utf8(keysym, utf8, sizeof utf8) > 0);
    const QString text = QString::fromUtf8(utf8);
    const char32_t halfWidth = 0xff61 + (keysym - 0x4a1);
    const QByteArray expected(1, char(keysym - 0x400));
    // Checks the expected byte against the code page itself, not just the offset: 0x4b1 gives
    // U+FF71 (ｱ) and 0xB1.
    QCOMPARE(QByteArray::fromStdString(*ToCp932(QString::fromUcs4(&halfWidth, 1))), expected);

    // The keysym travels as the event's native virtual key, the second of the three numbers.
    QKeyEvent withKeysym(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, 0, keysym, 0, text);
    QCOMPARE(QByteArray::fromStdString(CharacterBytes(withKeysym)), expected);
    // This constructor leaves the native virtual key at 0, outside the kana range, so the
    // full-width text has to give the byte.
    QKeyEvent textOnly(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QCOMPARE(QByteArray::fromStdString(CharacterBytes(textOnly)), expected);
  }
  QCOMPARE(xkb_keysym_from_name("kana_SHI", XKB_KEYSYM_NO_FLAGS), xkb_keysym_t{0x4bc});
  QCOMPARE(KanaKeysymByte(0x4a0), std::nullopt);
  QCOMPARE(KanaKeysymByte(0x4e0), std::nullopt);
  QCOMPARE(KanaKeysymByte(0x47e), std::nullopt);  // overline, on the kana layout too
  QKeyEvent ascii(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 0, 'a', 0, "a");
  QCOMPARE(QByteArray::fromStdString(CharacterBytes(ascii)), QByteArray("a"));
}

// What an input method commits, as the practice bytes it stands for.
void KeyInputTest::inputMethodBytes_data() {
  QTest::addColumn<QString>("commit");
  QTest::addColumn<QByteArray>("bytes");
  // Each pair is the commit and its expected result, written as readable half-width text. For
  // example, が (U+304C) moves by 0x60 to ガ, which decomposes into カ and the voiced mark, giving
  // 0xB6 0xDE.
  const QList<std::pair<const char*, const char*>> rows = {
      {"アイウエオ", "ｱｲｳｴｵ"},
      {"かきくけこ", "ｶｷｸｹｺ"},
      {"サシスセソ", "ｻｼｽｾｿ"},
      {"たちつてと", "ﾀﾁﾂﾃﾄ"},
      {"ナニヌネノ", "ﾅﾆﾇﾈﾉ"},
      {"はひふへほ", "ﾊﾋﾌﾍﾎ"},
      {"マミムメモ", "ﾏﾐﾑﾒﾓ"},
      {"やゆよ", "ﾔﾕﾖ"},
      {"ラリルレロ", "ﾗﾘﾙﾚﾛ"},
      {"わをん", "ﾜｦﾝ"},
      {"ワヲン", "ﾜｦﾝ"},
      {"がぎぐげご", "ｶﾞｷﾞｸﾞｹﾞｺﾞ"},
      {"ザジズゼゾ", "ｻﾞｼﾞｽﾞｾﾞｿﾞ"},
      {"だぢづでど", "ﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞ"},
      {"バビブベボ", "ﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞ"},
      {"ヴゔ", "ｳﾞｳﾞ"},
      {"ぱぴぷぺぽ", "ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ"},
      {"パピプペポ", "ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ"},
      {"ぁぃぅぇぉ", "ｧｨｩｪｫ"},
      {"ャュョッ", "ｬｭｮｯ"},
      {"ー。「」、・", "ｰ｡｢｣､･"},
      {"゛゜", "ﾞﾟ"},
      {"ｶﾞｯｺｳ", "ｶﾞｯｺｳ"},
      {"ａＺ１！～", "aZ1!~"},
      {"ideographic space　", "ideographic space "},
      // No half-width or ASCII form: their own code page 932 bytes.
      {"ヰゐヵゎ漢", "ヰゐヵゎ漢"},
      {"￥①", "￥①"},
  };
  for (const auto& [commit, bytes] : rows)
    QTest::newRow(commit) << commit << QByteArray::fromStdString(Sjis(bytes));
  // 😀 takes two UTF-16 units but counts as one character; dropping it and é must not disturb their
  // neighbours.
  QTest::newRow("unmappable dropped alone") << "a😀éb" << QByteArray("ab");
  QTest::newRow("nothing committed") << "" << QByteArray();
}

void KeyInputTest::inputMethodBytes() {
  QFETCH(QString, commit);
  QFETCH(QByteArray, bytes);
  QInputMethodEvent event;
  event.setCommitString(commit);
  QCOMPARE(QByteArray::fromStdString(CharacterBytes(event)), bytes);
}

// The class is declared in a .cpp file, so its moc output is included here, after the declaration
// it needs.
QTEST_MAIN(KeyInputTest)
#include "key_input_test.moc"
