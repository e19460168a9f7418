// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/popups/records_window.h"

#include <QAction>
#include <QMenuBar>
#include <QPainter>
#include <QVBoxLayout>

#include "base/cp932.h"
#include "engine/commands.h"
#include "engine/practice_engine.h"
#include "ui/pictures/artwork.h"
#include "ui/popups/records_layout.h"
#include "ui/widgets/menu_resource.h"
#include "ui/widgets/qt_text.h"

namespace tamoro {

namespace {

constexpr QSize kOuterSize{480, 250};

void DrawTexts(QPainter& painter, const std::vector<PlacedText>& texts) {
  painter.setPen(Qt::black);
  int ascent = painter.fontMetrics().ascent();
  for (const PlacedText& placed : texts) {
    painter.drawText(placed.position + QPoint(0, ascent), FromCp932(placed.text));
  }
}

}  // namespace

// The client area below the menu bar; the view is computed anew at every
// paint. The window's caption is set by the window itself, never here.
class TRecordsWindow::Canvas : public QWidget {
 public:
  Canvas(TRecordsWindow* window, const PracticeEngine& engine)
      : QWidget(window), window_(window), engine_(engine) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (window_->ViewMode == 1) PaintBestTimes(painter);
    if (window_->ViewMode == 2) PaintMissRates(painter);
  }

 private:
  void PaintBestTimes(QPainter& painter) {
    DrawTexts(painter, BestTimePlacements(engine_.Statistics().StatsTable));
    qreal ratio = devicePixelRatioF();
    painter.save();
    painter.setClipRect(kCourseNamesArea);
    painter.drawPixmap(kCourseNamesArea.topLeft(), Picture(QStringLiteral("BITMAP_1"), ratio));
    painter.restore();
    painter.drawPixmap(kHeadingsPosition, Picture(QStringLiteral("BITMAP_2"), ratio));
  }

  void PaintMissRates(QPainter& painter) {
    DrawTexts(painter, MissRatePlacements(engine_.Statistics().StatsTable));
  }

  TRecordsWindow* window_;
  const PracticeEngine& engine_;
};

TRecordsWindow::TRecordsWindow(QWidget* mainWindow, const PracticeEngine& engine)
    : TPopupWindow(mainWindow, QStringLiteral("成績")),
      engine_(engine),
      canvas_(new Canvas(this, engine)) {
  auto* bar = new QMenuBar(this);
  std::map<int, QAction*> items = BuildMenuBar(*bar, LoadMenu(QStringLiteral("MENU_2")));
  bestTime_ = items.at(command::kBestTime);
  missRate_ = items.at(command::kMissRate);
  connect(bestTime_, &QAction::triggered, this, &TRecordsWindow::CMBestTime);
  connect(missRate_, &QAction::triggered, this, &TRecordsWindow::CMMissRate);
  connect(items.at(command::kRedraw), &QAction::triggered, this, &TRecordsWindow::CMRedraw);
  bestTime_->setCheckable(true);
  missRate_->setCheckable(true);

  canvas_->setFixedSize(ClientSizeOf(kOuterSize, bar->sizeHint().height()));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(bar);
  layout->addWidget(canvas_);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  PlaceFrame();
  SetupWindow();
}

void TRecordsWindow::SetupWindow() {
  bestTime_->setChecked(true);
  missRate_->setChecked(false);
  ViewMode = 1;
}

void TRecordsWindow::SelectView(std::int16_t mode) {
  bestTime_->setChecked(mode == 1);
  missRate_->setChecked(mode == 2);
  ViewMode = mode;
  CMRedraw();
}

void TRecordsWindow::CMBestTime() { SelectView(1); }

void TRecordsWindow::CMMissRate() { SelectView(2); }

void TRecordsWindow::CMRedraw() {
  ShowCaption();
  canvas_->update();
}

void TRecordsWindow::ShowCaption() {
  static const std::string kBestTimes = Sjis("さんのベストタイム");
  static const std::string kMissRates = Sjis("さんのミスタイプ率");
  if (ViewMode == 1) setWindowTitle(FromCp932(engine_.Statistics().CurrentUser + kBestTimes));
  if (ViewMode == 2) setWindowTitle(FromCp932(engine_.Statistics().CurrentUser + kMissRates));
}

// The caption of the template stays until the view is first shown.
void TRecordsWindow::showEvent(QShowEvent* event) {
  TPopupWindow::showEvent(event);
  ShowCaption();
}

}  // namespace tamoro
