// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The layout of the file of start pictures drawn at build time (see
// prerender/draw_start_pictures.cpp): the number of drawings (quint64),
// that many StartPictureRecord entries, then the pixels of each drawing,
// premultiplied ARGB32 row by row, at the entry's offset from the file's
// start. The index comes first so that a look-up reads only the index and
// the pixels it uses; the offsets keep the pixels 4-byte aligned.
#pragma once

#include <QtGlobal>

namespace tamoro {

struct StartPictureRecord {
  char name[16];  // Latin-1, zero-terminated
  quint32 width;
  quint32 height;
  quint64 offset;
};
static_assert(sizeof(StartPictureRecord) == 32);

constexpr qint64 kStartPictureIndexOffset = 8;

}  // namespace tamoro
