// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves the whole screen of $DISPLAY, or one window of it, as a PNG file:
// screen_shot FILE.png [WINDOW_ID [--black-share]]
// With --black-share it also prints the share of the picture's pixels that
// are black (0 to 1): a window the program never drew shows black.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

namespace {

double BlackShare(const QImage& image) {
  qint64 black = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xffffff) == 0) ++black;
  return image.isNull() ? 1.0 : double(black) / (double(image.width()) * image.height());
}

}  // namespace

int main(int argc, char** argv) {
  const bool share = argc == 4 && QByteArray(argv[3]) == "--black-share";
  if (argc != 2 && argc != 3 && !share) return 2;
  qputenv("QT_QPA_PLATFORM", "xcb");
  QGuiApplication app(argc, argv);
  const WId window = argc >= 3 ? QByteArray(argv[2]).toULongLong() : 0;
  const QImage picture = app.primaryScreen()->grabWindow(window).toImage();
  if (share) std::printf("%.3f\n", BlackShare(picture));
  return picture.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
