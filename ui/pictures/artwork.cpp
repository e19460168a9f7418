#include "ui/pictures/artwork.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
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

// Renders the SVG of `name` onto a transparent image of `pixels` device pixels.
QImage RenderSvg(const QString& name, QSize pixels) {
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QSvgRenderer renderer(QStringLiteral(":/art/%1.svg").arg(name));
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
  return image;
}

qreal PositiveRatio(qreal devicePixelRatio) {
  return devicePixelRatio > 0 ? devicePixelRatio : 1.0;
}

}  // namespace

QSize PictureSize(const QString& name) {
  for (const PictureEntry& entry : kPictures) {
    if (name == QLatin1String(entry.name)) return QSize(entry.width, entry.height);
  }
  return QSize();
}

QImage RenderPicture(const QString& name, qreal devicePixelRatio) {
  const QSize size = PictureSize(name);
  if (!size.isValid()) return QImage();
  const qreal ratio = PositiveRatio(devicePixelRatio);
  const QSize pixels(std::lround(size.width() * ratio), std::lround(size.height() * ratio));
  QImage image = RenderSvg(name, pixels);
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
  return *cache.insert(key, QPixmap::fromImage(RenderPicture(name, ratio)));
}

QIcon Icon(const QString& name) {
  const QSize size = PictureSize(name);
  if (!size.isValid()) return QIcon();
  QIcon icon;
  for (int side : {16, 24, 32, 48, 64, 128}) {
    const QSize pixels = size.scaled(side, side, Qt::KeepAspectRatio);
    icon.addPixmap(QPixmap::fromImage(RenderSvg(name, pixels)));
  }
  return icon;
}

}  // namespace tamoro
