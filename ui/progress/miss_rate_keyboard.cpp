// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/progress/miss_rate_keyboard.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <map>

#include "progress/key_rows.h"
#include "ui/pictures/keyboard_chart.h"
#include "ui/progress/key_text.h"

namespace tamoro {

namespace {

constexpr double kRedRate = 20;  // percent of keystrokes wrong that shows full red
constexpr int kTintAlpha = 150;
const char16_t* const kHint =
    u"キーを指すと、1打の平均時間とミス率が出ます。20打に満たないキーは薄く塗ります。";

// Each channel runs linearly from `a` at t = 0 to `b` at t = 1. Alpha is not carried over: the
// result is opaque until the caller sets it.
QColor Between(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                          float(a.greenF() + (b.greenF() - a.greenF()) * t),
                          float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Adding the counts before a rate is taken weights each character by its keystrokes: 1 miss in 10
// and none in 30 make 1 in 40, 2.5%, not the 5% that averaging the two rates would give.
KeyTotal Sum(const std::vector<KeyTotal>& totals) {
  KeyTotal sum;
  for (const KeyTotal& total : totals) {
    sum.hits += total.hits;
    sum.misses += total.misses;
    sum.hitTicks += total.hitTicks;
  }
  return sum;
}

QString CharacterInfo(const KeyTotal& total) {
  KeyRow row = RowOf(total);
  QString mean =
      row.hits ? SecondsText(row.meanSeconds) + QStringLiteral("秒") : QStringLiteral("-");
  QString info = QStringLiteral("%1: 1打 %2、ミス率 %3%")
                     .arg(CharacterText(row.code), mean, PercentText(row.missRate));
  if (row.uncertain) info += QStringLiteral("（%1打だけ、不確か）").arg(row.hits + row.misses);
  return info;
}

// A key of few keystrokes is tinted the paler the fewer there are.
QColor KeyTint(const KeyTotal& sum) {
  const KeyRow row = RowOf(sum);
  QColor colour = MissRateColour(row.missRate);
  // The product is cut to a whole number, then halved as an integer: at half of kSureKeystrokes,
  // 150 * 0.5 = 75 becomes an alpha of 37.
  if (row.uncertain)
    colour.setAlpha(int(kTintAlpha * double(row.hits + row.misses) / double(kSureKeystrokes)) / 2);
  return colour;
}

}  // namespace

QColor MissRateColour(double missRate) {
  const QColor green(0x40, 0xb0, 0x40), yellow(0xf0, 0xd0, 0x20), red(0xe0, 0x30, 0x20);
  // Rates above kRedRate stay full red. 5% gives t = 0.25, halfway from green to yellow; 10% gives
  // yellow itself; 15% gives t = 0.75, halfway from yellow to red.
  double t = std::clamp(missRate / kRedRate, 0.0, 1.0);
  QColor colour = t < 0.5 ? Between(green, yellow, t * 2) : Between(yellow, red, t * 2 - 1);
  colour.setAlpha(kTintAlpha);
  return colour;
}

MissRateKeyboard::MissRateKeyboard(QPixmap picture, QWidget* parent)
    : QWidget(parent), picture_(std::move(picture)), info_(QString::fromUtf16(kHint)) {
  // Without tracking, Qt sends move events only while a button is held.
  setMouseTracking(true);
  // Qt then leaves the background uncleared, so paintEvent has to fill the whole widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void MissRateKeyboard::SetKeys(const std::vector<KeyTotal>& totals) {
  keys_.clear();
  std::map<std::pair<int, int>, std::size_t> indexOf;  // by row and column of the key
  for (const KeyTotal& total : totals) {
    std::optional<ChartKey> key = ChartKeyOf(total.code);
    if (!key || total.hits + total.misses == 0) continue;
    // The index offered is the one a new key gets from the push_back below; a key already seen
    // keeps its index, so its characters gather in one entry. Unlike pointers, indices stay valid
    // while keys_ grows.
    auto [at, added] = indexOf.try_emplace({key->row, key->column}, keys_.size());
    if (added) keys_.push_back({key->key, {}});
    keys_[at->second].totals.push_back(total);
  }
  // The old text may quote figures that were just replaced.
  info_ = QString::fromUtf16(kHint);
  update();
}

// The result points into keys_, so it must not be kept across a call of SetKeys.
const MissRateKeyboard::PractisedKey* MissRateKeyboard::KeyAt(QPoint position) const {
  for (const PractisedKey& key : keys_)
    if (key.rect.contains(position)) return &key;
  return nullptr;
}

QString MissRateKeyboard::KeyInfoAt(QPoint position) const {
  const PractisedKey* key = KeyAt(position);
  if (!key) return {};
  QStringList lines;
  for (const KeyTotal& total : key->totals) lines << CharacterInfo(total);
  return lines.join(QLatin1Char('\n'));
}

// Below the colour scale; lifted over the chart's bottom, which it then
// hides, when the widget is too short for it there, so that no line is cut
// at the window's edge.
QRect MissRateKeyboard::InfoRect() const {
  // The 4 is the gap paintEvent leaves above the scale and 22 the room for the scale; keep them in
  // step with the drawing.
  const int below = int(picture_.deviceIndependentSize().height()) + 4 + 22;
  const QRect text = fontMetrics().boundingRect(QRect(4, 0, width() - 8, height()),
                                                Qt::AlignLeft | Qt::TextWordWrap, info_);
  // With a picture 200 high, a widget 240 high and a text 30 high, `below` is 226 but the text
  // starts at 240 - 30 - 4 = 206. A text taller than the widget starts at 0.
  const int top = std::max(0, std::min(below, height() - text.height() - 4));
  return QRect(4, top, width() - 8, text.height());
}

void MissRateKeyboard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.drawPixmap(0, 0, picture_);
  for (const PractisedKey& key : keys_)
    painter.fillRect(key.rect.adjusted(2, 2, -2, -2), KeyTint(Sum(key.totals)));
  int top = int(picture_.deviceIndependentSize().height()) + 4;
  DrawScale(painter, top);
  const QRect info = InfoRect();
  // Filled after the chart and the scale, so that a lifted text stands on plain white.
  painter.fillRect(QRect(0, info.top(), width(), height() - info.top()), Qt::white);
  painter.setPen(Qt::black);
  painter.drawText(info, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, info_);
}

// The colour scale: its ends labelled, the key colours between.
void MissRateKeyboard::DrawScale(QPainter& painter, int top) const {
  const QString low = QStringLiteral("ミス率 0%");
  const QString high = QStringLiteral("%1%以上").arg(kRedRate);
  const QFontMetrics metrics = painter.fontMetrics();
  int x = 4;
  painter.setPen(Qt::black);
  painter.drawText(QPoint(x, top + metrics.ascent()), low);
  x += metrics.horizontalAdvance(low) + 6;
  constexpr int kSteps = 20, kStepWidth = 8;
  // Dividing by kSteps - 1 lets the last step reach kRedRate exactly: 20 * 19 / 19 = 20.
  for (int step = 0; step < kSteps; ++step)
    painter.fillRect(QRect(x + step * kStepWidth, top + 2, kStepWidth, metrics.ascent() - 2),
                     MissRateColour(kRedRate * step / (kSteps - 1)));
  x += kSteps * kStepWidth + 6;
  painter.drawText(QPoint(x, top + metrics.ascent()), high);
}

void MissRateKeyboard::mouseMoveEvent(QMouseEvent* event) {
  QString info = KeyInfoAt(event->position().toPoint());
  if (info.isEmpty()) info = QString::fromUtf16(kHint);
  // Moves within one key leave the text as it is and cost no repaint.
  if (info != info_) {
    info_ = info;
    update();
  }
  QWidget::mouseMoveEvent(event);
}

void MissRateKeyboard::leaveEvent(QEvent* event) {
  info_ = QString::fromUtf16(kHint);
  update();
  QWidget::leaveEvent(event);
}

bool MissRateKeyboard::event(QEvent* event) {
  // Other events must reach the base class, which passes them on to paintEvent and the mouse
  // handlers.
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  auto* help = static_cast<QHelpEvent*>(event);
  QString info = KeyInfoAt(help->pos());
  if (info.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(help->globalPos(), info, this);
  return true;
}

}  // namespace tamoro
