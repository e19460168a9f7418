// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard window's reference pictures (reference/NAME.png, drawn on
// the offscreen platform at a device pixel ratio of 1), and what a window
// shows on the screen.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <QtDebug>

namespace tamoro::testing {

// What the screen shows of `window` once every pending repaint is done:
// only the parts the window asked to repaint have been drawn again.
inline QImage OnScreen(QWidget& window) {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  return window.screen()
      ->grabWindow(window.winId())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

// Compares `image` with the reference picture `name`; a picture that
// differs is written to the working directory as NAME.actual.png, to look
// at (and to copy over the reference once the change is meant).
inline bool MatchesReference(const QImage& image, const QString& name) {
  const QImage reference(QStringLiteral(TAMORO_REFERENCE_DIR "/%1.png").arg(name));
  const QImage shown = image.convertToFormat(QImage::Format_RGB32);
  if (!reference.isNull() && reference.convertToFormat(QImage::Format_RGB32) == shown) return true;
  const QString actual = QDir::current().absoluteFilePath(name + ".actual.png");
  shown.save(actual);
  qWarning("%s differs from its reference; this run drew %s", qPrintable(name), qPrintable(actual));
  return false;
}

}  // namespace tamoro::testing
