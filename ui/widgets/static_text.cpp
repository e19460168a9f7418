// SPDX-FileCopyrightText: 2026 The Tamoro authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/static_text.h"

#include "ui/widgets/qt_text.h"

namespace tamoro {

namespace {

// One shown character of a label text: its code units (two for a character
// outside the basic plane) and whether a mnemonic marker stood before it.
struct ShownCharacter {
  QString text;
  bool underlined = false;
};

template <typename Visit>
void ForEachShownCharacter(const QString& text, Visit visit) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    bool underlined = false;
    if (text[i] == u'&') {
      if (i + 1 < text.size() && text[i + 1] == u'&') {
        visit(ShownCharacter{QStringLiteral("&"), false});
        ++i;
        continue;
      }
      underlined = true;
      if (++i == text.size()) return;  // a marker with nothing behind it shows nothing
    }
    qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    visit(ShownCharacter{text.mid(i, length), underlined});
    i += length - 1;
  }
}

}  // namespace

QString StaticTextMarkup(const QString& text) {
  QString markup = QStringLiteral("<span style=\"white-space:pre-wrap\">");
  ForEachShownCharacter(text, [&markup](const ShownCharacter& c) {
    QString escaped = c.text.toHtmlEscaped();
    markup += c.underlined ? QStringLiteral("<u>") + escaped + QStringLiteral("</u>") : escaped;
  });
  return markup + QStringLiteral("</span>");
}

QString StaticTextShown(const QString& text) {
  QString shown;
  ForEachShownCharacter(text, [&shown](const ShownCharacter& c) { shown += c.text; });
  return shown;
}

TStatic::TStatic(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWordWrap(true);
  setTextInteractionFlags(Qt::NoTextInteraction);
  setContentsMargins(0, 0, 0, 0);
  setIndent(0);
  setMargin(0);
}

void TStatic::SetText(const std::string& cp932) { SetQtText(FromCp932(cp932)); }

// Text without an ampersand needs no markup: plain text shows it the same
// way and spares each label a text document of its own.
void TStatic::SetQtText(const QString& text) {
  raw_ = text;
  const bool plain = !text.contains(u'&');
  setTextFormat(plain ? Qt::PlainText : Qt::RichText);
  setText(plain ? text : StaticTextMarkup(text));
}

}  // namespace tamoro
