// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one-line input dialog (template 32514) used to register a new user.
#pragma once

#include "engine/ports.h"
#include "settings/user_registry.h"

class QWidget;

namespace tamoro {

// Runs the dialog modally over `owner`. On OK the typed text is kept as at
// most bufferSize - 1 bytes of code page 932; a text that has no code page
// 932 form is refused with a message and the dialog stays open.
class QtLineInputDialog : public LineInputDialog {
 public:
  QtLineInputDialog(QWidget* owner, MessageBoxes& messages);
  std::optional<std::string> Ask(const std::string& caption, const std::string& prompt,
                                 std::size_t bufferSize) override;

 private:
  QWidget* owner_;
  MessageBoxes& messages_;
};

}  // namespace tamoro
