// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The small parts of the window: the label rule, key input, the menu text
// format, the frame placement and the end sound.
#include <QTest>

#include <alsa/asoundlib.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <xkbcommon/xkbcommon.h>

#include <QActionGroup>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <vector>

#include "base/cp932.h"
#include "ui/widgets/frame_placement.h"
#include "ui/widgets/menu_resource.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/static_text.h"
#include "ui/widgets/tests/standard_error.h"
#include "ui/window/end_sound.h"
#include "ui/window/key_input.h"
#include "ui/window/practice_bytes.h"
#include "ui/window/program_style.h"

using namespace tamoro;

class WindowPartsTest : public QObject {
  Q_OBJECT

 private slots:
  void ampersandRule_data();
  void ampersandRule();
  void keyPressBytes_data();
  void keyPressBytes();
  void kanaKeysymBytes();
  void inputMethodBytes_data();
  void inputMethodBytes();
  void fittedFramePosition_data();
  void fittedFramePosition();
  void besideFramePosition_data();
  void besideFramePosition();
  void menuTextFormat();
  void uncheckedItemShowsNoMark();
  void endSoundPlaysEveryFrame();
  void endSoundQuietWithoutDevice();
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
  if (label.textFormat() == Qt::PlainText) {
    document.setPlainText(label.text());
  } else {
    document.setHtml(label.text());
  }
  QCOMPARE(document.toPlainText(), shown);
  QString found;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (it.fragment().charFormat().fontUnderline()) found += it.fragment().text();
    }
  }
  QCOMPARE(found, underlined);
}

void WindowPartsTest::keyPressBytes_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QByteArray>("bytes");
  const int none = Qt::NoModifier;
  QTest::newRow("letter") << int(Qt::Key_A) << "a" << none << QByteArray("a");
  QTest::newRow("space") << int(Qt::Key_Space) << " " << none << QByteArray(" ");
  QTest::newRow("ampersand") << int(Qt::Key_Ampersand) << "&" << int(Qt::ShiftModifier)
                             << QByteArray("&");
  QTest::newRow("enter") << int(Qt::Key_Return) << "\r" << none << QByteArray("\r");
  QTest::newRow("keypad enter") << int(Qt::Key_Enter) << "" << int(Qt::KeypadModifier)
                                << QByteArray("\r");
  QTest::newRow("backspace") << int(Qt::Key_Backspace) << "" << none << QByteArray("\b");
  QTest::newRow("tab") << int(Qt::Key_Tab) << "" << none << QByteArray("\t");
  QTest::newRow("shift tab") << int(Qt::Key_Backtab) << "" << int(Qt::ShiftModifier)
                             << QByteArray("\t");
  QTest::newRow("escape") << int(Qt::Key_Escape) << "" << none << QByteArray("\x1b");
  QTest::newRow("first katakana") << int(Qt::Key_unknown) << "｡" << none << QByteArray("\xa1");
  QTest::newRow("katakana a") << int(Qt::Key_unknown) << "ｱ" << none << QByteArray("\xb1");
  QTest::newRow("last katakana") << int(Qt::Key_unknown) << "ﾟ" << none << QByteArray("\xdf");
  QTest::newRow("no cp932 form") << int(Qt::Key_Eacute) << "é" << none << QByteArray();
  QTest::newRow("alt letter") << int(Qt::Key_F) << "f" << int(Qt::AltModifier) << QByteArray();
  QTest::newRow("delete") << int(Qt::Key_Delete) << "\x7f" << none << QByteArray();
  QTest::newRow("shift alone") << int(Qt::Key_Shift) << "" << int(Qt::ShiftModifier)
                               << QByteArray();
}

void WindowPartsTest::keyPressBytes() {
  QFETCH(int, key);
  QFETCH(QString, text);
  QFETCH(int, modifiers);
  QFETCH(QByteArray, bytes);
  QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
  QCOMPARE(QByteArray::fromStdString(CharacterBytes(event)), bytes);
}

// Every keysym of the JIS kana layout, 0x4a1..0x4df, is one practice byte:
// the key event's keysym gives it where the platform tells the keysym, and
// the text the layout types for it (as libxkbcommon gives it, full-width)
// gives the same byte where it does not. The neighbours stay outside.
void WindowPartsTest::kanaKeysymBytes() {
  for (quint32 keysym = 0x4a1; keysym <= 0x4df; ++keysym) {
    char utf8[16] = {};
    QVERIFY(xkb_keysym_to_utf8(keysym, utf8, sizeof utf8) > 0);
    const QString text = QString::fromUtf8(utf8);
    const char32_t halfWidth = 0xff61 + (keysym - 0x4a1);
    const QByteArray expected(1, char(keysym - 0x400));
    QCOMPARE(QByteArray::fromStdString(*ToCp932(QString::fromUcs4(&halfWidth, 1))), expected);

    QKeyEvent withKeysym(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, 0, keysym, 0, text);
    QCOMPARE(QByteArray::fromStdString(CharacterBytes(withKeysym)), expected);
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
void WindowPartsTest::inputMethodBytes_data() {
  QTest::addColumn<QString>("commit");
  QTest::addColumn<QByteArray>("bytes");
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
  QTest::newRow("unmappable dropped alone") << "a😀éb" << QByteArray("ab");
  QTest::newRow("nothing committed") << "" << QByteArray();
}

void WindowPartsTest::inputMethodBytes() {
  QFETCH(QString, commit);
  QFETCH(QByteArray, bytes);
  QInputMethodEvent event;
  event.setCommitString(commit);
  QCOMPARE(QByteArray::fromStdString(CharacterBytes(event)), bytes);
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
  QTest::newRow("just fits") << QPoint(120, 200) << QSize(480, 312) << atTwo << QPoint(120, 200);
  QTest::newRow("too low") << QPoint(120, 200) << QSize(480, 400) << atTwo << QPoint(120, 112);
  QTest::newRow("too far right") << QPoint(100, 300) << QSize(587, 150) << atTwo << QPoint(53, 300);
  QTest::newRow("above the panel")
      << QPoint(120, 10) << QSize(480, 400) << belowPanel << QPoint(120, 30);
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
// window, never over it.
void WindowPartsTest::besideFramePosition_data() {
  QTest::addColumn<QRect>("main");
  QTest::addColumn<QRect>("available");
  QTest::addColumn<QPoint>("position");
  const QRect screen(0, 0, 1280, 1024);
  QTest::newRow("right") << QRect(QPoint(120, 200), QSize(480, 400)) << screen << QPoint(600, 200);
  QTest::newRow("left, no room on the right")
      << QRect(QPoint(700, 200), QSize(480, 400)) << screen << QPoint(115, 200);
  QTest::newRow("below, no room on either side")
      << QRect(QPoint(100, 100), QSize(480, 400)) << QRect(0, 0, 1000, 900) << QPoint(100, 500);
  QTest::newRow("nowhere free: right, fitted")
      << QRect(QPoint(100, 100), QSize(480, 400)) << QRect(0, 0, 640, 512) << QPoint(55, 100);
}

void WindowPartsTest::besideFramePosition() {
  QFETCH(QRect, main);
  QFETCH(QRect, available);
  QFETCH(QPoint, position);
  const QPoint at = BesideFramePosition(main, QSize(585, 295), available);
  QCOMPARE(at, position);
}

void WindowPartsTest::menuTextFormat() {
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
  QCOMPARE(actions.size(), std::size_t{1});
  QCOMPARE(menuBar.actions().first()->menu()->actions().size(), 1);
}

// A checkable item without its mark looks like a plain item; with the mark it
// does not, and an item of an exclusive group shows the same check mark as
// any other. The items compared stand between others, clear of the frame.
void WindowPartsTest::uncheckedItemShowsNoMark() {
  QApplication::setStyle(new ProgramStyle);
  QMenuBar bar;
  auto items = BuildMenuBar(bar, ParseMenu("popup\tM\nitem\t1\tSame\nitem\t2\tSame\nitem\t3\tSame\n"
                                           "item\t4\tSame\nitem\t5\tSame\n"));
  items.at(3)->setCheckable(true);
  QActionGroup group(&bar);
  items.at(4)->setCheckable(true);
  group.addAction(items.at(4));
  QMenu* menu = bar.actions().first()->menu();
  menu->adjustSize();
  auto itemImage = [menu](QAction* item) {
    return menu->grab().toImage().copy(menu->actionGeometry(item));
  };
  QCOMPARE(itemImage(items.at(3)), itemImage(items.at(2)));
  QCOMPARE(itemImage(items.at(4)), itemImage(items.at(2)));
  items.at(3)->setChecked(true);
  QVERIFY(itemImage(items.at(3)) != itemImage(items.at(2)));
  items.at(4)->setChecked(true);
  QCOMPARE(itemImage(items.at(4)), itemImage(items.at(3)));
}

namespace {

// A mono 16-bit tone of `frames` frames: sample i is i.
void WriteTone(const QString& path, int frames) {
  SF_INFO info{};
  info.samplerate = 8000;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.toLocal8Bit().constData(), SFM_WRITE, &info);
  QVERIFY(file);
  std::vector<short> samples(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) samples[static_cast<std::size_t>(i)] = static_cast<short>(i);
  sf_write_short(file, samples.data(), frames);
  sf_close(file);
}

using testing::StandardErrorOf;

}  // namespace

// Through an ALSA device that writes what it plays into a file, every frame
// of the sound arrives before the call returns (more frames than one chunk).
void WindowPartsTest::endSoundPlaysEveryFrame() {
  QTemporaryDir home;
  const QString played = home.filePath("played.raw");
  QFile config(home.filePath(".asoundrc"));
  QVERIFY(config.open(QIODevice::WriteOnly));
  config.write("pcm.!default { type file slave.pcm \"null\" format \"raw\" file \"" +
               played.toLocal8Bit() + "\" }\n");
  config.close();
  constexpr int kFrames = 10000;
  WriteTone(home.filePath("chara.wav"), kFrames);

  const QByteArray savedHome = qgetenv("HOME");
  qputenv("HOME", home.path().toLocal8Bit());
  snd_config_update_free_global();
  AlsaEndSound sound;
  sound.SetDirectory(home.path().toStdString());
  sound.PlayAndWait("chara.wav");
  qputenv("HOME", savedHome);
  snd_config_update_free_global();

  QFile output(played);
  QVERIFY(output.open(QIODevice::ReadOnly));
  const QByteArray bytes = output.readAll();
  QCOMPARE(bytes.size(), kFrames * 2);
  const auto* samples = reinterpret_cast<const short*>(bytes.constData());
  QCOMPARE(samples[kFrames - 1], short{kFrames - 1});
}

// With no file, with a FIFO or a device under the sound's name, and with a
// file but (in the test machines) no device, the sound returns at once and
// writes nothing to standard error.
void WindowPartsTest::endSoundQuietWithoutDevice() {
  QTemporaryDir dir;
  WriteTone(dir.filePath("chara.wav"), 800);
  QVERIFY(mkfifo(QFile::encodeName(dir.filePath("fifo.wav")).constData(), 0600) == 0);
  QVERIFY(QFile::link("/dev/zero", dir.filePath("zero.wav")));
  AlsaEndSound sound;
  sound.SetDirectory(dir.path().toStdString());
  const QByteArray said = StandardErrorOf(dir.filePath("stderr.txt"), [&sound] {
    sound.PlayAndWait("chara.wav");
    sound.PlayAndWait("missing.wav");
    sound.PlayAndWait("fifo.wav");
    sound.PlayAndWait("zero.wav");
  });
  QCOMPARE(said, QByteArray());
}

QTEST_MAIN(WindowPartsTest)
#include "window_parts_test.moc"
