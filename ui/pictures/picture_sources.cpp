// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/pictures/picture_sources.h"

#include <QImageReader>
#include <array>
#include <cmath>

namespace tamoro {
namespace {

struct PictureEntry {
  const char* name;
  int width;
  int height;
};

// Every picture of the program with its logical size; the SVG source of each
// is ":/art/<name>.svg" (resources/art/<name>.svg).
constexpr std::array<PictureEntry, 8> kPictures{{
    {"ICON_1", 32, 32},
    {"ICON_2", 32, 32},
    {"BITMAP_FIKI", 284, 131},
    {"BITMAP_OK", 100, 100},
    {"BITMAP_NO", 100, 100},
    {"BITMAP_1", 45, 153},
    {"BITMAP_2", 480, 30},
    {"BITMAP_KEYBORD", 587, 269},
}};

}  // namespace

QSize PictureSize(const QString& name) {
  for (const PictureEntry& entry : kPictures) {
    if (name == QLatin1String(entry.name)) return QSize(entry.width, entry.height);
  }
  return QSize();
}

QSize PicturePixels(const QString& name, qreal ratio) {
  const QSize size = PictureSize(name);
  return QSize(std::lround(size.width() * ratio), std::lround(size.height() * ratio));
}

const QList<int>& IconSides() {
  static const QList<int> sides = {16, 24, 32, 48, 64, 128};
  return sides;
}

QSize IconPixels(const QString& name, int side) {
  return PictureSize(name).scaled(side, side, Qt::KeepAspectRatio);
}

const QStringList& StartPictures() {
  static const QStringList names = {QStringLiteral("ICON_1"), QStringLiteral("ICON_2"),
                                    QStringLiteral("BITMAP_FIKI"), QStringLiteral("BITMAP_OK"),
                                    QStringLiteral("BITMAP_NO")};
  return names;
}

const QStringList& StartIcons() {
  static const QStringList names = {QStringLiteral("ICON_1")};
  return names;
}

// Through Qt's SVG image plugin, which draws onto a transparent image of
// the scaled size exactly as QSvgRenderer does: the program itself is not
// linked with Qt SVG, which is loaded only when a picture is not among the
// ones drawn ahead of time.
QImage RenderSvg(const QString& name, QSize pixels) {
  QImageReader reader(QStringLiteral(":/art/%1.svg").arg(name), "svg");
  reader.setScaledSize(pixels);
  return reader.read();
}

}  // namespace tamoro
