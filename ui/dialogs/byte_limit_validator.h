// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Limits an edit to texts of at most a given number of code page 932 bytes
// (the width of the field it is written to); a character with no code page
// 932 form cannot be typed.
#pragma once

#include <QValidator>

#include <cstddef>

class QLineEdit;

namespace tamoro {

class ByteLimitValidator : public QValidator {
  Q_OBJECT

 public:
  ByteLimitValidator(std::size_t maxBytes, QObject* parent);
  State validate(QString& input, int& position) const override;

 private:
  std::size_t maxBytes_;
};

// Sets the limit on `edit`, whose text must already lie within it.
void LimitEditBytes(QLineEdit* edit, std::size_t maxBytes);

}  // namespace tamoro
