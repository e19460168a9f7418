// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Left-aligned static text, as the program's labels show it.
//
// Every label of the program follows one rule for the ampersand: a single
// "&" marks a keyboard mnemonic (it is hidden and the next character is
// underlined) and "&&" shows one "&". Cells, hints, labels and dialog texts
// all go through StaticTextMarkup so the rule lives in one place.
#pragma once

#include <QLabel>
#include <QString>

#include <string>

namespace tamoro {

// The rich-text form of a label text under the ampersand rule. Spaces are
// kept as typed (runs of spaces are not collapsed) and long text wraps.
QString StaticTextMarkup(const QString& text);

// The text a label shows under the ampersand rule, without the underline.
QString StaticTextShown(const QString& text);

class TStatic : public QLabel {
  Q_OBJECT

 public:
  explicit TStatic(QWidget* parent = nullptr);

  void SetText(const std::string& cp932);  // code page 932 bytes
  void SetQtText(const QString& text);

  // The text as last set, ampersands and all.
  const QString& RawText() const { return raw_; }

 private:
  QString raw_;
};

}  // namespace tamoro
