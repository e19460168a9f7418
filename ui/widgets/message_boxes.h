// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's message boxes: caption "Tamoro", the exclamation icon (or
// the information icon where a message only informs, the question icon for
// a question), and OK, OK/Cancel or Yes/No.
// The button texts come from Qt's own Japanese translation, which the
// application loads at start-up. A box stands over the owner window, or over
// the dialog running modally above it, so the dialogs share the owner's
// instance.
#pragma once

#include <QPointer>
#include <QWidget>

#include "engine/ports.h"

namespace tamoro {

class QtMessageBoxes : public MessageBoxes {
 public:
  explicit QtMessageBoxes(QWidget* owner);

  MessageAnswer Show(const std::string& text, MessageIcon icon = MessageIcon::Exclamation,
                     MessageButtons buttons = MessageButtons::Ok) override;

 private:
  QPointer<QWidget> owner_;
};

}  // namespace tamoro
