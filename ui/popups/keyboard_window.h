// The keyboard window ("キーボード"): the chart of the keyboard with the
// finger for each key. An owned window of the main window (above it,
// destroyed with it); each command 311 opens one more.
#pragma once

#include <QWidget>

namespace tamoro {

class TKeyboardWindow : public QWidget {
  Q_OBJECT

 public:
  explicit TKeyboardWindow(QWidget* mainWindow);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tamoro
