// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves the whole screen of $DISPLAY, or one window of it, as a PNG file:
// screen_shot FILE.png [WINDOW_ID]
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) return 2;
  qputenv("QT_QPA_PLATFORM", "xcb");
  QGuiApplication app(argc, argv);
  const WId window = argc == 3 ? QByteArray(argv[2]).toULongLong() : 0;
  return app.primaryScreen()->grabWindow(window).save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
