// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The client area of the main window: a white surface with its pictures,
// the static text controls standing on it, and the keyboard input of the
// window.
//
// The pictures are painted from the area's state (where the cursor stands,
// which mark the last key earned; the balloon always), so every repaint
// shows the same: after a key, after the window was covered or restored and
// at the pixel density of whatever screen the window is on.
#pragma once

#include <QLabel>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "ui/client_area/window_layout.h"
#include "ui/widgets/static_text.h"

namespace tamoro {

class ClientArea : public QWidget {
  Q_OBJECT

 public:
  explicit ClientArea(QWidget* parent);

  TStatic& Cell(int cell) { return *cells_.at(cell); }
  TStatic& TimeValue() { return *timeValue_; }
  TStatic& MissValue() { return *missValue_; }
  TStatic& MessageText() { return *messageText_; }

  // The cursor stands under line cell 0..20, or, once erased, nowhere. An
  // input method shows what is being composed, and its candidates, just
  // below where the cursor hand stood last.
  void ShowCursor(int cell);
  void EraseCursor(int cell);  // the cursor leaves `cell` if it stands there
  std::optional<int> CursorCell() const { return cursorCell_; }
  // The mark of the last key: the circle when ok, else the cross.
  void ShowMark(bool ok);
  // Above the line, each word as it is written from the left edge of its
  // first cell (cell, text); none for an empty list.
  void ShowWrittenWords(const std::vector<std::pair<int, QString>>& words);
  // The romaji still to type below the line, each word under its kana, of
  // which the first `nextKanaKeys` type the kana above the cursor; "" for
  // none.
  void ShowGuide(const QString& keys, int nextKanaKeys);

  // The line as it reads, one character a cell up to the last one that
  // shows one, and the cell of the character to type next: the cursor's,
  // or the end of the line while no cursor shows. Screen readers read the
  // area as this text with this caret (ui/client_area/accessible_client_area.h).
  QString ShownLine() const;
  int CaretCell() const;
  // What a screen reader reads: the line, and the romaji guide on a line of
  // its own below it when one shows.
  QString AccessibleText() const;
  // What a screen reader says after a key, the area's accessible
  // description: the line when a new one shows, then the character to type
  // next (ui/widgets/spoken_text.h), after the balloon's hint when the key
  // was missed, and in a lesson typed in romaji the keys of that character;
  // the balloon's text when no challenge runs (the verdict after the
  // finish). Asked for before any key was announced, the same without the
  // line.
  QString Announcement() const;

  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 signals:
  // One character message: a code page 932 byte the user typed.
  void CharacterTyped(std::uint8_t code);

 protected:
  bool event(QEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  TStatic* AddStatic(const QRect& place, const QString& text);
  void Deliver(const std::string& bytes);
  void AnnounceLine();
  QString BalloonText() const;
  QString Announced(bool sayLine, bool missed) const;
  void SetTypingCursor(int x);
  void ShowPreedit(const QString& text);
  QRect PreeditRect() const;
  void UpdateCursorCell(int cell);
  void PlaceGuideWords();

  std::array<TStatic*, layout::kCellCount> cells_{};
  TStatic* timeValue_ = nullptr;
  TStatic* missValue_ = nullptr;
  TStatic* messageText_ = nullptr;
  std::vector<TStatic*> writtenWords_;  // made as lines need them, the unused ones empty
  QString guide_;                       // the romaji still to type, "" for none
  std::vector<TStatic*> guideWords_;    // made as guides need them, the unused ones empty
  int guideNextKeys_ = 0;
  std::optional<int> cursorCell_;
  bool markOk_ = true;  // the circle until a key is missed
  int typingCursorX_ = layout::CellRect(0).x();
  QLabel* preedit_ = nullptr;  // made at the first composition
  // The line, caret and words assistive technology was last told of, and
  // whether a challenge ran then.
  QString announcedLine_;
  int announcedCaret_ = 0;
  bool announcedRunning_ = false;
  QString announcement_;
};

}  // namespace tamoro
