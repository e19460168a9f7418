// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's pictures and icons, drawn from the SVG sources in resources/art
// and looked up by their resource names ("ICON_1", "BITMAP_OK", ...).
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

#include "ui/pictures/picture_sources.h"  // PictureSize

namespace tamoro {

// The picture `name` at exactly PictureSize(name) logical pixels, rendered at
// devicePixelRatio times that many device pixels and carrying that ratio, so
// it stays sharp on high-density screens. The start pictures come as drawn
// at build time at 1x and 2x; every other picture and ratio is rendered from
// its SVG source. Made once per (name, ratio) and then served from a cache,
// as the mark is drawn on every keystroke. A null pixmap for an unknown
// name; a ratio that is not positive counts as 1.
QPixmap Picture(const QString& name, qreal devicePixelRatio);

// Renders the picture `name` afresh, bypassing the cache of Picture (for
// icons and for measuring the cost of a first render). A null image for an
// unknown name; a ratio that is not positive counts as 1.
QImage RenderPicture(const QString& name, qreal devicePixelRatio);

// The picture `name` as an icon in the sizes window managers ask for (16 to
// 128 pixels), e.g. for the window's icon; the start icons as drawn at build
// time. A null icon for an unknown name.
QIcon Icon(const QString& name);

}  // namespace tamoro
