// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The frame shared by the records and keyboard windows: an owned window of
// the main window (kept above it, destroyed with it, free to leave its
// area) with a caption, a close box and a thin border, no sizing, no
// minimise or maximise box, at a fixed frame position (moved only as
// far as it takes to keep the whole frame on the screen). A newly shown one
// becomes the active window, so typed keys go to it and not to the
// challenge. Outer sizes are given as the frame would be; the client area
// is what lies inside the border, the caption and the menu bar if any.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

namespace tamoro {

inline constexpr int kThinBorder = 1;
inline constexpr int kCaptionHeight = 19;
inline constexpr QPoint kPopupFramePosition{100, 300};

// The client size inside an outer frame of `outer` under a menu bar
// `menuBarHeight` pixels high (0 for a window without a menu).
QSize ClientSizeOf(QSize outer, int menuBarHeight);

class TPopupWindow : public QWidget {
  Q_OBJECT

 public:
  TPopupWindow(QWidget* mainWindow, const QString& title);

  // What a screen reader says of the window beside its caption
  // (ui/popups/accessible_popup_window.h); none by default.
  virtual QString Description() const { return {}; }

 protected:
  // Puts the frame at `wanted`, by default the fixed position of the
  // records and keyboard windows, kept on the screen. Called once the
  // window's size and layout are set: a layout first activated while the
  // window is being shown resizes an already created window, and the
  // position would then place the client area instead of the frame.
  void PlaceFrame(QPoint wanted = kPopupFramePosition);

  void showEvent(QShowEvent* event) override;
};

}  // namespace tamoro
