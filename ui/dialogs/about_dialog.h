// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Command 312: the About box ("Tamoroについて", DIALOG_4).
#pragma once

class QWidget;

namespace tamoro {

void RunAboutDialog(QWidget* owner);

}  // namespace tamoro
