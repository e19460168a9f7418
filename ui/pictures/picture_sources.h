// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's pictures as drawn from their SVG sources in resources/art:
// the list of pictures with their logical sizes, and the drawing of one at
// a given number of device pixels. Shared by the program and by the build
// step that draws the pictures needed at start ahead of time.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace tamoro {

// The logical size in pixels of the picture `name`, or an invalid QSize when
// the program has no picture of that name.
QSize PictureSize(const QString& name);

// The size in device pixels of the picture `name` at `ratio` device pixels
// per logical pixel.
QSize PicturePixels(const QString& name, qreal ratio);

// The side lengths in pixels of the window icon's sizes (16 to 128).
const QList<int>& IconSides();

// The size of the picture `name` scaled to fit a square icon of `side`.
QSize IconPixels(const QString& name, int side);

// The pictures the main window shows before its first paint, and the one
// that is its icon; they hold no text, so their pixels do not depend on
// fonts.
const QStringList& StartPictures();
const QStringList& StartIcons();

// Draws the SVG source of `name` onto a transparent image of exactly
// `pixels` device pixels (premultiplied ARGB32).
QImage RenderSvg(const QString& name, QSize pixels);

}  // namespace tamoro
