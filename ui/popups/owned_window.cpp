// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/popups/owned_window.h"

#include <QLayout>
#include <QTimer>

#include "ui/popups/accessible_popup_window.h"
#include "ui/widgets/dialog_font.h"
#include "ui/widgets/frame_placement.h"

namespace tamoro {

QSize ClientSizeOf(QSize outer, int menuBarHeight) {
  int height = outer.height() - 2 * kThinBorder - kCaptionHeight - menuBarHeight;
  return QSize(outer.width() - 2 * kThinBorder, height);
}

TPopupWindow::TPopupWindow(QWidget* mainWindow, const QString& title) : QWidget(mainWindow) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setAttribute(Qt::WA_DeleteOnClose);
  setFocusPolicy(Qt::StrongFocus);
  setFont(DialogFont());
  setWindowTitle(title);
  InstallAccessiblePopupWindow();
}

void TPopupWindow::PlaceFrame(QPoint wanted) {
  if (layout()) layout()->activate();
  tamoro::PlaceFrame(*this, wanted);
}

// The show event comes before the window is mapped, too early for the
// window system to activate it: the activation follows once the show is done.
void TPopupWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  QTimer::singleShot(0, this, [this] {
    raise();
    activateWindow();
  });
}

}  // namespace tamoro
