// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Build step: draws the start pictures at the common screen densities (1x
// and 2x) and the window icon in its sizes, once, into one file that the
// program carries as a resource, so that the start draws no SVG (layout in
// start_picture_record.h). The drawings at 1x and the icons come first, so
// that a start at 1x keeps the 2x pixels out of memory.
//
// Usage: draw_start_pictures OUTPUT_FILE  (on any Qt platform, e.g. offscreen)
#include <QFile>
#include <QGuiApplication>
#include <QList>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "ui/pictures/picture_sources.h"
#include "ui/pictures/start_picture_record.h"

namespace tamoro {
namespace {

struct Drawing {
  QString name;
  QSize pixels;
  bool operator==(const Drawing&) const = default;
};

QList<Drawing> Drawings() {
  QList<Drawing> all;
  const auto add = [&all](const QString& name, QSize pixels) {
    if (!all.contains(Drawing{name, pixels})) all.append({name, pixels});
  };
  for (const QString& name : StartPictures()) add(name, PicturePixels(name, 1));
  for (const QString& name : StartIcons()) {
    for (int side : IconSides()) add(name, IconPixels(name, side));
  }
  for (const QString& name : StartPictures()) add(name, PicturePixels(name, 2));
  return all;
}

bool Write(QFile& out, const void* data, qint64 bytes) {
  return out.write(static_cast<const char*>(data), bytes) == bytes;
}

bool WriteFile(QFile& out) {
  const QList<Drawing> drawings = Drawings();
  const quint64 count = static_cast<quint64>(drawings.size());
  if (!Write(out, &count, sizeof count)) return false;
  quint64 offset = kStartPictureIndexOffset + count * sizeof(StartPictureRecord);
  for (const Drawing& drawing : drawings) {
    StartPictureRecord entry{};
    const QByteArray latin1 = drawing.name.toLatin1();
    std::memcpy(entry.name, latin1.constData(),
                std::min<std::size_t>(latin1.size(), sizeof entry.name - 1));
    entry.width = static_cast<quint32>(drawing.pixels.width());
    entry.height = static_cast<quint32>(drawing.pixels.height());
    entry.offset = offset;
    offset += quint64(entry.width) * entry.height * 4;
    if (!Write(out, &entry, sizeof entry)) return false;
  }
  for (const Drawing& drawing : drawings) {
    const QImage image = RenderSvg(drawing.name, drawing.pixels);
    if (!Write(out, image.constBits(), image.sizeInBytes())) return false;
  }
  return true;
}

}  // namespace
}  // namespace tamoro

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FILE\n", argv[0]);
    return 2;
  }
  QFile out(QString::fromLocal8Bit(argv[1]));
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
  if (!tamoro::WriteFile(out)) return 1;
  return out.flush() ? 0 : 1;
}
