// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/popups/keyboard_window.h"

#include <QPainter>

#include "ui/pictures/artwork.h"

namespace tamoro {

namespace {

constexpr QSize kOuterSize{585, 295};

}  // namespace

TKeyboardWindow::TKeyboardWindow(QWidget* mainWindow)
    : TPopupWindow(mainWindow, QStringLiteral("キーボード")) {
  setFixedSize(ClientSizeOf(kOuterSize, 0));
  PlaceFrame();
}

// The chart unscaled from the client's top-left corner, cut where the client
// area ends; white below its last row.
void TKeyboardWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.drawPixmap(0, 0, Picture(QStringLiteral("BITMAP_KEYBORD"), devicePixelRatioF()));
}

}  // namespace tamoro
