// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/dialogs/byte_limit_validator.h"

#include <QLineEdit>

#include "ui/widgets/qt_text.h"

namespace tamoro {

// Keeps an edit within a byte width by measuring its text in code page 932 on each validation.
ByteLimitValidator::ByteLimitValidator(std::size_t maxBytes, QObject* parent)
    : QValidator(parent), maxBytes_(maxBytes) {}

QValidator::State ByteLimitValidator::validate(QString& input, int&) const {
  std::optional<std::string> bytes = ToCp932(input);
  return bytes && bytes->size() <= maxBytes_ ? Acceptable : Invalid;
}

void LimitEditBytes(QLineEdit* edit, std::size_t maxBytes) {
  // The edit is the validator's parent and so deletes it.
  edit->setValidator(new ByteLimitValidator(maxBytes, edit));
  // Counts UTF-16 units, not bytes, so the validator is still needed for double-byte text.
  edit->setMaxLength(static_cast<int>(maxBytes));
}

}  // namespace tamoro
