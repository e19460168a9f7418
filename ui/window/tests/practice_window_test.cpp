// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real main window, driven with key events and menu commands in a
// temporary start directory; the files it leaves are read back byte for byte.
#include <QAccessible>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>

#include <cstdint>
#include <cstdio>
#include <memory>

#include "base/cp932.h"
#include "engine/commands.h"
#include "engine/verdict_texts.h"
#include "history/history_store.h"
#include "ui/client_area/window_layout.h"
#include "ui/dialogs/template_dialog.h"
#include "ui/pictures/artwork.h"
#include "ui/widgets/qt_text.h"
#include "ui/widgets/static_text.h"
#include "ui/window/practice_window.h"
#include "ui/window/tests/practice_window_access.h"
#include "ui/window/tests/window_fixture.h"
#include "ui/window/typing_app.h"

using namespace tamoro;
using namespace tamoro::testing;

namespace {

// 40 practice characters in two lines: katakana ｱ at 10, "&" at 30.
const QByteArray kPracticeText = "ABCDEFGHIJ\xb1LMNOPQRST\r\nUVWXYZabcd&fghijklmn\r\n";
const QByteArray kTypedText = "ABCDEFGHIJ\xb1LMNOPQRSTUVWXYZabcd&fghijklmn";

QList<QByteArray> Profile(const QByteArray& practicePath, const QByteArray& user,
                          const QByteArray& course) {
  return {"endsave=check",    "kakutyousi=*.txt",
          "lastuser=" + user, "lastfile=" + practicePath,
          "lastcount=40",     "lastrandom=uncheck",
          "setlastcount=40",  "setlastrandom=uncheck",
          "course=" + course, "usercount=2",
          "user1=taro",       "user2=",
          "user3=",           "user4=",
          "user5=",           "user6=",
          "user7=",           "user8=",
          "user9=",           "user10="};
}

// A record file of 170 rows of three little-endian 32-bit cells.
class Record {
 public:
  Record() : bytes_(2040, '\0') {}
  explicit Record(const QByteArray& bytes) : bytes_(bytes) {}
  std::uint32_t Cell(int row, int column) const {
    std::uint32_t value = 0;
    for (int b = 3; b >= 0; --b) value = value << 8 | std::uint8_t(bytes_[Offset(row, column) + b]);
    return value;
  }
  void Add(int row, int column, std::uint32_t amount) {
    std::uint32_t value = Cell(row, column) + amount;
    for (int b = 0; b < 4; ++b) bytes_[Offset(row, column) + b] = char(value >> (8 * b) & 0xff);
  }
  const QByteArray& Bytes() const { return bytes_; }

  static int CharRow(std::uint8_t code) {
    return code >= 33 && code <= 126 ? code - 33 : code >= 161 && code <= 223 ? code - 67 : 157;
  }

 private:
  static int Offset(int row, int column) { return 12 * row + 4 * column; }
  QByteArray bytes_;
};

// The figures the history keeps of each key of challenge `id`, in the rows
// and columns of a record file.
Record StoredKeyFigures(const HistoryStore& history, std::int64_t id) {
  Record figures;
  for (const auto& [code, key] : history.KeysOf(id)) {
    figures.Add(Record::CharRow(code), 0, key.hits);
    figures.Add(Record::CharRow(code), 1, key.misses);
    figures.Add(Record::CharRow(code), 2, key.hitTicks);
  }
  return figures;
}

// What a repaint shows: white, the cursor while a challenge runs, the mark
// of the last key and the balloon.
QImage Repainted(qreal ratio, std::optional<int> cursorX, bool lastKeyOk) {
  QPixmap canvas(layout::kClientSize * ratio);
  canvas.setDevicePixelRatio(ratio);
  canvas.fill(Qt::white);
  QPainter painter(&canvas);
  if (cursorX) painter.drawPixmap(QPoint(*cursorX, 60), Picture("ICON_1", ratio));
  painter.drawPixmap(QPoint(50, 140), Picture(lastKeyOk ? "BITMAP_OK" : "BITMAP_NO", ratio));
  painter.drawPixmap(QPoint(155, 120), Picture("BITMAP_FIKI", ratio));
  return canvas.toImage();
}

// What the client area paints itself, without the controls standing on it,
// at the screen's pixel ratio.
QImage Painted(ClientArea& client) {
  const qreal ratio = client.devicePixelRatioF();
  QPixmap surface(layout::kClientSize * ratio);
  surface.setDevicePixelRatio(ratio);
  surface.fill(Qt::black);  // the area paints every pixel itself
  client.render(&surface, {}, {}, QWidget::RenderFlags());
  return surface.toImage();
}

QImage MarkArea(TPracticeWindow& window) {
  const qreal ratio = window.Client().devicePixelRatioF();
  return Painted(window.Client()).copy(QRect(QPoint(50, 140) * ratio, QSize(100, 100) * ratio));
}

QImage PictureImage(const char* name, qreal ratio) { return Picture(name, ratio).toImage(); }

// The menu bar as lines: "popup <text>", "<command> <text>" or "-".
QStringList MenuLines(QMenuBar& bar) {
  QStringList lines;
  for (QAction* popup : bar.actions()) {
    lines << "popup " + popup->text();
    for (QAction* item : popup->menu()->actions()) {
      lines << (item->isSeparator() ? QString("-")
                                    : QString::number(item->data().toInt()) + " " + item->text());
    }
  }
  return lines;
}

bool FileExists(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file) std::fclose(file);
  return file != nullptr;
}

}  // namespace

class PracticeWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void layoutTitleAndTimer();
  void menuAndCourseMarks();
  void everyTextHasItsGlyphsInTheJapaneseFont();
  void everyLessonRemarkFitsTheBalloonBelowEveryTip();
  void wholeTextOrderChallengeThenClose();
  void inputMethodKanaChallenge();
  void restoreRepaintsMidChallenge();
  void screenReadersReadTheLineAndTheCaret();
  void screenReadersReadARomajiLessonWithItsGuide();
  void promptWithoutUser();
  void missingProfileEndsWritingNothing();
  void usersThroughTheDialogs();
  void registrationWithoutTheLineForTheNameKeepsTheUsers();
  void aCloseThatCannotStoreAsksFirst_data();
  void aCloseThatCannotStoreAsksFirst();
  void yesClosesWithoutTheFilesStored();
  void aCloseRequestDuringTheQuestionCloses();
  void anUnattendedCloseShowsNoBox();

 private:
  // Writes the profile and the practice file and builds the window on them.
  void Start(const QByteArray& user, const QByteArray& course, bool withText = true);
  void BlockBothStores();
  // Closes the window through Exit, or as its close button does.
  void Close(bool byExit);
  void TypeCharacter(char code);

  std::unique_ptr<StartDirectory> dir_;
  std::unique_ptr<TPracticeWindow> window_;
  QByteArray practicePath_;
};

void PracticeWindowTest::init() {
  dir_ = std::make_unique<StartDirectory>();
  practicePath_ = dir_->Path("text40").toLocal8Bit();
  dir_->Write("text40", kPracticeText);
}

void PracticeWindowTest::cleanup() {
  window_.reset();
  dir_.reset();
}

void PracticeWindowTest::Start(const QByteArray& user, const QByteArray& course, bool withText) {
  const QByteArray lastFile = withText ? practicePath_ : QByteArray();
  dir_->Write("ZANPEL.INI", ProfileText(Profile(lastFile, user, course), "\n"));
  window_ = std::make_unique<TPracticeWindow>("Tamoro");
  QVERIFY(window_->SetupWindow());
  window_->show();
  QApplication::setActiveWindow(window_.get());
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

// A key press of one practice character, sent to the focused widget.
void PracticeWindowTest::TypeCharacter(char code) {
  if (code == '\xb1') {
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString("ｱ"),
                        Qt::NoModifier);
  } else {
    QTest::keyClick(QApplication::focusWidget(), code);
  }
}

void PracticeWindowTest::layoutTitleAndTimer() {
  Start("taro", "custom");
  TPracticeWindow& window = *window_;
  QCOMPARE(window.Client().size(), layout::kClientSize);
  QCOMPARE(window.minimumSize(), window.maximumSize());
  QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
  QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
  QCOMPARE(window.windowTitle(), "Tamoro-" + QString::fromLocal8Bit(practicePath_) + " [taro]");

  struct Place {
    TStatic* control;
    QRect rect;
    QString text;
  };
  ClientArea& client = window.Client();
  const Place places[] = {
      {&client.Cell(0), {30, 30, 20, 25}, "A"},
      {&client.Cell(19), {410, 30, 20, 25}, ""},
      {&client.TimeValue(), {370, 310, 100, 25}, "No Challenge"},
      {&client.MissValue(), {80, 310, 100, 25}, "No Challenge"},
      {&client.MessageText(), {195, 135, 230, 100}, "スペースキーでタイプ開始です。"},
  };
  for (const Place& place : places) {
    QCOMPARE(place.control->geometry(), place.rect);
    QVERIFY(client.rect().contains(place.rect));
    QCOMPARE(place.control->parentWidget(), &client);
    if (place.control != &client.Cell(0)) QCOMPARE(place.control->RawText(), place.text);
  }
  QStringList labels;
  for (auto* label : client.findChildren<TStatic*>()) {
    if (label->RawText().endsWith(':'))
      labels << label->RawText() + QString(" %1,%2").arg(label->x()).arg(label->y());
  }
  QCOMPARE(labels, QStringList({"TIME: 320,310", "MISS: 30,310"}));

  QVERIFY(window.Timer1().isActive());
  QCOMPARE(window.Timer1().interval(), 100);
  QCOMPARE(window.Timer1().timerType(), Qt::PreciseTimer);
}

void PracticeWindowTest::menuAndCourseMarks() {
  Start("taro", "custom");
  TPracticeWindow& window = *window_;
  QCOMPARE(MenuLines(*window.menuBar()), QStringList({"popup ファイル(&F)",
                                                      "24330 練習ファイル開く(&O)",
                                                      "303 使用者選択(&U)",
                                                      "302 新規登録(&N)",
                                                      "-",
                                                      "24340 終了(&E)",
                                                      "popup コース(&O)",
                                                      "305 Vexlaコース(&V)",
                                                      "306 Lidraコース(&L)",
                                                      "307 Qorinコース(&Q)",
                                                      "308 カスタムコース(&C)",
                                                      "313 レッスン(&S)",
                                                      "314 ローマ字で練習(&T)",
                                                      "-",
                                                      "301 カスタム設定(&R)",
                                                      "popup その他(&S)",
                                                      "309 成績(&R)",
                                                      "310 設定(&C)",
                                                      "311 キーボード表示(&K)",
                                                      "320 推移(&P)",
                                                      "-",
                                                      "312 Tamoroについて(&A)"}));
  for (int course : {305, 306, 307, 308}) {
    QCOMPARE(window.MenuAction(course)->isChecked(), course == 308);
  }
  // Choosing the marked course again leaves its mark; choosing another moves
  // the one mark there, as the engine shows its course.
  window.MenuAction(308)->trigger();
  QVERIFY(window.MenuAction(308)->isChecked());
  QCOMPARE(window.Engine().CurrentCourse(), Course::Custom);
  dir_->Write("Lidra", "abc");
  window.MenuAction(306)->trigger();
  QCOMPARE(window.Engine().CurrentCourse(), Course::Lidra);
  QVERIFY(window.Engine().Text().TextLoaded);
  for (int course : {305, 306, 307, 308}) {
    QCOMPARE(window.MenuAction(course)->isChecked(), course == 306);
  }
  testing::PracticeWindowAccess::Engine(window).MarkCourse(Course::None);
  for (int course : {305, 306, 307, 308}) QVERIFY(!window.MenuAction(course)->isChecked());
}

// Every text of the window and its menu has its glyphs in the Japanese font.
void PracticeWindowTest::everyTextHasItsGlyphsInTheJapaneseFont() {
  Start("taro", "custom");
  TPracticeWindow& window = *window_;
  const ClientArea& client = window.Client();
  const QFontMetrics metrics(client.font());
  QCOMPARE(QFontInfo(client.font()).family(), QString("IPAGothic"));
  QStringList texts = MenuLines(*window.menuBar());
  texts << "TIME:"
        << "MISS:"
        << "No Challenge"
        << "スペースキーでタイプ開始です。"
        << "使用者を登録してください。"
        << "その調子！！"
        << "[ & ] じゃないですよ。"
        << "12.3秒";
  for (const QString& text : texts) {
    for (char32_t character : text.toUcs4()) {
      if (character != U' ') QVERIFY2(metrics.inFontUcs4(character), qPrintable(text));
    }
  }
}

// A lesson's finish says a tip and, on the line below, the teacher's remark:
// the widest remark of each kind (two kana keys, two-digit steps and the
// longest figures) below the longest tip is wholly inside the balloon.
void PracticeWindowTest::everyLessonRemarkFitsTheBalloonBelowEveryTip() {
  Start("taro", "custom");
  TStatic& balloon = window_->Client().MessageText();
  const QStringList remarks = {
      "「ｩ」のミスが増えたので、ステップ 52 に戻ります。",
      "「ｩ」が遅くなったので、ステップ 52 に戻ります。",
      "よし！ 新しいキー「ﾁ」と「ﾚ」を加えます。",
      "よし！ 「ﾁ」と「ﾚ」をもう一度練習します。",
      "新しいキー「ﾁ」と「ﾚ」、「ﾄ」と「ﾘ」をもう一度。",
      "「ﾁ」と「ﾚ」を覚えました。その調子！",
      "「ﾉ」はあと 50 打で判定します。",
      "「ﾉ」はミスが 100%。5% 以下を目指して。",
      "「ﾉ」は平均 12.34 秒。目標は 9.90 秒です。",
  };
  for (int tip = 0; tip < kTipCount; ++tip) {
    for (const QString& remark : remarks) {
      const QString said = FromCp932(TipText(tip)) + "\n" + remark;
      balloon.SetQtText(said);
      QVERIFY2(balloon.heightForWidth(balloon.width()) <= balloon.height(), qPrintable(said));
    }
  }
}

// Space starts; every character is typed with three timer events before it;
// a Tab, an input-method "あ" (two bytes) and an "&" are misses, a key with no
// code page 932 form is dropped. Then the window closes through Exit.
void PracticeWindowTest::wholeTextOrderChallengeThenClose() {
  Record before;
  before.Add(0, 0, 7);
  before.Add(158, 0, 0xdeadbeef);  // a reserved row is carried through
  dir_->Write("taro.ZNP", before.Bytes());
  Start("taro", "custom");
  TPracticeWindow& window = *window_;
  ClientArea& client = window.Client();
  QCOMPARE(QApplication::focusWidget(), &client);
  const qreal ratio = client.devicePixelRatioF();

  QTest::keyClick(&client, Qt::Key_Space);
  QVERIFY(window.Engine().Challenge().Running);
  // The history is not opened at start (no earlier test of this program
  // finishes a challenge).
  QVERIFY(!dir_->Entries().contains("history.sqlite"));
  QCOMPARE(client.CursorCell(), std::optional<int>(0));
  for (int cell = 0; cell < 20; ++cell) {
    QCOMPARE(client.Cell(cell).RawText(), FromCp932(kTypedText.mid(cell, 1).toStdString()));
  }

  Record expected = before;
  for (int i = 0; i < 40; ++i) {
    const char code = kTypedText[i];
    if (i == 1) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), &client);                // Tab moved no focus
      QCOMPARE(MarkArea(window), PictureImage("BITMAP_NO", ratio));  // drawn at once
      expected.Add(Record::CharRow(code), 1, 1);
    }
    if (i == 5) QTest::sendKeyEvent(QTest::Click, &client, Qt::Key_Eacute, QString("é"), {});
    if (i == 10) {
      QInputMethodEvent commit;
      commit.setCommitString("漢");
      QApplication::sendEvent(QApplication::focusWidget(), &commit);
      expected.Add(Record::CharRow(code), 1, 2);
    }
    if (i == 20) {
      QCOMPARE(client.CursorCell(), std::optional<int>(0));
      QCOMPARE(client.Cell(10).RawText(), QString("&&"));
      QTest::keyClick(&client, '&');
      QCOMPARE(client.MessageText().RawText(), QString("[ && ] じゃないですよ。"));
      QCOMPARE(StaticTextShown(client.MessageText().RawText()), QString("[ & ] じゃないですよ。"));
      expected.Add(Record::CharRow(code), 1, 1);
    }
    for (int tick = 0; tick < 3; ++tick) window.WMTimer();
    TypeCharacter(code);
    expected.Add(Record::CharRow(code), 0, 1);
    expected.Add(Record::CharRow(code), 2, 3);
    if (i < 39 && i != 19) QCOMPARE(client.CursorCell(), std::optional<int>((i + 1) % 20));
    if (i == 1) QCOMPARE(MarkArea(window), PictureImage("BITMAP_OK", ratio));
  }
  QVERIFY(!window.Engine().Challenge().Running);
  QCOMPARE(client.TimeValue().RawText(), QString("12.0秒"));
  QCOMPARE(client.MissValue().RawText(), QString("4/40"));
  QCOMPARE(client.MessageText().RawText(), QString("急いてはことをし損じる"));  // tip 120 mod 11

  // The finish is in the history beside the record file, with the same figures.
  HistoryStore* history = window.History().Opened();
  QVERIFY(history != nullptr);
  const std::vector<StoredChallenge> stored = history->Challenges("taro", TimeRange::Everything());
  QCOMPARE(stored.size(), std::size_t{1});
  QCOMPARE(stored[0].course, Course::Custom);
  QCOMPARE(stored[0].courseFile, std::string("text40"));
  QCOMPARE(stored[0].ticks, std::uint16_t{120});
  QCOMPARE(stored[0].wrongKeys, std::int16_t{4});
  QCOMPARE(stored[0].hits, 40u);
  Record figures = StoredKeyFigures(*history, stored[0].id);
  figures.Add(0, 0, 7);
  figures.Add(158, 0, 0xdeadbeef);
  QCOMPARE(figures.Bytes(), expected.Bytes());

  QSignalSpy quit(&window, &TPracticeWindow::QuitRequested);
  window.Command(command::kExit);
  QCOMPARE(quit.count(), 1);
  QCOMPARE(quit.at(0).at(0).toInt(), 0);
  QVERIFY(!window.Timer1().isActive());
  QCOMPARE(dir_->Read("taro.ZNP"), expected.Bytes());
  QCOMPARE(dir_->Read("ZANPEL.INI"), ProfileText(Profile(practicePath_, "taro", "custom"), "\r\n"));
}

// A kana line typed through an input method, a hiragana line then a
// katakana one: each word is composed first (shown below the cursor hand,
// where the candidates go too, and not counted), then committed. Every
// commit counts as its half-width bytes, so the 40 cells finish with no miss.
void PracticeWindowTest::inputMethodKanaChallenge() {
  dir_->Write("text40", Bytes("ｶﾞｯｺｳﾍｲｷﾏｽ｡ﾊﾟﾝｦｶｲﾏｼﾀ\nｳﾞｧｲｵﾘﾝ･｢ｾﾞﾛ｣､ｰﾋﾟﾅﾐｦ\n"));
  Start("taro", "custom");
  ClientArea& client = window_->Client();
  QTest::keyClick(&client, Qt::Key_Space);
  const QStringList words = {"がっこう",     "へいきます。", "ぱんを",    "かいました",
                             "ヴァイオリン", "・「ゼロ」、", "ーピナミヲ"};
  for (const QString& word : words) {
    QInputMethodEvent composing(word, {});
    QApplication::sendEvent(&client, &composing);
    const QRect cursor = client.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QCOMPARE(cursor.left(), layout::CursorPosition(*client.CursorCell()).x());
    QVERIFY(cursor.top() >= 60 + 32 && cursor.bottom() < 120);  // below the hand, above the balloon
    auto* preedit = client.findChild<QLabel*>("preedit");
    QVERIFY(preedit && preedit->isVisible());
    QCOMPARE(preedit->text(), word);
    QCOMPARE(preedit->geometry(), cursor);
    QCOMPARE(window_->Engine().Challenge().MissCount, 0);

    QInputMethodEvent commit;
    commit.setCommitString(word);
    QApplication::sendEvent(&client, &commit);
    QVERIFY(!preedit->isVisible());
  }
  QVERIFY(!window_->Engine().Challenge().Running);
  QCOMPARE(client.MissValue().RawText(), QString("0/40"));
  window_->Command(command::kExit);
  const Record record(dir_->Read("taro.ZNP"));
  QCOMPARE(record.Cell(Record::CharRow(0xde), 0), 3u);  // ﾞ of ｶﾞ, ｳﾞ, ｾﾞ
  QCOMPARE(record.Cell(Record::CharRow(0xdf), 0), 2u);  // ﾟ of ﾊﾟ, ﾋﾟ
  QCOMPARE(record.Cell(Record::CharRow(0xa6), 0), 2u);  // ｦ
  std::uint32_t misses = 0;
  for (int row = 0; row < 157; ++row) misses += record.Cell(row, 1);
  QCOMPARE(misses, 0u);
}

// Minimising and restoring during a challenge repaints the cursor where it
// stood, the mark of the last key and the balloon; the texts stay.
void PracticeWindowTest::restoreRepaintsMidChallenge() {
  Start("taro", "custom");
  TPracticeWindow& window = *window_;
  ClientArea& client = window.Client();
  QTest::keyClick(&client, Qt::Key_Space);
  for (int i = 0; i < 21; ++i) TypeCharacter(kTypedText[i]);
  QTest::keyClick(&client, 'x');  // a miss: the mark shows the cross
  const QString time = client.TimeValue().RawText();
  const QString message = client.MessageText().RawText();

  window.showMinimized();
  window.showNormal();
  const qreal ratio = client.devicePixelRatioF();
  QCOMPARE(Painted(client), Repainted(ratio, 40, false));
  QCOMPARE(client.Cell(0).RawText(), QString("U"));
  QCOMPARE(client.TimeValue().RawText(), time);
  QCOMPARE(client.MessageText().RawText(), message);

  for (int i = 21; i < 40; ++i) TypeCharacter(kTypedText[i]);
  // After the finish: no cursor, the circle.
  QCOMPARE(Painted(client), Repainted(ratio, std::nullopt, true));
}

// The client area reads as a read-only text: the line on display, kana as
// kana and "&" once, with the caret on the character to type next; at the
// finish the caret goes to the end of the line. Its description, read
// without the events a listening screen reader gets (they are read over
// AT-SPI in ui/window/tests/read_practice_row.py), is the balloon's text
// without a challenge and the next character during one.
void PracticeWindowTest::screenReadersReadTheLineAndTheCaret() {
  Start("taro", "custom");
  QAccessibleInterface* area = QAccessible::queryAccessibleInterface(&window_->Client());
  QVERIFY(area);
  QAccessibleTextInterface* text = area->textInterface();
  QVERIFY(text);
  QCOMPARE(area->role(), QAccessible::EditableText);
  QVERIFY(area->state().readOnly);
  QVERIFY(area->state().focused);
  QCOMPARE(area->text(QAccessible::Name), QString("練習の行"));
  auto nextCharacter = [&] {
    int start = 0;
    int end = 0;
    return text->textAtOffset(text->cursorPosition(), QAccessible::CharBoundary, &start, &end);
  };
  QCOMPARE(text->characterCount(), 0);
  QCOMPARE(text->cursorPosition(), 0);
  auto description = [&] { return area->text(QAccessible::Description); };
  QCOMPARE(description(), QString("スペースキーでタイプ開始です。"));

  TypeCharacter(' ');
  QCOMPARE(description(), QString("A"));
  QCOMPARE(text->text(0, text->characterCount()), QString("ABCDEFGHIJｱLMNOPQRST"));
  QCOMPARE(area->text(QAccessible::Value), QString("ABCDEFGHIJｱLMNOPQRST"));
  QCOMPARE(nextCharacter(), QString("A"));
  for (char code : kTypedText.left(10)) TypeCharacter(code);
  QCOMPARE(text->cursorPosition(), 10);
  QCOMPARE(nextCharacter(), QString("ｱ"));
  QCOMPARE(description(), QString("ｱ"));
  QCOMPARE(text->characterRect(10),
           QRect(window_->Client().mapToGlobal(layout::CellRect(10).topLeft()), QSize(20, 25)));
  QCOMPARE(text->offsetAtPoint(text->characterRect(10).center()), 10);
  TypeCharacter('x');  // a miss leaves the caret
  QCOMPARE(text->cursorPosition(), 10);
  for (char code : kTypedText.mid(10, 20)) TypeCharacter(code);
  QCOMPARE(text->text(0, 20), QString("UVWXYZabcd&fghijklmn"));
  QCOMPARE(text->cursorPosition(), 10);
  QCOMPARE(nextCharacter(), QString("&"));
  for (char code : kTypedText.mid(30)) TypeCharacter(code);
  QVERIFY(!window_->Engine().Challenge().Running);
  QCOMPARE(text->cursorPosition(), 20);
  QCOMPARE(text->characterCount(), 20);
  QCOMPARE(description(), StaticTextShown(window_->Client().MessageText().RawText()));
  QVERIFY(!description().isEmpty());
}

// The kana to type on the first line, the romaji guide of the rest of the
// line on the second; the description says the next kana and its keys.
void PracticeWindowTest::screenReadersReadARomajiLessonWithItsGuide() {
  Start("taro", "custom");
  testing::PracticeWindowAccess::Engine(*window_).TakeLessonText(Sjis("ｼｶ ﾀﾞ"), true);
  QAccessibleInterface* area = QAccessible::queryAccessibleInterface(&window_->Client());
  QAccessibleTextInterface* text = area->textInterface();
  auto description = [&] { return area->text(QAccessible::Description); };
  auto shown = [&] { return text->text(0, text->characterCount()); };
  TypeCharacter(' ');
  QCOMPARE(shown(), QString("ｼｶ ﾀﾞ\nshika da"));
  QCOMPARE(text->cursorPosition(), 0);
  QCOMPARE(description(), QString("ｼ shi"));
  QCOMPARE(window_->Engine().NextCharacter(), std::optional<std::uint8_t>('s'));
  TypeCharacter('s');  // a hit that completes no kana leaves the caret
  QCOMPARE(text->cursorPosition(), 0);
  QCOMPARE(shown(), QString("ｼｶ ﾀﾞ\nhika da"));
  QCOMPARE(description(), QString("ｼ hi"));
  TypeCharacter('i');
  QCOMPARE(text->cursorPosition(), 1);
  QCOMPARE(description(), QString("ｶ ka"));
  // Each word of the guide starts under its kana: ka under the cursor's ｶ,
  // da under ﾀ past the space.
  auto guideLeft = [&](const QString& word) {
    for (const TStatic* label : window_->Client().findChildren<TStatic*>()) {
      if (label->RawText() == word) return label->x();
    }
    return -1;
  };
  QCOMPARE(guideLeft("ka"), layout::CellRect(1).x());
  QCOMPARE(guideLeft("da"), layout::CellRect(3).x());
  TypeCharacter('x');
  QCOMPARE(description(), QString("[ x ] じゃないですよ。ｶ ka"));
  // The finish asks for the next lesson, whose word list the test has not.
  AnswerNextModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
  for (char code : QByteArray("ka da")) TypeCharacter(code);
  QVERIFY(!window_->Engine().Challenge().Running);
  QCOMPARE(shown(), QString("ｼｶ ﾀﾞ"));
  QCOMPARE(window_->Engine().Challenge().MissCount, 1);
}

void PracticeWindowTest::promptWithoutUser() {
  Start("", "", false);
  TPracticeWindow& window = *window_;
  QCOMPARE(window.windowTitle(), QString("Tamoro"));  // no file loaded: no title update
  QCOMPARE(window.Client().MessageText().RawText(), QString("使用者を登録してください。"));
  for (int course : {305, 306, 307, 308}) QVERIFY(!window.MenuAction(course)->isChecked());
  QTest::keyClick(&window.Client(), Qt::Key_Space);
  QVERIFY(!window.Engine().Challenge().Running);  // no user: space does nothing
}

// Without ZANPEL.INI in the start directory or on PATH the message shows and
// set-up fails before the window is shown; no file is written.
void PracticeWindowTest::missingProfileEndsWritingNothing() {
  QTemporaryDir emptyPath;
  const QByteArray savedPath = qgetenv("PATH");
  qputenv("PATH", emptyPath.path().toLocal8Bit());
  QString shown;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString caption;
  AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
    shown = box->text();
    icon = box->icon();
    caption = box->windowTitle();
    box->button(QMessageBox::Ok)->click();
  });
  TPracticeWindow window("Tamoro");
  const bool setUp = window.SetupWindow();
  qputenv("PATH", savedPath);
  QVERIFY(!setUp);
  QVERIFY(!window.isVisible());
  QCOMPARE(shown, QString("ZANPEL.INIが見つかりません。"));
  QCOMPARE(icon, QMessageBox::Warning);
  QCOMPARE(caption, QString("Tamoro"));
  QCOMPARE(dir_->Entries(), QStringList({"text40"}));
}

// Register 山田, select taro again, then delete 山田 (confirming with OK in
// the message box, whose buttons carry Qt's Japanese texts).
void PracticeWindowTest::usersThroughTheDialogs() {
  Start("taro", "custom");
  TPracticeWindow& window = *window_;
  bool tickedInDialog = false;
  AnswerNextModal<TDialog>([&window, &tickedInDialog](TDialog* dialog) {
    const std::uint16_t ticks = window.Engine().Challenge().Ticks;
    tickedInDialog =
        QTest::qWaitFor([&] { return window.Engine().Challenge().Ticks != ticks; }, 5000);
    dialog->ControlAs<QLineEdit>(4090)->setText("山田");
    dialog->accept();
  });
  window.Command(command::kNewUser);
  QVERIFY(tickedInDialog);  // timer 1 goes on while a dialog runs its own loop
  const std::string yamadaRecord = window.Engine().Paths().StartDir + "/" + Sjis("山田") + ".ZNP";
  QCOMPARE(window.Engine().Statistics().CurrentUser, Sjis("山田"));
  QVERIFY(FileExists(yamadaRecord));
  QCOMPARE(window.windowTitle(), "Tamoro-" + QString::fromLocal8Bit(practicePath_) + " [山田]");
  QVERIFY(dir_->Read("ZANPEL.INI")
              .contains("usercount=3\r\nuser1=taro\r\nuser2=" + Bytes("山田") + "\r\n"));

  AnswerNextModal<TDialog>([](TDialog* dialog) {
    dialog->ControlAs<QListWidget>(501)->setCurrentRow(0);
    dialog->accept();
  });
  window.Command(command::kSelectUser);
  QCOMPARE(window.Engine().Statistics().CurrentUser, std::string("taro"));
  QCOMPARE(window.windowTitle(), "Tamoro-" + QString::fromLocal8Bit(practicePath_) + " [taro]");

  QString cancelText;
  AnswerNextModal<TDialog>([&cancelText](TDialog* dialog) {
    dialog->ControlAs<QListWidget>(501)->setCurrentRow(1);
    AnswerNextModal<QMessageBox>([&cancelText](QMessageBox* box) {
      cancelText = box->button(QMessageBox::Cancel)->text();
      box->button(QMessageBox::Ok)->click();
    });
    dialog->ControlAs<QPushButton>(502)->click();
    dialog->reject();
  });
  window.Command(command::kSelectUser);
  QCOMPARE(cancelText, QString("キャンセル"));
  QVERIFY(!FileExists(yamadaRecord));
  QVERIFY(dir_->Read("ZANPEL.INI").contains("usercount=2\r\nuser1=taro\r\nuser2=\r\n"));
  QCOMPARE(window.Engine().Statistics().CurrentUser, std::string("taro"));
}

// A hand-edited profile without a user1 line, "bob" registered as user2:
// registering "carol" through the dialog would go to user1, which has no
// line. Nothing changes, and the message says the user list was not stored.
void PracticeWindowTest::registrationWithoutTheLineForTheNameKeepsTheUsers() {
  QList<QByteArray> lines = Profile(practicePath_, "bob", "custom");
  lines.removeAll("user1=taro");
  lines.replace(lines.indexOf("usercount=2"), "usercount=1");
  lines.replace(lines.indexOf("user2="), "user2=bob");
  const QByteArray profile = ProfileText(lines, "\n");
  dir_->Write("ZANPEL.INI", profile);
  window_ = std::make_unique<TPracticeWindow>("Tamoro");
  QVERIFY(window_->SetupWindow());
  window_->show();
  QString shown;
  AnswerNextModal<TDialog>([&shown](TDialog* dialog) {
    dialog->ControlAs<QLineEdit>(4090)->setText("carol");
    AnswerNextModal<QMessageBox>([&shown](QMessageBox* box) {
      shown = box->text();
      box->button(QMessageBox::Ok)->click();
    });
    dialog->accept();
  });
  window_->Command(command::kNewUser);
  QCOMPARE(shown, QString("ZANPEL.INIファイルに使用者情報が書き込めません。"));
  QCOMPARE(dir_->Read("ZANPEL.INI"), profile);
  QCOMPARE(window_->Engine().Statistics().CurrentUser, std::string("bob"));
  QVERIFY(!FileExists(window_->Engine().Paths().StartDir + "/caro.ZNP"));
}

// The record file's name and the profile's temporary name taken by
// directories: neither file can be stored.
void PracticeWindowTest::BlockBothStores() {
  QVERIFY(QDir(dir_->Path()).mkdir("taro.ZNP"));
  QVERIFY(QDir(dir_->Path()).mkdir("tmp.$$$"));
}

void PracticeWindowTest::Close(bool byExit) {
  if (byExit) {
    window_->Command(command::kExit);
  } else {
    window_->close();
  }
}

// The user who closes the window learns, before it goes, which file was not
// stored and why, and is asked whether to close all the same (No the
// default). No keeps the window and the figures in memory; once there is
// room the next close stores them and asks nothing.
void PracticeWindowTest::aCloseThatCannotStoreAsksFirst_data() {
  QTest::addColumn<bool>("byExit");
  QTest::addColumn<bool>("recordBlocked");
  QTest::newRow("Exit, neither file stored") << true << true;
  QTest::newRow("close button, neither file stored") << false << true;
  QTest::newRow("Exit, the settings not stored") << true << false;
}

void PracticeWindowTest::aCloseThatCannotStoreAsksFirst() {
  QFETCH(bool, byExit);
  QFETCH(bool, recordBlocked);
  Start("taro", "vexla");
  if (recordBlocked) QVERIFY(QDir(dir_->Path()).mkdir("taro.ZNP"));
  QVERIFY(QDir(dir_->Path()).mkdir("tmp.$$$"));
  TypeCharacter(' ');
  TypeCharacter('A');
  const QString startDir = FromPath(window_->Engine().Paths().StartDir);
  const QString recordText = "データファイルを保存出来ませんでした。\n" + startDir +
                             "/taro.ZNP\n通常のファイルではありません。\n\n";
  const QString settingsText =
      "設定を保存出来ませんでした。\n" + startDir + "/ZANPEL.INI\nIs a directory\n\n";
  const QString expected =
      recordBlocked ? recordText + settingsText +
                          "このまま終了すると、前回保存してからの記録が失われます。終了しますか？"
                    : settingsText + "このまま終了すると、今回の設定が失われます。終了しますか？";
  int asked = 0;
  AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
    ++asked;
    QCOMPARE(box->windowTitle(), QString("Tamoro"));
    QCOMPARE(box->text(), expected);
    QCOMPARE(box->icon(), QMessageBox::Question);
    QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
    QVERIFY(window_->isVisible());
    box->defaultButton()->click();
  });
  QSignalSpy quit(window_.get(), &TPracticeWindow::QuitRequested);
  Close(byExit);
  QCOMPARE(asked, 1);
  QCOMPARE(quit.count(), 0);
  QVERIFY(window_->isVisible());

  QVERIFY(QDir(dir_->Path()).rmdir("tmp.$$$"));
  if (recordBlocked) QVERIFY(QDir(dir_->Path()).rmdir("taro.ZNP"));
  AnswerNextModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
  Close(byExit);
  QCOMPARE(DropPendingAnswers(), 1);  // nothing asked
  QCOMPARE(quit.count(), 1);
  QCOMPARE(Record(dir_->Read("taro.ZNP")).Cell(Record::CharRow('A'), 0), 1u);
  QVERIFY(dir_->Read("ZANPEL.INI").contains("course=vexla\r\n"));
}

void PracticeWindowTest::yesClosesWithoutTheFilesStored() {
  Start("taro", "vexla");
  BlockBothStores();
  AnswerNextModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
  QSignalSpy quit(window_.get(), &TPracticeWindow::QuitRequested);
  window_->Command(command::kExit);
  QCOMPARE(quit.count(), 1);
  QVERIFY(!window_->isVisible());
}

// A close signal or the end of the session while the question is open:
// nobody may be there to answer it, so the question goes and the window
// closes.
void PracticeWindowTest::aCloseRequestDuringTheQuestionCloses() {
  Start("taro", "vexla");
  BlockBothStores();
  AnswerNextModal<QMessageBox>([this](QMessageBox*) { window_->CloseUnattended(); });
  QSignalSpy quit(window_.get(), &TPracticeWindow::QuitRequested);
  window_->Command(command::kExit);
  QCOMPARE(quit.count(), 1);
  QVERIFY(!window_->isVisible());
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// A close signal or the end of the session: nobody may be there to answer a
// box, so the failures go to standard error alone.
void PracticeWindowTest::anUnattendedCloseShowsNoBox() {
  Start("taro", "vexla");
  BlockBothStores();
  AnswerNextModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
  QSignalSpy quit(window_.get(), &TPracticeWindow::QuitRequested);
  window_->CloseUnattended();
  QCOMPARE(quit.count(), 1);
  QCOMPARE(DropPendingAnswers(), 1);  // no box came to take the answer
}

// The application object supplies Qt's Japanese button texts and the font.
int main(int argc, char** argv) {
  TTypingApp app(argc, argv);
  PracticeWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "practice_window_test.moc"
