// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/popups/records_window.h"

#include <QAction>
#include <QMenuBar>
#include <QVBoxLayout>

#include "engine/commands.h"
#include "engine/practice_engine.h"
#include "engine/records_reading.h"
#include "ui/popups/records_canvas.h"
#include "ui/widgets/menu_resource.h"
#include "ui/widgets/qt_text.h"

namespace tamoro {

namespace {

// Builds the records window's menu and canvas, and switches the canvas between two views. The
// canvas holds a reference to ViewMode, so a new mode takes effect at its next paint without being
// passed on. Both view commands run through SelectView, which sets the marks and the mode before
// CMRedraw renews caption, reader text and picture.
constexpr QSize kOuterSize{480, 250};

}  // namespace

TRecordsWindow::TRecordsWindow(QWidget* mainWindow, const PracticeEngine& engine)
    : TPopupWindow(mainWindow, QStringLiteral("成績")),
      engine_(engine),
      canvas_(new RecordsCanvas(this, engine, ViewMode)) {
  auto* bar = new QMenuBar(this);
  std::map<int, QAction*> items = BuildMenuBar(*bar, LoadMenu(QStringLiteral("MENU_2")));
  bestTime_ = items.at(command::kBestTime);
  missRate_ = items.at(command::kMissRate);
  connect(bestTime_, &QAction::triggered, this, &TRecordsWindow::CMBestTime);
  connect(missRate_, &QAction::triggered, this, &TRecordsWindow::CMMissRate);
  connect(items.at(command::kRedraw), &QAction::triggered, this, &TRecordsWindow::CMRedraw);
  bestTime_->setCheckable(true);
  missRate_->setCheckable(true);

  // The menu's height comes out of the canvas, so the bar must be filled before it is measured:
  // both together fill the 478 x 229 client area.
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
  ViewMode = kBestTimeView;
}

void TRecordsWindow::SelectView(std::int16_t mode) {
  // Triggering a checkable action flips its own mark first, so choosing the view already shown
  // would clear it. Setting both marks from the mode keeps exactly one checked.
  bestTime_->setChecked(mode == kBestTimeView);
  missRate_->setChecked(mode == kMissRateView);
  ViewMode = mode;
  CMRedraw();
}

void TRecordsWindow::CMBestTime() { SelectView(kBestTimeView); }

void TRecordsWindow::CMMissRate() { SelectView(kMissRateView); }

void TRecordsWindow::CMRedraw() {
  ShowCaption();
  canvas_->update();
}

void TRecordsWindow::ShowCaption() {
  if (ViewMode == kBestTimeView || ViewMode == kMissRateView)
    setWindowTitle(FromCp932(RecordsCaption(engine_.Statistics().CurrentUser, ViewMode)));
  // The reader's text comes from the table as well, so it is announced even when the caption stays
  // the same.
  canvas_->AnnounceText();
}

// The caption of the template stays until the view is first shown.
void TRecordsWindow::showEvent(QShowEvent* event) {
  TPopupWindow::showEvent(event);
  ShowCaption();
}

}  // namespace tamoro
