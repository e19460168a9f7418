// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/client_area/client_area.h"

#include <algorithm>

#include <QAccessible>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>

#include "ui/client_area/accessible_client_area.h"
#include "ui/input/key_input.h"
#include "ui/pictures/artwork.h"
#include "ui/widgets/spoken_text.h"
#include "ui/widgets/static_text.h"

namespace tamoro {

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {
  setFixedSize(layout::kClientSize);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  setAttribute(Qt::WA_OpaquePaintEvent);
  QFont textFont = font();
  textFont.setPixelSize(layout::kTextPixelSize);
  setFont(textFont);

  for (int i = 0; i < layout::kCellCount; ++i) cells_[i] = AddStatic(layout::CellRect(i), {});
  AddStatic(layout::kTimeLabel, QStringLiteral("TIME:"));
  timeValue_ = AddStatic(layout::kTimeValue, QStringLiteral("No Challenge"));
  AddStatic(layout::kMissLabel, QStringLiteral("MISS:"));
  missValue_ = AddStatic(layout::kMissValue, QStringLiteral("No Challenge"));
  messageText_ = AddStatic(layout::kMessageText, QStringLiteral("スペースキーでタイプ開始です。"));
  InstallAccessibleClientArea();
}

TStatic* ClientArea::AddStatic(const QRect& place, const QString& text) {
  auto* control = new TStatic(this);
  control->setGeometry(place);
  control->SetQtText(text);
  return control;
}

namespace {

const QString kCursor = QStringLiteral("ICON_1");

const QString& MarkName(bool ok) {
  static const QString circle = QStringLiteral("BITMAP_OK");
  static const QString cross = QStringLiteral("BITMAP_NO");
  return ok ? circle : cross;
}

QRect CursorRect(int cell) { return {layout::CursorPosition(cell), PictureSize(kCursor)}; }

// Draws the picture `name` at its own size with its top-left corner at
// `position`, when it reaches into the area being painted.
void PaintPicture(QPainter& painter, const QRect& painted, const QString& name, QPoint position,
                  qreal ratio) {
  if (painted.intersects(QRect(position, PictureSize(name))))
    painter.drawPixmap(position, Picture(name, ratio));
}

}  // namespace

void ClientArea::UpdateCursorCell(int cell) { update(CursorRect(cell)); }

void ClientArea::ShowCursor(int cell) {
  if (cursorCell_) UpdateCursorCell(*cursorCell_);
  cursorCell_ = cell;
  UpdateCursorCell(cell);
  SetTypingCursor(layout::CursorPosition(cell).x());
}

void ClientArea::EraseCursor(int cell) {
  if (cursorCell_ == cell) cursorCell_.reset();
  UpdateCursorCell(cell);
}

void ClientArea::ShowMark(bool ok) {
  markOk_ = ok;
  update(QRect(layout::kMarkPosition, PictureSize(MarkName(ok))));
}

void ClientArea::paintEvent(QPaintEvent* event) {
  const qreal ratio = devicePixelRatioF();
  const QRect painted = event->rect();
  QPainter painter(this);
  painter.fillRect(painted, Qt::white);
  if (cursorCell_)
    PaintPicture(painter, painted, kCursor, layout::CursorPosition(*cursorCell_), ratio);
  PaintPicture(painter, painted, MarkName(markOk_), layout::kMarkPosition, ratio);
  PaintPicture(painter, painted, QStringLiteral("BITMAP_FIKI"), layout::kBalloonPosition, ratio);
}

// Every key that types a character goes to the window, Tab included, which
// would otherwise move the focus.
bool ClientArea::event(QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const std::string bytes = CharacterBytes(*static_cast<QKeyEvent*>(event));
    if (!bytes.empty()) {
      Deliver(bytes);
      event->accept();
      return true;
    }
  }
  return QWidget::event(event);
}

// Only a commit reaches the challenge; the text being composed shows below
// the cursor hand until it is committed or given up.
void ClientArea::inputMethodEvent(QInputMethodEvent* event) {
  Deliver(CharacterBytes(*event));
  ShowPreedit(event->preeditString());
  event->accept();
}

void ClientArea::ShowPreedit(const QString& text) {
  if (text.isEmpty()) {
    if (preedit_) preedit_->hide();
    return;
  }
  if (!preedit_) {
    preedit_ = new QLabel(this);
    preedit_->setObjectName(QStringLiteral("preedit"));
    preedit_->setBackgroundRole(QPalette::Base);
    preedit_->setTextFormat(Qt::PlainText);
    preedit_->setAutoFillBackground(true);
    QFont underlined = font();
    underlined.setUnderline(true);
    preedit_->setFont(underlined);
  }
  preedit_->setText(text);
  preedit_->adjustSize();
  preedit_->move(PreeditRect().topLeft());
  preedit_->show();
  preedit_->raise();
}

QRect ClientArea::PreeditRect() const {
  return {typingCursorX_, layout::kPreeditY, 1, layout::kTextPixelSize};
}

void ClientArea::SetTypingCursor(int x) {
  typingCursorX_ = x;
  if (preedit_ && preedit_->isVisible()) preedit_->move(PreeditRect().topLeft());
  if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
}

QVariant ClientArea::inputMethodQuery(Qt::InputMethodQuery query) const {
  switch (query) {
    case Qt::ImEnabled:
      return true;
    case Qt::ImCursorRectangle:
      return preedit_ && preedit_->isVisible() ? preedit_->geometry() : PreeditRect();
    default:
      return QWidget::inputMethodQuery(query);
  }
}

void ClientArea::Deliver(const std::string& bytes) {
  if (bytes.empty()) return;
  for (char byte : bytes) emit CharacterTyped(static_cast<std::uint8_t>(byte));
  AnnounceLine();
}

// A word runs on to the next word's first cell, or to the end of the line.
void ClientArea::ShowWrittenWords(const std::vector<std::pair<int, QString>>& words) {
  while (writtenWords_.size() < words.size()) {
    writtenWords_.push_back(AddStatic({}, {}));
    writtenWords_.back()->show();  // the area may be on screen already
  }
  for (std::size_t i = 0; i < writtenWords_.size(); ++i) {
    if (i >= words.size()) {
      writtenWords_[i]->SetQtText({});
      continue;
    }
    const int cell = words[i].first;
    const int end = i + 1 < words.size() ? words[i + 1].first : layout::kCellCount;
    const QRect first = layout::CellRect(cell);
    writtenWords_[i]->setGeometry(first.x(), layout::kWrittenY, (end - cell) * first.width(),
                                  first.y() - layout::kWrittenY);
    writtenWords_[i]->SetQtText(words[i].second);
  }
}

void ClientArea::ShowGuide(const QString& keys, int nextKanaKeys) {
  guide_ = keys;
  guideNextKeys_ = nextKanaKeys;
  PlaceGuideWords();
}

// The guide's words under the line's words: the keys left of the word at
// the cursor from the cursor's cell, each later word's from the left edge
// of its first cell, as the written forms stand above; keys wider than
// their word's cells push the next word right.
void ClientArea::PlaceGuideWords() {
  const QStringList words = guide_.split(QLatin1Char(' '));
  while (guideWords_.size() < static_cast<std::size_t>(words.size())) {
    guideWords_.push_back(AddStatic({}, {}));
    guideWords_.back()->show();  // the area may be on screen already
  }
  const QString line = ShownLine();
  const int space = fontMetrics().horizontalAdvance(QLatin1Char(' '));
  int cell = cursorCell_.value_or(0);
  int right = layout::kGuideText.x() - space;
  for (std::size_t i = 0; i < guideWords_.size(); ++i) {
    const QString word = i < static_cast<std::size_t>(words.size()) ? words[i] : QString();
    const int left =
        std::max(layout::CellRect(std::min(cell, layout::kCellCount)).x(), right + space);
    const int width = fontMetrics().horizontalAdvance(word);
    guideWords_[i]->setGeometry(left, layout::kGuideText.y(), width + space,
                                layout::kGuideText.height());
    guideWords_[i]->SetQtText(word);
    right = left + width;
    while (cell < line.size() && line.at(cell) != QLatin1Char(' ')) ++cell;
    ++cell;  // past the space that ends the word
  }
}

QString ClientArea::AccessibleText() const {
  return guide_.isEmpty() ? ShownLine() : ShownLine() + QLatin1Char('\n') + guide_;
}

QString ClientArea::ShownLine() const {
  QString line;
  for (const TStatic* cell : cells_) line += StaticTextShown(cell->RawText());
  return line;
}

int ClientArea::CaretCell() const {
  return cursorCell_ ? *cursorCell_ : static_cast<int>(ShownLine().size());
}

QString ClientArea::BalloonText() const { return StaticTextShown(messageText_->RawText()); }

QString ClientArea::Announcement() const {
  if (!cursorCell_ || announcement_.isEmpty()) return Announced(false, !markOk_);
  return announcement_;
}

QString ClientArea::Announced(bool sayLine, bool missed) const {
  if (!cursorCell_) return BalloonText();
  const QString line = ShownLine();
  QString words = sayLine ? line + QStringLiteral("、") : QString();
  if (missed) words += BalloonText();
  if (*cursorCell_ < line.size()) words += SpokenCharacter(line.at(*cursorCell_));
  if (!guide_.isEmpty()) words += QLatin1Char(' ') + guide_.left(guideNextKeys_);
  return words;
}

// Keys change the line and move the cursor; after each, assistive
// technology hears of a new line, then of where the caret went, then what
// to say of it (a screen reader leaves a caret that typing moved unsaid).
// A key that moves nothing while no challenge runs says nothing. Without
// any listening, nothing is looked at.
void ClientArea::AnnounceLine() {
  if (!QAccessible::isActive()) {
    announcement_.clear();
    return;
  }
  const QString line = ShownLine();
  const bool newLine = line != announcedLine_;
  if (newLine) {
    QAccessibleTextUpdateEvent update(this, 0, announcedLine_, line);
    QAccessible::updateAccessibility(&update);
    announcedLine_ = line;
  }
  const int caret = CaretCell();
  const bool moved = caret != announcedCaret_;
  if (moved) {
    QAccessibleTextCursorEvent cursor(this, caret);
    QAccessible::updateAccessibility(&cursor);
    announcedCaret_ = caret;
  }
  const bool running = cursorCell_.has_value();
  const bool started = running && !announcedRunning_;
  announcedRunning_ = running;
  if (!running && !newLine && !moved) return;
  // A miss leaves the cross; in romaji a hit may move nothing (the k of ka).
  announcement_ = Announced(newLine || started, running && !markOk_);
  QAccessibleEvent described(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&described);
}

}  // namespace tamoro
