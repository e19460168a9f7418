// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The font of the dialogs and pop-up windows: IPAGothic at 16 pixels, one
// half-width character 8 pixels wide and a full-width one 16, so the
// program's Japanese texts fit the boxes laid out for them.
#pragma once

#include <QFont>

namespace tamoro {

QFont DialogFont();

}  // namespace tamoro
