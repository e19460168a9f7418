// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/pictures/start_pictures.h"

#include <QResource>
#include <cstring>

#include "ui/pictures/start_picture_record.h"

namespace tamoro {
namespace {

// Shared by the whole process and read on each call to StartPicture, so a change affects only
// later look-ups; images already handed out stay valid.
bool startPicturesUsed = true;

}  // namespace

void UseStartPictures(bool use) { startPicturesUsed = use; }

QImage StartPicture(const QString& name, QSize pixels) {
  if (!startPicturesUsed) return QImage();
  static const QResource file(QStringLiteral(":/prerendered/start_pictures.argb"));
  const uchar* data = file.data();
  // Offsets count raw bytes, so a compressed resource can't be used. The size test also keeps the
  // subtraction below from going negative.
  if (!data || file.compressionAlgorithm() != QResource::NoCompression ||
      file.size() < kStartPictureIndexOffset)
    return QImage();
  quint64 count = 0;
  std::memcpy(&count, data, sizeof count);
  // Dividing the space avoids the overflow that multiplying a huge count could cause: 100 bytes
  // leave 92, room for 2 entries of 32, so a count of 3 is refused.
  if (count > quint64(file.size() - kStartPictureIndexOffset) / sizeof(StartPictureRecord))
    return QImage();
  const QByteArray latin1 = name.toLatin1();
  for (quint64 i = 0; i < count; ++i) {
    StartPictureRecord entry;
    std::memcpy(&entry, data + kStartPictureIndexOffset + i * sizeof entry, sizeof entry);
    if (latin1 != entry.name || QSize(entry.width, entry.height) != pixels) continue;
    const quint64 bytes = quint64(entry.width) * entry.height * 4;
    // Testing the offset first keeps the subtraction from wrapping, as offset plus bytes could.
    if (entry.offset > quint64(file.size()) || bytes > quint64(file.size()) - entry.offset)
      return QImage();
    const uchar* pixelData = data + entry.offset;
    // The image only borrows these bytes; the static resource keeps them available.
    const QImage image(pixelData, pixels.width(), pixels.height(), pixels.width() * 4,
                       QImage::Format_ARGB32_Premultiplied);
    // Pixels that are not 4-byte aligned are read from a copy.
    return reinterpret_cast<quintptr>(pixelData) % 4 ? image.copy() : image;
  }
  return QImage();
}

}  // namespace tamoro
