// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/frame_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace tamoro {

namespace {

QRect AvailableAt(QPoint position) {
  QScreen* screen = QGuiApplication::screenAt(position);
  // A point on no screen is judged by the primary screen; with no screen at all the empty
  // rectangle makes Fit leave the window where it is.
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

void Fit(QWidget& window, QPoint wanted) {
  const QRect available = AvailableAt(wanted);
  if (available.isEmpty()) return;
  const QPoint position = FittedFramePosition(wanted, window.frameGeometry().size(), available);
  if (position != window.pos()) window.move(position);
}

// Fits the window again once, when it is first exposed: by then the window
// manager has put its frame around it and told its size.
class RefitWhenFramed : public QObject {
 public:
  // Being a direct child of the window lets Pending find the object by name, and ends it with the
  // window if no exposure ever comes.
  RefitWhenFramed(QWidget& window, QPoint wanted)
      : QObject(&window), window_(window), wanted_(wanted) {
    setObjectName(kName);
    window.installEventFilter(this);
  }

  // The refit still waiting for the window's first exposure, or nullptr.
  static RefitWhenFramed* Pending(QWidget& window) {
    return static_cast<RefitWhenFramed*>(
        window.findChild<QObject*>(kName, Qt::FindDirectChildrenOnly));
  }

  void Replace(QPoint wanted) { wanted_ = wanted; }

  // Works in two stages: the widget is watched until it is shown with a window handle, then that
  // handle until it is exposed. No event is ever swallowed.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Show && window_.windowHandle()) {
      window_.removeEventFilter(this);
      window_.windowHandle()->installEventFilter(this);
    } else if (watched == window_.windowHandle() && event->type() == QEvent::Expose &&
               window_.windowHandle()->isExposed()) {
      watched->removeEventFilter(this);
      // The fit runs from the event loop, after this exposure is handled. It captures copies
      // because this object may be gone by then, and the window as context cancels it if the
      // window is destroyed first.
      QTimer::singleShot(0, &window_,
                         [window = &window_, wanted = wanted_] { Fit(*window, wanted); });
      // Deletion comes later, so the name is cleared now; otherwise Pending could still find this
      // finished object and a new position would be lost.
      setObjectName({});
      deleteLater();
    }
    return false;
  }

 private:
  static constexpr const char* kName = "tamoro-refit-when-framed";

  QWidget& window_;
  QPoint wanted_;
};

qint64 CoveredArea(const QRect& frame, const QRect& keepClear) {
  const QRect covered = frame.intersected(keepClear);
  return qint64{covered.width()} * covered.height();
}

}  // namespace

// The upper limit is applied first and the top-left corner last, so the corner wins. In an area
// 1024 high from 0, a frame 900 high wanted at 200 goes to min(200, 124) = 124; one 1100 high gets
// -76, raised to 0.
QPoint FittedFramePosition(QPoint wanted, QSize frame, const QRect& available) {
  const int x = std::min(wanted.x(), available.x() + available.width() - frame.width());
  const int y = std::min(wanted.y(), available.y() + available.height() - frame.height());
  return {std::max(x, available.x()), std::max(y, available.y())};
}

QPoint BesideFramePosition(const QRect& main, QSize frame, const QRect& available,
                           const QRect& keepClear) {
  const QPoint candidates[] = {
      {main.right() + 1, main.top()},
      {main.left() - frame.width(), main.top()},
      {main.left(), main.bottom() + 1},
  };
  for (const QPoint& at : candidates) {
    if (available.contains(QRect(at, frame))) return at;
  }
  const QPoint top = FittedFramePosition({main.right() + 1, available.top()}, frame, available);
  // The area's last row is too low for the frame, so the fitting pulls it up until it rests on the
  // bottom edge.
  const QPoint bottom =
      FittedFramePosition({main.right() + 1, available.bottom()}, frame, available);
  return CoveredArea(QRect(bottom, frame), keepClear) <= CoveredArea(QRect(top, frame), keepClear)
             ? bottom
             : top;
}

void PlaceFrame(QWidget& window, QPoint wanted) {
  window.move(wanted);
  Fit(window, wanted);
  if (RefitWhenFramed* pending = RefitWhenFramed::Pending(window)) {
    pending->Replace(wanted);
  } else {
    new RefitWhenFramed(window, wanted);
  }
}

}  // namespace tamoro
