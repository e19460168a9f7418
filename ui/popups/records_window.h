// The records window ("成績"): the current user's best times per fixed
// course, or the characters mistyped most, drawn from the engine's
// StatsTable and CurrentUser at every paint. An owned window of the main
// window (above it, destroyed with it); each command 309 opens one more.
#pragma once

#include <QWidget>

#include <cstdint>

class QAction;

namespace tamoro {

class PracticeEngine;

class TRecordsWindow : public QWidget {
  Q_OBJECT

 public:
  TRecordsWindow(QWidget* mainWindow, const PracticeEngine& engine);

  void CMBestTime();  // 901
  void CMMissRate();  // 902
  void CMRedraw();    // 903

  // 1 the best-time view, 2 the mistype-rate view.
  std::int16_t ViewMode = 0;

 private:
  class Canvas;
  void SetupWindow();
  void SelectView(std::int16_t mode);

  const PracticeEngine& engine_;
  Canvas* canvas_;
  QAction* bestTime_;
  QAction* missRate_;
};

}  // namespace tamoro
