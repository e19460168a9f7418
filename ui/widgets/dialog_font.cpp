// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/dialog_font.h"

namespace tamoro {

QFont DialogFont() {
  QFont font(QStringLiteral("IPAGothic"));
  font.setPixelSize(16);
  font.setStyleHint(QFont::TypeWriter);
  return font;
}

}  // namespace tamoro
