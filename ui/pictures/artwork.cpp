// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/pictures/artwork.h"

#include <QHash>

#include "ui/pictures/start_pictures.h"

namespace tamoro {
namespace {

qreal PositiveRatio(qreal devicePixelRatio) {
  return devicePixelRatio > 0 ? devicePixelRatio : 1.0;
}

// The picture as drawn at build time when it was drawn at that size, else
// rendered now; both from the same SVG source, so the pixels are the same.
QImage DrawnPicture(const QString& name, QSize pixels) {
  const QImage drawn = StartPicture(name, pixels);
  return drawn.isNull() ? RenderSvg(name, pixels) : drawn;
}

}  // namespace

QImage RenderPicture(const QString& name, qreal devicePixelRatio) {
  if (!PictureSize(name).isValid()) return QImage();
  const qreal ratio = PositiveRatio(devicePixelRatio);
  QImage image = RenderSvg(name, PicturePixels(name, ratio));
  image.setDevicePixelRatio(ratio);
  return image;
}

QPixmap Picture(const QString& name, qreal devicePixelRatio) {
  if (!PictureSize(name).isValid()) return QPixmap();
  const qreal ratio = PositiveRatio(devicePixelRatio);

  static QHash<QString, QPixmap> cache;
  const QString key = name + QLatin1Char('@') + QString::number(ratio);
  const auto found = cache.constFind(key);
  if (found != cache.constEnd()) return *found;
  QImage image = DrawnPicture(name, PicturePixels(name, ratio));
  image.setDevicePixelRatio(ratio);
  return *cache.insert(key, QPixmap::fromImage(image));
}

QIcon Icon(const QString& name) {
  if (!PictureSize(name).isValid()) return QIcon();
  QIcon icon;
  for (int side : IconSides()) {
    icon.addPixmap(QPixmap::fromImage(DrawnPicture(name, IconPixels(name, side))));
  }
  return icon;
}

}  // namespace tamoro
