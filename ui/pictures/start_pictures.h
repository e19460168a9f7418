// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The start pictures as drawn at build time, looked up by name and size.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace tamoro {

// The picture `name` drawn at build time at exactly `pixels` device pixels,
// or a null image when it was not drawn at that size. The image reads the
// program's own read-only data, without a copy.
QImage StartPicture(const QString& name, QSize pixels);

// Whether StartPicture gives the pictures drawn at build time (the default);
// without them every picture is rendered from its SVG source when first
// shown, which gives the same pixels.
void UseStartPictures(bool use);

}  // namespace tamoro
